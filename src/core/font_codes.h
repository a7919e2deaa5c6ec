// The characters behind the fonts' 8-bit codes: Latin-1, with the typography of the usual
// Windows code page in 128 to 159 (quotes, dashes, the ellipsis, the euro sign). Shared by the
// font generator, which draws these characters, and the text decoder, which maps them back.
#pragma once

namespace nacre {

// The Unicode character that font code 0 to 255 shows; 0 for the codes that have none.
constexpr char32_t unicodeOfFontCode(int code) {
    constexpr char32_t windows[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    if (code < 0 || code > 255 || code == 127) return 0;
    if (code >= 128 && code < 160) return windows[code - 128];
    return char32_t(code);
}

}  // namespace nacre

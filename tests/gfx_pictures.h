// Small picture files made in the tests: TGA files of any type and depth in either row
// order, built from a pixel function, so each test shows the exact bytes it loads.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace nacre::test {

struct TgaLayout {
    int width = 1;
    int height = 1;
    int bitsPerPixel = 24;
    bool topFirst = false;
    bool colourMap = false;  // 8-bit: with a 256-entry palette (else the grey ramp)
};

// pixel(x, y) with y counted from the top gives the stored value: an ARGB colour for 24
// and 32 bits, 1-5-5-5 for 16 bits, an index for 8 bits. palette(i) gives 0xRRGGBB.
inline std::string makeTga(const TgaLayout& layout, const std::function<uint32_t(int, int)>& pixel,
                           const std::function<uint32_t(int)>& palette = {}) {
    std::string out(18, '\0');
    out[1] = layout.colourMap ? 1 : 0;
    out[2] = char(layout.bitsPerPixel == 8 ? (layout.colourMap ? 1 : 3) : 2);
    out[12] = char(layout.width & 0xFF);
    out[13] = char(layout.width >> 8);
    out[14] = char(layout.height & 0xFF);
    out[15] = char(layout.height >> 8);
    out[16] = char(layout.bitsPerPixel);
    out[17] = char(layout.topFirst ? 32 : 0);
    if (layout.colourMap) {
        for (int i = 0; i < 256; ++i) {
            const uint32_t c = palette ? palette(i) : 0;
            out += char(c & 0xFF);
            out += char((c >> 8) & 0xFF);
            out += char((c >> 16) & 0xFF);
        }
    }
    const int bytes = layout.bitsPerPixel / 8;
    for (int row = 0; row < layout.height; ++row) {
        const int y = layout.topFirst ? row : layout.height - 1 - row;
        for (int x = 0; x < layout.width; ++x) {
            const uint32_t v = pixel(x, y);
            for (int b = 0; b < bytes; ++b) out += char((v >> (8 * b)) & 0xFF);
        }
    }
    return out;
}

// An opaque picture of one colour.
inline std::string solidTga(int width, int height, uint32_t rgb) {
    return makeTga({width, height, 24, false, false}, [rgb](int, int) { return rgb; });
}

}  // namespace nacre::test

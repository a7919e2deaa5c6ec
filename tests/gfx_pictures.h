// Small picture files made in the tests: TGA files of any type and depth in either row
// order, built from a pixel function, so each test shows the exact bytes it loads.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace nacre::test {

struct TgaSpec {
    int width = 1;
    int height = 1;
    int bitsPerPixel = 24;
    bool topFirst = false;
    bool colourMap = false;  // 8-bit: with a 256-entry palette (else the grey ramp)
};

// pixel(x, y) with y counted from the top gives the stored value: an ARGB colour for 24
// and 32 bits, 1-5-5-5 for 16 bits, an index for 8 bits. palette(i) gives 0xRRGGBB.
inline std::string makeTga(const TgaSpec& spec, const std::function<uint32_t(int, int)>& pixel,
                           const std::function<uint32_t(int)>& palette = {}) {
    std::string out(18, '\0');
    out[1] = spec.colourMap ? 1 : 0;
    out[2] = char(spec.bitsPerPixel == 8 ? (spec.colourMap ? 1 : 3) : 2);
    out[12] = char(spec.width & 0xFF);
    out[13] = char(spec.width >> 8);
    out[14] = char(spec.height & 0xFF);
    out[15] = char(spec.height >> 8);
    out[16] = char(spec.bitsPerPixel);
    out[17] = char(spec.topFirst ? 32 : 0);
    if (spec.colourMap) {
        for (int i = 0; i < 256; ++i) {
            const uint32_t c = palette ? palette(i) : 0;
            out += char(c & 0xFF);
            out += char((c >> 8) & 0xFF);
            out += char((c >> 16) & 0xFF);
        }
    }
    const int bytes = spec.bitsPerPixel / 8;
    for (int row = 0; row < spec.height; ++row) {
        const int y = spec.topFirst ? row : spec.height - 1 - row;
        for (int x = 0; x < spec.width; ++x) {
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

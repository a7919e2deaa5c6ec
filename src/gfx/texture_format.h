// Pixel layouts of textures: the seven candidate descriptors (bit counts and shifts of each
// channel inside the little-endian pixel value) and the rules that pick the colour, alpha
// and colour-key formats for a back buffer from the formats the device accepts.
#pragma once

#include <cstdint>
#include <span>

namespace nacre {

enum TexFormatCode : int32_t {
    kFmtNone = 0,
    kFmtR8G8B8 = 20,
    kFmtA8R8G8B8 = 21,
    kFmtX8R8G8B8 = 22,
    kFmtR5G6B5 = 23,
    kFmtX1R5G5B5 = 24,
    kFmtA1R5G5B5 = 25,
    kFmtA4R4G4B4 = 26,
};

struct TexFormat {
    int32_t format = kFmtNone;
    uint8_t redBits = 0, greenBits = 0, blueBits = 0, alphaBits = 0;
    uint8_t redShift = 0, greenShift = 0, blueShift = 0, alphaShift = 0;
    int32_t bytesPerPixel = 0;
};

struct TexFormats {
    TexFormat colour;     // pictures without transparency
    TexFormat alpha;      // pictures with an alpha picture or their own alpha
    TexFormat colourKey;  // palette pictures whose black pixels are transparent
};

// The descriptor of a candidate code; an empty descriptor (format kFmtNone) for other codes.
const TexFormat& texFormatOf(int32_t code);
// "D3DFMT_R5G6B5" and friends (the names the trace reports), "unknown" for other codes.
const char* texFormatName(int32_t code);

// Walks the candidates for the back-buffer format in order; every accepted one overwrites the
// descriptors of its row, so the last accepted candidate of each descriptor wins. Descriptors
// that no accepted candidate reaches stay empty.
TexFormats chooseTexFormats(int32_t backBuffer, std::span<const int32_t> accepted);

// The back-buffer formats to try, in order, when starting at bpp (16 or 32) full screen:
// the preferred one, the changed one, then the two 16-bit minimums. Windowed starts use the
// desktop's format only.
std::span<const int32_t> fullScreenBackBufferTries(int bpp);

// Expands a pixel value of the format to 8-bit red, green, blue and alpha (255 when the
// format has no alpha).
void texFormatUnpack(const TexFormat& format, uint32_t value, uint8_t& r, uint8_t& g, uint8_t& b, uint8_t& a);

}  // namespace nacre

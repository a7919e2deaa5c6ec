// The candidate table and the format choice; kept apart from the device so it runs as logic.
#include "gfx/texture_format.h"

#include <algorithm>
#include <array>

namespace nacre {

namespace {

struct Candidate {
    TexFormat format;
    const char* name;
};

// Each row gives the code, the red, green, blue and alpha bit counts, the four shifts in the same
// order, then the bytes per pixel. The X formats count zero alpha bits, so they unpack as opaque.
constexpr std::array<Candidate, 7> kCandidates{{
    {{kFmtR8G8B8, 8, 8, 8, 0, 16, 8, 0, 0, 3}, "D3DFMT_R8G8B8"},
    {{kFmtA8R8G8B8, 8, 8, 8, 8, 16, 8, 0, 24, 4}, "D3DFMT_A8R8G8B8"},
    {{kFmtX8R8G8B8, 8, 8, 8, 0, 16, 8, 0, 0, 4}, "D3DFMT_X8R8G8B8"},
    {{kFmtR5G6B5, 5, 6, 5, 0, 11, 5, 0, 0, 2}, "D3DFMT_R5G6B5"},
    {{kFmtX1R5G5B5, 5, 5, 5, 0, 10, 5, 0, 0, 2}, "D3DFMT_X1R5G5B5"},
    {{kFmtA1R5G5B5, 5, 5, 5, 1, 10, 5, 0, 15, 2}, "D3DFMT_A1R5G5B5"},
    {{kFmtA4R4G4B4, 4, 4, 4, 4, 8, 4, 0, 12, 2}, "D3DFMT_A4R4G4B4"},
}};

// texFormatOf returns a reference, so unknown codes need an object that outlives the call.
const TexFormat kNoFormat{};

enum Target : unsigned { kColour = 1, kAlpha = 2, kKey = 4 };

struct Step {
    int32_t code;
    unsigned targets;
};

constexpr std::array<Step, 3> kWideSteps{
    {{kFmtA8R8G8B8, kColour | kAlpha | kKey}, {kFmtX8R8G8B8, kColour}, {kFmtR8G8B8, kColour}}};
// Later steps overwrite earlier ones, so the order ranks from fallback to preferred. If all four
// are accepted, alpha ends as A4R4G4B4, the key as A1R5G5B5 and colour as R5G6B5.
constexpr std::array<Step, 4> kNarrowSteps{
    {{kFmtA4R4G4B4, kColour | kAlpha | kKey}, {kFmtA1R5G5B5, kKey}, {kFmtX1R5G5B5, kColour}, {kFmtR5G6B5, kColour}}};

constexpr std::array<int32_t, 4> kTries32{kFmtX8R8G8B8, kFmtR8G8B8, kFmtR5G6B5, kFmtX1R5G5B5};
constexpr std::array<int32_t, 4> kTries16{kFmtR5G6B5, kFmtX1R5G5B5, kFmtR5G6B5, kFmtX1R5G5B5};

}  // namespace

const TexFormat& texFormatOf(int32_t code) {
    for (const auto& c : kCandidates) {
        if (c.format.format == code) return c.format;
    }
    return kNoFormat;
}

const char* texFormatName(int32_t code) {
    for (const auto& c : kCandidates) {
        if (c.format.format == code) return c.name;
    }
    return "unknown";
}

TexFormats chooseTexFormats(int32_t backBuffer, std::span<const int32_t> accepted) {
    // Any other code, kFmtNone included, takes the narrow steps.
    const bool wide = backBuffer == kFmtX8R8G8B8 || backBuffer == kFmtR8G8B8;
    std::span<const Step> steps = wide ? std::span<const Step>(kWideSteps) : std::span<const Step>(kNarrowSteps);
    TexFormats chosen;
    for (const Step& step : steps) {
        // A refused step leaves standing whatever an earlier step put in its targets.
        if (std::find(accepted.begin(), accepted.end(), step.code) == accepted.end()) continue;
        const TexFormat& format = texFormatOf(step.code);
        if (step.targets & kColour) chosen.colour = format;
        if (step.targets & kAlpha) chosen.alpha = format;
        if (step.targets & kKey) chosen.colourKey = format;
    }
    return chosen;
}

std::span<const int32_t> fullScreenBackBufferTries(int bpp) {
    return bpp == 32 ? std::span<const int32_t>(kTries32) : std::span<const int32_t>(kTries16);
}

void texFormatUnpack(const TexFormat& format, uint32_t value, uint8_t& r, uint8_t& g, uint8_t& b, uint8_t& a) {
    // A channel of n bits is widened by repeating its top bits, so full intensity stays 255.
    auto channel = [value](int bits, int shift) -> uint8_t {
        // Apart from giving 0, this return keeps a zero width out of the loop below, where filled
        // would never advance.
        if (bits == 0) return 0;
        uint32_t v = (value >> shift) & ((1u << bits) - 1);
        uint32_t wide = v << (8 - bits);
        // Five bits 10110 shift up to 10110000 (176); one pass ors in 176 >> 5 = 5, giving
        // 10110101 (181). A one-bit channel takes seven passes from 128 to 255, and an eight-bit
        // one takes none.
        for (int filled = bits; filled < 8; filled += bits) wide |= wide >> bits;
        return uint8_t(wide);
    };
    r = channel(format.redBits, format.redShift);
    g = channel(format.greenBits, format.greenShift);
    b = channel(format.blueBits, format.blueShift);
    a = format.alphaBits ? channel(format.alphaBits, format.alphaShift) : 255;
}

}  // namespace nacre

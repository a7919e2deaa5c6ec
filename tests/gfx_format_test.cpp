// The texture format choice: which candidates fill the colour, alpha and colour-key
// descriptors for a back buffer and the formats the device accepts; the back-buffer tries
// of full screen; widening 16-bit texels to 8 bits per channel.
#include <gtest/gtest.h>

#include <vector>

#include "gfx/texture_format.h"

namespace nacre {
namespace {

// Checks plain functions over pixel layouts, with no device or window. One test feeds a table of
// back buffers and accepted formats to the chooser and compares its three picks, the next reads
// descriptor fields and the order of full-screen tries, and the last widens packed texels to
// bytes. The tests share only this list, which stands for a device that accepts all seven layouts.
const std::vector<int32_t> kAll{kFmtR8G8B8,   kFmtA8R8G8B8, kFmtX8R8G8B8, kFmtR5G6B5,
                                kFmtX1R5G5B5, kFmtA1R5G5B5, kFmtA4R4G4B4};

// One row of the table: the inputs of the choice, then the formats expected for plain, alpha and
// colour-keyed pictures; kFmtNone means that nothing fits.
struct FormatCase {
    const char* what;
    int32_t backBuffer;
    std::vector<int32_t> accepted;
    int32_t colour, alpha, colourKey;
};

// Each descriptor is chosen separately, so one missing format changes only the picks that relied
// on it. With A4R4G4B4 alone, all three descriptors fall back to it.
TEST(TextureFormats, CandidateRules) {
    const FormatCase cases[] = {
        {"16-bit, all supported", kFmtR5G6B5, kAll, kFmtR5G6B5, kFmtA4R4G4B4, kFmtA1R5G5B5},
        {"15-bit back buffer counts as 16-bit", kFmtX1R5G5B5, kAll, kFmtR5G6B5, kFmtA4R4G4B4, kFmtA1R5G5B5},
        {"32-bit, all supported", kFmtX8R8G8B8, kAll, kFmtR8G8B8, kFmtA8R8G8B8, kFmtA8R8G8B8},
        {"24-bit back buffer counts as 32-bit", kFmtR8G8B8, kAll, kFmtR8G8B8, kFmtA8R8G8B8, kFmtA8R8G8B8},
        {"only A4R4G4B4", kFmtR5G6B5, {kFmtA4R4G4B4}, kFmtA4R4G4B4, kFmtA4R4G4B4, kFmtA4R4G4B4},
        {"16-bit without R5G6B5",
         kFmtR5G6B5,
         {kFmtA4R4G4B4, kFmtA1R5G5B5, kFmtX1R5G5B5},
         kFmtX1R5G5B5,
         kFmtA4R4G4B4,
         kFmtA1R5G5B5},
        {"16-bit without A1R5G5B5 keeps the earlier key",
         kFmtR5G6B5,
         {kFmtA4R4G4B4, kFmtR5G6B5},
         kFmtR5G6B5,
         kFmtA4R4G4B4,
         kFmtA4R4G4B4},
        {"32-bit without R8G8B8", kFmtX8R8G8B8, {kFmtA8R8G8B8, kFmtX8R8G8B8}, kFmtX8R8G8B8, kFmtA8R8G8B8, kFmtA8R8G8B8},
        {"32-bit ignores 16-bit candidates", kFmtX8R8G8B8, {kFmtA4R4G4B4, kFmtR5G6B5}, kFmtNone, kFmtNone, kFmtNone},
        {"nothing supported", kFmtR5G6B5, {}, kFmtNone, kFmtNone, kFmtNone},
    };
    for (const auto& c : cases) {
        const TexFormats f = chooseTexFormats(c.backBuffer, c.accepted);
        EXPECT_EQ(f.colour.format, c.colour) << c.what;
        EXPECT_EQ(f.alpha.format, c.alpha) << c.what;
        EXPECT_EQ(f.colourKey.format, c.colourKey) << c.what;
    }
}

TEST(TextureFormats, DescriptorsAndBackBufferTries) {
    const TexFormat& argb4 = texFormatOf(kFmtA4R4G4B4);
    EXPECT_EQ(argb4.bytesPerPixel, 2);
    EXPECT_EQ(argb4.alphaBits, 4);
    EXPECT_EQ(argb4.alphaShift, 12);
    EXPECT_EQ(argb4.redShift, 8);
    EXPECT_STREQ(texFormatName(kFmtX1R5G5B5), "D3DFMT_X1R5G5B5");
    // An unknown code gives the kFmtNone entry, so the returned reference can still be read.
    EXPECT_EQ(texFormatOf(99).format, kFmtNone);

    const auto tries32 = fullScreenBackBufferTries(32);
    EXPECT_EQ(std::vector<int32_t>(tries32.begin(), tries32.end()),
              (std::vector<int32_t>{kFmtX8R8G8B8, kFmtR8G8B8, kFmtR5G6B5, kFmtX1R5G5B5}));
    // The list has four entries at either depth; for 16 bits the same pair comes twice.
    const auto tries16 = fullScreenBackBufferTries(16);
    EXPECT_EQ(std::vector<int32_t>(tries16.begin(), tries16.end()),
              (std::vector<int32_t>{kFmtR5G6B5, kFmtX1R5G5B5, kFmtR5G6B5, kFmtX1R5G5B5}));
}

TEST(TextureFormats, UnpackWidensChannels) {
    uint8_t r, g, b, a;
    texFormatUnpack(texFormatOf(kFmtR5G6B5), 0xF800, r, g, b, a);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(a, 255);
    texFormatUnpack(texFormatOf(kFmtA1R5G5B5), 0x801F, r, g, b, a);
    // A full field must reach 255, not 248: five set bits give 255, and so does a single alpha
    // bit.
    EXPECT_EQ(b, 255);
    EXPECT_EQ(a, 255);
    texFormatUnpack(texFormatOf(kFmtA4R4G4B4), 0x7F00, r, g, b, a);
    EXPECT_EQ(r, 255);
    // Four bits widen by repeating themselves: 7 becomes 0x77.
    EXPECT_EQ(a, 0x77);
}

}  // namespace
}  // namespace nacre

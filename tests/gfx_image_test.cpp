// Picture decoding and the pairing rules, checked in the texels the sprite store writes:
// row orders, palettes and the grey ramp, alpha pictures, colour keys, JPEG with a paired
// alpha, 16-bit layouts, and files that lie about their size.
#include <gtest/gtest.h>
#include <jpeglib.h>

#include <algorithm>
#include <csetjmp>
#include <cstddef>
#include <cstdio>

#include "gfx/atlas.h"
#include "gfx/image.h"
#include "gfx_fixtures.h"
#include "gfx_pictures.h"

namespace nacre {
namespace {

// Decodes small pictures built in memory and checks the resulting texels, sizes and messages. Most
// tests write files into the temporary data folder, load them as sprites on the null device and
// read single texels back from the atlas page through the page's own format. Others call the
// decoders directly, writing into a local buffer, to compare layouts, row bands or two ways of
// writing. Tests of refused files capture stderr around the load, because the message is part of
// what is checked.
struct Rgba {
    uint8_t r, g, b, a;
    bool operator==(const Rgba&) const = default;
};

// The texel of the sprite's picture at (x, y), read from its atlas page.
Rgba texel(const Sprite* sprite, int x, int y) {
    // A picture may be split over several pieces, so the one whose source rectangle holds the
    // point is looked up first. The right and bottom edges are exclusive, which gives a point on a
    // seam to the piece that starts there.
    for (const SpritePiece& p : sprite->pieces) {
        // A piece without a page ends the list.
        if (!p.page) break;
        if (x < p.sourceX || y < p.sourceY || x >= p.sourceX + p.width || y >= p.sourceY + p.height) continue;
        int pitch = 0;
        const uint8_t* pixels = atlasPagePixels(*p.page, pitch);
        const TexFormat& f = p.page->format;
        // The point is taken relative to the piece, then moved to the piece's place on the page.
        // With sourceX 256 and pageX 10, picture column 260 is page column 14.
        const uint8_t* at = pixels + (p.pageY + y - p.sourceY) * pitch + (p.pageX + x - p.sourceX) * f.bytesPerPixel;
        uint32_t value = 0;
        // Bytes are joined lowest first, so the same code reads layouts of 2, 3 and 4 bytes per
        // pixel.
        for (int i = 0; i < f.bytesPerPixel; ++i) value |= uint32_t(at[i]) << (8 * i);
        Rgba out{};
        texFormatUnpack(f, value, out.r, out.g, out.b, out.a);
        return out;
    }
    // The failure is recorded without stopping the test; the caller gets a texel of zeros.
    ADD_FAILURE() << "no piece holds " << x << "," << y;
    return {};
}

// Needs a sprite that loaded, since the first piece's page is read without a check.
int32_t pageFormat(const Sprite* sprite) { return sprite->pieces[0].page->format.format; }

// A JPEG whose row y holds rowValue(y) in its first component, componentStep more in each next one.
template <typename RowValue>
std::string encodeJpegRows(int width, int height, int components, RowValue rowValue, int componentStep = 0) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The standard error handler ends the process on a fatal error, so the calls below need no
    // result checks.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // Starting from a null pointer and size 0, the library allocates the output itself and
    // replaces the buffer as it grows; the caller has to free it.
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = components;
    info.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    // The defaults depend on the input colour space, so that must be set before this call.
    jpeg_set_defaults(&info);
    // Quality 100 keeps the loss small enough for tests to compare values within a narrow
    // tolerance. The last argument keeps the tables within baseline JPEG.
    jpeg_set_quality(&info, 100, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<uint8_t> row(size_t(width) * size_t(components));
    while (info.next_scanline < info.image_height) {
        const int value = rowValue(int(info.next_scanline));
        // The index modulo the component count picks the channel: value 60 with a step of 50 gives
        // 60, 110, 160 in each pixel.
        for (size_t i = 0; i < row.size(); ++i) row[i] = uint8_t(value + int(i % size_t(components)) * componentStep);
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&info, &r, 1);
    }
    jpeg_finish_compress(&info);
    // The pointer and size are final only after the compressor has finished, so the copy is made
    // here and not earlier.
    std::string bytes(reinterpret_cast<char*>(out), size);
    jpeg_destroy_compress(&info);
    // Destroying the compressor leaves the output buffer alone; it is freed separately, once the
    // string holds a copy.
    std::free(out);
    return bytes;
}

// Every pixel the same: value in the first component, componentStep more in each next one.
std::string encodeJpeg(int width, int height, int components, uint8_t value, int componentStep = 0) {
    return encodeJpegRows(
        width, height, components, [value](int) { return int(value); }, componentStep);
}

// The null device is enough here because texels are read from the atlas page's memory and not from
// a drawn frame.
class Pictures : public test::NullDevice {};

// Red tells columns apart and green tells rows apart. In a 5x4 picture the largest values are 160
// and 120, so neither leaves its byte.
uint32_t gradient(int x, int y) { return uint32_t(x * 40) << 16 | uint32_t(y * 40) << 8 | 0x11; }

TEST_F(Pictures, BottomUpAndTopDownRowsGiveTheSameTexture) {
    data.write("up.tga", test::makeTga({5, 4, 24, false}, gradient));
    data.write("down.tga", test::makeTga({5, 4, 24, true}, gradient));
    Sprite* up = grLoadSprite("data/up.tga");
    Sprite* down = grLoadSprite("data/down.tga");
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 5; ++x) {
            EXPECT_EQ(texel(up, x, y), texel(down, x, y)) << x << "," << y;
            // Comparing with the formula as well catches the case where both pictures come out
            // flipped in the same way, which the comparison above would accept.
            EXPECT_EQ(texel(up, x, y), (Rgba{uint8_t(x * 40), uint8_t(y * 40), 0x11, 255}));
        }
    }
}

TEST_F(Pictures, AlphaComesFromTheAlphaPictureOrTheOwnChannel) {
    data.write("a.tga", test::solidTga(4, 2, 0xFF8000));
    // The leading underscore pairs this picture with a.tga. Its grey values 0, 80, 160 and 240
    // become the alpha of the four columns.
    data.write("_a.tga", test::makeTga({4, 2, 8}, [](int x, int) { return uint32_t(x * 80); }));
    data.write("own.tga", test::makeTga({2, 1, 32}, [](int x, int) { return x ? 0x40102030u : 0xFF102030u; }));
    Sprite* grey = grLoadSprite("data/a.tga");
    EXPECT_EQ(pageFormat(grey), kFmtA8R8G8B8);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(texel(grey, x, 1), (Rgba{0xFF, 0x80, 0, uint8_t(x * 80)}));
    Sprite* own = grLoadSprite("data/own.tga");
    EXPECT_EQ(pageFormat(own), kFmtA8R8G8B8);
    EXPECT_EQ(texel(own, 0, 0).a, 0xFF);
    EXPECT_EQ(texel(own, 1, 0).a, 0x40);
}

// Transparency depends on the indices in use, not on the palette alone. Both indexed pictures
// share a palette with black at entry 0, but only the first has a pixel of that index.
TEST_F(Pictures, BlackPaletteEntriesBecomeTransparentButBlackTrueColourStaysOpaque) {
    auto palette = [](int i) { return i == 0 ? 0x000000u : 0x2040C0u; };
    data.write("keyed.tga", test::makeTga(
                                {3, 1, 8, false, true}, [](int x, int) { return uint32_t(x); }, palette));
    // Indices 1 to 3 never touch the black entry, so this picture gets the plain colour format.
    data.write("plain.tga", test::makeTga(
                                {3, 1, 8, false, true}, [](int x, int) { return uint32_t(x + 1); }, palette));
    data.write("black.tga", test::solidTga(3, 1, 0x000000));
    Sprite* keyed = grLoadSprite("data/keyed.tga");
    EXPECT_EQ(pageFormat(keyed), grTexFormats().colourKey.format);
    EXPECT_EQ(texel(keyed, 0, 0).a, 0);
    EXPECT_EQ(texel(keyed, 1, 0), (Rgba{0x20, 0x40, 0xC0, 255}));
    Sprite* plain = grLoadSprite("data/plain.tga");
    EXPECT_EQ(pageFormat(plain), grTexFormats().colour.format);
    Sprite* black = grLoadSprite("data/black.tga");
    EXPECT_EQ(pageFormat(black), grTexFormats().colour.format);
    EXPECT_EQ(grTexFormats().colour.alphaBits, 0);
    // The low byte of a sprite's mode holds its alpha source, so an opaque picture is drawn
    // without reading texture alpha.
    EXPECT_EQ(grSpriteMode(black) & 0xFF, uint32_t(kAlphaNone));
    EXPECT_EQ(grSpriteMode(keyed) & 0xFF, uint32_t(kAlphaTexture));
}

TEST_F(Pictures, GreyRampAndSixteenBitPixels) {
    data.write("grey.tga", test::makeTga({2, 1, 8}, [](int x, int) { return x ? 200u : 7u; }));
    // Red and green have all five bits set and blue has none.
    data.write("s16.tga", test::makeTga({1, 1, 16}, [](int, int) { return 0x7C00u | 0x03E0u; }));
    Sprite* grey = grLoadSprite("data/grey.tga");
    EXPECT_EQ(texel(grey, 1, 0), (Rgba{200, 200, 200, 255}));
    EXPECT_EQ(texel(grey, 0, 0), (Rgba{7, 7, 7, 255}));
    Sprite* s16 = grLoadSprite("data/s16.tga");
    // The decoder widens by shifting, 31 << 3 = 0xF8, whereas texFormatUnpack turns a full field
    // into 255. The page holds the decoder's value.
    EXPECT_EQ(texel(s16, 0, 0), (Rgba{0xF8, 0xF8, 0, 255}));
}

// Colour and alpha are written by separate calls into the same pixel, so each must leave the
// other's bits as they are.
TEST_F(Pictures, WritesKeepOtherChannelsInSixteenBitLayouts) {
    TgaImage colour, alpha;
    // loadMemory wants a byte vector while the builder returns a string, so a lambda called on the
    // spot converts it. A result of 0 means success.
    ASSERT_EQ(colour.loadMemory([] {
        const std::string b = test::solidTga(1, 1, 0xFF8040);
        return std::vector<uint8_t>(b.begin(), b.end());
    }()),
              0);
    ASSERT_EQ(alpha.loadMemory([] {
        const std::string b = test::makeTga({1, 1, 8}, [](int, int) { return 0x80u; });
        return std::vector<uint8_t>(b.begin(), b.end());
    }()),
              0);
    uint16_t pixel = 0;
    const PixelDest dest{reinterpret_cast<uint8_t*>(&pixel), {0, 0, 1, 1}, 2, &texFormatOf(kFmtA4R4G4B4)};
    alpha.writeAlpha({0, 0, 1, 1}, dest);
    // Alpha 0x80 keeps its top four bits, 8, in the highest nibble.
    EXPECT_EQ(pixel, 0x8000);
    colour.writeColour({0, 0, 1, 1}, dest);
    // Colour FF8040 shrinks to F, 8, 4 and fills the lower 12 bits; the alpha nibble 8 from the
    // step before is still there.
    EXPECT_EQ(pixel, 0x8F84);
    // The same two bytes are now seen as R5G6B5, which has no alpha field, so the colour write
    // replaces all 16 bits.
    const PixelDest key{reinterpret_cast<uint8_t*>(&pixel), {0, 0, 1, 1}, 2, &texFormatOf(kFmtR5G6B5)};
    colour.writeColour({0, 0, 1, 1}, key);
    // Red 31 << 11, green 32 << 5 and blue 8 add up to 0xFC08.
    EXPECT_EQ(pixel, uint16_t(0xF800 | (0x80 >> 2) << 5 | 0x40 >> 3));
    EXPECT_EQ(colour.writeAlphaFromColourKey({0, 0, 1, 1}, dest), -1);
}

// A rectangle inside the picture, into a layout of whole-byte channels, takes the quick way; one
// reaching a column past the picture takes the per-pixel way. Both must leave the same bytes
// inside the picture, the channels not written included, for every depth and every layout.
TEST_F(Pictures, TheQuickWayWritesWhatThePerPixelWayWrites) {
    // Takes ownership of an empty decoder, fills it and hands it back, so each table entry below
    // can be built in one expression.
    auto image = [](const std::string& bytes, std::unique_ptr<Image> into) {
        EXPECT_EQ(into->loadMemory(std::vector<uint8_t>(bytes.begin(), bytes.end())), 0);
        return into;
    };
    // Each channel follows its own formula, so swapped channels, rows or columns would change the
    // bytes.
    auto mixed = [](int x, int y) {
        return uint32_t(x * 37 + y * 11) << 24 | uint32_t(x * 53) << 16 | uint32_t(y * 91) << 8 | uint32_t(x + y * 7);
    };
    // Each picture is decoded once and then written in every format of the loop below: 8 pictures
    // in 7 formats make 56 comparisons.
    const struct {
        const char* name;
        std::unique_ptr<Image> picture;
    } pictures[] = {
        {"grey", image(test::makeTga({7, 3, 8}, [](int x, int y) { return uint32_t(x * 30 + y); }),
                       std::make_unique<TgaImage>())},
        {"palette", image(test::makeTga(
                              {7, 3, 8, false, true}, [](int x, int) { return uint32_t(x); },
                              [](int i) { return uint32_t(i * 0x102030); }),
                          std::make_unique<TgaImage>())},
        {"16 bits", image(test::makeTga({7, 3, 16}, mixed), std::make_unique<TgaImage>())},
        {"24 bits, bottom row first", image(test::makeTga({7, 3, 24, false}, mixed), std::make_unique<TgaImage>())},
        {"24 bits, top row first", image(test::makeTga({7, 3, 24, true}, mixed), std::make_unique<TgaImage>())},
        {"32 bits", image(test::makeTga({7, 3, 32}, mixed), std::make_unique<TgaImage>())},
        {"jpeg", image(encodeJpeg(7, 3, 3, 0x3C, 50), std::make_unique<JpegImage>())},
        {"grey jpeg", image(encodeJpeg(7, 3, 1, 0x5A), std::make_unique<JpegImage>())},
    };
    for (const int32_t code :
         {kFmtR8G8B8, kFmtA8R8G8B8, kFmtX8R8G8B8, kFmtR5G6B5, kFmtX1R5G5B5, kFmtA1R5G5B5, kFmtA4R4G4B4}) {
        const TexFormat& format = texFormatOf(code);
        for (const auto& [name, picture] : pictures) {
            // Both ways start from the same bytes; the rectangle's first column lies at x = 1.
            const int pitch = 9 * format.bytesPerPixel;
            // The buffer is 9 columns by 4 rows. Column 0 and row 0 lie outside the rectangle,
            // columns 1 to 7 take the picture, and column 8 takes the extra column of the wider
            // rectangle.
            std::vector<uint8_t> quick(size_t(pitch) * 4), perPixel(quick.size());
            // Both buffers start with the same varied bytes, not zeros, so a channel that one way
            // overwrites and the other leaves alone shows up as a difference.
            for (size_t i = 0; i < quick.size(); ++i) quick[i] = perPixel[i] = uint8_t(i * 13 + 5);
            picture->writeColour({0, 0, 7, 3}, {quick.data(), {1, 1, 7, 3}, pitch, &format});
            picture->writeAlpha({0, 0, 7, 3}, {quick.data(), {1, 1, 7, 3}, pitch, &format});
            // The eighth column does not exist in the 7-pixel picture; asking for it is what
            // selects the per-pixel way.
            picture->writeColour({0, 0, 8, 3}, {perPixel.data(), {1, 1, 8, 3}, pitch, &format});
            picture->writeAlpha({0, 0, 8, 3}, {perPixel.data(), {1, 1, 8, 3}, pitch, &format});
            for (int y = 0; y < 4; ++y) {
                const size_t row = size_t(y) * size_t(pitch);
                // Column 8 is left out because only the wider write reaches it. Row 0 gets length
                // 0, so no bytes are compared there.
                const size_t inside = y == 0 ? 0 : size_t(8 * format.bytesPerPixel);  // x = 0 to 7
                EXPECT_TRUE(std::equal(quick.begin() + long(row), quick.begin() + long(row + inside),
                                       perPixel.begin() + long(row)))
                    << texFormatName(code) << ", " << name << ", row " << y;
            }
            // The buffers must differ somewhere, which shows that the wider rectangle really wrote
            // to the column past the picture.
            EXPECT_NE(quick, perPixel) << texFormatName(code) << ", " << name << ": the column past the picture";
        }
    }
}

TEST_F(Pictures, JpegWithAnAlphaOfAnotherWidthWarnsAndStillLoads) {
    data.write("photo.jpg", encodeJpeg(16, 8, 3, 0xC0));
    data.write("_photo.tga", test::makeTga({12, 8, 8}, [](int, int) { return 0xFFu; }));
    testing::internal::CaptureStderr();
    Sprite* photo = grLoadSprite("data/photo.jpg");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("x-size of texture != x-size of alpha"), std::string::npos) << err;
    // The heights agree, so only the width may be reported.
    EXPECT_EQ(err.find("y-size"), std::string::npos) << err;
    ASSERT_TRUE(photo->hasPieces());
    EXPECT_EQ(photo->width, 16);
    EXPECT_EQ(pageFormat(photo), kFmtA8R8G8B8);
    const Rgba inside = texel(photo, 3, 3);
    // JPEG is lossy, so the colour is compared within 2; the alpha comes from a TGA and must be
    // exact.
    EXPECT_NEAR(inside.r, 0xC0, 2);
    EXPECT_EQ(inside.a, 0xFF);
    // Beyond the alpha picture's width nothing is read; those texels stay transparent.
    EXPECT_EQ(texel(photo, 14, 3).a, 0);
}

// Writing one page of a tall strip again decodes only the rows of its pieces there: those rows
// come out as a whole decode gives them (bands that start and end inside a block row of the
// file too), and the rows left out write as zeros.
TEST_F(Pictures, JpegBandKeepsItsRowsExactlyAndLeavesTheOthersOut) {
    // Each block of 8 rows has one value, and the last of the 25 blocks reaches 24 * 9 = 216,
    // still within a byte.
    data.write("strip.jpg", encodeJpegRows(24, 200, 3, [](int y) { return (y / 8) * 9; }));
    // Writes a single texel of column 5 into a local pixel and takes its red byte. The pixel
    // starts at zero on each call, so nothing carries over from the row before.
    const auto red = [](Image& image, int y) {
        uint32_t pixel = 0;
        const PixelDest dest{reinterpret_cast<uint8_t*>(&pixel), {0, 0, 1, 1}, 4, &texFormatOf(kFmtA8R8G8B8)};
        image.writeColour({5, y, 1, 1}, dest);
        return int(pixel >> 16 & 0xFF);
    };
    const auto whole = imageLoad("data/strip.jpg");
    ASSERT_TRUE(whole && !whole->empty());
    // The end row is exclusive. Rows 37 and 101 both fall inside a block of 8, and 199 to 400 runs
    // past the 200 rows, leaving only the last one.
    for (const auto& [first, end] : {std::pair{0, 64}, {37, 101}, {150, 200}, {199, 400}}) {
        const auto band = imageLoad("data/strip.jpg", first, end);
        ASSERT_TRUE(band && !band->empty());
        EXPECT_EQ(band->absHeight(), 200) << "the size stays the picture's";
        for (int y = 0; y < 200; ++y) {
            const bool inside = y >= first && y < end;
            // The reference is the whole decode and not the encoder's input, so compression loss
            // cannot cause a mismatch.
            EXPECT_EQ(red(*band, y), inside ? red(*whole, y) : 0) << "band " << first << ".." << end << " row " << y;
        }
    }
}

TEST_F(Pictures, TruncatedOrLyingFilesLoadEmptyWithOneLine) {
    std::string lying = test::solidTga(64, 64, 0xFFFFFF);
    // The header still promises 64 * 64 * 3 = 12288 bytes of pixels, but the file now ends after
    // 200.
    lying.resize(200);
    data.write("lying.tga", lying);
    // Ten bytes are fewer than the 18 of a TGA header.
    data.write("short.tga", "TRUEVISION");
    std::string jpeg = encodeJpeg(32, 32, 3, 0x80);
    // The last 8 bytes include the two-byte end-of-image marker.
    data.write("cut.jpg", jpeg.substr(0, jpeg.size() - 8));
    data.write("junk.jpg", "not a jpeg at all, just text");
    testing::internal::CaptureStderr();
    Sprite* lyingSprite = grLoadSprite("data/lying.tga");
    const std::string err = testing::internal::GetCapturedStderr();
    // A failed load still returns a sprite, one with no pieces and width 0, so callers can test it
    // without a null check.
    EXPECT_FALSE(lyingSprite->hasPieces());
    EXPECT_EQ(lyingSprite->width, 0);
    EXPECT_NE(err.find("lying.tga\" left empty"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;  // the decode line and "file not found"
    EXPECT_FALSE(grLoadSprite("data/short.tga")->hasPieces());
    EXPECT_FALSE(grLoadSprite("data/junk.jpg")->hasPieces());
    // A JPEG cut short ends with a supplied end-of-image marker and keeps what it has.
    Sprite* cut = grLoadSprite("data/cut.jpg");
    EXPECT_TRUE(cut->hasPieces());
    EXPECT_EQ(cut->width, 32);
}

// A picture's header with its size replaced: the TGA fields at 12 and 14, the JPEG frame header
// after its FFC0 marker (length, precision, then height and width, big-endian).
std::string claimingSize(std::string file, int width, int height) {
    if (file.compare(0, 2, "\xFF\xD8") != 0) {
        // TGA stores the low byte first: a width of 17000, 0x4268, becomes 68 then 42.
        file[12] = char(width), file[13] = char(width >> 8), file[14] = char(height), file[15] = char(height >> 8);
        return file;
    }
    // Needs a baseline JPEG, which is what encodeJpeg produces; other kinds mark their frame
    // header differently.
    const size_t frame = file.find("\xFF\xC0");
    file[frame + 5] = char(height >> 8), file[frame + 6] = char(height);
    file[frame + 7] = char(width >> 8), file[frame + 8] = char(width);
    return file;
}

// Each case trips a different check or decoder, so the expected reason matters as much as the
// empty sprite: without it, a refusal for lack of data would pass too.
TEST_F(Pictures, HeadersClaimingHugeSizesLoadEmptyWithoutTakingTheMemory) {
    const struct {
        const char* name;
        std::string bytes;
        const char* reason;
    } cases[] = {
        // 2.1 gigapixels from a few hundred bytes: refused before any pixel memory is taken.
        {"huge.jpg", claimingSize(encodeJpeg(8, 8, 3, 0x40), 65027, 32783), "beyond the 16384 pixels a side"},
        // Within the side limit, yet far more pixels than the bytes of any JPEG can encode.
        {"dense.jpg", claimingSize(encodeJpeg(8, 8, 1, 0x40), 4000, 4000), "bytes can hold"},
        {"wide.tga", claimingSize(test::solidTga(4, 4, 0xFFFFFF), 17000, 1), "beyond the 16384 pixels a side"},
        {"square.tga", claimingSize(test::solidTga(4, 4, 0xFFFFFF), 5000, 5000), "pixels the game can show"},
    };
    for (const auto& c : cases) {
        data.write(c.name, c.bytes);
        testing::internal::CaptureStderr();
        Sprite* sprite = grLoadSprite((std::string("data/") + c.name).c_str());
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(sprite->hasPieces()) << c.name;
        EXPECT_NE(err.find(std::string(c.name) + "\" left empty"), std::string::npos) << err;
        EXPECT_NE(err.find(c.reason), std::string::npos) << err;
    }
}

TEST_F(Pictures, DecoderFollowsTheNameInAnyCase) {
    EXPECT_NE(dynamic_cast<TgaImage*>(imageCreateForName("data/A.TGA").get()), nullptr);
    EXPECT_NE(dynamic_cast<JpegImage*>(imageCreateForName("x.Jpg").get()), nullptr);
    // Only the last extension counts.
    EXPECT_NE(dynamic_cast<TgaImage*>(imageCreateForName("x.jpg.tga").get()), nullptr);
    // The longer spelling is not recognised, so it gives no decoder, and loading such a file below
    // returns null with a message.
    EXPECT_EQ(imageCreateForName("x.jpeg"), nullptr);
    data.write("photo.jpeg", encodeJpeg(8, 8, 3, 0x80));
    testing::internal::CaptureStderr();
    EXPECT_EQ(imageLoad("data/photo.jpeg"), nullptr);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("unknown file format"), std::string::npos) << err;
    EXPECT_EQ(imageLoad("data/missing.tga"), nullptr);
    EXPECT_EQ(imageLoad(""), nullptr);
}

// A probe reads a file once, and answers with the image, the size and the messages a load gives.
TEST_F(Pictures, AProbeAnswersAsALoadDoes) {
    data.write("fine.tga", test::solidTga(3, 2, 0x102030));
    data.write("fine.jpg", encodeJpeg(8, 4, 3, 0x80));
    data.write("empty.tga", "");
    data.write("empty.jpg", "");
    data.write("short.tga", "TGA");
    data.write("photo.jpeg", encodeJpeg(8, 8, 3, 0x80));
    data.write("empty.png", "");
    for (const char* name :
         {"data/fine.tga", "data/fine.jpg", "data/empty.tga", "data/empty.jpg", "data/short.tga", "data/missing.tga",
          "data/missing.jpg", "data/photo.jpeg", "data/empty.png", "data/missing.png"}) {
        // Load and probe are captured separately, so their messages can be compared as whole
        // texts.
        testing::internal::CaptureStderr();
        const auto loaded = imageLoad(name);
        const std::string loadSaid = testing::internal::GetCapturedStderr();
        testing::internal::CaptureStderr();
        const auto probed = imageProbe(name);
        const std::string probeSaid = testing::internal::GetCapturedStderr();
        // Null and an empty image are different answers, so the probe has to match the load in
        // this before sizes are compared.
        EXPECT_EQ(probed == nullptr, loaded == nullptr) << name;
        if (probed && loaded) {
            EXPECT_EQ(probed->width, loaded->width) << name;
            EXPECT_EQ(probed->height, loaded->height) << name;
        }
        EXPECT_EQ(probeSaid, loadSaid) << name;
    }
}

TEST_F(Pictures, SaveWritesAFileThatLoadsBack) {
    const uint8_t bgr[2 * 2 * 3] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    TgaImage out;
    // The negative height says that the first row in memory is the top one.
    ASSERT_EQ(out.save("saved.tga", bgr, 24, 2, -2), 0);
    Sprite* saved = grLoadSprite("saved.tga");
    // The bytes are in blue, green, red order, so the first three, 1, 2, 3, read back as red 3,
    // green 2, blue 1 at the top left; the last three land at the bottom right.
    EXPECT_EQ(texel(saved, 0, 0), (Rgba{3, 2, 1, 255}));
    EXPECT_EQ(texel(saved, 1, 1), (Rgba{12, 11, 10, 255}));
}

}  // namespace
}  // namespace nacre

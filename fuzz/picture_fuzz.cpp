// Fuzzes the picture decoders: the first byte picks TGA or JPEG, the rest is the file. A file
// that loads must write its colour, alpha and colour key into texture memory without reading
// outside its own bytes or writing outside the destination.
#include <cstdint>
#include <vector>

#include "gfx/image.h"
#include "gfx/texture_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace nacre;
    if (size < 1) return 0;
    std::unique_ptr<Image> image;
    if (data[0] & 1) {
        image = std::make_unique<JpegImage>();
    } else {
        image = std::make_unique<TgaImage>();
    }
    if (image->loadMemory(std::vector<uint8_t>(data + 1, data + size)) != 0) return 0;
    constexpr int kSide = 64;
    for (int32_t code : {kFmtA8R8G8B8, kFmtA4R4G4B4, kFmtR8G8B8}) {
        const TexFormat& format = texFormatOf(code);
        std::vector<uint8_t> surface(size_t(kSide) * kSide * size_t(format.bytesPerPixel));
        const int w = image->absWidth() < kSide ? image->absWidth() : kSide;
        const int h = image->absHeight() < kSide ? image->absHeight() : kSide;
        const PixelDest dest{surface.data(), {0, 0, w, h}, kSide * format.bytesPerPixel, &format};
        // A source rectangle reaching past the picture must be safe too (alpha pictures of
        // another size are written over the colour picture's rectangle).
        const PixelRect source{image->absWidth() - w / 2, 0, w, h};
        image->writeColour(source, dest);
        image->writeAlpha(source, dest);
        if (image->hasColourKey()) image->writeAlphaFromColourKey(source, dest);
    }
    return 0;
}

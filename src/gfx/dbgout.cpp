// The atlas dump: the sprite list to the trace hook and every atlas page as a 24-bit TGA
// file "000.tga", "001.tga", ... in the user directory.
#include <cstdio>
#include <vector>

#include "gfx/atlas.h"
#include "gfx/image.h"
#include "gfx/sprite_store.h"

namespace nacre {

namespace {

void dumpPage(AtlasPage& page, int index) {
    char name[16];
    // Only the last three digits are used, so page 1007 would write to "007.tga" again.
    std::snprintf(name, sizeof name, "%d%d%d.tga", index / 100 % 10, index / 10 % 10, index % 10);
    int pitch = 0;
    // This call may decode pictures to complete the page; when no pixels come back, no file is
    // written.
    const uint8_t* texels = atlasPagePixels(page, pitch);
    if (!texels) return;
    const TexFormat& format = page.format;
    std::vector<uint8_t> bgr(size_t(page.width) * size_t(page.height) * 3);
    for (int y = 0; y < page.height; ++y) {
        // Rows are stored bottom-up in the file.
        uint8_t* out = bgr.data() + size_t(page.height - 1 - y) * size_t(page.width) * 3;
        for (int x = 0; x < page.width; ++x) {
            const uint8_t* at = texels + y * pitch + x * format.bytesPerPixel;
            uint32_t value = 0;
            // The texel is assembled lowest byte first, whatever its size: bytes 0x34 and 0x12
            // give 0x1234.
            for (int i = 0; i < format.bytesPerPixel; ++i) value |= uint32_t(at[i]) << (8 * i);
            uint8_t r, g, b, a;
            texFormatUnpack(format, value, r, g, b, a);
            // The file takes blue, green, red; the unpacked alpha is dropped.
            out[x * 3] = b;
            out[x * 3 + 1] = g;
            out[x * 3 + 2] = r;
        }
    }
    TgaImage().save(name, bgr.data(), 24, page.width, page.height);
}

}  // namespace

void grDBGOut() {
    grTrace("\n---------------------- grDBGOut : START ----------------------\n");
    auto& sprites = spriteRegistry();
    // Listing starts at entry 1, so entry 0 is not reported.
    for (size_t i = 1; i < sprites.size(); ++i) {
        if (const Sprite* s = sprites.at(i)) {
            grTrace("Sprite[%d]: %dx%dx%d   %s", int(i), s->width, s->frameHeight, s->frameCount, s->name.c_str());
        }
    }
    auto& pages = atlasPages();
    for (size_t i = 0; i < pages.size(); ++i) {
        // Files are numbered by registry entry, and free entries are skipped, so the numbers can
        // have gaps.
        if (AtlasPage* page = pages.at(i)) dumpPage(*page, int(i));
    }
    grTrace("---------------------- grDBGOut : FINISH ----------------------\n");
}

}  // namespace nacre

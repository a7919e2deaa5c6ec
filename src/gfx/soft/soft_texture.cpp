// Turning the game's texture layouts into the software device's 32-bit texels.
#include "gfx/soft/soft_texture.h"

#include <algorithm>
#include <cstring>

namespace nacre {

// Copies a region of the game's pixels into a texture held as 32-bit ARGB, creating zeroed texels
// on the first write. The region is clipped to width and height, which must stay the same for
// later writes because width is also the stride of the stored rows.
void writeSoftTexels(SoftTexture& texture, int width, int height, const TexFormat& format, const GrRect& region,
                     const uint8_t* pixels) {
    if (texture.texels.empty()) {
        texture.width = width;
        texture.height = height;
        texture.texels.assign(size_t(width) * size_t(height), 0);
    }
    const int bytes = format.bytesPerPixel;
    const int x0 = std::max(region.x, 0), x1 = std::min(region.x + region.width, width);
    for (int y = std::max(region.y, 0); y < std::min(region.y + region.height, height); ++y) {
        // Clipping the left edge must skip the same texels in the source: a region at x -2 starts
        // each row at its third texel.
        const uint8_t* from =
            pixels + (size_t(y - region.y) * size_t(region.width) + size_t(x0 - region.x)) * size_t(bytes);
        uint32_t* to = texture.texels.data() + size_t(y) * size_t(width);
        if (format.format == kFmtA8R8G8B8) {
            std::memcpy(to + x0, from, size_t(x1 - x0) * 4);
            continue;
        }
        for (int x = x0; x < x1; ++x, from += bytes) {
            uint32_t value = 0;
            for (int b = 0; b < bytes; ++b) value |= uint32_t(from[b]) << (8 * b);
            uint8_t r, g, bl, a;
            texFormatUnpack(format, value, r, g, bl, a);
            to[x] = uint32_t(a) << 24 | uint32_t(r) << 16 | uint32_t(g) << 8 | bl;
        }
    }
}

}  // namespace nacre

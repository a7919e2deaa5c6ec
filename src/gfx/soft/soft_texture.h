// A texture of the software device: its pixels as 32-bit ARGB (alpha 255 where the layout has
// none), the one form its spans sample, whatever layout the game wrote them in.
#pragma once

#include <cstdint>
#include <vector>

#include "gfx/device.h"

namespace nacre {

struct SoftTexture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> texels;
};

// Writes a region given in the format's layout (rows top first, tightly packed) into the
// texture, sized width x height on its first write.
void writeSoftTexels(SoftTexture& texture, int width, int height, const TexFormat& format, const GrRect& region,
                     const uint8_t* pixels);

}  // namespace nacre

// The software device's rasteriser: which pixels a triangle or a line covers, as GL decides
// it (pixel centres sampled, edges on a 1/256 pixel grid, a shared edge's pixels drawn once),
// and the attributes at each span's first pixel.
#pragma once

#include <cstdint>

#include "gfx/device.h"
#include "gfx/soft/soft_spans.h"

namespace nacre {

struct SoftPicture {
    int width = 0, height = 0;
    uint32_t* pixels = nullptr;  // rows top first
    GrViewport clip;
};

// The triangle's covered pixels inside the clip, shaded span by span. Positions are the
// device's (pixel centres at whole numbers), texture coordinates scaled to texels.
void drawTriangle(const SoftPicture& picture, const GrVertex& a, const GrVertex& b, const GrVertex& c,
                  const SpanShade& shade);
// A quad (corners top-left, bottom-left, top-right, bottom-right) as its two triangles (0, 1, 2)
// and (1, 3, 2) draw it; in one pass when it is a parallelogram whose attributes lie on one plane.
void drawQuad(const SoftPicture& picture, const GrVertex* quad, const SpanShade& shade);
// A line as GL draws it: one pixel a step along its longer axis, its last pixel left out.
void drawLine(const SoftPicture& picture, const GrVertex& from, const GrVertex& to, const SpanShade& shade);

}  // namespace nacre

// Whether a quad shows its texture one texel a pixel: the shortcut both backends take to draw
// it without filtering.
#pragma once

#include "gfx/device.h"

namespace nacre {

// True when the quad (corners top-left, bottom-left, top-right, bottom-right) is axis-aligned,
// unscaled (one texel per pixel, mirrored or not) and starts on a pixel edge at a texel edge
// of a width x height texture: each pixel centre then samples a texel centre, where bilinear
// filtering returns that texel alone.
bool quadIsPixelExact(const GrVertex* quad, int width, int height);

}  // namespace nacre

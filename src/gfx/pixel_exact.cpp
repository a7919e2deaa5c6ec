/*
 * Rejects a quad at the first failed test: alignment, then origin, then size in texels against
 * pixels.
 */
#include "gfx/pixel_exact.h"

#include <cmath>

namespace nacre {

bool quadIsPixelExact(const GrVertex* q, int width, int height) {
    const float w = float(width), h = float(height);
    const auto whole = [](float f) { return std::fabs(f - std::round(f)) < 1e-3f; };
    const GrVertex &tl = q[0], &bl = q[1], &tr = q[2], &br = q[3];
    if (tl.y != tr.y || bl.y != br.y || tl.x != bl.x || tr.x != br.x) return false;
    if (tl.u != bl.u || tr.u != br.u || tl.v != tr.v || bl.v != br.v) return false;
    // Pixel centres lie at whole numbers, so a left edge at -0.5 passes.
    if (!whole(tl.x + 0.5f) || !whole(tl.y + 0.5f) || !whole(tl.u * w) || !whole(tl.v * h)) return false;
    // Absolute spans admit mirroring: u from 1 to 0 over 64 texels and 64 pixels matches.
    return std::fabs(std::fabs((tr.u - tl.u) * w) - std::fabs(tr.x - tl.x)) <= 1e-3f &&
           std::fabs(std::fabs((bl.v - tl.v) * h) - std::fabs(bl.y - tl.y)) <= 1e-3f;
}

}  // namespace nacre

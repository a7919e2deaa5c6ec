/*
 * Draws a frame rate that is recomputed once per batch of frames.
 */
#include "app/frame_rate_overlay.h"

#include <cstdio>

#include "gfx/draw.h"

namespace nacre {

void FrameRateOverlay::draw(float nowMs) {
    if (!enabled_) return;
    if (frames_ <= 25) {
        ++frames_;
    } else {
        const int now = int(nowMs);
        // With frames_ at 26 and 520 ms elapsed this gives 50; the comparison prevents dividing by
        // zero.
        rate_ = now > lastMeasureMs_ ? frames_ * 1000 / (now - lastMeasureMs_) : 0;
        lastMeasureMs_ = now;
        frames_ = 0;
    }
    char text[32];
    std::snprintf(text, sizeof text, "fps=%d", rate_);
    grFillRect(30, 50, 80, 65, 0x00000000);
    grTextOut(30, 50, text, 0x00FFFFFF);
}

}  // namespace nacre

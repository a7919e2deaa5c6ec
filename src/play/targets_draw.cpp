// Drawing the strategy targets: the fish along its heading, inside its soap bubble until it leaves.
#include "play/targets_draw.h"

#include <cmath>

#include "game/targets.h"
#include "gfx/device.h"
#include "gfx/draw.h"
#include "gfx/sprite.h"
#include "play/rotated_draw.h"

namespace nacre {

// Draws each active, present target centred on its position: first the fish, turned along its
// heading, then the bubble stretched over it.
void drawTargets(const StrategyTargets& targets) {
    for (int i = 0; i < targets.count; ++i) {
        const StrategyTarget& t = targets.entries[i];
        if (!t.active || t.state == kTargetAbsent) continue;
        const float cx = t.centre().x.toFloat(), cy = t.centre().y.toFloat();
        const float hx = t.heading.x.toFloat(), hy = t.heading.y.toFloat();
        const float length = std::sqrt(hx * hx + hy * hy);
        // The heading carries direction and size: (30, 40) has length 50 and gives direction (0.6,
        // 0.8) with both halves 25. A heading of half a pixel or less draws no fish, which also
        // keeps the division away from zero.
        if (length > 0.5f)
            drawTurned(kModeAlphaBlend, t.fishImage, cx, cy, hx / length, hy / length, length / 2, length / 2,
                       0xFFFFFFFFu, t.animTime);
        // Drawn after the fish so that it lies on top.
        if (t.state != kTargetLeaving && t.bubbleImage) {
            const int w = roundToInt(t.bubbleSize[0]), h = roundToInt(t.bubbleSize[1]);
            grDrawSpriteStretch(int(cx) - w / 2, int(cy) - h / 2, w, h, t.bubbleImage, 0, 0, t.bubbleImage->width,
                                t.bubbleImage->frameHeight, t.frame);
        }
    }
}

}  // namespace nacre

// Drawing the ambient fish: each along its heading, over its own shadow.
#include "play/fish_draw.h"

#include <cmath>

#include "game/fish.h"
#include "gfx/device.h"
#include "gfx/sprite.h"
#include "play/rotated_draw.h"

namespace nacre {

namespace {

// Each fish casts its own shape a little below and right of itself, black at a quarter.
constexpr uint32_t kModeShadow = grMode(kAlphaModulate, kColourVertex, kStageOff, kBlendAlpha);
constexpr uint32_t kShadowColour = 0x40000000u;
constexpr float kShadowOffset = 4.0f;

}  // namespace

void DrawFish(const FishSchool& school) {
    if (!school.active) return;
    for (const Fish& f : school.fish) {
        if (!f.sprite || f.state == kFishHidden) continue;
        const float hw = f.w.toFloat() / 2, hh = f.h.toFloat() / 2;
        const float cx = f.x.toFloat() + hw, cy = f.y.toFloat() + hh;
        // The picture faces right; screen y grows down, so the heading's sine is negated.
        const float ux = std::cos(f.heading), uy = -std::sin(f.heading);
        drawTurned(kModeShadow, f.sprite, cx + kShadowOffset, cy + kShadowOffset, ux, uy, hw, hh, kShadowColour,
                   f.timer);
        drawTurned(kModeAlphaBlend, f.sprite, cx, cy, ux, uy, hw, hh, 0xFFFFFFFFu, f.timer);
    }
}

}  // namespace nacre

// Drawing the stars in flight to the HUD and the pulsing HUD icon, both hidden under the
// level-up and win banners.
#include "play/stars_draw.h"

#include "game/bonus.h"
#include "game/game_state.h"
#include "game/stars.h"
#include "gfx/device.h"
#include "gfx/draw.h"
#include "gfx/sprite.h"

namespace nacre {

namespace {

constexpr uint32_t kPulseMode = grMode(kAlphaModulate, kColourModulate, kStageOff, kBlendAdd);

}  // namespace

void drawStarFlights(const GameState& game) {
    const BonusState& b = game.bonus;
    if (!b.starsFlying || !b.starImage || starsHiddenByBanner(game)) return;
    for (const StarFlight& f : b.flights)
        if (f.active) grDrawSprite(int(f.x), int(f.y), b.starImage, game.now);
}

void drawPulse(const GameState& game) {
    const BonusState& b = game.bonus;
    if (!b.pulseOn || !b.pulseImage || starsHiddenByBanner(game)) return;
    const int w0 = b.pulseImage->width, h0 = b.pulseImage->frameHeight;
    grDrawSpriteStretchColor(kPulseMode, b.pulseX - (b.pulseW - w0) / 2, b.pulseY - (b.pulseH - h0) / 2, b.pulseW,
                             b.pulseH, b.pulseImage, 0, 0, w0, h0, b.pulseColour, game.now);
}

}  // namespace nacre

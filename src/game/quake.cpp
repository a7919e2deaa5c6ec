// The earthquake's shakes and quake ticks on the level's clock.
#include "game/quake.h"

#include <algorithm>

#include "game/game_state.h"
#include "game/profile.h"

namespace nacre {

namespace {

constexpr int kQuakeLength = 3000;
constexpr int kShakeEvery = 50;
// checkMatch's mode 2: every pearl collapses with the runs on both of its sides.
constexpr int kWidestMatch = int(MatchMode::RunsBeside);

// A shake offset in whole pixels: the upper half of the generator's state as a signed number
// (not the usual 15-bit draw), scaled to -5..4.
Fixed shakeOffset(Rng& rng) {
    rng.advance();
    const int s = int16_t(uint32_t(rng.state) >> 16);
    return Fixed::fromInt(s * 5 / 32768);
}

}  // namespace

void quakeStep(GameState& game) {
    const int32_t t = game.now;
    const Interval& quake = game.quakeTimer;
    if (quake.start <= t && t <= int64_t(quake.start) + kQuakeLength && t == int64_t(quake.start) + game.shakeNext) {
        game.shakeX = shakeOffset(game.rng);
        game.shakeY = shakeOffset(game.rng);
        game.shakeNext += kShakeEvery;
        if (!game.bonus.shakeToggle) {
            game.bonus.shakeToggle = true;
        } else {
            quakeTick(game);
            game.bonus.shakeToggle = false;
        }
    } else if (t >= quake.end()) {
        game.shakeX = Fixed();
        game.shakeY = Fixed();
        game.shakeNext = kShakeEvery;
    }
}

void quakeTick(GameState& game) {
    // Strengths 0 to 2 widen what a tick collapses (the match modes); past the widest, each
    // level adds a collapse to every tick.
    const int strength = std::max(BonusValue(game.profile, kKindQuake, game.mode()), 0);
    const int matchMode = std::min(strength, kWidestMatch);
    int collapses = std::max(strength - kWidestMatch, 0) + 1;
    for (int i = 0; i < kPearlPool && collapses > 0; ++i) {
        const Pearl& p = game.pearls[i];
        // A widened group that starts at a pearl popped by this tick takes nothing: not a collapse.
        if (p.state == kPearlOnTrack && p.kind != kKindQuake && game.checkMatch(i, MatchMode(matchMode)) &&
            game.popCount > 0)
            collapses -= 1;
    }
}

}  // namespace nacre

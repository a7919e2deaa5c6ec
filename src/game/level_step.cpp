// The game screen's update order over the level state.
#include "game/level_step.h"

#include "game/boss.h"
#include "game/bonus.h"
#include "game/quake.h"
#include "game/stars.h"
#include "game/fish.h"
#include "game/flow.h"
#include "game/game_host.h"
#include "game/game_state.h"
#include "gfx/cursors.h"

namespace nacre {

namespace {

void pulseGlow(GameState& game) {
    game.glowPulse += 15 * game.glowStep;
    if (game.glowPulse >= 255) {
        game.glowPulse = 255;
        game.glowStep = -1;
    } else if (game.glowPulse <= 0) {
        game.glowPulse = 0;
        game.glowStep = 1;
    }
}

void play(GameState& game) {
    gameFish().UpdateFish(25);
    bossStep(game);
    game.updateChains(game.now);
    game.updateRollingSound();
    bonusPlacementStep(game);
    game.updatePearlsOnTrack(game.now);
    playTests(game);
}

}  // namespace

void levelStep(GameState& game) {
    const int32_t now = game.now;
    pulseGlow(game);
    starsStep(game);
    aimHelpStep(game);
    if (game.shotTimer.isRunning(now) || game.shortTimer.isRunning(now)) game.gunAnim += 1;
    game.completeFire(now);
    phaseTimersStep(game);
    const int kind = game.current.kind;
    cursorSpriteIndex = kind == kKindColour || kind == kKindRocket || kind == kKindAquabomb ? 8 : game.current.colour;
    announcementsStep(game);
    creatureStep(game);
    if (game.host && !game.isLost()) game.host->targets.update(game.host->particles);
    quakeStep(game);
    if (game.isPlaying()) game.turnWithKeys(now);
    if (game.host) {
        game.host->particles.Update(25);
        game.host->effects.Update(25);
        game.host->messages.update();
    }
    openingCloseStep(game);
    // A bonus in the gun shows its bonus picture without blinking.
    if (game.current.kind != kKindPlain) game.current.stamp = now - 2000;
    if (game.nextPearl.kind != kKindPlain) game.nextPearl.stamp = now - 2000;
    if (now >= int64_t(game.winTimer.start) + 500) {
        winSequenceStep(game);
    } else if (now >= game.defeatTimer.start) {
        defeatSequenceStep(game);
    } else {
        play(game);
    }
    game.now += 25;
}

}  // namespace nacre

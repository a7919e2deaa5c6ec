// The game screen's update order over the level state. Each call is one named part of the
// step; the phase dispatch at the end runs the win count, the defeat sequence or play.
#include "game/level_step.h"

#include <cstdio>
#include <cstdlib>

#include "game/bonus.h"
#include "game/boss.h"
#include "game/chain_check.h"
#include "game/flow.h"
#include "game/game_host.h"
#include "game/game_state.h"
#include "game/hud.h"
#include "game/quake.h"
#include "game/stars.h"
#include "gfx/cursors.h"

namespace nacre {

namespace {

// The alpha of the bonus glows swings between 0 and 255.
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

void animateGun(GameState& game) {
    if (game.shotTimer.isRunning(game.now) || game.shortTimer.isRunning(game.now)) game.gunAnim += 1;
}

// The pointer shows the colour of the loaded pearl, or the plain cursor for the special shots.
void chooseCursor(GameState& game) {
    const int kind = game.current.kind;
    const bool special = kind == kKindColour || kind == kKindRocket || kind == kKindAquabomb;
    game.cursor = special ? kCursorPlain : game.current.colour;
}

void updateTargets(GameState& game) {
    if (game.host && !game.isLost()) game.host->targets.update(game.host->particles);
}

void turnGun(GameState& game) {
    if (game.isPlaying()) game.turnWithKeys(game.now);
}

void updateEffectsAndMessages(GameState& game) {
    if (!game.host) return;
    game.host->particles.Update(25);
    game.host->effects.Update(25);
    game.host->messages.update();
}

// A bonus in the gun shows its bonus picture without blinking.
void holdGunBonusPictures(GameState& game) {
    for (Pearl* p : {&game.current, &game.nextPearl})
        if (p->kind != kKindPlain) p->stamp = game.now - 2000;
}

void play(GameState& game) {
    if (game.host) game.host->ambientFishStep();
    bossStep(game);
    game.updateChains(game.now);
    game.updateRollingSound();
    bonusPlacementStep(game);
    game.updatePearlsOnTrack(game.now);
    playTests(game);
}

void runPhase(GameState& game) {
    if (game.now >= int64_t(game.winTimer.start) + 500) {
        winSequenceStep(game);
    } else if (game.now >= game.defeatTimer.start) {
        defeatSequenceStep(game);
    } else {
        play(game);
    }
}

// A broken chain (a freed pearl still linked, a loop) is a fault of the step that made it:
// debug builds stop right there, with what is wrong and when.
void checkChains([[maybe_unused]] const GameState& game) {
#ifndef NDEBUG
    const std::string fault = chainFault(game);
    if (fault.empty()) return;
    std::fprintf(stderr, "nacre: broken chain at %d ms: %s\n", game.now, fault.c_str());
    std::abort();
#endif
}

}  // namespace

void levelStep(GameState& game) {
    pulseGlow(game);
    starsStep(game);
    aimHelpStep(game);
    animateGun(game);
    game.completeFire(game.now);
    phaseTimersStep(game);
    chooseCursor(game);
    announcementsStep(game);
    creatureStep(game);
    updateTargets(game);
    hudProgressStep(game);
    quakeStep(game);
    turnGun(game);
    updateEffectsAndMessages(game);
    openingCloseStep(game);
    holdGunBonusPictures(game);
    runPhase(game);
    game.updateFinishShells();
    checkChains(game);
    game.now += kLevelStepMs;
}

}  // namespace nacre

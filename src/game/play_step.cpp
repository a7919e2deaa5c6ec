// One 25 ms update of a level as far as the chains, the gun and the shots go, in the game
// screen's order: gun animation, fire completion, keyboard turning, then the phase: play runs
// the chains, the rolling sound, bonus placement and the per-pearl pass.
#include "game/bonus.h"
#include "game/flow.h"
#include "game/game_state.h"

namespace nacre {

void GameState::playStep() {
    if (shotTimer.isRunning(now) || shortTimer.isRunning(now)) gunAnim += 1;
    completeFire(now);
    if (isPlaying()) turnWithKeys(now);
    if (now >= int64_t(winTimer.start) + 500) {
        winSequenceStep(*this);
    } else if (now >= defeatTimer.start) {
        defeatSequenceStep(*this);
    } else {
        updateChains(now);
        updateRollingSound();
        bonusPlacementStep(*this);
        updatePearlsOnTrack(now);
    }
    now += 25;
}

}  // namespace nacre

// Phase changes reached from the chains and the gun.
#include "game/flow.h"

#include "game/game_sound.h"
#include "game/game_state.h"

namespace nacre {

void defeat(GameState& game) {
    game.defeatTimer.restart(game.now, 5000);
    gameMusicStop();
    gamePlay("Defeat");
}

// Filled by the game flow work: the rest of the free-track count, the next level, the screen after it.
void finishWon(GameState&) {}

// Filled by the game flow work: a life is taken and the level retried, or the game is over.
void finishLost(GameState&) {}

// Filled by the game flow work: the free-track count paid as a bonus.
void winSequenceStep(GameState&) {}

// Filled by the game flow work: the chains are swallowed by the finish hole.
void defeatSequenceStep(GameState&) {}

// Filled by the game flow work, with the targets' own records.
void createTargets(GameState&) {}

// Filled by the game flow work.
void armTargetsNear(GameState&, Vec2) {}

// Filled by the game flow work.
void popTargetsNear(GameState&, Vec2) {}

}  // namespace nacre

// Particle bursts of the gameplay.
#include "game/effects.h"

namespace nacre {

// Filled by the particles work: the emitter templates and the game's particle pool.
void gameEmit(GameState&, GameEmitter, int, int) {}

}  // namespace nacre

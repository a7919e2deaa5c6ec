// Particle bursts of the gameplay, from the shared emitter templates into the game's pool.
#include "game/effects.h"

#include "game/game_host.h"
#include "game/game_resources.h"
#include "game/game_state.h"

namespace nacre {

void gameEmit(GameState& game, GameEmitter emitter, int x, int y) {
    if (!game.host) return;
    Emitter& e = gameResources().emitters[int(emitter)];
    e.ex = int16_t(x);
    e.ey = int16_t(y);
    game.host->particles.Emit(e);
}

void emitStoneWake(GameState& game, int x, int y) {
    gameResources().emitters[kEmitBigBubble].rate = 3_fx;
    gameEmit(game, GameEmitter::BigBubble, x, y);
    gameEmit(game, GameEmitter::SmallBubble, x, y);
}

}  // namespace nacre

// The particle emitters of a level, by name, and emitting a burst into the game's pool.
#pragma once

namespace nacre {

class GameState;

enum class GameEmitter { SparkDot, SparkStar, Pearl, Trail, BigBubble, SmallBubble };

// A burst of the emitter centred at the whole-pixel point (x, y).
void gameEmit(GameState& game, GameEmitter emitter, int x, int y);
// The bubbles behind the flying stone: the big bubbles' rate drops to 3.0 for good.
void emitStoneWake(GameState& game, int x, int y);

}  // namespace nacre

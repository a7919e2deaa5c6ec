// Bonus effects. The multipliers are complete here because every collapse relies on them;
// the other kinds' effects, blasts and placement come with the bonus work.
#include "game/bonus.h"

#include "game/game_sound.h"
#include "game/game_state.h"

namespace nacre {

int bonusEffect(GameState& game, int p) {
    const Pearl& pearl = game.pearls[p];
    switch (pearl.kind) {
        case kKindX2: gamePlayIfIdleAt("bonus_2", pearl.pos.x); return 2;
        case kKindX3: gamePlayIfIdleAt("bonus_3", pearl.pos.x); return 3;
        default:
            // Filled by the bonus work: aim help, stop, back, bombs, stone, colours, quake, stars.
            return 0;
    }
}

// Filled by the bonus work.
int areaBlast(GameState&, int, int, int) { return 0; }

// Filled by the bonus work.
int stoneHit(GameState&, int, int, int) { return 0; }

// Filled by the bonus work.
void bonusPlacementStep(GameState&) {}

// Filled by the bonus work.
void bonusPearlStep(GameState&, int) {}

}  // namespace nacre

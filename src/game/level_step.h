// One 25 ms update of a level in the game screen's fixed order: the glow pulse, the gun,
// the phase timers, the cursor, the announcements, the targets, the effects and messages,
// then the phase (win count, defeat sequence or play) and the clock.
#pragma once

namespace nacre {

class GameState;

void levelStep(GameState& game);

}  // namespace nacre

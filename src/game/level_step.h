// One 25 ms update of a level, the step the game screen runs (and the tests and benchmarks
// with it), in its fixed order: the glow pulse, the gun, the phase timers, the cursor, the
// announcements, the targets, the keys, the effects and messages, then the phase (win count,
// defeat sequence or play), the finish shells and the clock.
#pragma once

namespace nacre {

class GameState;

void levelStep(GameState& game);

}  // namespace nacre

// The earthquake: for 3000 ms the playfield shakes every 50 ms by a random offset of -5 to 4
// pixels, and every second shake runs a quake tick, which collapses the first groups that the
// earthquake's strength finds in pool order: strengths 0 to 2 widen the group, each one past
// that collapses one group more.
#pragma once

namespace nacre {

class GameState;

// Each step: the next shake of a running earthquake, or the offset back to rest after it.
void quakeStep(GameState& game);
// One match pass at the earthquake's strength; stops after its number of collapses.
void quakeTick(GameState& game);

}  // namespace nacre

// A digest of a level's whole state, field by field, so that two runs of the same inputs can
// be compared bit for bit (replays, determinism checks).
#pragma once

#include <cstdint>

namespace nacre {

class GameState;

uint64_t stateDigest(const GameState& game);

}  // namespace nacre

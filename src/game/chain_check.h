// The chains' integrity: every link runs both ways, no free pearl is linked, every pearl that
// belongs to a chain (on it, being inserted or dying) is reached from its track's head, and no
// chain loops. Debug builds check it after every update step.
#pragma once

#include <string>

namespace nacre {

class GameState;

// What is wrong with the chains, or an empty text when they are whole.
std::string chainFault(const GameState& game);

}  // namespace nacre

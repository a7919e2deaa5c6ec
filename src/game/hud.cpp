// HUD texts of the gameplay.
#include "game/hud.h"

namespace nacre {

// Filled by the game screen work, which builds the HUD from "data\interface.ini".
void hudSetText(GameState&, const char*, const char*) {}

}  // namespace nacre

// The HUD elements of the game screen as the gameplay updates them.
#pragma once

namespace nacre {

class GameState;

// Sets the text of the HUD element of that name (letter case ignored); none: nothing.
void hudSetText(GameState& game, const char* element, const char* text);

}  // namespace nacre

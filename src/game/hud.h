// The HUD elements of the game screen as the gameplay updates them.
#pragma once

namespace nacre {

class GameState;

// The text element of the top-right panel that the modes without lives fill.
inline constexpr const char* kProgressElement = "progress";

// Sets the text of the HUD element of that name (letter case ignored); none: nothing.
void hudSetText(GameState& game, const char* element, const char* text);

// Each step outside the adventure: the top-right panel shows how far the level has come, the
// strategy targets still to free or the per cent of the endless level's pearls come in.
void hudProgressStep(GameState& game);

}  // namespace nacre

// The message panel as the gameplay calls it.
#include "game/messages.h"

namespace nacre {

GameTexts gGameTexts;

// Filled by the game screen work: the ten message entries and their phases.
void showMessage(GameState&, const char*, const char*, const char16_t*, int, int, int, int, int, int, int, int, int) {}

// Filled by the game screen work.
void hideMessages(GameState&) {}

}  // namespace nacre

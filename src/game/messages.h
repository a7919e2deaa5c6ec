// The sliding message panel of the game screen: texts that slide in, hold and slide out.
#pragma once

#include "game/message_panel.h"

namespace nacre {

class Font;
class GameState;

// On the host's message panel; nothing without a host.
void showMessage(GameState& game, const MessageSpec& message);
// Every message that is entering or holding is asked to leave.
void hideMessages(GameState& game);
// Only the opening's announcements are asked to leave.
void hideOpeningMessages(GameState& game);

// The message places of an announcement pair (each text starts at its place + the entry's
// textX): one line centred on the screen, a space of the font between the words unless joined.
void placePair(const Font* font, const char16_t* left, const char16_t* right, bool joined, int& leftX, int& rightX);

// The message texts of the collapse, read with the shared resources.
struct GameTexts {
    char16_t combo[4][33] = {};
    char16_t bonus[13][33] = {};
    char16_t bestShot[33] = {};
    char16_t inARow[33] = {};
};
extern GameTexts gGameTexts;
// Reads them from section "game" of the translation table, each cut to 32 characters.
void loadGameTexts();

}  // namespace nacre

// The message panel as the gameplay calls it: onto the panel of the screen showing the level.
#include "game/messages.h"

#include "game/game_host.h"
#include "game/game_state.h"

namespace nacre {

GameTexts gGameTexts;

void showMessage(GameState& game, const char* endImage, const char* stretchImage, const char16_t* text, int inTime,
                 int fromX, int fromY, int holdTime, int x, int y, int outTime, int toX, int toY) {
    if (game.host) game.host->messages.show(endImage, stretchImage, text, inTime, fromX, fromY, holdTime, x, y, outTime, toX, toY);
}

void hideMessages(GameState& game) {
    if (game.host) game.host->messages.hideAll();
}

}  // namespace nacre

// HUD texts of the gameplay, onto the screen's elements.
#include "game/hud.h"

#include "game/game_host.h"
#include "game/game_state.h"

namespace nacre {

void hudSetText(GameState& game, const char* element, const char* text) {
    if (game.host) game.host->hudSetText(element, text);
}

}  // namespace nacre

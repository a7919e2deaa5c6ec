// HUD texts of the gameplay, onto the screen's elements.
#include "game/hud.h"

#include <algorithm>
#include <string>

#include "core/text.h"
#include "game/game_host.h"
#include "game/game_state.h"

namespace nacre {

// Passes texts to the host's HUD and drops them when the level runs without one. hudProgressStep
// sends its text only when the value differs from shownProgress.
void hudSetText(GameState& game, const char* element, const char* text) {
    if (game.host) game.host->hudSetText(element, text);
}

void hudProgressStep(GameState& game) {
    const int m = game.mode();
    if (m != kModeStrategy && m != kModeEndless) return;
    // 30 of 120 pearls give 25 per cent; the max avoids dividing by zero when nElem is 0.
    const int progress =
        m == kModeStrategy ? game.targetsLeft : int(int64_t(game.spawned) * 100 / std::max(game.config.nElem, 1));
    if (progress == game.shownProgress) return;
    game.shownProgress = progress;
    const std::string text = m == kModeStrategy
                                 ? std::to_string(progress) + " " + iniTranslateUtf8("#hud_targets_left", "left")
                                 : std::to_string(progress) + "%";
    hudSetText(game, kProgressElement, text.c_str());
}

}  // namespace nacre

// Construction of a level's state and the small questions every part asks of it.
#include "game/game_state.h"

#include <cstdio>

#include "game/hud.h"
#include "game/profile.h"

namespace nacre {

GameState::GameState(Profile& playing) : profile(playing) {}

GameState::~GameState() { releaseLevel(); }

void GameState::copyForTrial(const GameState& from) {
    static_cast<LevelState&>(*this) = from;
    profile = from.profile;  // this copy's own record takes the original's values
    now = from.now;
    shellWidth = from.shellWidth;
    shellHeight = from.shellHeight;
    debugMode = from.debugMode;
    host = nullptr;
}

int GameState::mode() const {
    const int m = profile.mode;
    return m >= 0 && m < kModeCount ? m : kModeAdventure;
}

int GameState::difficulty() const {
    const int d = profile.difficulty;
    return d >= 0 && d <= 3 ? d : 1;
}

void GameState::showShotsOrStars() {
    char text[16];
    std::snprintf(text, sizeof text, "%d", mode() == kModePuzzle ? config.nShot : profile.stars());
    hudSetText(*this, "stars", text);
}

}  // namespace nacre

// Construction of a level's state and the small questions every part asks of it.
#include "game/game_state.h"

#include <cstdio>

#include "game/boss.h"
#include "game/hud.h"
#include "game/profile.h"

namespace nacre {

GameState::GameState() = default;

GameState::~GameState() { releaseLevel(); }

int GameState::mode() const {
    const int m = gProfile.mode;
    return m >= 0 && m < kModeCount ? m : kModeAdventure;
}

int GameState::difficulty() const {
    const int d = gProfile.difficulty;
    return d >= 0 && d <= 3 ? d : 1;
}

void GameState::showShotsOrStars() {
    char text[16];
    std::snprintf(text, sizeof text, "%d", mode() == kModePuzzle ? config.nShot : gProfile.stars());
    hudSetText(*this, "stars", text);
}

}  // namespace nacre

// Where the game screen hands over: the screens that follow a level (the level-up, the map,
// the game's end) and the pause menu belong to the menus above this layer, so the menus
// install these routes at start-up and the game screen calls through them. A route left
// unset keeps the level on the screen (a level run without the menus).
#pragma once

#include <memory>

namespace nacre {

class Screen;

struct PlayRoutes {
    // After a won level (the profile already holds the next level).
    std::unique_ptr<Screen> (*afterLevel)(int playTimeMs, int bestShot, bool stageFlag) = nullptr;
    // After a lost life with lives left: the same level again.
    std::unique_ptr<Screen> (*afterLostLife)() = nullptr;
    // After the last life, or a lost puzzle, strategy or endless level.
    std::unique_ptr<Screen> (*afterGameOver)() = nullptr;
    // Escape or the pause button: the pause menu pushed over the game.
    void (*openPauseMenu)() = nullptr;
};

void setPlayRoutes(const PlayRoutes& routes);
const PlayRoutes& playRoutes();

}  // namespace nacre

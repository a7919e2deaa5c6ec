// Which screen comes next: every decision of the kind, in one place. Routes marked TEMPORARY
// lead to the nearest screen that exists until the screen they name is built (the pause menu,
// the level-up screen, the map, the shop, the stage pictures, the high scores); each says
// where it is meant to go.
#pragma once

#include <memory>

namespace nacre {

class Screen;

// After a won level (the profile already holds the next level).
// TEMPORARY: the next level's game screen (the exit screen after the mode's last level);
// meant for the stage picture, the level-up screen, the map or the shop by the level reached.
std::unique_ptr<Screen> ScreenAfterLevel(int playTimeMs, int bestShot, bool stageFlag);

// After a lost life with lives left: the same level again, without the extra-life creature.
std::unique_ptr<Screen> ScreenAfterLostLife();

// After the last life, or a lost puzzle, strategy or endless level.
// TEMPORARY: the exit screen; meant for the stage picture of the game's end and the high scores.
std::unique_ptr<Screen> ScreenAfterGameOver();

// Escape or the pause button during a game, pushed over the game screen.
// TEMPORARY: the exit screen, switched to alone; meant for the pause menu over the game.
void OpenPauseMenu();

// After the loading screen, or the first screen of --play.
// TEMPORARY: the exit screen; meant for the main menu.
std::unique_ptr<Screen> ScreenAfterLoading();

}  // namespace nacre

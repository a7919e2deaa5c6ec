// Which screen comes next: every decision of the kind, in one place. Routes marked TEMPORARY
// lead to the nearest screen that exists until the screen they name is built (the pause menu,
// the main menu, the help pages); each says where it is meant to go.
#pragma once

#include <memory>

namespace nacre {

class Screen;

// After a won level (the profile already holds the next level): the stage picture after a
// boss at a stage's end, the level-up screen outside adventure, else the map or the shop.
std::unique_ptr<Screen> ScreenAfterLevel(int playTimeMs, int bestShot, bool stageFlag);

// After a lost life with lives left: the same level again, without the extra-life creature.
std::unique_ptr<Screen> ScreenAfterLostLife();

// After the last life, or a lost puzzle, strategy or endless level: the "gameover" music and
// the stage picture of the lost game.
std::unique_ptr<Screen> ScreenAfterGameOver();

// Escape or the pause button during a game, pushed over the game screen.
// TEMPORARY: the exit screen, switched to alone; meant for the pause menu over the game.
void OpenPauseMenu();

// After the loading screen, or the first screen of --play.
// TEMPORARY: the exit screen; meant for the main menu.
std::unique_ptr<Screen> ScreenAfterLoading();

// The main menu. TEMPORARY: the exit screen.
std::unique_ptr<Screen> ScreenMainMenu(bool greet);

// The first screen of the current mode's level: its help page while that is pending before
// level 0, else the game. TEMPORARY: the game, until the help pages are built.
std::unique_ptr<Screen> ScreenStartingLevel();

// The profile's mode starts. TEMPORARY: the game at the mode's level.
void StartSelectedMode();

}  // namespace nacre

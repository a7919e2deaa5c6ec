// The routes between screens.
#include "screens/routes.h"

#include "game/game_screen.h"
#include "screens/loading_screen.h"
#include "screens/screen_stack.h"

namespace nacre {

std::unique_ptr<Screen> ScreenAfterLevel(int, int, bool) { return createGameScreen(false); }

std::unique_ptr<Screen> ScreenAfterLostLife() { return createGameScreen(true); }

std::unique_ptr<Screen> ScreenAfterGameOver() { return CreateExitScreen(); }

void OpenPauseMenu() { SwitchToScreen(CreateExitScreen()); }

std::unique_ptr<Screen> ScreenAfterLoading() { return CreateExitScreen(); }

}  // namespace nacre

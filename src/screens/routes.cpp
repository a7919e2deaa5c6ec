// The routes between screens.
#include "screens/routes.h"

#include "game/direct_start.h"
#include "game/game_screen.h"
#include "game/profile.h"
#include "screens/loading_screen.h"
#include "screens/screen_stack.h"

namespace nacre {

std::unique_ptr<Screen> ScreenAfterLevel(int, int, bool) {
    const int mode = gProfile.mode;
    if (mode < 0 || mode >= kModeCount || !levelExists(mode, gProfile.level[mode])) return CreateExitScreen();
    return createGameScreen(false);
}

std::unique_ptr<Screen> ScreenAfterLostLife() { return createGameScreen(true); }

std::unique_ptr<Screen> ScreenAfterGameOver() { return CreateExitScreen(); }

void OpenPauseMenu() { SwitchToScreen(CreateExitScreen()); }

std::unique_ptr<Screen> ScreenAfterLoading() { return CreateExitScreen(); }

}  // namespace nacre

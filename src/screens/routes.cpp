// The routes between screens.
#include "screens/routes.h"

#include "core/ini.h"
#include "game/direct_start.h"
#include "game/game_screen.h"
#include "game/profile.h"
#include "screens/level_up.h"
#include "screens/loading_screen.h"
#include "screens/map_screen.h"
#include "screens/scores_screen.h"
#include "screens/screen_stack.h"
#include "screens/shop_screen.h"
#include "screens/stage_picture.h"
#include "snd/sound.h"

namespace nacre {

namespace {

constexpr int kModeLevels = 40;

}  // namespace

std::unique_ptr<Screen> ScreenAfterLevel(int playTimeMs, int bestShot, bool stageFlag) {
    const int mode = gProfile.mode;
    if (mode < 0 || mode >= kModeCount) return ScreenAfterGame(false);
    const int level = gProfile.level[mode];
    if (mode == kModeAdventure) {
        if (stageFlag && level % 10 == 0) return CreateStagePicture(level);
    } else {
        if (level < kModeLevels) return CreateLevelUpScreen(playTimeMs, bestShot);
        if (level == kModeLevels) return ScreenAfterGame(false);
    }
    if (level < iniGetInt(kMapLayout, "from_show_shop", "level")) return CreateMapScreen();
    return CreateShopScreen();
}

std::unique_ptr<Screen> ScreenAfterLostLife() { return createGameScreen(true); }

std::unique_ptr<Screen> ScreenAfterGameOver() {
    musicPlay("gameover");
    return CreateStagePicture(kStageLost);
}

void OpenPauseMenu() { SwitchToScreen(CreateExitScreen()); }

std::unique_ptr<Screen> ScreenAfterLoading() { return CreateExitScreen(); }

std::unique_ptr<Screen> ScreenMainMenu(bool) { return CreateExitScreen(); }

std::unique_ptr<Screen> ScreenStartingLevel() { return createGameScreen(false); }

void StartSelectedMode() { SwitchToScreen(createGameScreen(false)); }

}  // namespace nacre

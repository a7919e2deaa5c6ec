// The routes between screens: starting a mode, what follows a level, and the temporary stand-ins
// for the screens still being built.
#include "screens/routes.h"

#include <algorithm>

#include "core/ini.h"
#include "game/direct_start.h"
#include "game/game_screen.h"
#include "game/profile.h"
#include "gui/menu_fish_school.h"
#include "screens/help_page.h"
#include "screens/loading_screen.h"
#include "screens/main_menu.h"
#include "screens/name_entry.h"
#include "screens/pause_menu.h"
#include "screens/profile_screen.h"
#include "screens/resume_screen.h"
#include "screens/screen_stack.h"
#include "snd/sound.h"

namespace nacre {

namespace {

constexpr int kLastLevel = 40;  // a mode's level count: reaching it finishes the mode
constexpr int kStageEvery = 10;  // the adventure's boss levels, each followed by a stage picture
constexpr int kGameLostStage = 50;
constexpr int kGameWonStage = 60;

// A profile from an old or damaged file may name a mode the arrays do not have.
int currentMode() { return gProfile.mode >= 0 && gProfile.mode < kModeCount ? gProfile.mode : kModeAdventure; }

// A finished game's score becomes the best score shown on the main menu when it is higher.
void raiseBestScore() {
    gProfile.bestScore = std::max(gProfile.bestScore, gProfile.score[currentMode()]);
}

std::unique_ptr<Screen> nextGameOrEnd() {
    const int mode = currentMode();
    if (!levelExists(mode, gProfile.level[mode])) return ScreenAfterGame(false);
    return createGameScreen(false);
}

std::unique_ptr<Screen> helpOrGame(int mode) {
    if (gProfile.helpPending[mode]) return CreateHelpPage(0, mode);
    return createGameScreen(false);
}

}  // namespace

Route startRoute(const Profile& p) {
    const int mode = p.mode >= 0 && p.mode < kModeCount ? p.mode : kModeAdventure;
    if (mode == kModeEndless) return p.helpPending[mode] == 0 || p.level[mode] != 0 ? Route::Game : Route::HelpPage;
    const int level = p.level[mode];
    const bool lost = mode == kModeAdventure && p.lives[mode] < 0;
    if (level != 0 && level != kLastLevel && !lost) return Route::Resume;
    if (mode == kModeAdventure) return Route::AdventureStart;
    return p.helpPending[mode] ? Route::HelpPage : Route::Game;
}

Route routeAfterLevel(int mode, int level, bool stageFlag, int shopFromLevel) {
    if (mode == kModeAdventure) {
        if (stageFlag && level % kStageEvery == 0) return Route::StagePicture;
    } else if (level < kLastLevel) {
        return Route::LevelUp;
    } else if (level == kLastLevel) {
        return Route::GameEnd;
    }
    return level < shopFromLevel ? Route::Map : Route::Shop;
}

void StartSelectedMode() {
    gProfile.mode = currentMode();
    const int mode = gProfile.mode;
    const Route route = startRoute(gProfile);
    if (mode == kModeEndless) {
        gProfile.score[mode] = 0;
        SwitchToScreen(route == Route::Game ? createGameScreen(false) : CreateHelpPage(0, mode));
    } else if (route == Route::Resume) {
        SwitchToScreen(CreateResumeScreen());
    } else {
        StartModeAfresh(true);
    }
}

void StartModeAfresh(bool helpFirst) {
    MenuFishSetEnabled(false);
    const int mode = currentMode();
    gProfile.level[mode] = 0;
    gProfile.lives[mode] = 3;
    gProfile.score[mode] = 0;
    ResetUpgrades();
    if (mode == kModeAdventure) {
        SwitchToScreen(ScreenAtAdventureStart());
    } else if (helpFirst) {
        SwitchToScreen(helpOrGame(mode));
    } else {
        SwitchToScreen(createGameScreen(false));
    }
}

std::unique_ptr<Screen> ScreenAfterLevel(int playTimeMs, int bestShot, bool stageFlag) {
    const int mode = currentMode();
    const int level = gProfile.level[mode];
    const int shopFrom = iniGetInt("data\\map.ini", "from_show_shop", "level");
    if (level == kLastLevel) raiseBestScore();  // the mode is finished
    switch (routeAfterLevel(mode, level, stageFlag, shopFrom)) {
        case Route::StagePicture: return StagePicture(level);
        case Route::LevelUp: return LevelUpScreen(playTimeMs, bestShot);
        case Route::GameEnd: return ScreenAfterGame(false);
        case Route::Map: return MapScreen();
        default: return BonusShop();
    }
}

std::unique_ptr<Screen> ScreenAfterLostLife() { return createGameScreen(true); }

std::unique_ptr<Screen> ScreenAfterGameOver() {
    raiseBestScore();
    musicPlay("gameover");
    return StagePicture(kGameLostStage);
}

void OpenPauseMenu() { PushScreen(CreatePauseMenu(true)); }

std::unique_ptr<Screen> ScreenAfterLoading() {
    if (gProfile.name[0] != 0) return CreateMainMenu(true);
    // Players but none current (game.ini lost track of them): choose one, or make one if
    // the table still has room.
    if (gProfiles.profileCount > 0) return CreateProfileScreen();
    return CreateNameEntry();
}

std::unique_ptr<Screen> ScreenAtAdventureStart() { return StagePicture(0); }

std::unique_ptr<Screen> StagePicture(int level) {
    if (level == 0) return helpOrGame(kModeAdventure);
    if (level == kLastLevel) return StagePicture(kGameWonStage);
    if (level == kGameWonStage) return ScreenAfterGame(false);
    if (level == kGameLostStage) return ScreenAfterGame(true);
    return BonusShop();
}

std::unique_ptr<Screen> LevelUpScreen(int, int) { return nextGameOrEnd(); }

std::unique_ptr<Screen> MapScreen() { return nextGameOrEnd(); }

std::unique_ptr<Screen> BonusShop() { return MapScreen(); }

std::unique_ptr<Screen> ScreenAfterGame(bool) { return CreateMainMenu(false); }

void OpenEndlessSelection() {
    MenuFishSetEnabled(false);
    StartSelectedMode();
}

void OpenOptions() {}

void OpenHighScores(int) {}

}  // namespace nacre

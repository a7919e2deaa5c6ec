// The routes between screens: starting a mode, what follows a level, and what the menus open.
#include "screens/routes.h"

#include <algorithm>

#include "core/ini.h"
#include "core/text.h"
#include "game/level_check.h"
#include "game/level_config.h"
#include "game/profile.h"
#include "gui/menu_fish_school.h"
#include "gui/screen_stack.h"
#include "platform/message_box.h"
#include "play/direct_start.h"
#include "play/game_screen.h"
#include "play/play_routes.h"
#include "screens/endless_select.h"
#include "screens/help_page.h"
#include "screens/level_up.h"
#include "screens/loading_screen.h"
#include "screens/main_menu.h"
#include "screens/map_screen.h"
#include "screens/name_entry.h"
#include "screens/options_screen.h"
#include "screens/pause_menu.h"
#include "screens/profile_screen.h"
#include "screens/resume_screen.h"
#include "screens/scores_screen.h"
#include "screens/shop_screen.h"
#include "screens/stage_picture.h"
#include "snd/sound.h"

namespace nacre {

namespace {

// Decides which screen comes next and builds it, from the profile's mode, level, lives and pending
// help. startRoute and routeAfterLevel only work out a route from their arguments; the functions
// around them reset the profile, update scores and switch or push screens. Play code reaches these
// routes through the functions that InstallPlayRoutes hands over. Mode numbers index the profile's
// arrays, so they go through currentMode() or an equal range check first.
constexpr int kLastLevel = 40;   // a mode's level count: reaching it finishes the mode
constexpr int kStageEvery = 10;  // the adventure's boss levels, each followed by a stage picture

// Endless play counts its won levels from the one chosen; a direct start begins at nought.
int gEndlessLevelsWon = 0;

// A profile from an old or damaged file may name a mode the arrays do not have.
int currentMode() { return gProfile.mode >= 0 && gProfile.mode < kModeCount ? gProfile.mode : kModeAdventure; }

// A finished game's score becomes the best score shown on the main menu when it is higher.
void raiseBestScore() { gProfile.bestScore = std::max(gProfile.bestScore, gProfile.score[currentMode()]); }

// Running past the last level is the normal end of a mode here, not an error.
std::unique_ptr<Screen> nextGameOrEnd() {
    const int mode = currentMode();
    if (!levelExists(mode, gProfile.level[mode])) return ScreenAfterGame(false);
    return createGameScreen(false);
}

// The mode is used as an index unchecked; the caller passes one from currentMode().
std::unique_ptr<Screen> helpOrGame(int mode) {
    if (gProfile.helpPending[mode]) return CreateHelpPage(0, mode);
    return createGameScreen(false);
}

}  // namespace

Route startRoute(const Profile& p) {
    const int mode = p.mode >= 0 && p.mode < kModeCount ? p.mode : kModeAdventure;
    // Endless play has no resume question: help appears only while it is pending and the level is
    // still 0.
    if (mode == kModeEndless) return p.helpPending[mode] == 0 || p.level[mode] != 0 ? Route::Game : Route::HelpPage;
    const int level = p.level[mode];
    // A game is lost below 0 lives, so 0 lives can still be resumed. Adventure level 12 with 0
    // lives gives Resume, with -1 it gives AdventureStart.
    const bool lost = mode == kModeAdventure && p.lives[mode] < 0;
    if (level != 0 && level != kLastLevel && !lost) return Route::Resume;
    if (mode == kModeAdventure) return Route::AdventureStart;
    return p.helpPending[mode] ? Route::HelpPage : Route::Game;
}

Route routeAfterLevel(int mode, int level, bool stageFlag, int shopFromLevel, int levelCount) {
    if (mode == kModeAdventure) {
        if (stageFlag && level % kStageEvery == 0) return Route::StagePicture;
        // With shopFromLevel 5, level 4 leads to the map and level 5 to the shop; level 20 with
        // the flag set gave the stage picture above. The adventure never returns GameEnd here: its
        // end is found when the next level does not exist.
        return level < shopFromLevel ? Route::Map : Route::Shop;
    }
    return level < levelCount ? Route::LevelUp : Route::GameEnd;
}

bool LevelCanStart(int mode, int index) {
    if (levelPlayable(mode, index)) return true;  // else its problems are logged
    platform::messageBox(iniTranslateUtf8("#msg_level", "Level").c_str(),
                         iniTranslateUtf8("#msg_level_unplayable", "This level cannot be played.").c_str());
    return false;
}

bool NextLevelCanStart() {
    const int mode = currentMode();
    // A level that does not exist passes without a message, since ScreenForNextLevel answers it
    // with the end of the game.
    return !levelExists(mode, gProfile.level[mode]) || LevelCanStart(mode, gProfile.level[mode]);
}

bool StartSelectedMode() {
    // The corrected mode is written back, because other code, such as the pause menu's scores,
    // uses gProfile.mode as it stands.
    gProfile.mode = currentMode();
    const int mode = gProfile.mode;
    const Route route = startRoute(gProfile);
    if (mode == kModeEndless) {
        if (!LevelCanStart(mode, gProfile.level[mode])) return false;
        // The level is kept, as it is the one chosen to start from; only the score and the count
        // of wins begin again.
        gProfile.score[mode] = 0;
        gEndlessLevelsWon = 0;
        SwitchToScreen(route == Route::Game ? createGameScreen(false) : CreateHelpPage(0, mode));
    } else if (route == Route::Resume) {
        SwitchToScreen(CreateResumeScreen());
    } else {
        // The remaining routes need no cases of their own: StartModeAfresh tells the adventure,
        // help and game starts apart by the same mode and help flag.
        return StartModeAfresh(true);
    }
    return true;
}

bool StartModeAfresh(bool helpFirst) {
    const int mode = currentMode();
    // Checked before anything is reset, so a refusal leaves the game in progress intact.
    if (!LevelCanStart(mode, 0)) return false;
    MenuFishSetEnabled(false);
    gProfile.level[mode] = 0;
    gProfile.lives[mode] = 3;
    gProfile.score[mode] = 0;
    ResetUpgrades(gProfile);
    // The adventure opens with its stage picture whatever helpFirst says; ScreenStartingLevel is
    // where its help page can come in.
    if (mode == kModeAdventure) {
        SwitchToScreen(ScreenAtAdventureStart());
    } else if (helpFirst) {
        SwitchToScreen(helpOrGame(mode));
    } else {
        SwitchToScreen(createGameScreen(false));
    }
    return true;
}

std::unique_ptr<Screen> ScreenAfterLevel(int playTimeMs, int bestShot, bool stageFlag) {
    const int mode = currentMode();
    const int level = gProfile.level[mode];
    const int shopFrom = iniGetInt(kMapLayout, "from_show_shop", "level");
    const int levels = modeLevelCount(mode);
    if (level >= levels) raiseBestScore();  // the mode is finished
    // Counted before the next screen is built, so that LevelsWonThisGame already includes this
    // level.
    if (mode == kModeEndless) ++gEndlessLevelsWon;
    switch (routeAfterLevel(mode, level, stageFlag, shopFrom, levels)) {
        case Route::StagePicture: return CreateStagePicture(level);
        case Route::LevelUp: return CreateLevelUpScreen(playTimeMs, bestShot);
        case Route::GameEnd: return ScreenAfterGame(false);
        case Route::Map: return CreateMapScreen();
        default: return CreateShopScreen();
    }
}

// In endless play the level says where the game stands, not how much was won: a game begun at
// level 7 starts with no wins.
int LevelsWonThisGame(int mode) { return mode == kModeEndless ? gEndlessLevelsWon : gProfile.level[mode]; }

std::unique_ptr<Screen> ScreenAfterLostLife() { return createGameScreen(true); }

std::unique_ptr<Screen> ScreenAfterGameOver() {
    // A lost game counts for the best score too, not only a finished mode.
    raiseBestScore();
    musicPlay("gameover");
    return CreateStagePicture(kStageLost);
}

void OpenPauseMenu() { PushScreen(CreatePauseMenu(true)); }

// The order of the four functions matters: after a level, after a lost life, after game over, and
// opening the pause menu.
void InstallPlayRoutes() { setPlayRoutes({ScreenAfterLevel, ScreenAfterLostLife, ScreenAfterGameOver, OpenPauseMenu}); }

std::unique_ptr<Screen> ScreenAfterLoading() {
    if (gProfile.name[0] != 0) return CreateMainMenu(true);
    // Players but none current (game.ini lost track of them): choose one, or make one if
    // the table still has room.
    if (gProfiles.profileCount > 0) return CreateProfileScreen();
    return CreateNameEntry();
}

std::unique_ptr<Screen> ScreenAtAdventureStart() { return CreateStagePicture(kStageStart); }

std::unique_ptr<Screen> ScreenStartingLevel() {
    const int mode = currentMode();
    // Help comes only before the first level; if it is still pending later on, it does not
    // interrupt the game.
    if (gProfile.helpPending[mode] && gProfile.level[mode] == 0) return CreateHelpPage(0, mode);
    return createGameScreen(false);
}

std::unique_ptr<Screen> ScreenForNextLevel() { return nextGameOrEnd(); }

void OpenEndlessSelection() { PushScreen(CreateEndlessSelect(false)); }

void OpenOptions() { PushScreen(CreateOptionsScreen()); }

void OpenHighScores(int mode) { PushScreen(CreateScoresScreen(mode, -1)); }

}  // namespace nacre

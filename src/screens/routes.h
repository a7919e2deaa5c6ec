// Which screen comes next: every decision of the kind, in one place. The routes marked
// TEMPORARY stand for screens that are still being built; each leads to the nearest screen
// that exists and says where it is meant to go, so that the screen's builder only has to fill
// in its body.
#pragma once

#include <memory>

namespace nacre {

class Screen;
struct Profile;

// Where a decision leads, for the decisions that tests read as tables.
enum class Route { Game, HelpPage, Resume, AdventureStart, StagePicture, LevelUp, GameEnd, Map, Shop };

// What StartSelectedMode does for this profile.
Route startRoute(const Profile& profile);
// What follows a won level: mode and level reached (already raised), the boss flag, and the
// level from which the adventure shows the shop instead of the map.
Route routeAfterLevel(int mode, int level, bool stageFlag, int shopFromLevel);

// The profile's `mode` starts: endless goes to its game (or its help page first), the other
// modes offer to resume a game in progress, or start afresh.
void StartSelectedMode();

// The mode's game starts over at its first level: progress, lives, score and upgrades reset.
// helpFirst: the mode's help page comes first while it is pending (the resume screen's
// "start" skips it).
void StartModeAfresh(bool helpFirst);

// After a won level (the profile already holds the next level).
std::unique_ptr<Screen> ScreenAfterLevel(int playTimeMs, int bestShot, bool stageFlag);

// After a lost life with lives left: the same level again, without the extra-life creature.
std::unique_ptr<Screen> ScreenAfterLostLife();

// After the last life, or a lost puzzle, strategy or endless level: the "gameover" music and
// the stage picture of the game's end.
std::unique_ptr<Screen> ScreenAfterGameOver();

// Escape or the pause button during a game, pushed over the game screen.
void OpenPauseMenu();

// After the loading screen: the main menu greeting the current player, or the name entry
// when there is none.
std::unique_ptr<Screen> ScreenAfterLoading();

// The start of a fresh adventure: the stage picture of level 0.
std::unique_ptr<Screen> ScreenAtAdventureStart();

// TEMPORARY: the stage picture of a level (0, 10, ... 60) leads at once where its "ok" would:
// meant for the stage picture itself.
std::unique_ptr<Screen> StagePicture(int level);

// TEMPORARY: the next level's game screen; meant for the level-up screen with the results.
std::unique_ptr<Screen> LevelUpScreen(int playTimeMs, int bestShot);

// TEMPORARY: the next level's game screen; meant for the adventure map and the bonus shop.
std::unique_ptr<Screen> MapScreen();
std::unique_ptr<Screen> BonusShop();

// TEMPORARY: a new main menu; meant for the end of a game with its high-score entry.
std::unique_ptr<Screen> ScreenAfterGame(bool keepStage);

// TEMPORARY: the endless game starts at once at the chosen endless level; meant for pushing
// the endless level selection with the focus on its "start".
void OpenEndlessSelection();

// TEMPORARY: nothing opens, the current screen stays; meant for pushing the options screen and
// the high-score screen of a mode over the current screen.
void OpenOptions();
void OpenHighScores(int mode);

}  // namespace nacre

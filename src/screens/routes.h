// Which screen comes next: every decision of the kind, in one place.
#pragma once

#include <memory>

namespace nacre {

class Screen;
struct Profile;

// Where a decision leads, for the decisions that tests read as tables.
enum class Route { Game, HelpPage, Resume, AdventureStart, StagePicture, LevelUp, GameEnd, Map, Shop };

// What StartSelectedMode does for this profile.
Route startRoute(const Profile& profile);
// What follows a won level: mode and level reached (already raised), the boss flag, the
// level from which the adventure shows the shop instead of the map, and the mode's level
// count (reaching it ends the other modes' game).
Route routeAfterLevel(int mode, int level, bool stageFlag, int shopFromLevel, int levelCount);

// Asked by every menu before it starts a level (index from 0): true when it can be played.
// When it cannot, the player is told in a message box, the log says why, and the menu stays.
bool LevelCanStart(int mode, int index);
// The same for the level the profile's mode is at, as "continue" and "ok" start it; true when
// the mode has no such level, as the end of the game follows instead.
bool NextLevelCanStart();

// The profile's `mode` starts: endless goes to its game (or its help page first), the other
// modes offer to resume a game in progress, or start afresh. False, with nothing changed,
// when the level it would start cannot be played.
bool StartSelectedMode();

// The mode's game starts over at its first level: progress, lives, score and upgrades reset.
// helpFirst: the mode's help page comes first while it is pending (the resume screen's
// "start" skips it). False, with nothing changed, when the first level cannot be played.
bool StartModeAfresh(bool helpFirst);

// After a won level (the profile already holds the next level).
std::unique_ptr<Screen> ScreenAfterLevel(int playTimeMs, int bestShot, bool stageFlag);

// The levels won in the game in progress: in endless, since its level was chosen (the
// profile's level there is an index); in the other modes, the profile's level.
int LevelsWonThisGame(int mode);

// After a lost life with lives left: the same level again, without the extra-life creature.
std::unique_ptr<Screen> ScreenAfterLostLife();

// After the last life, or a lost puzzle, strategy or endless level: the "gameover" music and
// the stage picture of the game's end.
std::unique_ptr<Screen> ScreenAfterGameOver();

// Escape or the pause button during a game, pushed over the game screen.
void OpenPauseMenu();

// Gives the game screen the four routes above; done once at start-up.
void InstallPlayRoutes();

// After the loading screen: the main menu greeting the current player, or the name entry
// when there is none.
std::unique_ptr<Screen> ScreenAfterLoading();

// The start of a fresh adventure: the stage picture of level 0.
std::unique_ptr<Screen> ScreenAtAdventureStart();

// The first screen of the mode's level after its stage picture: the mode's help page while
// it is pending before the first level, else the game.
std::unique_ptr<Screen> ScreenStartingLevel();

// The next level's game; the end of the game when the mode's file has no such level.
std::unique_ptr<Screen> ScreenForNextLevel();

// Pushed over the current screen: the endless level selection with the focus on "start", the
// options, and the high-score table of a mode with no row highlighted.
void OpenEndlessSelection();
void OpenOptions();
void OpenHighScores(int mode);

}  // namespace nacre

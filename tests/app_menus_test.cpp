// The menus on the real binary, headless and fast, each run from a fresh user directory: the
// first start through the name entry, the mode buttons, the pause menu over a game, the abort
// and exit confirmations, and the profile screens. The script's probe tells which screen is on
// top and the live game's state digest.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "game/profile.h"
#include "support/game_script.h"
#include "support/run_game.h"
#include "support/temp_dir.h"

namespace nacre {
namespace {

using test::TempDir;

// Where the layouts put the buttons the scripts click (their centres).
constexpr const char* kAdventureButton = "71 199";
// Button positions are kept as "x y" text because they are pasted into script lines as they stand.
// The broken-level cases further down spell some of them again inside their command strings
// ("click 71 199", "click 201 325"), so a layout change has to be made in both places.
constexpr const char* kStrategyButton = "201 199";
constexpr const char* kPuzzleButton = "71 325";
constexpr const char* kEndlessButton = "201 325";
constexpr const char* kPlayerButton = "535 178";
constexpr const char* kExitButton = "535 354";
constexpr const char* kOptionsButton = "535 222";
constexpr const char* kAbortButton = "320 238";
// The abort, exit and delete questions are all answered at these positions, so a script that
// clicks too early or on the wrong dialog still finds a button there; the probes between the
// clicks are what tell the dialogs apart.
constexpr const char* kYesButton = "230 308";
constexpr const char* kNoButton = "410 308";
// These three belong to the profile screen, reached through the player button, and mean nothing on
// the main menu.
constexpr const char* kDeleteButton = "256 390";
constexpr const char* kNewButton = "412 390";
constexpr const char* kProfileOk = "120 390";

// The loading screen is full from the start and leads on at a key (or by itself at 7 s).
constexpr int kLoaded = 20;

using Script = test::GameScript;

// Decodes the table slot by slot, unused slots included. The size of the result is therefore the
// number of slots in the file, not of players: a test finds the players by name and reads their
// count from game.ini.
std::vector<Profile> readTable(const TempDir& user) {
    const std::string bytes = user.read("profile.dat");
    std::vector<Profile> table;
    // The bound compares the end of a slot with the file size, so a cut-off last slot is left out
    // and never decoded past the buffer.
    for (size_t at = 0; at + kProfileBytes <= bytes.size(); at += kProfileBytes)
        table.push_back(decodeProfile(reinterpret_cast<const uint8_t*>(bytes.data() + at)));
    return table;
}

// Lays down the two files a returning player would have, so a run skips the name entry. The
// current player is an index from 0 into the profiles. There may be at most kProfileSlots
// profiles, as the encoding below writes into a buffer of exactly that size without checking.
void writeTable(const TempDir& user, const std::vector<Profile>& profiles, int current) {
    // The full table is written whatever the number of players; slots past the last profile stay
    // zero bytes, which read back as empty names.
    std::string bytes(size_t(kProfileBytes * kProfileSlots), '\0');
    for (size_t i = 0; i < profiles.size(); ++i)
        encodeProfile(profiles[i], reinterpret_cast<uint8_t*>(bytes.data() + i * kProfileBytes));
    user.write("profile.dat", bytes);
    // The count is stored here, apart from the table, and has to agree with the slots just filled.
    // Tests look for these same two keys after a run.
    user.write("game.ini", "[main]\nname=Nacre\niCurrentUser=" + std::to_string(current) +
                               "\niAll_Users=" + std::to_string(profiles.size()) + "\n");
}

// A player as a new profile starts, with a name and the given progress in one mode.
Profile player(const char* name, int mode = kModeAdventure, int level = 0, int lives = 3, int helpPending = 1) {
    Profile p;
    std::strncpy(p.name, name, sizeof p.name - 1);
    // Each mode gets a fresh start first; the chosen mode's level and lives are overwritten below,
    // so the loop has to come before them.
    for (int m = 0; m < kModeCount; ++m) {
        p.lives[m] = 3;
        p.helpPending[m] = helpPending;
    }
    // Levels count from 0 here, while the game's messages count from 1: a player with level 3
    // resumes what the log calls "level 4". Lives of -1 stand for a lost game.
    p.level[mode] = level;
    p.lives[mode] = lives;
    p.difficulty = 1;
    p.mode = mode;
    p.sensitivity = 0.7f;
    p.soundVolume = 0.8f;
    p.musicVolume = 0.6f;
    p.upgrades[12] = 144;
    return p;
}

// Gives the probe's first line, the top screen. A probe that was never written gives a text no
// screen has, so a comparison fails readably, and the exit test can even expect it as proof that
// the program had ended.
std::string screenOf(const TempDir& user, const char* probe) {
    if (!std::filesystem::exists(user / probe)) return "(no probe)";
    const std::string text = user.read(probe);
    return text.substr(0, text.find('\n'));
}

// Cuts out what follows "digest " (7 characters) up to the end of the line. With the word at 30
// and the line end at 41, 41 - 30 - 7 = 4 characters remain, as in "none". A probe without such a
// line gives an empty string, which is different from "none", the answer when no game is live.
std::string digestOf(const TempDir& user, const char* probe) {
    const std::string text = user.read(probe);
    const size_t at = text.find("digest ");
    return at == std::string::npos ? "" : text.substr(at + 7, text.find('\n', at) - at - 7);
}

TEST(Menus, AFirstStartAsksForANameAndGreetsThePlayerOnTheMainMenu) {
    TempDir user;
    Script s;
    s.key(kLoaded, "enter").at(kLoaded + 5, "probe name.txt").name(kLoaded + 10, "Marina");
    s.at(kLoaded + 30, "probe main.txt").at(kLoaded + 40, "quit");
    const auto run = test::runScript(user, s.text());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(screenOf(user, "name.txt"), "screen data/name.ini");
    EXPECT_EQ(screenOf(user, "main.txt"), "screen data/main.ini");
    const auto table = readTable(user);
    // One player was created, yet the file holds all the slots; the next one is checked to be
    // empty by its name.
    ASSERT_EQ(table.size(), size_t(kProfileSlots));
    EXPECT_STREQ(table[0].name, "Marina");
    EXPECT_EQ(table[1].name[0], 0);
    const std::string ini = user.read("game.ini");
    EXPECT_NE(ini.find("iCurrentUser=0"), std::string::npos) << ini;
    EXPECT_NE(ini.find("iAll_Users=1"), std::string::npos) << ini;
}

TEST(Menus, ThePublishersLinkGivesTheMainMenuItsOtherLayout) {
    // The unshown case still writes the registry value, as 2, so the test covers the value being
    // read and not just the key being there.
    for (const bool shown : {false, true}) {
        TempDir user;
        writeTable(user, {player("Ann")}, 0);
        user.write("registry.ini", std::string("[Software\\Quillmont\\Vostrell]\nShowLink=dword:") +
                                       (shown ? "1" : "2") + "\nIlink=sz:More games\n");
        Script s;
        s.key(kLoaded, "enter").at(kLoaded + 10, "probe main.txt").at(kLoaded + 20, "quit");
        const auto run = test::runScript(user, s.text());
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        EXPECT_EQ(screenOf(user, "main.txt"), shown ? "screen data/main_real.ini" : "screen data/main.ini");
    }
}

// A level opened directly (a link, --play) plays beside the player's progress: its win is not
// saved, and once the main menu is back the player's own game goes on from the saved level and
// is saved as any game is.
TEST(Menus, ALevelOpenedDirectlyLeavesTheSavedProgressAndTheMenuGoesOnFromIt) {
    TempDir user;
    // Help is marked as seen so that it cannot stand between the menu and the game. Strategy at 5
    // is the progress that must move by one win only; adventure at 12 is a bystander that must not
    // move at all.
    Profile ann = player("Ann", kModeStrategy, 5, 3, 0);
    ann.level[kModeAdventure] = 12;
    writeTable(user, {ann}, 0);
    Script s;
    // The won level's results (about 400 steps after the cheat), then the next level, left.
    s.click(40, "320 100").at(100, "type pwin").click(520, "320 416");
    // Leaves the directly opened game through the pause menu and its question, then enters the
    // same mode from the main menu. Using the same mode matters: a leak from the direct game would
    // show in the level the menu goes on from.
    s.key(700, "escape").click(720, kAbortButton).click(730, kYesButton).click(750, kStrategyButton);
    s.at(760, "probe resume.txt").key(770, "enter").click(810, "320 100").at(870, "type pwin").at(1300, "quit");
    const auto run = test::runScript(user, s.text(), {"--play", "strategy", "1"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(screenOf(user, "resume.txt"), "screen data/resume.ini") << "the saved game in progress";
    const Profile saved = readTable(user).at(0);
    // 5 + 1: two levels are won in this run, but only the one started from the menu counts.
    EXPECT_EQ(saved.level[kModeStrategy], 6) << "the direct win is not saved, the menu's game is";
    EXPECT_EQ(saved.level[kModeAdventure], 12);
}

TEST(Menus, EachModeButtonLeadsWhereTheModeStarts) {
    // The profile decides the route as much as the button does: pending help, a level above 0 with
    // lives left, lives of -1 and a level of 40 each lead the same button to a different screen.
    const struct {
        const char* name;
        Profile profile;
        const char* button;  // clicked, or keys walked from the focused mode button
        const char* screen;
    } cases[] = {
        {"fresh adventure: its first stage picture", player("Ann"), kAdventureButton, "screen data/image0.ini"},
        {"fresh puzzle: its help first", player("Ann"), kPuzzleButton, "screen data/help1.ini"},
        {"fresh strategy: its help first", player("Ann"), kStrategyButton, "screen data/help2.ini"},
        {"endless: its level selection first", player("Ann"), kEndlessButton, "screen data/select.ini"},
        {"help seen: straight into the game", player("Ann", kModePuzzle, 0, 3, 0), kPuzzleButton,
         "screen data\\interface.ini"},
        {"a game in progress: resume or start over", player("Ann", kModeAdventure, 3), kAdventureButton,
         "screen data/resume.ini"},
        {"a lost adventure starts afresh", player("Ann", kModeAdventure, 3, -1), kAdventureButton,
         "screen data/image0.ini"},
        {"a finished puzzle starts afresh", player("Ann", kModePuzzle, 40), kPuzzleButton, "screen data/help1.ini"},
        {"keys: Down from adventure is strategy", player("Ann"), "keys down", "screen data/help2.ini"},
    };
    // Each case has its own user folder and its own process, because pressing a mode button can
    // change the saved profile and would colour the next case.
    for (const auto& c : cases) {
        TempDir user;
        writeTable(user, {c.profile}, 0);
        Script s;
        s.key(kLoaded, "enter");
        // The button is a plain char pointer, so the text has to be compared; == would compare
        // addresses.
        if (std::strcmp(c.button, "keys down") == 0) {
            // Adventure has the focus when the menu opens, so one Down is enough to reach
            // strategy, and Enter presses it.
            s.key(kLoaded + 10, "down").key(kLoaded + 12, "enter");
        } else {
            s.click(kLoaded + 10, c.button);
        }
        s.at(kLoaded + 20, "probe after.txt").at(kLoaded + 30, "quit");
        const auto run = test::runScript(user, s.text());
        ASSERT_EQ(run.exitCode, 0) << c.name << ": " << run.errors;
        EXPECT_EQ(screenOf(user, "after.txt"), c.screen) << c.name;
    }
}

// Plays adventure level 1 with shots now and then; with pauseSteps > 0 the pause menu stands
// over the game from step pauseAt for that many steps. Events after the pause come that much
// later, so the game sees the same input at the same steps of its own clock.
std::string playWithPause(int pauseAt, int pauseSteps, int digestAt, const char* probeDuringPause = nullptr) {
    TempDir user;
    Script s;
    // Turns a step of the game's own clock into a step of the script. With a pause of 80 at 505,
    // step 490 stays 490, 510 becomes 590 and 700 becomes 780; without a pause nothing shifts.
    auto later = [&](int gameStep) { return gameStep >= pauseAt && pauseSteps > 0 ? gameStep + pauseSteps : gameStep; };
    // Not passed through the shift, so the pause must begin after step 40.
    s.click(40, "320 100");
    // Shots come every 20 steps: 330, 350 and so on to 690 for a digest at 700, which makes 19.
    // The pause at 505 falls between the shots at 490 and 510, so no shot is sent while the menu
    // is open.
    for (int step = 330, k = 0; step < digestAt; step += 20, ++k) {
        // The aim wanders but is fixed by k alone, so each run shoots at the same places. The
        // remainders keep x in 200 to 439 and y in 120 to 279; for k = 4 they give 200 + 292 % 240
        // = 252 and 120 + 164 % 160 = 124.
        const std::string where = std::to_string(200 + (k * 73) % 240) + " " + std::to_string(120 + (k * 41) % 160);
        // The pointer arrives one step before the click. Both steps are shifted alike, so the gap
        // survives the pause.
        s.at(later(step), "mouse " + where).at(later(step + 1), "click " + where);
    }
    if (pauseSteps > 0) {
        s.key(pauseAt, "escape");
        // Halfway through, at 545 for the usual 505 and 80, the menu has had time to open and is
        // not yet being closed.
        if (probeDuringPause) s.at(pauseAt + pauseSteps / 2, std::string("probe ") + probeDuringPause);
        s.key(pauseAt + pauseSteps, "escape");
    }
    s.at(later(digestAt), "probe digest.txt").at(later(digestAt) + 5, "quit");
    const auto run = test::runScript(user, s.text(), {"--play", "adventure", "1"});
    // EXPECT and not ASSERT, here and below: a fatal assertion returns without a value, which does
    // not compile in a function that returns a string.
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    if (probeDuringPause) {
        EXPECT_EQ(screenOf(user, probeDuringPause), "screen data/menu.ini");
    }
    EXPECT_EQ(screenOf(user, "digest.txt"), "screen data\\interface.ini");
    return digestOf(user, "digest.txt");
}

// A level whose files are broken is never started from a menu: the menu stays, the message
// box (headless: on stderr) and the log say so. Adventure level 1 and endless level 1 roll on
// spiral.trk, puzzle level 2 on the two serpent tracks; the data folder without levels.ini
// has no playfield at all.
TEST(Menus, ALevelThatCannotBePlayedIsNotStartedAndTheMenuStays) {
    TempDir noPlayfields;
    // Links to all the real data but the one file, so the folder differs from a working one in
    // nothing else and the build's own data is left untouched.
    for (const auto& entry : std::filesystem::directory_iterator(NACRE_BUILD_DATA_DIR))
        if (entry.path().filename() != "levels.ini")
            std::filesystem::create_symlink(entry.path(), noPlayfields / entry.path().filename().string());
    const std::vector<std::string> brokenData = {"--data", noPlayfields.path().string()};
    const struct {
        const char* name;
        Profile profile;
        std::vector<const char*> brokenTracks;  // in the user folder
        // Added to the command line. Starting with "--play" also means that the run has no loading
        // screen to get past.
        std::vector<std::string> args;
        std::vector<std::string> steps;  // from the main menu (or the direct start)
        const char* screen;
        // Looked for both on stderr and in gerr.log. It names the level that was refused, so a
        // case cannot pass because some other level failed to load.
        const char* level;
    } cases[] = {
        {"the adventure button",
         player("Ann"),
         {"spiral.trk"},
         {},
         {"click 71 199"},
         "screen data/main.ini",
         "adventure.ini level 1 cannot be played"},
        {"the resume screen's continue",
         player("Ann", kModeAdventure, 3),
         {},
         brokenData,
         {"click 71 199", "enter"},
         "screen data/resume.ini",
         "adventure.ini level 4 cannot be played"},
        {"the resume screen's start",
         player("Ann", kModeAdventure, 3),
         {},
         brokenData,
         {"click 71 199", "click 320 214"},
         "screen data/resume.ini",
         "adventure.ini level 1 cannot be played"},
        {"the endless selection's start",
         player("Ann"),
         {"twin_a.trk", "twin_b.trk"},
         {},
         {"click 201 325", "enter"},
         "screen data/select.ini",
         "endless.ini level 1 cannot be played"},
        {"the level-up screen's ok",
         player("Ann"),
         {"spiral.trk"},
         {"--play", "puzzle", "1"},
         {"type pwin", "wait", "enter"},
         "screen data/levelup.ini",
         "puzzle.ini level 2 cannot be played"},
    };
    for (const auto& c : cases) {
        TempDir user;
        writeTable(user, {c.profile}, 0);
        // A track in the user's folder is taken ahead of the data folder's, so a junk file of the
        // same name is enough to break a level.
        for (const char* track : c.brokenTracks) user.write(std::string("tracks/") + track, "not a track\n");
        Script s;
        int step = kLoaded;
        // The empty check has to come first, as args[0] does not exist without it. Having
        // arguments is not enough to skip the key: the cases with the broken data folder still
        // begin at the loading screen.
        if (c.args.empty() || c.args[0] != "--play") s.key(step, "enter");
        for (const std::string& command : c.steps) {
            // Commands are spaced 20 steps apart, and "wait" adds 400 without writing a line. For
            // the level-up case the cheat goes out at 40, Enter at 480, the probe at 500 and quit
            // at 510.
            step += 20;
            if (command == "wait") {
                step += 400;  // a won level hands over about 400 steps after the cheat
            } else if (command == "enter") {
                s.key(step, "enter");
            } else {
                s.at(step, command);
            }
        }
        s.at(step + 20, "probe after.txt").at(step + 30, "quit");
        const auto run = test::runScript(user, s.text(), c.args);
        ASSERT_EQ(run.exitCode, 0) << c.name << ": " << run.errors;
        EXPECT_EQ(screenOf(user, "after.txt"), c.screen) << c.name << ": " << run.errors;
        EXPECT_NE(run.errors.find(c.level), std::string::npos) << c.name << ": " << run.errors;
        EXPECT_NE(run.errors.find("Level: This level cannot be played"), std::string::npos) << c.name;
        EXPECT_NE(user.read("gerr.log").find(c.level), std::string::npos) << c.name;
    }
}

TEST(Menus, ResumingFromThePauseMenuContinuesTheGameExactlyWhereItStood) {
    const std::string unpaused = playWithPause(505, 0, 700);
    const std::string paused = playWithPause(505, 80, 700, "during.txt");
    // Guards the comparison that follows: if neither probe held a digest, two empty strings would
    // be equal and the test would pass without having compared a game.
    ASSERT_EQ(unpaused.size(), 16u) << unpaused;
    EXPECT_EQ(paused, unpaused);
    // The digest does move with the game: the same run read later differs.
    EXPECT_NE(playWithPause(505, 0, 701), unpaused);
}

TEST(Menus, AbortAndExitAskFirstAndEscapeAnswersNo) {
    TempDir user;
    Script s;
    // One long walk through a single process: each answer has to land on the screen the next click
    // expects, so a failure early in the list usually drags the later probes with it. Read the
    // first mismatch first.
    s.key(200, "escape").click(220, kAbortButton).at(230, "probe abort.txt");
    s.key(240, "escape").at(250, "probe abort_escape.txt");
    s.click(255, kAbortButton).click(260, kNoButton).at(270, "probe abort_no.txt");
    // The same question as before, now answered yes; from here on the game is gone and the script
    // works on the main menu.
    s.click(280, kAbortButton).click(290, kYesButton).at(300, "probe abort_yes.txt");
    s.click(310, kExitButton).at(320, "probe exit.txt");
    s.key(330, "escape").at(340, "probe exit_escape.txt");
    s.click(345, kExitButton).click(350, kNoButton).at(360, "probe exit_no.txt");
    s.click(370, kExitButton).click(380, kYesButton).at(390, "probe exit_yes.txt");
    // The probe at 2000 must never be written, since the program should have ended by itself after
    // the exit screen. The quit at 2100 only stops a run that did not, so that the test fails
    // instead of hanging.
    s.key(400, "space").at(2000, "probe still_running.txt").at(2100, "quit");
    const auto run = test::runScript(user, s.text(), {"--play", "adventure", "1"});
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    const struct {
        const char* probe;
        const char* screen;
    } expected[] = {
        {"abort.txt", "screen data/dlgabort.ini"}, {"abort_escape.txt", "screen data/menu.ini"},
        {"abort_no.txt", "screen data/menu.ini"},  {"abort_yes.txt", "screen data/main.ini"},
        {"exit.txt", "screen data\\dlgexit.ini"},  {"exit_escape.txt", "screen data/main.ini"},
        {"exit_no.txt", "screen data/main.ini"},   {"exit_yes.txt", "screen data/exit.ini"},
        {"still_running.txt", "(no probe)"},
    };
    for (const auto& e : expected) EXPECT_EQ(screenOf(user, e.probe), e.screen) << e.probe;
    // The main menu being on top would not prove this: a game could still be live beneath it, and
    // the probe would then give its digest.
    EXPECT_EQ(digestOf(user, "abort_yes.txt"), "none") << "the game was left";
}

TEST(Menus, PlayersAreCreatedAndChosenOnTheProfileScreen) {
    TempDir user;
    Script s;
    s.key(kLoaded, "enter").name(kLoaded + 10, "Ann");
    // Bob is created second and becomes the current player, which is what makes choosing Ann
    // afterwards a real change.
    s.click(kLoaded + 30, kPlayerButton).click(kLoaded + 40, kNewButton).name(kLoaded + 50, "Bob");
    s.at(kLoaded + 70, "probe bob.txt");
    // Back to the list: the first row is Ann's; choosing it and "ok" make her current again.
    s.click(kLoaded + 80, kPlayerButton).click(kLoaded + 90, "200 113").click(kLoaded + 100, kProfileOk);
    s.at(kLoaded + 110, "probe ann.txt").at(kLoaded + 120, "quit");
    const auto run = test::runScript(user, s.text());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(screenOf(user, "bob.txt"), "screen data/main.ini");
    EXPECT_EQ(screenOf(user, "ann.txt"), "screen data/main.ini");
    const auto table = readTable(user);
    ASSERT_EQ(table.size(), size_t(kProfileSlots));
    EXPECT_STREQ(table[0].name, "Ann");
    EXPECT_STREQ(table[1].name, "Bob");
    const std::string ini = user.read("game.ini");
    EXPECT_NE(ini.find("iCurrentUser=0"), std::string::npos) << ini;
    EXPECT_NE(ini.find("iAll_Users=2"), std::string::npos) << ini;
}

TEST(Menus, TheKeysAloneChooseAnotherPlayer) {
    TempDir user;
    // Bob is current at the start, so the index 0 expected at the end can come only from the keys.
    writeTable(user, {player("Ann"), player("Bob")}, 1);
    Script s;
    s.key(kLoaded, "enter");
    // Four presses, at steps 30 to 33: three walk through the other mode buttons and the fourth
    // leaves them.
    for (int i = 0; i < 4; ++i) s.key(kLoaded + 10 + i, "down");  // past the mode buttons to "player"
    s.key(kLoaded + 20, "enter").at(kLoaded + 25, "probe list.txt");
    // The list has the focus on Bob's row; Up is Ann, Enter chooses her, Enter again is "ok".
    s.key(kLoaded + 30, "up").key(kLoaded + 32, "enter").key(kLoaded + 34, "enter");
    s.at(kLoaded + 40, "probe after.txt").at(kLoaded + 50, "quit");
    const auto run = test::runScript(user, s.text());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(screenOf(user, "list.txt"), "screen data\\profile.ini");
    EXPECT_EQ(screenOf(user, "after.txt"), "screen data/main.ini");
    EXPECT_NE(user.read("game.ini").find("iCurrentUser=0"), std::string::npos) << user.read("game.ini");
}

TEST(Menus, DeletingTheSecondOfThreePlayersKeepsTheOthersAndTheirProgress) {
    TempDir user;
    // Levels 1, 2 and 3 tell the players apart by progress as well as by name. Bob, at index 1, is
    // current, so the list opens on his row and the delete button takes him without a row being
    // clicked.
    writeTable(user,
               {player("Ann", kModeAdventure, 1), player("Bob", kModeAdventure, 2), player("Cid", kModeAdventure, 3)},
               1);
    Script s;
    s.key(kLoaded, "enter").click(kLoaded + 10, kPlayerButton).click(kLoaded + 20, kDeleteButton);
    s.at(kLoaded + 25, "probe asked.txt").click(kLoaded + 30, kYesButton).at(kLoaded + 40, "probe after.txt");
    s.at(kLoaded + 50, "quit");
    const auto run = test::runScript(user, s.text());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(screenOf(user, "asked.txt"), "screen data/dlgdel.ini");
    EXPECT_EQ(screenOf(user, "after.txt"), "screen data\\profile.ini");
    const auto table = readTable(user);
    ASSERT_EQ(table.size(), size_t(kProfileSlots));
    EXPECT_STREQ(table[0].name, "Ann");
    EXPECT_EQ(table[0].level[kModeAdventure], 1);
    EXPECT_STREQ(table[1].name, "Cid");
    // The level has moved along with the name: the whole profile went down a slot, not just its
    // label.
    EXPECT_EQ(table[1].level[kModeAdventure], 3);
    // The slot Cid came from is emptied, so he is not in the table twice.
    EXPECT_EQ(table[2].name[0], 0);
    const std::string ini = user.read("game.ini");
    EXPECT_NE(ini.find("iCurrentUser=1"), std::string::npos) << "Cid, moved into the slot, is current\n" << ini;
    EXPECT_NE(ini.find("iAll_Users=2"), std::string::npos) << ini;
}

// The options' display selector switches the display at once, and the choice is kept.
TEST(Menus, TheDisplaySelectorSwitchesTheDisplay) {
    // No display setting is written beforehand, so both runs start from the default, and either
    // arrow has to arrive at full screen.
    for (const char* way : {"right", "left"}) {
        TempDir user;
        writeTable(user, {player("Ann")}, 0);
        Script s;
        s.key(kLoaded, "enter").click(kLoaded + 10, kOptionsButton).at(kLoaded + 15, "probe options.txt");
        s.key(kLoaded + 20, "home").key(kLoaded + 22, way).at(kLoaded + 30, "quit");
        const auto run = test::runScript(user, s.text());
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        EXPECT_EQ(screenOf(user, "options.txt"), "screen data/options.ini");
        EXPECT_NE(user.read("game.ini").find("FullScreen=1"), std::string::npos) << way << "\n"
                                                                                 << user.read("game.ini");
    }
}

TEST(Menus, TheSixteenthPlayerIsTheLastTheTableTakes) {
    // With 15 players one slot, index 15, is still free; with 16 there is none. Together they pin
    // the limit from both sides.
    for (const int before : {15, 16}) {
        TempDir user;
        std::vector<Profile> players;
        players.reserve(size_t(before));
        // The temporary string lives until the end of this statement, which is long enough because
        // player() copies the characters into the profile.
        for (int i = 0; i < before; ++i) players.push_back(player(("P" + std::to_string(i)).c_str()));
        writeTable(user, players, 3);
        Script s;
        s.key(kLoaded, "enter").click(kLoaded + 10, kPlayerButton).click(kLoaded + 20, kNewButton);
        // With a full table no name entry opens, so the typed name and its Enter reach the player
        // list instead. The checks below make sure that they change no player there.
        s.at(kLoaded + 25, "probe new.txt").name(kLoaded + 30, "Zed").at(kLoaded + 50, "quit");
        const auto run = test::runScript(user, s.text());
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        const auto table = readTable(user);
        ASSERT_EQ(table.size(), size_t(kProfileSlots));
        if (before == 15) {
            EXPECT_EQ(screenOf(user, "new.txt"), "screen data/name.ini");
            EXPECT_STREQ(table[15].name, "Zed");
            EXPECT_NE(user.read("game.ini").find("iAll_Users=16"), std::string::npos);
        } else {
            EXPECT_EQ(screenOf(user, "new.txt"), "screen data\\profile.ini") << "a full table refuses \"new\"";
            // All the names are compared, not just the last, as the new name could have
            // overwritten any slot.
            for (int i = 0; i < kProfileSlots; ++i) EXPECT_EQ(table[i].name, "P" + std::to_string(i));
            EXPECT_NE(user.read("game.ini").find("iAll_Users=16"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace nacre

// The screens between the levels on the real binary, headless and fast, each run with a fresh
// user directory and driven by a script with the cheat words: a won puzzle level through the
// level-up screen into the next, a visit to the bonus shop that buys, gives back and keeps, a
// lost game through its stage picture into the high-score table, a lost adventure back at the
// start of its stage, the options left with Escape, a pearl style seen in the game, and a
// whole adventure from the first start to the high-score table. The screenshots are kept as
// artefacts for review.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/ini.h"
#include "core/paths.h"
#include "game/profile.h"
#include "gfx/screenshot.h"
#include "play/direct_start.h"
#include "support/run_game.h"
#include "support/temp_dir.h"

namespace nacre {
namespace {

using test::TempDir;

Profile firstProfile(const TempDir& user) {
    const std::string table = user.read("profile.dat");
    if (table.size() < size_t(kProfileBytes)) {
        ADD_FAILURE() << "no profile saved";
        return Profile();
    }
    return decodeProfile(reinterpret_cast<const uint8_t*>(table.data()));
}

// Runs the game on a script of "STEP event" lines, the args after it, and returns the first
// saved profile.
Profile play(const TempDir& user, const std::string& script, const std::vector<std::string>& args) {
    const auto run = test::runScript(user, script, args);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    return firstProfile(user);
}

Profile play(const TempDir& user, const std::string& script, const char* mode, const char* level) {
    return play(user, script, {"--play", mode, level});
}

// One script line; the journeys below write their lines in step order.
std::string at(int step, const std::string& event) { return std::to_string(step) + " " + event + "\n"; }
std::string key(int step, const char* name) {
    return at(step, std::string("down ") + name) + at(step, std::string("up ") + name);
}

// The top screen's layout, as the script's probe wrote it.
std::string screenOf(const TempDir& user, const char* probe) {
    if (!std::filesystem::exists(user / probe)) return "(no probe)";
    const std::string text = user.read(probe);
    return text.substr(0, text.find('\n'));
}

bool adventureLevels(int count) {
    setDataDir(NACRE_BUILD_DATA_DIR);
    iniFreeCache();
    return levelExists(kModeAdventure, count - 1);
}

// The picture was taken, is the whole window and is not (nearly) black; it is kept.
std::vector<uint32_t> screenshot(const TempDir& user, const std::string& name) {
    setUserDir(user.path());
    std::vector<uint32_t> argb;
    int w = 0, h = 0;
    EXPECT_TRUE(readPng(name.c_str(), argb, w, h)) << name;
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);
    double brightness = 0;
    for (uint32_t p : argb) brightness += ((p >> 16) & 255) + ((p >> 8) & 255) + (p & 255);
    EXPECT_GT(brightness / (3.0 * double(std::max<size_t>(argb.size(), 1))), 30.0) << name << " is (nearly) black";
    const std::filesystem::path artefacts = NACRE_TEST_ARTIFACTS;
    std::filesystem::create_directories(artefacts);
    std::filesystem::copy_file(user / name, artefacts / name, std::filesystem::copy_options::overwrite_existing);
    return argb;
}

// The gold rim of the board that the menu-like screens stand on, at the middle of its left edge.
bool boardRimAt(const std::vector<uint32_t>& argb, int x, int y) {
    const uint32_t p = argb.at(size_t(y) * 640 + size_t(x));
    const int r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
    return r > 180 && g > 120 && b < 120;
}

// The won level hands over about 400 steps after the cheat; every event after it waits for that.
TEST(BetweenLevels, AWonPuzzleLevelShowsItsResultsThenTheNextLevel) {
    TempDir user;
    const Profile p = play(user,
                           "100 type pwin\n"
                           "600 screenshot journey_levelup.png\n"
                           "610 click 320 416\n"
                           "700 screenshot journey_next_level.png\n"
                           "710 quit\n",
                           "puzzle", "1");
    EXPECT_EQ(p.level[kModePuzzle], 1);
    EXPECT_TRUE(boardRimAt(screenshot(user, "journey_levelup.png"), 53, 240)) << "no level-up board";
    EXPECT_FALSE(boardRimAt(screenshot(user, "journey_next_level.png"), 53, 240)) << "still on the level-up screen";
}

TEST(BetweenLevels, TheShopBuysGivesBackAndKeepsWhatOkStores) {
    TempDir user;
    // 15 stars; the last level's shop opens every row. Rocket stars cost 3, 5, ...; the
    // earthquake's first costs 5. Buy two rockets, give them back, buy one earthquake, ok.
    const Profile p = play(user,
                           "100 type sts10\n"
                           "110 type lastlev\n"
                           "120 type pwin\n"
                           "600 screenshot journey_shop.png\n"
                           "610 click 448 164\n"
                           "620 click 448 164\n"
                           "630 click 145 164\n"
                           "640 click 448 214\n"
                           "650 screenshot journey_shop_bought.png\n"
                           "660 click 415 420\n"
                           "700 screenshot journey_map.png\n"
                           "710 quit\n",
                           "adventure", "1");
    EXPECT_EQ(p.stars(), 10);
    EXPECT_EQ(p.upgrades[10], 1) << "one earthquake level stored";
    EXPECT_EQ(p.upgrades[8], 21) << "the rockets were given back: level 0";
    EXPECT_EQ(p.level[kModeAdventure], 39);
    EXPECT_TRUE(boardRimAt(screenshot(user, "journey_shop.png"), 53, 240));
    screenshot(user, "journey_shop_bought.png");
    EXPECT_FALSE(boardRimAt(screenshot(user, "journey_map.png"), 53, 240)) << "the map has no board";
}

TEST(BetweenLevels, ALostGameShowsItsPictureThenEntersTheHighScores) {
    TempDir user;
    const Profile p = play(user,
                           "40 click 320 100\n"
                           "100 type pscore\n"
                           "110 type pdefeat\n"
                           "700 screenshot journey_lost.png\n"
                           "710 down space\n"
                           "711 up space\n"
                           "760 screenshot journey_scores.png\n"
                           "770 quit\n",
                           "strategy", "3");
    EXPECT_EQ(p.lives[kModeStrategy], 3);
    EXPECT_EQ(p.score[kModeStrategy], 0) << "the score went into the table";
    EXPECT_EQ(p.level[kModeStrategy], 2) << "a lost strategy game keeps its level";
    const std::string table = user.read("pro/player.ini");
    EXPECT_NE(table.find("0s=Player"), std::string::npos) << table;
    EXPECT_NE(table.find("0=1000"), std::string::npos) << table;
    EXPECT_FALSE(boardRimAt(screenshot(user, "journey_lost.png"), 53, 240));
    EXPECT_TRUE(boardRimAt(screenshot(user, "journey_scores.png"), 53, 240));
}

// The first start of a run: the loading screen, the name entry, then the main menu.
std::string firstStart(const char* name) {
    return key(20, "enter") + at(30, std::string("type ") + name) + key(32, "enter");
}

TEST(BetweenLevels, EscapeFromTheOptionsPutsTheSensitivityBack) {
    TempDir user;
    // Options (main menu, column of the player's buttons), the sensitivity slider at its far
    // end, Escape.
    const Profile p = play(user,
                           firstStart("Diver") + at(50, "click 535 222") + at(60, "probe options.txt") +
                               at(70, "click 415 204") + at(80, "screenshot journey_options.png") + key(90, "escape") +
                               at(100, "probe after.txt") + at(110, "quit"),
                           {});
    EXPECT_EQ(screenOf(user, "options.txt"), "screen data/options.ini");
    EXPECT_EQ(screenOf(user, "after.txt"), "screen data/main.ini");
    EXPECT_FLOAT_EQ(p.sensitivity, 0.7f);
    screenshot(user, "journey_options.png");
}

TEST(BetweenLevels, APearlStyleChosenInThePauseMenuIsTheOneTheGameDraws) {
    // Escape opens the pause menu over the game; its "options" by keys; on the options screen
    // five steps up from "back" is the pearl style, where Left turns to the symbols; then
    // "back", and Escape resumes the game. The same run without the Left is the reference:
    // the game is the same, only the pearls' look differs.
    auto run = [](const TempDir& user, bool turn, const std::string& shot) {
        std::string script = at(40, "click 320 100") + key(300, "escape");
        script += key(310, "down") + key(312, "down") + key(314, "enter") + at(320, "probe options.txt");
        for (int i = 0; i < 5; ++i) script += key(330 + 2 * i, "up");
        if (turn) script += key(342, "left");
        for (int i = 0; i < 5; ++i) script += key(350 + 2 * i, "down");
        script += key(362, "enter") + key(370, "escape") + at(400, "screenshot " + shot) + at(410, "quit");
        return play(user, script, "adventure", "1");
    };
    TempDir plain, symbols;
    EXPECT_EQ(run(plain, false, "journey_style_plain.png").bubbleStyle, 0);
    EXPECT_EQ(run(symbols, true, "journey_style_symbols.png").bubbleStyle, 2);
    EXPECT_EQ(screenOf(symbols, "options.txt"), "screen data/options.ini");
    const auto a = screenshot(plain, "journey_style_plain.png");
    const auto b = screenshot(symbols, "journey_style_symbols.png");
    size_t changed = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) changed += a[i] != b[i];
    EXPECT_GT(changed, 500u) << "the pearls look the same";
    EXPECT_LT(changed, a.size() / 4) << "more than the pearls changed";
}

TEST(BetweenLevels, ALostAdventureGoesBackToTheStartOfItsStage) {
    if (!adventureLevels(28)) GTEST_SKIP() << "the adventure has fewer than 28 levels";
    TempDir user;
    // Four defeats on level 28 (the 27th won): three lives, then the game is lost.
    std::string script = at(40, "click 320 100");
    for (int i = 0; i < 4; ++i) script += at(100 + 400 * i, "type pdefeat");
    script += at(1750, "probe lost.txt") + key(1760, "enter") + at(1800, "probe after.txt") + at(1810, "quit");
    const Profile p = play(user, script, "adventure", "28");
    EXPECT_EQ(screenOf(user, "lost.txt"), "screen data/image5.ini");
    EXPECT_EQ(p.level[kModeAdventure], 20);
    EXPECT_EQ(p.lives[kModeAdventure], 3);
}

// From the first start through every stage picture, map and shop of the adventure to the
// high-score table, each level won by the cheat. Whatever screen follows a level, Enter leads
// on: a stage picture continues, the shop's and the map's focus starts on "ok".
TEST(BetweenLevels, AWholeAdventureFromTheMainMenuToTheHighScores) {
    if (!adventureLevels(40)) GTEST_SKIP() << "the adventure has fewer than 40 levels";
    TempDir user;
    std::string script = firstStart("Diver") + key(50, "enter") + at(60, "probe stage0.txt") +
                         at(61, "screenshot journey_whole_stage0.png") + key(70, "enter") + at(80, "probe help.txt") +
                         key(90, "enter");
    constexpr int kFirstGame = 100, kCycle = 520;
    std::vector<std::string> seen(40);
    for (int level = 0; level < 40; ++level) {
        const int t = kFirstGame + level * kCycle;
        script += at(t + 20, "click 320 100") + at(t + 40, "type pwin");
        const std::string probe = "after" + std::to_string(level) + ".txt";
        script += at(t + 440, "probe " + probe);
        if (level % 10 == 9 || level == 30) {
            script += at(t + 441, "screenshot journey_whole_after" + std::to_string(level + 1) + ".png");
        }
        // After the last level: its stage picture, the end, and the table.
        const int presses = level == 39 ? 2 : 3;
        for (int k = 0; k < presses; ++k) script += key(t + 450 + 20 * k, "enter");
    }
    const int end = kFirstGame + 40 * kCycle;
    script += at(end - 20, "probe end.txt") + at(end - 19, "screenshot journey_whole_scores.png") + at(end, "quit");
    const Profile p = play(user, script, {});
    EXPECT_EQ(screenOf(user, "stage0.txt"), "screen data/image0.ini");
    EXPECT_EQ(screenOf(user, "help.txt"), "screen data/help0.ini");
    for (int level = 0; level < 40; ++level) {
        const int reached = level + 1;
        const char* expected = reached % 10 == 0 ? "" : reached < 30 ? "screen data\\map.ini" : "screen data\\shop.ini";
        const std::string shown = screenOf(user, ("after" + std::to_string(level) + ".txt").c_str());
        if (reached % 10 == 0) {
            EXPECT_EQ(shown, "screen data/image" + std::to_string(reached / 10) + ".ini") << "after level " << reached;
        } else {
            EXPECT_EQ(shown, expected) << "after level " << reached;
        }
    }
    EXPECT_EQ(screenOf(user, "end.txt"), "screen data/scores.ini");
    EXPECT_EQ(p.level[kModeAdventure], 0) << "the finished adventure starts over";
    EXPECT_NE(user.read("pro/player.ini").find("0s=Diver"), std::string::npos);
    screenshot(user, "journey_whole_stage0.png");
    for (int stage = 10; stage <= 40; stage += 10)
        screenshot(user, "journey_whole_after" + std::to_string(stage) + ".png");
    screenshot(user, "journey_whole_after31.png");
    screenshot(user, "journey_whole_scores.png");
}

}  // namespace
}  // namespace nacre

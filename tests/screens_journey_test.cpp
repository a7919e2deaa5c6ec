// The screens between the levels on the real binary, headless and fast, each run with a fresh
// user directory and a level opened with --play and its cheat words: a won puzzle level
// through the level-up screen into the next, a visit to the bonus shop that buys, gives back
// and keeps, and a lost game through its stage picture into the high-score table. The
// screenshots are kept as artefacts for review.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/paths.h"
#include "game/profile.h"
#include "gfx/screenshot.h"
#include "support/run_game.h"
#include "support/temp_dir.h"

namespace nacre {
namespace {

using test::TempDir;

// Runs the game on a script of "STEP event" lines and returns the first saved profile.
Profile play(const TempDir& user, const std::string& script, const char* mode, const char* level) {
    user.write("script.txt", script);
    const auto run = test::runGame(
        {"--user", user.path().string(), "--fast", "--script", (user / "script.txt").string(), "--play", mode, level});
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    const std::string table = user.read("profile.dat");
    if (table.size() < size_t(kProfileBytes)) {
        ADD_FAILURE() << "no profile saved";
        return Profile();
    }
    return decodeProfile(reinterpret_cast<const uint8_t*>(table.data()));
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
                           "610 click 470 164\n"
                           "620 click 470 164\n"
                           "630 click 520 164\n"
                           "640 click 470 214\n"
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

}  // namespace
}  // namespace nacre

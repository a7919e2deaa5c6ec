// Whole games on the real binary, headless and fast, each with a fresh user directory and a
// level opened with --play: a scored collapse, a win through the level-up and the free-track
// count into the next level, a defeat that takes a life, a puzzle level lost for want of shots.
// Screenshots of the opening, of play and of the win count are checked and kept as artefacts.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/paths.h"
#include "game/profile.h"
#include "gfx/screenshot.h"
#include "play/direct_start.h"
#include "support/game_script.h"
#include "support/run_game.h"
#include "support/temp_dir.h"

namespace nacre {
namespace {

using test::TempDir;

using Script = test::GameScript;

// fast false: on the real clock.
Profile play(const TempDir& user, const char* mode, const Script& script, const char* level = "1", bool fast = true) {
    user.write("script.txt", script.text());
    std::vector<std::string> args = {
        "--user", user.path().string(), "--script", (user / "script.txt").string(), "--play", mode, level};
    if (fast) args.push_back("--fast");
    const auto run = test::runGame(args);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    const std::string table = user.read("profile.dat");
    EXPECT_EQ(table.size(), size_t(kProfileBytes * kProfileSlots));
    if (table.size() < size_t(kProfileBytes)) return Profile();
    return decodeProfile(reinterpret_cast<const uint8_t*>(table.data()));
}

// The frame is not black and the HUD is there: the pause button's two light bars on it.
void checkScreenshot(const TempDir& user, const std::string& name) {
    setUserDir(user.path());
    std::vector<uint32_t> argb;
    int w = 0, h = 0;
    ASSERT_TRUE(readPng(name.c_str(), argb, w, h)) << name;
    ASSERT_EQ(w, 640);
    ASSERT_EQ(h, 480);
    double brightness = 0;
    for (uint32_t p : argb) brightness += ((p >> 16) & 255) + ((p >> 8) & 255) + (p & 255);
    EXPECT_GT(brightness / (3.0 * argb.size()), 40.0) << name << " is (nearly) black";
    auto light = [&](int x, int y) {
        const uint32_t p = argb[size_t(y) * 640 + size_t(x)];
        return ((p >> 16) & 255) > 170 && ((p >> 8) & 255) > 170 && (p & 255) > 170;
    };
    EXPECT_TRUE(light(614, 17) && light(622, 17)) << name << ": no pause button";
    EXPECT_FALSE(light(618, 17)) << name << ": no gap between the pause bars";
    const std::filesystem::path artefacts = NACRE_TEST_ARTIFACTS;
    std::filesystem::create_directories(artefacts);
    std::filesystem::copy_file(user / name, artefacts / name, std::filesystem::copy_options::overwrite_existing);
}

// Aims around the gun and fires every 20 steps (a shot and its refire guard take 19).
void fireAround(Script& script, int from, int to) {
    for (int step = from, k = 0; step < to; step += 20, ++k) {
        const double a = k * 0.61;
        const int x = int(320 + 220 * std::cos(a)), y = int(240 + 170 * std::sin(a));
        script.at(step, "mouse " + std::to_string(x) + " " + std::to_string(y));
        script.at(step + 1, "click " + std::to_string(x) + " " + std::to_string(y));
    }
}

TEST(PlayedGame, AimingAndFiringCollapsesRunsForPoints) {
    TempDir user;
    Script script;
    script.at(30, "screenshot play_opening.png")
        .at(40, "click 320 100")
        .at(600, "screenshot play_mid.png")
        .at(1500, "quit");
    fireAround(script, 330, 1480);
    const Profile p = play(user, "adventure", script);
    EXPECT_GT(p.score[kModeAdventure], 0) << "no collapse scored";
    EXPECT_EQ(p.level[kModeAdventure], 0);
    EXPECT_EQ(p.lives[kModeAdventure], 3);
    checkScreenshot(user, "play_opening.png");
    checkScreenshot(user, "play_mid.png");
}

TEST(PlayedGame, WinningCountsTheFreeTrackAndOpensTheNextLevel) {
    TempDir user;
    Script script;
    // Level-up at 300, the win 80 steps later, its count from 20 steps after that, the next
    // level 200 steps after the win began.
    script.at(40, "click 320 100").at(300, "type pwin").at(420, "screenshot win_count.png").at(640, "quit");
    const Profile p = play(user, "adventure", script);
    EXPECT_EQ(p.level[kModeAdventure], 1);
    EXPECT_GT(p.score[kModeAdventure], 0) << "the free track was paid";
    EXPECT_EQ(p.lives[kModeAdventure], 3);
    checkScreenshot(user, "win_count.png");
}

TEST(PlayedGame, DefeatSwallowsTheChainsAndTakesALife) {
    TempDir user;
    Script script;
    script.at(40, "click 320 100").at(300, "type pdefeat").at(360, "screenshot defeat.png").at(560, "quit");
    const Profile p = play(user, "adventure", script);
    EXPECT_EQ(p.lives[kModeAdventure], 2);
    EXPECT_EQ(p.level[kModeAdventure], 0) << "the same level again";
    checkScreenshot(user, "defeat.png");
}

TEST(PlayedGame, APuzzleLevelIsLostWhenTheShotsRunOut) {
    TempDir user;
    Script script;
    script.at(40, "click 320 100").at(2000, "quit");
    // Every shot straight down, where the chain has not yet come: all of them are spent.
    script.at(330, "mouse 320 470");
    for (int step = 331; step < 331 + 60 * 20; step += 20) script.at(step, "click 320 470");
    const Profile p = play(user, "puzzle", script);
    // The later clicks lead on from the lost game's picture: the game ends into the table.
    EXPECT_EQ(p.lives[kModePuzzle], 3);
    EXPECT_EQ(p.level[kModePuzzle], 0);
    EXPECT_EQ(p.score[kModePuzzle], 0) << "nothing was hit";
    EXPECT_NE(user.read("pro/player.ini").find("0s=Player"), std::string::npos);
}

TEST(PlayedGame, WinningTheLastLevelOfAModeEndsTheGame) {
    setDataDir(NACRE_BUILD_DATA_DIR);
    int last = 0;
    while (levelExists(kModePuzzle, last)) ++last;
    TempDir user;
    Script script;
    // The win hands over 580 steps in. Short of forty levels the results come first, and
    // their "ok" finds no next level; either way the mode is finished and the score enters
    // the table (the click lands between the table's buttons).
    script.at(40, "click 320 100").at(300, "type pwin").at(700, "click 320 416").at(800, "quit");
    const Profile p = play(user, "puzzle", script, std::to_string(last).c_str());
    EXPECT_EQ(p.level[kModePuzzle], 0) << "a finished mode starts over";
    EXPECT_EQ(p.score[kModePuzzle], 0);
    EXPECT_NE(user.read("pro/player.ini").find("0s=Player"), std::string::npos);
}

// On the real clock a tick runs as many steps as the time allows and the frames come as fast
// as they are drawn, so frames and steps no longer pair up; the game must not notice.
TEST(PlayedGame, TheSameScriptGivesTheSameGameOnTheRealClockAsFast) {
    Script script;
    // The click skips the preview: the gun is ready from step 120.
    script.at(40, "click 320 100").at(700, "screenshot last.png").at(701, "quit");
    fireAround(script, 130, 695);
    TempDir fast, real;
    play(fast, "adventure", script);
    play(real, "adventure", script, "1", false);
    EXPECT_EQ(fast.read("profile.dat"), real.read("profile.dat"));
    setUserDir(fast.path());
    std::vector<uint32_t> fastPixels, realPixels;
    int w = 0, h = 0;
    ASSERT_TRUE(readPng("last.png", fastPixels, w, h));
    setUserDir(real.path());
    ASSERT_TRUE(readPng("last.png", realPixels, w, h));
    EXPECT_TRUE(fastPixels == realPixels) << "the last pictures differ";
    std::filesystem::copy_file(fast / "last.png", std::filesystem::path(NACRE_TEST_ARTIFACTS) / "same_game_last.png",
                               std::filesystem::copy_options::overwrite_existing);
    const Profile p = decodeProfile(reinterpret_cast<const uint8_t*>(fast.read("profile.dat").data()));
    EXPECT_GT(p.score[kModeAdventure], 0) << "the script really plays";
}

TEST(PlayedGame, ALevelToPlayIsCheckedOnTheCommandLine) {
    TempDir user;
    const struct {
        std::vector<std::string> args;
        int exitCode;
        const char* message;
    } cases[] = {
        {{"--play", "chess", "1"}, 2, "unknown mode 'chess'"},
        {{"--play", "puzzle", "0"}, 2, "the level must be a number from 1"},
        {{"--play", "puzzle"}, 2, "needs a mode and a level"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"--user", user.path().string()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto run = test::runGame(args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.message;
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
    }
}

TEST(PlayedGame, ABossLevelsRingsJoinTheChainsWithoutAShotFired) {
    // Nobody fires: on the first level nothing collapses, while on the tenth the crab's rings
    // (the first leaves about 285 steps in) land in the chains and collapse runs for points.
    Script quiet;
    quiet.at(1200, "quit");
    TempDir calm;
    EXPECT_EQ(play(calm, "adventure", quiet).score[kModeAdventure], 0);
    TempDir user;
    Script script;
    script.at(282, "screenshot boss_ring.png").at(1200, "quit");
    const Profile p = play(user, "adventure", script, "10");
    EXPECT_GT(p.score[kModeAdventure], 0) << "no ring pearl collapsed a run";
    EXPECT_EQ(p.lives[kModeAdventure], 3);
    checkScreenshot(user, "boss_ring.png");
}

TEST(PlayedGame, BombsABackBonusAndStarsFireInABonusLevel) {
    // The cheat words choose the kind of every offered pearl (one offer each 400 steps): stars
    // first, then bombs; aquabombs fired into the border loop blast what lies around them, stars
    // included, and "pback" rolls the chains back.
    TempDir user;
    Script script;
    script.at(40, "click 320 100").at(300, "type star").at(1000, "type bomb").at(1200, "type pback");
    script.at(1204, "screenshot back_bonus.png").at(2600, "quit");
    fireAround(script, 330, 2580);
    const char* corners[] = {"40 60", "600 60", "600 420", "40 420", "320 40", "610 240"};
    for (int k = 0; k < 6; ++k) {
        const int step = 905 + 260 * k;
        script.at(step, "type paquabomb").at(step + 2, std::string("mouse ") + corners[k]);
        script.at(step + 3, std::string("click ") + corners[k]);
    }
    const Profile p = play(user, "adventure", script, "3");
    EXPECT_GT(p.score[kModeAdventure], 0);
    EXPECT_GT(p.stars(), 0) << "no star was collected";
    checkScreenshot(user, "back_bonus.png");
}

}  // namespace
}  // namespace nacre

// The assists and the key map in the real game: a level played at 70 % in real time reaches
// the same state at the same step as at full speed on the virtual clock, and a key the player
// gave to an action does in a level what the action's own key does.
#include <gtest/gtest.h>

#include <string>

#include "support/run_game.h"
#include "support/temp_dir.h"

namespace nacre {
namespace {

using test::runGame;
using test::TempDir;

std::string playedDigest(const TempDir& user, int gameSpeed, bool fast) {
    user.write("pro/player.ini", "[access]\r\ngame_speed=" + std::to_string(gameSpeed) + "\r\n");
    user.write("in.txt", "10 mouse 300 200\n40 click 300 200\n70 probe probe.txt\n71 quit\n");
    std::vector<std::string> args = {"--user",   user.path().string(),      "--play", "adventure", "1",
                                     "--script", (user / "in.txt").string()};
    if (fast) args.emplace_back("--fast");
    const auto run = runGame(args);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    return user.read("probe.txt");
}

TEST(GameSpeed, ALevelAtSeventyPercentReachesTheSameStateAsAtFullSpeed) {
    TempDir slow, full;
    const std::string slowed = playedDigest(slow, 2, false);
    EXPECT_NE(slowed.find("digest "), std::string::npos) << slowed;
    EXPECT_EQ(slowed, playedDigest(full, 0, true));
}

// The state after a key pressed in the level, with controls.ini as given (none when empty).
std::string stateAfterKey(const std::string& controls, const char* key) {
    TempDir user;
    if (!controls.empty()) user.write("controls.ini", controls);
    user.write("in.txt", std::string("300 down ") + key + "\n301 up " + key + "\n340 probe probe.txt\n341 quit\n");
    const auto run = runGame(
        {"--user", user.path().string(), "--fast", "--play", "adventure", "1", "--script", (user / "in.txt").string()});
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    return user.read("probe.txt");
}

TEST(KeyMap, ARemappedKeyFiresInALevel) {
    const std::string fired = stateAfterKey("", "enter");
    EXPECT_NE(fired, stateAfterKey("", "space")) << "space does nothing by default";
    EXPECT_EQ(stateAfterKey("[keys]\r\nfire=space\r\n", "space"), fired);
    EXPECT_EQ(stateAfterKey("[keys]\r\nfire=space\r\nswap=enter\r\n", "enter"), stateAfterKey("", "a"))
        << "enter, given to swap, swaps";
}

}  // namespace
}  // namespace nacre

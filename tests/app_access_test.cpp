// The assists in the real game: a level played at 70 % in real time reaches the same state
// at the same step as at full speed on the virtual clock.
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

}  // namespace
}  // namespace nacre

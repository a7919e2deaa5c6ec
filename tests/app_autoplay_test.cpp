// The bot plays whole shipped levels in the real binary (--autoplay, headless and fast) and
// wins them: one of each of three modes, the adventure's first boss level among them.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/run_game.h"
#include "support/temp_dir.h"

namespace nacre {
namespace {

TEST(Autoplay, TheBotWinsABossLevelAPuzzleAndAStrategyLevel) {
    const struct {
        const char* mode;
        const char* level;
        const char* boss;
    } cases[] = {
        {"adventure", "10", "1"},
        {"puzzle", "2", "0"},
        {"strategy", "1", "0"},
    };
    for (const auto& c : cases) {
        test::TempDir user;
        const auto run =
            test::runGame({"--user", user.path().string(), "--fast", "--autoplay", "--play", c.mode, c.level});
        EXPECT_EQ(run.exitCode, 0) << c.mode << ": " << run.errors;
        // mode,level,won,time_ms,score,shots,closest,boss,bonus_kinds
        std::vector<std::string> fields;
        std::istringstream line(run.output);
        for (std::string f; std::getline(line, f, ',');) fields.push_back(f);
        ASSERT_EQ(fields.size(), 9u) << run.output;
        EXPECT_EQ(fields[0], c.mode);
        EXPECT_EQ(fields[1], c.level);
        EXPECT_EQ(fields[2], "1") << c.mode << " " << c.level << " lost: " << run.output;
        EXPECT_EQ(fields[7], c.boss) << run.output;
        EXPECT_GT(std::stoi(fields[5]), 0) << "shots";
    }
}

}  // namespace
}  // namespace nacre

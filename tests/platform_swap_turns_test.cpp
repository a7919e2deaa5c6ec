#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/swap_turns.h"

namespace nacre::platform {
namespace {

// Turns of 10 ticks from a first swap at 100. Each case is the moments the swaps are asked
// for and the ticks they wait for: at or before the moment means they go at once.
TEST(SwapTurns, WaitsForItsTurnAndGivesUpOnlyTheTurnsMissedWhole) {
    const struct {
        const char* name;
        std::vector<uint64_t> asks, turns;
    } cases[] = {
        {"early swaps wait for the grid", {100, 103, 112, 125}, {100, 110, 120, 130}},
        // 9 ticks late, then quick frames: they go at once until the grid is caught up.
        {"a late swap keeps the grid", {100, 119, 121, 122}, {100, 110, 120, 130}},
        // 35 ticks past its turn at 110: the turns at 110, 120 and 130 are gone, the one at 140
        // is taken at once and the next comes on the old grid, not a turn after the late swap.
        {"whole missed turns are given up", {100, 145, 146}, {100, 140, 150}},
        {"a swap exactly a turn late", {100, 120, 121}, {100, 120, 130}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SwapTurns turns(10);
        std::vector<uint64_t> got;
        for (const uint64_t now : c.asks) got.push_back(turns.take(now));
        EXPECT_EQ(got, c.turns);
    }
}

}  // namespace
}  // namespace nacre::platform

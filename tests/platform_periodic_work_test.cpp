#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/periodic_work.h"

namespace nacre::platform {
namespace {

std::atomic<int> gCalls{0};
void countCall() { ++gCalls; }

// The sound layer's streaming passes run this way: repeatedly while it lives, and never once
// it is gone, since the sound state they touch goes right after.
TEST(PeriodicWork, RepeatsUntilStoppedAndNeverRunsAfterwards) {
    gCalls = 0;
    {
        PeriodicWork work(5, countCall);
        for (int wait = 0; wait < 1000 && gCalls < 3; ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_GE(gCalls, 3);
    }
    const int stopped = gCalls;
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(gCalls, stopped);
}

}  // namespace
}  // namespace nacre::platform

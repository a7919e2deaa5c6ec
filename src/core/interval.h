// Interval: a time window (start, length) in milliseconds on a screen's age. A fresh one
// starts far in the future, so it neither runs nor has ended for the life of a game.
#pragma once

#include <cstdint>

namespace nacre {

struct Interval {
    static constexpr int32_t kNever = 1 << 30;

    int32_t start = kNever;
    int32_t length = 0;

    int64_t end() const { return int64_t(start) + length; }
    bool isRunning(int32_t t) const { return start <= t && t <= end(); }
    bool hasEnded(int32_t t) const { return t > end(); }
    void restart(int32_t t, int32_t len) {
        start = t;
        length = len;
    }
    float progress(int32_t t) const {
        if (t < start) return 0.0f;
        if (int64_t(t) - start >= length) return 1.0f;
        return float(int64_t(t) - start) / float(length);
    }
};

}  // namespace nacre

// The turns of paced swaps: one frame per turn, the turns a fixed grid from the first swap.
// A swap that comes early waits for its turn; a late one goes at once and keeps the grid, so
// the frames after it catch up; one that missed whole turns gives up only those.
#pragma once

#include <cstdint>

namespace nacre::platform {

class SwapTurns {
public:
    explicit SwapTurns(uint64_t turnTicks) : turn_(turnTicks > 0 ? turnTicks : 1) {}

    // The counter tick the swap asked for at now waits for (now or earlier: none); takes the turn.
    uint64_t take(uint64_t now) {
        if (!started_) {
            next_ = now;
            started_ = true;
        } else if (now >= next_ + turn_) {
            next_ += (now - next_) / turn_ * turn_;
        }
        const uint64_t at = next_;
        next_ += turn_;
        return at;
    }

private:
    uint64_t turn_;
    uint64_t next_ = 0;
    bool started_ = false;
};

}  // namespace nacre::platform

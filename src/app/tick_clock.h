// The fixed-step accumulator of the game tick: elapsed time, capped at 300 ms, buys update
// steps of 25 ms. An update runs as soon as the accumulator reaches 0, so it ends every tick
// in [-25, 0) and a tick runs between 1 (the first) and 12 updates. A game speed below 100 %
// buys the same steps with more real time.
#pragma once

namespace nacre {

constexpr int kStepMs = 25;
constexpr float kMaxTickMs = 300.0f;

class TickClock {
public:
    // Adds the elapsed time of a tick (capped), at the game speed in percent.
    void add(float elapsedMs, int speedPercent = 100) {
        accumulator_ += (elapsedMs > kMaxTickMs ? kMaxTickMs : elapsedMs) * float(speedPercent) / 100.0f;
    }
    // True while another step is due; takes it.
    bool takeStep() {
        if (accumulator_ < 0.0f) return false;
        accumulator_ -= float(kStepMs);
        return true;
    }
    float accumulator() const { return accumulator_; }

private:
    float accumulator_ = 0.0f;
};

}  // namespace nacre

// A diagnostics overlay that shows the frame rate in the top-left corner; off unless
// switched on.
#pragma once

namespace nacre {

class FrameRateOverlay {
public:
    void setEnabled(bool enabled) { enabled_ = enabled; }
    // Counts one frame and draws the last measured rate; nowMs is the time since start.
    void draw(float nowMs);
    int rate() const { return rate_; }

private:
    bool enabled_ = false;
    int frames_ = 0;
    int lastMeasureMs_ = 0;
    int rate_ = 0;
};

}  // namespace nacre

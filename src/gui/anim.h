// Animated widgets: Anim ("anim"), whose state images run as strips of "length" frames every
// "time" milliseconds, and AnimWnd ("AnimWnd"), which moves in a loop along the key frames of
// its "animkey" file (absolute positions, times and visibility, at most 32 frames).
#pragma once

#include <array>

#include "gui/panel.h"

namespace nacre {

class Anim : public Panel {
public:
    void Load(const char* file, const char* section) override;
    int Update(int ms) override;
    int Draw() override;

    int32_t frames = 0;
    int32_t cycleTime = 0;
    int32_t animClock = 0;
};

constexpr int kMaxKeyFrames = 32;

struct KeyFrame {
    int16_t x = 0, y = 0;
    int32_t time = 0;
    bool visible = false;
};

class AnimWnd : public Panel {
public:
    void Load(const char* file, const char* section) override;
    int Update(int ms) override;

    int32_t keyCount = 1;
    std::array<KeyFrame, kMaxKeyFrames> keys{};
};

}  // namespace nacre

// The level-up screen of puzzle, strategy and endless: the time, score, level and best shot of
// the level just won, and the bonus kinds and pearl colours the next level brings ("bonuses"
// and "bubbles" are the empty places, drawn where a kind or colour is not in play).
#pragma once

#include <memory>

#include "gui/screen.h"

namespace nacre {

constexpr const char* kLevelUpLayout = "data/levelup.ini";
constexpr int kLevelUpBonusPlaces = 11;
constexpr int kLevelUpColourPlaces = 8;
// Bonus kinds are shown in this pearl colour.
constexpr int kLevelUpBonusColour = 2;

class LevelUpScreen : public Screen {
public:
    LevelUpScreen(int playTimeMs, int bestShot);
    int OnCommand(Window* source) override;
    int Draw() override;

    Window* bubbles = nullptr;
    Window* bonuses = nullptr;
    int bonusCount = 0;
    int pearlCount = 0;
};

// "mm:ss" with the minutes wrapping at 60 (62 minutes show as 02).
void formatPlayTime(int ms, char* out, int capacity);

std::unique_ptr<Screen> CreateLevelUpScreen(int playTimeMs, int bestShot);

}  // namespace nacre

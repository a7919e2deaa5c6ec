// The options screen, pushed over the main menu or the pause menu: display mode, pearl style,
// mouse sensitivity, sound and music volumes, difficulty, and the way to the assists. Every change takes effect at
// once; "back" keeps them all, Escape puts the sensitivity, the pearl style and both volumes back as they were when the
// screen opened (the display mode and the difficulty stay).
#pragma once

#include <memory>

#include "gui/screen.h"

namespace nacre {

constexpr const char* kOptionsLayout = "data/options.ini";
// Sample pearls under the style selector, one per colour, this far apart.
constexpr int kOptionsSamplePearls = 6;
constexpr int kOptionsSampleSpacing = 32;

class OptionsScreen : public Screen {
public:
    OptionsScreen();
    int OnCommand(Window* source) override;
    void OnFocusChanged() override;
    int Update(int ms) override;
    int Draw() override;

    float savedSoundVolume = 0.0f;
    float savedMusicVolume = 0.0f;
    float savedSensitivity = 0.0f;
    int savedBubbleStyle = 0;

private:
    void restore();
    void showValue(const char* element, float value);
    void setSlider(const char* element, const char* valueText, float value);
    float sliderValue(const char* element);
};

std::unique_ptr<Screen> CreateOptionsScreen();

}  // namespace nacre

// Buttons: PromptWindow, the base of every widget that may show a prompt (a tooltip window
// read from another layout section, shown only while its owner is focused or pressed), and
// Button ("ieButton"), whose middle picture stretches between a left and a right cap.
#pragma once

#include <memory>

#include "gui/panel.h"

namespace nacre {

class Button;

class PromptWindow : public Panel {
public:
    PromptWindow();
    ~PromptWindow() override;
    void Load(const char* file, const char* section) override;
    void OnFocusChanged() override;
    int Draw() override;

    std::unique_ptr<Button> prompt;

protected:
    // The button family's cap images "leftignore" ... "rightpress" (slots 4 to 11).
    void loadCaps(const char* file, const char* section);
    // The button look: middle stretched between the caps, caption, prompt.
    void drawButton();
};

// Image slots of the caps: left cap 4 + state, right cap 8 + state.
constexpr int kLeftCapSlot = 4;
constexpr int kRightCapSlot = 8;
// A prompt may name a prompt of its own; chains deeper than this are a layout error.
constexpr int kMaxPromptDepth = 8;

class Button : public PromptWindow {
public:
    void Load(const char* file, const char* section) override;
    int Draw() override;
};

}  // namespace nacre

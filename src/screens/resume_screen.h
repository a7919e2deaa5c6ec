// The resume screen, shown when a mode is chosen while a game of it is in progress: start
// over, continue at the saved level, or return to the main menu.
#pragma once

#include <memory>

#include "gui/screen.h"

namespace nacre {

constexpr const char* kResumeLayout = "data/resume.ini";

class ResumeScreen : public Screen {
public:
    ResumeScreen();
    void OnFocusChanged() override;
    int OnCommand(Window* source) override;
};

std::unique_ptr<Screen> CreateResumeScreen();

}  // namespace nacre

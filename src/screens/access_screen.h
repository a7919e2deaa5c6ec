// The assists screen, opened from the options: reduced motion, the game speed and the aim
// guide, and the way to the controls. A change takes effect at once and is saved; "back" and Escape both keep it.
#pragma once

#include <memory>

#include "gui/screen.h"

namespace nacre {

constexpr const char* kAccessLayout = "data/access.ini";

class AccessScreen : public Screen {
public:
    AccessScreen();
    int OnCommand(Window* source) override;
    void OnFocusChanged() override;
};

std::unique_ptr<Screen> CreateAccessScreen();

}  // namespace nacre

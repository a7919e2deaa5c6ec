// The controls screen, opened from the assists: each action of the game with the key the
// player gave it. Choosing one waits for the next key (Escape cancels) and takes it unless
// another action holds it, which the screen names; "defaults" gives every action its own key
// back. Every change is saved at once.
#pragma once

#include <memory>

#include "gui/screen.h"

namespace nacre {

constexpr const char* kControlsLayout = "data/keyboard.ini";

class ControlsScreen : public Screen {
public:
    ControlsScreen();
    int OnCommand(Window* source) override;
    int OnKeyDown(int key, uint32_t data) override;
    int OnKeyUp(int key, uint32_t data) override;
    // The action waiting for its key, -1 for none.
    int waitingAction() const { return waiting_; }

private:
    void showKeys();
    void say(const char* reference, int action = -1);

    int waiting_ = -1;
    int keyTaken_ = 0;  // the key the wait took: its release goes nowhere
};

std::unique_ptr<Screen> CreateControlsScreen();

}  // namespace nacre

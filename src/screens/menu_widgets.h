// The main menu's living pieces: ModeButton, a mode's big button that bobs gently about its
// place, shows its two-word caption on two lines and pulses while focused; and MenuCreature, a
// picture whose corners sway like something drifting in the current. Both draw their periods
// and starting ages from one generator, so every menu looks the same on every run.
#pragma once

#include "gui/panel.h"

namespace nacre {

class ModeButton : public Panel {
public:
    ModeButton();
    int Draw() override;

    int periodX = 2000;  // the horizontal bob, ms
    int periodY = 3000;  // the vertical bob, ms
};

class MenuCreature : public Panel {
public:
    MenuCreature();
    int Draw() override;

    int period = 4000;  // the sway, ms; the second sway runs over period - 2000
};

}  // namespace nacre

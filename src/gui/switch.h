// Switch ("switch"): cycles through option windows, one per section named by the keys "0" to
// "9". Its value is its focus, the index of the option shown. A key-down presses it, the
// key-up moves to the next (Enter, Right, a click inside) or previous (Left) option and reports.
#pragma once

#include "gui/button.h"

namespace nacre {

class Switch : public PromptWindow {
public:
    void Load(const char* file, const char* section) override;
    int OnKeyDown(int key, uint32_t data) override;
    int OnKeyUp(int key, uint32_t data) override;
    int Update(int ms) override;
    int Draw() override;

    int SelectNext();
    int SelectPrevious();

protected:
    // Keys that press or move a switch: Enter, Left, Right or the left button inside it.
    bool isSwitchKey(int key, uint32_t data) const;
    // Shows the option at focus in the active state and reports.
    int showSelected();
};

}  // namespace nacre

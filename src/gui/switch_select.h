// SwitchSelect ("switchselect"): a switch with left and right arrow buttons beside its option
// (options from keys "0" to "14", arrows from the shared sections "left" and "right"). A click
// on an arrow reports the arrow first, then the switch-select with its new option.
#pragma once

#include <memory>

#include "gui/switch.h"

namespace nacre {

class SwitchSelect : public Switch {
public:
    SwitchSelect();
    ~SwitchSelect() override;
    void Load(const char* file, const char* section) override;
    int OnKeyDown(int key, uint32_t data) override;
    int OnKeyUp(int key, uint32_t data) override;
    int OnSignal(int a, int b) override;
    int Draw() override;
    // Places the option between the arrows.
    Window* AddChild(std::unique_ptr<Window> option) override;
    void SetState(int newState) override;

    std::unique_ptr<Panel> leftArrow, rightArrow;

private:
    bool inside(const Panel* arrow, int key, uint32_t data) const {
        return key == kKeyLeftButton && arrow && arrow->HitTest(packedX(data), packedY(data));
    }
};

}  // namespace nacre

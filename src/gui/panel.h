// Panel: the clickable, self-drawing window ("sprite" in layouts) from which screens and
// widgets derive. Enter or the left button presses it while it is active; the release inside
// it (or of Enter) clicks it, which reports OnCommand with itself as the source.
#pragma once

#include "gui/window.h"

namespace nacre {

class Panel : public Window {
public:
    int OnKeyDown(int key, uint32_t data) override;
    int OnKeyUp(int key, uint32_t data) override;
    // State image, caption, then the children first to last; nothing while hidden.
    int Draw() override;

protected:
    // Enter, or the left button with the pointer inside.
    bool isClickKey(int key, uint32_t data) const {
        return key == kKeyEnter || (key == kKeyLeftButton && HitTest(packedX(data), packedY(data)));
    }
};

}  // namespace nacre

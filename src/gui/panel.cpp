// Panel: press and click by Enter or the left button, and drawing itself before its children.
#include "gui/panel.h"

namespace nacre {

int Panel::OnKeyDown(int key, uint32_t data) {
    if (state == kStateIgnore) return 0;
    if (Window::OnKeyDown(key, data)) return 1;
    if (state == kStateActive && isClickKey(key, data)) {
        state = kStatePress;
        PlayStateSound(kStateActive, kStatePress);
        return 1;
    }
    return 0;
}

int Panel::OnKeyUp(int key, uint32_t data) {
    if (state == kStateIgnore) return 0;
    if (Window::OnKeyUp(key, data)) return 1;
    if (state == kStatePress && isClickKey(key, data)) {
        state = kStateActive;
        PlayStateSound(kStatePress, kStateActive);
        return OnCommand(this);
    }
    return 0;
}

int Panel::Draw() {
    if (hidden) return 0;
    DrawStateImage();
    DrawCaption();
    drawChildren();
    return 0;
}

}  // namespace nacre

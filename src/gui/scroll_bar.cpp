// ScrollBar: its parts, stepping, hover, and key and click routing to the arrows.
#include "gui/scroll_bar.h"

#include "core/ini.h"

namespace nacre {

ScrollBar::ScrollBar() = default;

ScrollBar::~ScrollBar() {
    upArrow.reset();
    downArrow.reset();
    thumb.reset();
}

void ScrollBar::Load(const char* file, const char* section) {
    Window::Load(file, section);
    auto part = [&](const char* partSection) {
        auto p = std::make_unique<Panel>();
        p->Load(file, partSection);
        return p;
    };
    upArrow = part("up");
    upArrow->x = x;
    upArrow->y = y;
    downArrow = part("down");
    downArrow->x = x;
    // Needs the arrow's loaded height, as its bottom edge is set on the bottom of the bar.
    downArrow->y = int16_t(y + height - downArrow->height);
    trackTop = iniGetInt(file, section, "begin");
    trackBottom = iniGetInt(file, section, "finish");
    thumb = part("center");
    thumb->y = int16_t(trackTop);
    // Centred on the up arrow, less one pixel: for a bar at 10, an arrow 20 wide and a thumb 12
    // wide, x is 13.
    thumb->x = int16_t(x + (upArrow->width - thumb->width) / 2 - 1);
    for (Panel* p : {upArrow.get(), downArrow.get(), thumb.get()}) {
        // The arrows must not stay in kStateIgnore, where Panel drops every key passed on to them.
        p->state = kStateNormal;
        p->parent = this;
        p->setFont(font);
    }
    position = 0;
    count = 0;
}

void ScrollBar::placeThumb() {
    if (!thumb || count == 0) return;
    // Dividing first makes every position the same whole number of pixels. With the track from 20
    // to 223, a 20-pixel thumb and count 10, a position is 18 pixels and position 3 puts the thumb
    // at 74.
    thumb->y = int16_t((trackBottom - thumb->height - trackTop - 3) / count * position + trackTop);
}

int ScrollBar::ScrollUp() {
    if (position < 1) return 1;
    --position;
    // Set before OnCommand, so a handler can read the direction: 1 for up, -1 for down. At the end
    // of the range nothing is reported and lastStep keeps its old value.
    lastStep = 1;
    placeThumb();
    return OnCommand(this);
}

int ScrollBar::ScrollDown() {
    if (position >= count) return 1;
    ++position;
    lastStep = -1;
    placeThumb();
    return OnCommand(this);
}

// Zero is stored as a count of 1, which keeps the division in placeThumb defined, and a negative
// number leaves the count alone. The thumb is not moved here; the next step or SetPosition does
// that.
void ScrollBar::SetCount(int n) {
    if (n > 0) {
        count = n;
    } else if (n == 0) {
        count = 1;
        position = 0;
    }
    if (position >= count) position = count - 1;
}

void ScrollBar::SetPosition(int n) {
    // Only the lower end is checked, so the caller must keep n within the count.
    position = n < 0 ? 0 : n;
    placeThumb();
}

bool ScrollBar::inTrack(int py) const {
    const int upHeight = upArrow ? upArrow->height : 0;
    const int downHeight = downArrow ? downArrow->height : 0;
    // Looks at the vertical position alone; rows covered by an arrow are outside the track, so a
    // click never counts for both.
    return py >= y + upHeight && py < y + height - downHeight;
}

void ScrollBar::UpdateHover(int px, int py) {
    for (Panel* arrow : {upArrow.get(), downArrow.get()}) {
        if (!arrow) continue;
        if (arrow->HitTest(px, py)) {
            // A pressed arrow keeps its look while the pointer stays on it; leaving it drops the
            // press, and coming back only makes it active.
            if (arrow->state != kStatePress) arrow->state = kStateActive;
        } else {
            arrow->state = kStateNormal;
        }
    }
    if (thumb) thumb->state = px >= x && px < x + width && inTrack(py) ? kStateActive : kStateNormal;
}

int ScrollBar::OnMouseMove(int, uint32_t pos) {
    if (state == kStateIgnore) return 0;
    UpdateHover(packedX(pos), packedY(pos));
    return 1;
}

int ScrollBar::OnKeyDown(int key, uint32_t data) {
    if (state == kStateIgnore) return 0;
    const int px = packedX(data), py = packedY(data);
    if (key == kKeyLeftButton) {
        if (inTrack(py) && thumb) {
            // A click beside the thumb moves one position towards the pointer rather than jumping
            // there; a click level with the thumb does nothing.
            if (py < thumb->y) {
                ScrollUp();
            } else if (py >= thumb->y + thumb->height) {
                ScrollDown();
            }
        }
        if (upArrow && upArrow->HitTest(px, py)) {
            // Passed on as Enter, which Panel accepts without a pointer test. The arrow takes the
            // press only if UpdateHover has made it active.
            upArrow->OnKeyDown(kKeyEnter, data);
        } else if (downArrow && downArrow->HitTest(px, py)) {
            downArrow->OnKeyDown(kKeyEnter, data);
        }
    } else if (key == kKeyUp && upArrow) {
        upArrow->OnKeyDown(kKeyEnter, data);
    } else if (key == kKeyDown && downArrow) {
        downArrow->OnKeyDown(kKeyEnter, data);
    }
    return Window::OnKeyDown(key, data);
}

int ScrollBar::OnKeyUp(int key, uint32_t data) {
    if (state == kStateIgnore) return 0;
    const int px = packedX(data), py = packedY(data);
    const bool click = key == kKeyLeftButton;
    if (upArrow && (key == kKeyUp || (click && upArrow->HitTest(px, py)))) {
        upArrow->OnKeyUp(kKeyEnter, data);
        // The step happens on release and does not depend on whether the arrow took the press, so
        // the Up key scrolls even with the pointer elsewhere.
        return ScrollUp();
    }
    if (downArrow && (key == kKeyDown || (click && downArrow->HitTest(px, py)))) {
        downArrow->OnKeyUp(kKeyEnter, data);
        return ScrollDown();
    }
    return Window::OnKeyUp(key, data);
}

void ScrollBar::SetState(int newState) {
    Window::SetState(newState);
    // Active and pressed are not handed down: they would light both arrows at once, while
    // UpdateHover picks the one under the pointer.
    if (newState != kStateIgnore && newState != kStateNormal) return;
    for (Panel* p : {upArrow.get(), downArrow.get(), thumb.get()}) {
        if (p) p->state = int8_t(newState);
    }
}

int ScrollBar::Draw() {
    if (hidden) return 0;
    for (Panel* p : {upArrow.get(), downArrow.get(), thumb.get()}) {
        if (p) p->Draw();
    }
    return 0;
}

}  // namespace nacre

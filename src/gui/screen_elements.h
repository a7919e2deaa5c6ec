// The focused entry of a selector, which the in-between screens read and set: a switch's
// value is the option it shows.
#pragma once

#include "gui/window.h"

namespace nacre {

// The option shown, or -1 for a missing selector.
inline int selectedEntry(const Window* selector) { return selector ? selector->focus : -1; }

// Shows option entry (clamped to the options there are); nothing for a missing selector.
inline void selectEntry(Window* selector, int entry) {
    if (!selector || selector->childCount() == 0) return;
    const int last = selector->childCount() - 1;
    selector->focus = int8_t(entry < 0 ? 0 : entry > last ? last : entry);
}

}  // namespace nacre

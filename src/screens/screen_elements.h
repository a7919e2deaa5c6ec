// Small helpers the in-between screens share for their elements: telling a command's source
// by name, and the focused entry of a selector (a switch's value is the option it shows).
#pragma once

#include "core/file.h"
#include "gui/window.h"

namespace nacre {

inline bool isNamed(const Window* source, const char* name) {
    return source && strCompareNoCase(source->id, name) == 0;
}

// The option shown, or -1 for a missing selector.
inline int selectedEntry(const Window* selector) { return selector ? selector->focus : -1; }

// Shows option entry (clamped to the options there are); nothing for a missing selector.
inline void selectEntry(Window* selector, int entry) {
    if (!selector || selector->childCount() == 0) return;
    const int last = selector->childCount() - 1;
    selector->focus = int8_t(entry < 0 ? 0 : entry > last ? last : entry);
}

}  // namespace nacre

// The option lists of the layout: keys "0", "1", ... of a section name option sections, read
// in order up to a last key and stopping at the first empty name.
#pragma once

#include <cstdio>

#include "core/ini.h"
#include "gui/window.h"

namespace nacre {

// Calls option (section name) for each option section of section, keys "0" to last.
template <typename OptionFn>
void forEachOptionSection(const char* file, const char* section, int last, OptionFn&& option) {
    for (int i = 0; i <= last; ++i) {
        char key[12];
        std::snprintf(key, sizeof key, "%d", i);
        char name[kIniValueLimit];
        copyName(name, sizeof name, iniGetString(file, section, key));
        if (!name[0]) return;
        option(static_cast<const char*>(name));
    }
}

}  // namespace nacre

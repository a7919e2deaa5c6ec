// The widget factory: layout type names to widget classes, and the two helpers with which
// screens add their elements (each element gets a share of the menu font, is loaded from its
// section, then takes the state the screen asks for).
#pragma once

#include <memory>

#include "gui/fonts.h"
#include "gui/window.h"

namespace nacre {

// A new widget of the type named (letter case of a to z ignored), or null for an unknown,
// empty or missing name. It is neither added nor loaded.
std::unique_ptr<Window> CreateWidget(const char* typeName);

// Adds the widget to parent, gives it the menu font, loads it from section of file (without a
// file only the section text becomes its id), sets state, and select unless select is -1.
// Returns the widget, or null when the parent could not take it.
Window* AddWidget(Window* parent, std::unique_ptr<Window> widget, const char* file, const char* section, int state,
                  int select);

// The same for the widget that the section's "type" names; null (and one log line) when the
// section is missing or names no known type.
Window* CreateWidgetFromSection(Window* parent, const char* file, const char* section, int state, int select);

}  // namespace nacre

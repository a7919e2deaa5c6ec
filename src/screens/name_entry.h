// The name entry: a new player types a name (at most 12 characters) and goes on to the main
// menu with it. It is the first screen of a first start, and "new" on the profile screen.
#pragma once

#include <memory>

#include "gui/screen.h"

namespace nacre {

constexpr const char* kNameLayout = "data/name.ini";

class NameEntry : public Screen {
public:
    NameEntry();
    // Only the bytes a stored name may hold reach the field.
    int OnChar(int code, uint32_t data) override;
    int OnCommand(Window* source) override;
};

std::unique_ptr<Screen> CreateNameEntry();

}  // namespace nacre

// Joystick readings in the shape the shell's poll expects: unsigned axis positions inside a
// reported range, and button bits. Backed by SDL joysticks (game controllers included).
#pragma once

#include <cstdint>

namespace nacre::platform {

struct JoystickReading {
    uint32_t x = 0, y = 0, z = 0;
    uint32_t buttons = 0;  // bit n = button n held
};

struct JoystickRange {
    uint32_t xMin = 0, xMax = 0, yMin = 0, yMax = 0;
};

int joystickCount();
// False when joystick id (0 or 1) does not answer.
bool joystickRead(int id, JoystickReading& reading);
bool joystickRange(int id, JoystickRange& range);
void joystickCloseAll();

}  // namespace nacre::platform

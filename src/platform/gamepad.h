// Game controllers through SDL's game controller API: every controller is opened when it is
// plugged in (those present at start included) and closed when it goes; their buttons and left
// stick arrive as events (PadButtonDown/Up, PadStick in events.h), the buttons named below. A
// virtual controller (SDL's virtual joystick) stands in for hardware in scripts and tests.
#pragma once

namespace nacre::platform {

enum class PadButton { A, B, Start, Up, Down, Left, Right, Other };

// Number of controllers open now.
int gamepadCount();
void gamepadCloseAll();

// Plugs in the virtual controller (once); false, with a log line, when SDL offers none.
bool gamepadAttachVirtual();
// Sets what the virtual controller reports; the events follow at the next event poll.
void gamepadSetVirtualButton(PadButton button, bool down);
// The left stick, each axis -32768..32767 (positive right and down).
void gamepadSetVirtualStick(int x, int y);

}  // namespace nacre::platform

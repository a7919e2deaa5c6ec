// Window and input events, already translated into the game's terms: the virtual-key codes of
// core/keys.h, 8-bit characters, mouse buttons as the button keys with the position packed as
// x | y << 16 in 640x480 coordinates.
#pragma once

#include <cstdint>

namespace nacre::platform {

enum class EventType {
    KeyDown,        // first = virtual key; second = key flags (bit 29: Alt held, bit 30: repeat)
    KeyUp,          // first = virtual key; second = key flags
    Char,           // first = 8-bit character (Latin-1)
    MouseMove,      // first = the kMouseFlag bits of the buttons held; second = packed position
    ButtonDown,     // first = a button key; second = packed position (a double click is a second down)
    ButtonUp,       // first = a button key; second = packed position
    Wheel,          // first = wheel delta (120 per notch, positive away from the user)
    Activate,       // first = 1 active, 0 inactive
    Minimized,      // the window was minimised or hidden
    Restored,       // the window came back from being minimised
    Close,          // the user or the window manager asked the window to close
    DisplayChange,  // the display's mode changed
    RaiseRequest,   // a second copy of the game asked this one to come to the front
    PadButtonDown,  // first = platform::PadButton of a game controller (gamepad.h)
    PadButtonUp,    // first = platform::PadButton
    PadStick,       // second = the left stick, x | y << 16, each a signed 16-bit axis value
};

constexpr uint32_t kKeyFlagAlt = 1u << 29;
constexpr uint32_t kKeyFlagRepeat = 1u << 30;

struct Event {
    EventType type = EventType::Close;
    int32_t first = 0;
    uint32_t second = 0;
};

inline uint32_t packPosition(int x, int y) { return uint32_t(uint16_t(x)) | uint32_t(uint16_t(y)) << 16; }
inline int packedX(uint32_t packed) { return int16_t(packed & 0xFFFF); }
inline int packedY(uint32_t packed) { return int16_t(packed >> 16); }

// Takes the next waiting event; false when none waits.
bool pollEvent(Event& event);
// Blocks until an event arrives; true then. False at once where the program must not block
// (a browser page, which comes back with the next frame).
bool waitEvent(Event& event);

}  // namespace nacre::platform

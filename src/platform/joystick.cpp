#include "platform/joystick.h"

#include <SDL.h>

namespace nacre::platform {

namespace {
// The two joysticks the game polls, opened on first use. SDL axes run -32768..32767; the
// game expects unsigned positions in a range, so they are shifted to 0..65535.
SDL_Joystick* gOpen[2] = {nullptr, nullptr};
constexpr uint32_t kAxisMax = 65535;

SDL_Joystick* joystick(int id) {
    if (id < 0 || id > 1 || id >= SDL_NumJoysticks()) return nullptr;
    if (!gOpen[id]) gOpen[id] = SDL_JoystickOpen(id);
    return gOpen[id];
}

uint32_t axis(SDL_Joystick* stick, int index) {
    if (index >= SDL_JoystickNumAxes(stick)) return kAxisMax / 2;
    return uint32_t(int(SDL_JoystickGetAxis(stick, index)) + 32768);
}
}  // namespace

int joystickCount() { return SDL_WasInit(SDL_INIT_JOYSTICK) ? SDL_NumJoysticks() : 0; }

bool joystickRead(int id, JoystickReading& reading) {
    SDL_Joystick* stick = joystick(id);
    if (!stick || !SDL_JoystickGetAttached(stick)) return false;
    SDL_JoystickUpdate();
    reading.x = axis(stick, 0);
    reading.y = axis(stick, 1);
    reading.z = axis(stick, 2);
    reading.buttons = 0;
    const int buttons = SDL_JoystickNumButtons(stick);
    for (int b = 0; b < buttons && b < 32; ++b) {
        if (SDL_JoystickGetButton(stick, b)) reading.buttons |= 1u << b;
    }
    // A hat (the cross on a game pad) steers like the stick.
    if (SDL_JoystickNumHats(stick) > 0) {
        const uint8_t hat = SDL_JoystickGetHat(stick, 0);
        if (hat & SDL_HAT_LEFT) reading.x = 0;
        if (hat & SDL_HAT_RIGHT) reading.x = kAxisMax;
        if (hat & SDL_HAT_UP) reading.y = 0;
        if (hat & SDL_HAT_DOWN) reading.y = kAxisMax;
    }
    return true;
}

bool joystickRange(int id, JoystickRange& range) {
    if (!joystick(id)) return false;
    range = {0, kAxisMax, 0, kAxisMax};
    return true;
}

void joystickCloseAll() {
    for (auto& stick : gOpen) {
        if (stick) SDL_JoystickClose(stick);
        stick = nullptr;
    }
}

}  // namespace nacre::platform

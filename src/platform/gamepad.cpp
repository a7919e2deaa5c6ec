/*
 * Keeps the open controllers in gPads and turns SDL's controller events into the game's pad
 * events. gamepadEvent, called by the event translation, opens and closes entries as devices come
 * and go and finds the sender of button and axis events by its instance id; those of a controller
 * not in the list are dropped. The virtual controller is fed through its own joystick handle, and
 * its changes come back as ordinary SDL events.
 */
#include "platform/gamepad.h"

#include <SDL.h>

#include <vector>

#include "core/log.h"
#include "platform/events.h"
#include "platform/sdl_window.h"

namespace nacre::platform {

namespace {

// SDL reports one axis at a time, so the last value of both is kept: when x moves to 1000 while y
// stands at -200, the event carries 1000 and -200.
struct OpenPad {
    SDL_GameController* controller = nullptr;
    SDL_JoystickID id = -1;
    int16_t stickX = 0, stickY = 0;
};
std::vector<OpenPad> gPads;
SDL_Joystick* gVirtual = nullptr;  // our own handle on the virtual controller, for setting it

// The pointer lasts only until gPads next grows or shrinks.
OpenPad* padOf(SDL_JoystickID id) {
    for (auto& pad : gPads)
        if (pad.id == id) return &pad;
    return nullptr;
}

// Opens a controller just plugged in; its stick as it stands then, or null.
OpenPad* open(int deviceIndex) {
    // An added event carries a device index, while the other controller events carry an instance
    // id; the id is what gPads stores.
    if (!SDL_IsGameController(deviceIndex)) return nullptr;
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // A second entry for the same controller would be counted twice, and close, which removes one
    // entry, would leave the other behind.
    if (padOf(id)) return nullptr;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        logWarn("cannot open the game controller %d: %s", deviceIndex, SDL_GetError());
        return nullptr;
    }
    gPads.push_back({controller, id, SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTX),
                     SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTY)});
    return &gPads.back();
}

void close(SDL_JoystickID id) {
    for (auto it = gPads.begin(); it != gPads.end(); ++it) {
        if (it->id != id) continue;
        SDL_GameControllerClose(it->controller);
        // Erasing invalidates the iterator, so the search must end here.
        gPads.erase(it);
        return;
    }
}

PadButton padButton(uint8_t sdlButton) {
    switch (sdlButton) {
        case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
        case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
        case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::Right;
        default: return PadButton::Other;
    }
}

SDL_GameControllerButton sdlButton(PadButton button) {
    switch (button) {
        case PadButton::A: return SDL_CONTROLLER_BUTTON_A;
        case PadButton::B: return SDL_CONTROLLER_BUTTON_B;
        case PadButton::Start: return SDL_CONTROLLER_BUTTON_START;
        case PadButton::Up: return SDL_CONTROLLER_BUTTON_DPAD_UP;
        case PadButton::Down: return SDL_CONTROLLER_BUTTON_DPAD_DOWN;
        case PadButton::Left: return SDL_CONTROLLER_BUTTON_DPAD_LEFT;
        case PadButton::Right: return SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
        case PadButton::Other: break;
    }
    return SDL_CONTROLLER_BUTTON_INVALID;
}

}  // namespace

namespace detail {
bool gamepadEvent(const SDL_Event& e, Event& out) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // A stick already pushed while the controller is plugged in counts at once.
            if (const OpenPad* pad = open(e.cdevice.which)) {
                out = {EventType::PadStick, 0, packPosition(pad->stickX, pad->stickY)};
                return true;
            }
            return false;
        case SDL_CONTROLLERDEVICEREMOVED: close(e.cdevice.which); return false;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const PadButton button = padButton(e.cbutton.button);
            if (button == PadButton::Other || !padOf(e.cbutton.which)) return false;
            out = {e.type == SDL_CONTROLLERBUTTONDOWN ? EventType::PadButtonDown : EventType::PadButtonUp,
                   int32_t(button), 0};
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            OpenPad* pad = padOf(e.caxis.which);
            if (!pad) return false;
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
                pad->stickX = e.caxis.value;
            } else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
                pad->stickY = e.caxis.value;
            } else {
                // The right stick and the triggers are ignored.
                return false;
            }
            out = {EventType::PadStick, 0, packPosition(pad->stickX, pad->stickY)};
            return true;
        }
        default: return false;
    }
}
}  // namespace detail

int gamepadCount() { return int(gPads.size()); }

void gamepadCloseAll() {
    for (auto& pad : gPads) SDL_GameControllerClose(pad.controller);
    gPads.clear();
    // This handle is separate from the entry gPads may hold for the same device, so it is closed
    // on its own; clearing it lets gamepadAttachVirtual run again.
    if (gVirtual) SDL_JoystickClose(gVirtual);
    gVirtual = nullptr;
}

bool gamepadAttachVirtual() {
    if (gVirtual) return true;
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    // One axis and one button for each of SDL's controller indices, so the setters below can pass
    // those enum values as joystick indices.
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Nacre virtual controller";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    // gVirtual stays null on either failure, which turns both setters into no-ops.
    if (index < 0 || !(gVirtual = SDL_JoystickOpen(index))) {
        logWarn("no virtual game controller: %s", SDL_GetError());
        return false;
    }
    return true;
}

void gamepadSetVirtualButton(PadButton button, bool down) {
    const SDL_GameControllerButton b = sdlButton(button);
    if (gVirtual && b != SDL_CONTROLLER_BUTTON_INVALID) SDL_JoystickSetVirtualButton(gVirtual, b, down ? 1 : 0);
}

void gamepadSetVirtualStick(int x, int y) {
    if (!gVirtual) return;
    // The cast keeps the low 16 bits, so values must already be in range: 40000 would become
    // -25536.
    SDL_JoystickSetVirtualAxis(gVirtual, SDL_CONTROLLER_AXIS_LEFTX, int16_t(x));
    SDL_JoystickSetVirtualAxis(gVirtual, SDL_CONTROLLER_AXIS_LEFTY, int16_t(y));
}

}  // namespace nacre::platform

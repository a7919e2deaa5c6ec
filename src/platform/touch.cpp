/*
 * Turns SDL finger events into mouse events through a small state machine that follows one finger
 * from landing to lift. The level's latest report of its gun is kept in gPlayfield and decides
 * what a landing finger means; gFinger carries that meaning through later motion and lift.
 * Positions go from SDL's window fractions to packed game coordinates before any test or event
 * uses them.
 */
#include "platform/touch.h"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "core/keys.h"
#include "platform/events.h"
#include "platform/sdl_window.h"

namespace nacre::platform {

namespace {

// A tap this near the gun's middle (its body and the next pearl in it) swaps.
constexpr int kSwapRadius = 36;

struct Playfield {
    bool active = false;
    int gunX = 0, gunY = 0;
} gPlayfield;

// Chosen when the finger lands and kept if the playfield changes meanwhile, so a Press still sends
// its ButtonUp after a level has started. The one change during a touch is Swap to Aim.
enum class Touch { None, Aim, Swap, Press };

struct Finger {
    SDL_FingerID id = 0;
    Touch kind = Touch::None;
} gFinger;

// Compares squares, so no root is needed: the limit is 1296, an offset of (20, 29) gives 1241 and
// counts, (20, 30) gives 1300 and does not.
bool onGun(int x, int y) {
    const int dx = x - gPlayfield.gunX, dy = y - gPlayfield.gunY;
    return dx * dx + dy * dy <= kSwapRadius * kSwapRadius;
}

// SDL gives finger positions as fractions of the window, so 0.5 across a 1280 wide window is 640
// before the letterbox is undone. An event whose window is not found leaves the size at 0, and the
// game's own window is measured instead.
uint32_t gamePosition(const SDL_TouchFingerEvent& finger) {
    int width = 0, height = 0;
    SDL_GetWindowSize(SDL_GetWindowFromID(finger.windowID), &width, &height);
    if (width <= 0 || height <= 0) SDL_GetWindowSize(detail::window(), &width, &height);
    int x = 0, y = 0;
    detail::windowToGame(int(finger.x * float(width)), int(finger.y * float(height)), x, y);
    return packPosition(x, y);
}

}  // namespace

void touchPlayfield(bool active, int gunX, int gunY) { gPlayfield = {active, gunX, gunY}; }

bool touchScreen() {
#ifdef __EMSCRIPTEN__
    static const bool page = EM_ASM_INT({ return navigator.maxTouchPoints > 0 || 'ontouchstart' in window; }) != 0;
    if (page) return true;
#endif
    return SDL_GetNumTouchDevices() > 0;
}

namespace detail {

int touchEvents(const SDL_TouchFingerEvent& finger, Event out[3]) {
    const uint32_t at = gamePosition(finger);
    const int x = packedX(at), y = packedY(at);
    const auto event = [](EventType type, int32_t first, uint32_t second) { return Event{type, first, second}; };
    if (finger.type == SDL_FINGERDOWN) {
        if (gFinger.kind != Touch::None) return 0;
        gFinger.id = finger.fingerId;
        if (!gPlayfield.active) {
            gFinger.kind = Touch::Press;
            out[0] = event(EventType::MouseMove, 0, at);
            out[1] = event(EventType::ButtonDown, kKeyLeftButton, at);
            return 2;
        }
        // A touch on the gun leaves the aim alone until it moves off the gun.
        gFinger.kind = onGun(x, y) ? Touch::Swap : Touch::Aim;
        if (gFinger.kind == Touch::Swap) return 0;
        out[0] = event(EventType::MouseMove, 0, at);
        return 1;
    }
    if (gFinger.kind == Touch::None || finger.fingerId != gFinger.id) return 0;
    if (finger.type == SDL_FINGERMOTION) {
        if (gFinger.kind == Touch::Swap && onGun(x, y)) return 0;
        // One way: sliding back onto the gun keeps aiming, and the lift then fires.
        if (gFinger.kind == Touch::Swap) gFinger.kind = Touch::Aim;
        out[0] = event(EventType::MouseMove, gFinger.kind == Touch::Press ? kMouseFlagLeft : 0, at);
        return 1;
    }
    if (finger.type != SDL_FINGERUP) return 0;
    // Copied before the reset, which lets the next finger to land take over.
    const Touch kind = gFinger.kind;
    gFinger.kind = Touch::None;
    switch (kind) {
        case Touch::Swap:
            out[0] = event(EventType::ButtonDown, kKeyRightButton, at);
            out[1] = event(EventType::ButtonUp, kKeyRightButton, at);
            return 2;
        case Touch::Aim:
            out[0] = event(EventType::MouseMove, 0, at);
            out[1] = event(EventType::ButtonDown, kKeyLeftButton, at);
            out[2] = event(EventType::ButtonUp, kKeyLeftButton, at);
            return 3;
        case Touch::Press:
            out[0] = event(EventType::MouseMove, 0, at);
            out[1] = event(EventType::ButtonUp, kKeyLeftButton, at);
            return 2;
        case Touch::None: break;
    }
    return 0;
}

}  // namespace detail

}  // namespace nacre::platform

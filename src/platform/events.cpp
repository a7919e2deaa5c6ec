/*
 * Turns SDL events into the game's events and hands them out one at a time. pollEvent and
 * waitEvent both serve the pending queue first and feed an SDL event to translate only when it is
 * empty, so everything made from one SDL event comes out in order before the next is looked at.
 * translate passes keys, text and window changes to helpers that push onto the queue; touch,
 * controller and resize handling is called through the detail namespace. The queue has no lock, so
 * polling and waiting belong on one thread.
 */
#include "platform/events.h"

#include <SDL.h>

#include <deque>

#include "core/keys.h"
#include "platform/sdl_window.h"

namespace nacre::platform {

namespace {

// The virtual-key code of an SDL key code, 0 when the game has none for it.
int virtualKeyFromSdl(int32_t key) {
    // The range tests rely on both sides numbering these keys in one unbroken run: SDLK_c is
    // SDLK_a + 2 and so becomes kKeyA + 2.
    if (key >= SDLK_a && key <= SDLK_z) return kKeyA + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return kKey0 + (key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12) return kKeyF1 + (key - SDLK_F1);
    // Keypad 0 has its own case below because SDL numbers it after keypad 9, not before keypad 1.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return kKeyNumpad1 + (key - SDLK_KP_1);
    switch (key) {
        case SDLK_BACKSPACE: return kKeyBackspace;
        case SDLK_TAB: return kKeyTab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return kKeyEnter;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return kKeyShift;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return kKeyControl;
        case SDLK_LALT:
        case SDLK_RALT: return kKeyAlt;
        case SDLK_PAUSE: return kKeyPause;
        case SDLK_CAPSLOCK: return kKeyCapsLock;
        case SDLK_ESCAPE: return kKeyEscape;
        case SDLK_SPACE: return kKeySpace;
        case SDLK_PAGEUP: return kKeyPageUp;
        case SDLK_PAGEDOWN: return kKeyPageDown;
        case SDLK_END: return kKeyEnd;
        case SDLK_HOME: return kKeyHome;
        case SDLK_LEFT: return kKeyLeft;
        case SDLK_UP: return kKeyUp;
        case SDLK_RIGHT: return kKeyRight;
        case SDLK_DOWN: return kKeyDown;
        case SDLK_INSERT: return kKeyInsert;
        case SDLK_DELETE: return kKeyDelete;
        case SDLK_KP_0: return kKeyNumpad0;
        case SDLK_KP_MULTIPLY: return kKeyNumpadMultiply;
        case SDLK_KP_PLUS: return kKeyNumpadPlus;
        case SDLK_KP_MINUS: return kKeyNumpadMinus;
        case SDLK_KP_PERIOD: return kKeyNumpadPeriod;
        case SDLK_KP_DIVIDE: return kKeyNumpadDivide;
        case SDLK_SEMICOLON: return kKeySemicolon;
        case SDLK_EQUALS: return kKeyEquals;
        case SDLK_COMMA: return kKeyComma;
        case SDLK_MINUS: return kKeyMinus;
        case SDLK_PERIOD: return kKeyPeriod;
        case SDLK_SLASH: return kKeySlash;
        case SDLK_BACKQUOTE: return kKeyBackquote;
        case SDLK_LEFTBRACKET: return kKeyLeftBracket;
        case SDLK_BACKSLASH: return kKeyBackslash;
        case SDLK_RIGHTBRACKET: return kKeyRightBracket;
        case SDLK_QUOTE: return kKeyQuote;
        default: return 0;
    }
}

// One SDL event may become several of ours (a key press also types a character, a text
// input carries several characters); they wait here.
std::deque<Event> gPending;

// Only left, right and middle are carried over; other held buttons leave no bit.
uint32_t mouseButtonFlags(uint32_t sdlState) {
    uint32_t flags = 0;
    if (sdlState & SDL_BUTTON_LMASK) flags |= kMouseFlagLeft;
    if (sdlState & SDL_BUTTON_RMASK) flags |= kMouseFlagRight;
    if (sdlState & SDL_BUTTON_MMASK) flags |= kMouseFlagMiddle;
    return flags;
}

// Zero stands for a button the game has no key for, and translate then queues nothing.
int buttonKey(uint8_t sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return kKeyLeftButton;
        case SDL_BUTTON_RIGHT: return kKeyRightButton;
        case SDL_BUTTON_MIDDLE: return kKeyMiddleButton;
        default: return 0;
    }
}

// Each axis is cut to 16 bits but keeps its sign when unpacked: x = -1, y = 2 packs to 0x0002FFFF.
uint32_t gamePosition(int windowX, int windowY) {
    int x = 0, y = 0;
    detail::windowToGame(windowX, windowY, x, y);
    return packPosition(x, y);
}

void push(EventType type, int32_t first = 0, uint32_t second = 0) { gPending.push_back({type, first, second}); }

// Text input arrives as UTF-8; the game reads 8-bit Latin-1 characters, so others are dropped.
void pushLatin1(const char* utf8) {
    const auto* p = reinterpret_cast<const unsigned char*>(utf8);
    while (*p) {
        uint32_t code = *p++;
        int extra = 0;
        if (code >= 0xF0) {
            code &= 0x07;
            extra = 3;
        } else if (code >= 0xE0) {
            code &= 0x0F;
            extra = 2;
        } else if (code >= 0xC0) {
            code &= 0x1F;
            extra = 1;
        } else if (code >= 0x80)
            continue;  // a stray continuation byte
        // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes 3 << 6 | 0x29 = 233.
        // The loop stops at any other byte, the closing zero included, so a sequence cut short
        // never reads past the end of the text.
        for (; extra > 0 && (*p & 0xC0) == 0x80; --extra) code = code << 6 | (*p++ & 0x3F);
        // A leftover extra means the sequence was incomplete, and it is dropped. So is a complete
        // one above 255: E2 82 AC gives 0x20AC.
        if (extra == 0 && code >= 32 && code <= 255) push(EventType::Char, int32_t(code));
    }
}

void translateKey(const SDL_KeyboardEvent& key) {
    const int vk = virtualKeyFromSdl(key.keysym.sym);
    if (vk == 0) return;
    uint32_t flags = 1;
    // SDL's mask covers both Alt keys, so left and right set the same flag.
    if (key.keysym.mod & KMOD_ALT) flags |= kKeyFlagAlt;
    if (key.repeat) flags |= kKeyFlagRepeat;
    if (key.type == SDL_KEYDOWN) {
        // The key-down goes in before its character, so the game sees the key first. Printable
        // characters are not made here; they come through SDL_TEXTINPUT.
        push(EventType::KeyDown, vk, flags);
        // As the game's first platform reported them.
        if (typesControlCharacter(vk) && !(flags & kKeyFlagAlt)) push(EventType::Char, vk, flags);
    } else {
        // Bit 31 marks a release, on top of the flags a key-down carries.
        push(EventType::KeyUp, vk, flags | 1u << 31);
    }
}

// Several SDL events share one of ours, so Minimized or Restored can arrive twice in a row and
// handlers must bear the repeat.
void translateWindowEvent(const SDL_WindowEvent& window) {
    switch (window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: push(EventType::Activate, 1); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: push(EventType::Activate, 0); break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: push(EventType::Minimized); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN: push(EventType::Restored); break;
        case SDL_WINDOWEVENT_CLOSE: push(EventType::Close); break;
        // A resize queues nothing here; it only passes on the new size.
        case SDL_WINDOWEVENT_SIZE_CHANGED: detail::noteWindowResized(window.data1, window.data2); break;
        default: break;
    }
}

void translate(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: translateKey(e.key); break;
        case SDL_TEXTINPUT: pushLatin1(e.text.text); break;
        // A touch comes as fingers only: SDL's mouse made from it would click a second time.
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            push(EventType::MouseMove, int32_t(mouseButtonFlags(e.motion.state)), gamePosition(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            if (const int key = buttonKey(e.button.button)) {
                push(e.type == SDL_MOUSEBUTTONDOWN ? EventType::ButtonDown : EventType::ButtonUp, key,
                     gamePosition(e.button.x, e.button.y));
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Room for three events: touchEvents must not return a larger count.
            Event touch[3];
            for (int i = 0, count = detail::touchEvents(e.tfinger, touch); i < count; ++i) gPending.push_back(touch[i]);
            break;
        }
        case SDL_MOUSEWHEEL: push(EventType::Wheel, e.wheel.y * 120); break;
        case SDL_WINDOWEVENT: translateWindowEvent(e.window); break;
        case SDL_DISPLAYEVENT: push(EventType::DisplayChange); break;
        // SDL also sends this after the last window's close request, so one click on the close
        // button can queue Close twice.
        case SDL_QUIT: push(EventType::Close); break;
        default:
            // The type number is only known at run time, so it cannot be a case label.
            if (e.type == detail::raiseEventType()) {
                push(EventType::RaiseRequest);
            } else if (Event pad; detail::gamepadEvent(e, pad)) {
                gPending.push_back(pad);
            }
            break;
    }
}

bool takePending(Event& event) {
    if (gPending.empty()) return false;
    event = gPending.front();
    gPending.pop_front();
    return true;
}

}  // namespace

namespace detail {
// The static registers the type on the first call; later calls return the same number, so sender
// and receiver agree on it.
uint32_t raiseEventType() {
    static const uint32_t type = SDL_RegisterEvents(1);
    return type;
}
}  // namespace detail

bool pollEvent(Event& event) {
    // An SDL event may yield nothing, such as an unmapped key, so the loop reads on until
    // something is pending or SDL's queue is empty.
    SDL_Event e;
    while (gPending.empty() && SDL_PollEvent(&e)) translate(e);
    return takePending(event);
}

bool waitEvent(Event& event) {
#ifdef __EMSCRIPTEN__
    (void)event;
    return false;
#else
    SDL_Event e;
    while (gPending.empty()) {
        if (SDL_WaitEvent(&e)) {
            translate(e);
        } else {
            // The event system is gone; let the game close rather than spin.
            push(EventType::Close);
        }
    }
    // The loop ends only with an event pending, so this cannot fail.
    takePending(event);
    return true;
#endif
}

}  // namespace nacre::platform

/*
 * Turns controller events into key presses and pointer moves, sent through the caller's callbacks.
 * Buttons and stick each remember the keys they hold down between events, so one object has to see
 * the whole event stream. The context decides on each event whether the stick aims or acts as
 * arrow keys.
 */
#include "app/gamepad_input.h"

#include <cmath>
#include <cstdlib>
#include <iterator>

#include "core/keys.h"
#include "platform/gamepad.h"

namespace nacre {

namespace {

using platform::PadButton;

int keyFor(PadButton button, bool inPlay) {
    switch (button) {
        case PadButton::A: return kKeyEnter;
        case PadButton::B: return inPlay ? kKeyA : kKeyEscape;
        case PadButton::Start: return kKeyEscape;
        case PadButton::Up: return kKeyUp;
        case PadButton::Down: return kKeyDown;
        case PadButton::Left: return kKeyLeft;
        case PadButton::Right: return kKeyRight;
        case PadButton::Other: break;
    }
    return 0;
}

// The arrow key an axis holds: negative, none or positive, with the dead zone between.
int axisKey(int value, int negativeKey, int positiveKey) {
    if (value <= -GamepadInput::kDeadZone) return negativeKey;
    if (value >= GamepadInput::kDeadZone) return positiveKey;
    return 0;
}

}  // namespace

void GamepadInput::handle(const platform::Event& event, const Context& context, const SendKey& sendKey,
                          const MovePointer& movePointer) {
    using platform::EventType;
    if (event.type == EventType::PadStick) {
        const int x = platform::packedX(event.second), y = platform::packedY(event.second);
        if (!context.inPlay) {
            stickAsKeys(x, y, sendKey);
            return;
        }
        // A centred stick releases any arrow key still held from a menu when play began; once none
        // is held, this sends nothing.
        stickAsKeys(0, 0, sendKey);
        const double length = std::hypot(double(x), double(y));
        // This also keeps a length of zero out of the divisions below.
        if (length < kDeadZone) return;
        // Only the direction counts, not how far the stick is pushed: (12000, -16000) has length
        // 20000 and puts the pointer at gunX + 72, gunY - 96.
        movePointer(context.gunX + int(std::lround(x / length * kAimReach)),
                    context.gunY + int(std::lround(y / length * kAimReach)));
        return;
    }
    const int index = event.first;
    if (index < 0 || index >= int(std::size(pressedAs_))) return;
    if (event.type == EventType::PadButtonDown) {
        const int key = keyFor(PadButton(index), context.inPlay);
        // A second press without a release is ignored, so the remembered key is not overwritten.
        // Zero means the button has no key.
        if (!key || pressedAs_[index]) return;
        pressedAs_[index] = key;
        sendKey(true, key);
    } else if (event.type == EventType::PadButtonUp && pressedAs_[index]) {
        sendKey(false, pressedAs_[index]);
        pressedAs_[index] = 0;
    }
}

void GamepadInput::stickAsKeys(int x, int y, const SendKey& sendKey) {
    // The stronger axis wins, so a diagonal push moves one way, not two.
    // Releases go before presses, so a screen never sees two directions held.
    const bool horizontal = std::abs(x) > std::abs(y);
    // At most one of the two is non-zero: (20000, 9000) holds only Right, although y is past the
    // dead zone as well. A tie goes to the vertical axis.
    const int nowX = horizontal ? axisKey(x, kKeyLeft, kKeyRight) : 0;
    const int nowY = horizontal ? 0 : axisKey(y, kKeyUp, kKeyDown);
    if (stickKeyX_ && stickKeyX_ != nowX) sendKey(false, stickKeyX_);
    if (stickKeyY_ && stickKeyY_ != nowY) sendKey(false, stickKeyY_);
    if (nowX && nowX != stickKeyX_) sendKey(true, nowX);
    if (nowY && nowY != stickKeyY_) sendKey(true, nowY);
    stickKeyX_ = nowX;
    stickKeyY_ = nowY;
}

}  // namespace nacre

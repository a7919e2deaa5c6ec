/*
 * Compares two successive joystick readings and sends a key message for each button or axis side
 * that changed, so a held button or stick sends nothing more. start() must supply the first
 * reading and the axis ranges before poll() runs, and each poll() makes its reading the baseline
 * of the next.
 */
#include "app/joystick_poll.h"

namespace nacre {

namespace {

constexpr int kButtonKeys[4] = {kJoyKeyButton1, kJoyKeyButton2, kJoyKeyButton3, kJoyKeyButton4};
constexpr uint32_t kPressParam = 15;

enum class Side { Negative, Neutral, Positive };

Side classify(int32_t offset) {
    const int32_t zone = offset >> 5;
    if (zone < 0) return Side::Negative;
    return zone == 0 ? Side::Neutral : Side::Positive;
}

void pollAxis(uint32_t before, uint32_t now, uint32_t min, uint32_t max, int negativeKey, int positiveKey,
              const JoystickPoll::SendKey& send) {
    const uint32_t centre = (max - min) >> 1;
    // The unsigned subtraction wraps and the cast brings the sign back: a reading 10 below the
    // centre wraps to 4294967286 and becomes -10.
    const Side was = classify(int32_t(before - centre));
    const Side is = classify(int32_t(now - centre));
    if (was == Side::Positive && is != Side::Positive) send(false, positiveKey, 0);
    if (was == Side::Negative && is != Side::Negative) send(false, negativeKey, 0);
    if (is == Side::Negative && was != Side::Negative) send(true, negativeKey, kPressParam);
    if (is == Side::Positive && was != Side::Positive) send(true, positiveKey, kPressParam);
}

}  // namespace

void JoystickPoll::start(const platform::JoystickReading& first, const platform::JoystickRange& range) {
    previous_ = first;
    range_ = range;
}

void JoystickPoll::poll(const platform::JoystickReading& now, const SendKey& send) {
    for (int bit = 0; bit < 4; ++bit) {
        const bool was = previous_.buttons & (1u << bit);
        const bool is = now.buttons & (1u << bit);
        if (is && !was) send(true, kButtonKeys[bit], kPressParam);
        if (!is && was) send(false, kButtonKeys[bit], kPressParam);
    }
    pollAxis(previous_.x, now.x, range_.xMin, range_.xMax, kJoyKeyLeft, kJoyKeyRight, send);
    pollAxis(previous_.y, now.y, range_.yMin, range_.yMax, kJoyKeyUp, kJoyKeyDown, send);
    // Stored last, since the comparisons above need the old reading.
    previous_ = now;
}

}  // namespace nacre

// Turns joystick readings into key messages: buttons 0-3 become keys 10, 11, 14, 15; each axis
// presses its negative or positive key when its offset from the centre leaves the neutral
// zone (offset >> 5: -1 already counts as negative, 0..31 is neutral). Releases go before
// presses, so a jump from one side to the other releases the old key first.
#pragma once

#include <cstdint>
#include <functional>

#include "core/keys.h"
#include "platform/joystick.h"

namespace nacre {

class JoystickPoll {
public:
    // Sends a key message: down or up, the key code and the second parameter.
    using SendKey = std::function<void(bool down, int key, uint32_t param)>;

    void start(const platform::JoystickReading& first, const platform::JoystickRange& range);
    // Compares a new reading with the previous one and sends what changed.
    void poll(const platform::JoystickReading& now, const SendKey& send);

private:
    platform::JoystickReading previous_;
    platform::JoystickRange range_;
};

}  // namespace nacre

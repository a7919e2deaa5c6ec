// What a game controller means to the game, in the keys and pointer moves every screen already
// reads. In play: the left stick aims the gun straight at its direction (the pointer is put on
// that line, kAimReach pixels from the gun; inside the dead zone the gun stays), A fires
// (Enter), B swaps (the swap key), Start opens the pause menu (Escape, the route Escape takes).
// On other screens: the d-pad and the stick move between entries (arrow keys), A presses the
// focused entry (Enter), B and Start go back (Escape). The d-pad turns the gun in play.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/events.h"

namespace nacre {

class GamepadInput {
public:
    static constexpr int kDeadZone = 8000;  // of 32767: a resting stick drifts well inside it
    static constexpr int kAimReach = 120;

    struct Context {
        bool inPlay = false;  // the game screen is on top
        int gunX = 0, gunY = 0;
    };
    using SendKey = std::function<void(bool down, int key)>;
    using MovePointer = std::function<void(int x, int y)>;

    // Handles a PadButtonDown, PadButtonUp or PadStick event.
    void handle(const platform::Event& event, const Context& context, const SendKey& sendKey,
                const MovePointer& movePointer);

private:
    void stickAsKeys(int x, int y, const SendKey& sendKey);
    // The key each button went down as, so that its release matches even when the screen
    // changed in between (B pressed in play, released in the pause menu).
    int pressedAs_[8] = {};
    int stickKeyX_ = 0, stickKeyY_ = 0;  // arrow keys the stick holds down on a screen
};

}  // namespace nacre

/*
 * Passes each input message to the current client after taking out the shortcuts. Without a client
 * everything is dropped, shortcuts included. Wheel and Activate are accepted but ignored.
 */
#include "app/dispatch.h"

#include "core/keys.h"
#include "platform/events.h"

namespace nacre {

void dispatchInput(InputRouting& routing, InputMessage message, int first, uint32_t second) {
    ShellClient* client = routing.client;
    if (!client) return;
    switch (message) {
        case InputMessage::KeyDown:
            if (first == kKeyEnter && (second & platform::kKeyFlagAlt)) {
                if (routing.toggleDisplayMode) routing.toggleDisplayMode();
                return;
            }
            if (first == kKeyScreenshot) {
                // A held key keeps sending key-downs, so the repeat flag limits it to one picture
                // per press; repeats are still swallowed.
                if (routing.takeScreenshot && !(second & platform::kKeyFlagRepeat)) routing.takeScreenshot();
                return;
            }
            client->keyDown(first, second);
            return;
        case InputMessage::KeyUp:
            if (first != kKeyScreenshot) client->keyUp(first, second);
            return;
        case InputMessage::Character: client->character(first, second); return;
        case InputMessage::MouseMove:
            // The position is stored before the client runs, so its handler already finds the new
            // one in the routing.
            routing.mouseX = platform::packedX(second);
            routing.mouseY = platform::packedY(second);
            client->mouseMove(first, second);
            return;
        case InputMessage::Wheel:
        case InputMessage::Activate: return;
    }
}

}  // namespace nacre

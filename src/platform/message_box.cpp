/*
 * Shows an error box over the game's window, or logs the message when no box can be shown.
 */
#include "platform/message_box.h"

#include <SDL.h>

#include "core/log.h"
#include "platform/sdl_window.h"
#include "platform/video.h"

namespace nacre::platform {

namespace {
bool gHeadless = false;
}

void setMessageBoxesHeadless(bool headless) { gHeadless = headless; }

void messageBox(const char* caption, const char* text) {
    caption = caption ? caption : "";
    text = text ? text : "";
    // Tested left to right, so a headless run logs without trying SDL's box.
    if (gHeadless || videoIsHeadless() ||
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption, text, detail::window()) != 0) {
        logWarn("%s: %s", caption, text);
    }
}

}  // namespace nacre::platform

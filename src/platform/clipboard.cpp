/*
 * Passes clipboard text to and from SDL, copying what SDL returns before freeing SDL's own buffer.
 */
#include "platform/clipboard.h"

#include <SDL.h>

namespace nacre::platform {

bool setClipboardText(const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; }

std::string clipboardText() {
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
}

}  // namespace nacre::platform

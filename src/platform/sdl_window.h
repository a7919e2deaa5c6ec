// Inside the platform layer only: the one SDL window and the event type through which the
// single-instance listener wakes the event loop.
#pragma once

#include <cstdint>

struct SDL_Window;

namespace nacre::platform::detail {

SDL_Window* window();
// Maps a position in window coordinates to the 640x480 picture (letterbox undone).
void windowToGame(int windowX, int windowY, int& gameX, int& gameY);
// Keeps the size the player resized the window to (ignored while it fills the screen).
void noteWindowResized(int width, int height);
// The SDL user event that carries a raise request; registered on first use.
uint32_t raiseEventType();

}  // namespace nacre::platform::detail

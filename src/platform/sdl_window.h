// Inside the platform layer only: the one SDL window and the event type through which the
// single-instance listener wakes the event loop.
#pragma once

#include <cstdint>

struct SDL_Window;
union SDL_Event;
struct SDL_TouchFingerEvent;

namespace nacre::platform {
struct Event;
}

namespace nacre::platform::detail {

SDL_Window* window();
// Maps a position in window coordinates to the 640x480 picture (letterbox undone).
void windowToGame(int windowX, int windowY, int& gameX, int& gameY);
// Waits out the frame's turn when swaps are paced (see kPacedFrameMs).
void waitForSwapTurn();
// Keeps the size the player resized the window to (ignored while it fills the screen).
void noteWindowResized(int width, int height);
// Game controller events: plugging in and out is handled here; a button or a left-stick
// move becomes out (true).
bool gamepadEvent(const SDL_Event& e, Event& out);
// A finger's event as the pointer events of the game (touch.h): writes them into out and
// gives their number (0 to 3).
int touchEvents(const SDL_TouchFingerEvent& finger, Event out[3]);
// The SDL user event that carries a raise request; registered on first use.
uint32_t raiseEventType();

}  // namespace nacre::platform::detail

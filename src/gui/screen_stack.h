// The screen stack: the root window, whose children are the screens (the last one is the top
// screen, which alone receives input, updates and draws), and the three ways screens change.
//
// Screens often close or replace themselves from inside their own OnCommand, OnKeyDown or
// Update. To keep that safe, a screen taken off the stack leaves the root window's list at
// once (the next input message already goes to the new top screen) but is destroyed only
// when collectClosedScreens runs, which the shell's adapter does after every input message,
// update step and frame. Until then the closed screen's fields stay valid, so a handler may
// finish after calling PushScreen, SwitchToScreen or CloseScreen.
#pragma once

#include <memory>
#include <vector>

#include "gui/window.h"

namespace nacre {

class Screen;

class RootWindow : public Window {
public:
    RootWindow();
    // A key comes up on the top screen only when it went down there: the release of a press
    // that opened a screen, or that ended on a screen since closed, does not act on the next.
    int OnKeyDown(int key, uint32_t data) override;
    int OnKeyUp(int key, uint32_t data) override;
    // Takes the screen off the stack with the usual focus rule; destroyed by collectClosed.
    void RemoveChild(Window* child) override;
    void collectClosed();

private:
    std::vector<std::unique_ptr<Window>> closed_;
};

// Null before start-up creates it and after shut-down destroys it.
RootWindow* rootWindow();
void createRootWindow();
// Removes every screen and destroys the root window.
void destroyRootWindow();
// Destroys the screens closed since the last call.
void collectClosedScreens();

// The new screen goes on top and takes the focus. Returns 1; a full stack leaves it out.
int PushScreen(std::unique_ptr<Screen> screen);
// The screen is left alone on the stack; with none, the stack empties and the game ends.
int SwitchToScreen(std::unique_ptr<Screen> screen);
// Pushes next when given, then takes screen off the stack; without next, the new top screen
// is told Activate.
int CloseScreen(Screen* screen, std::unique_ptr<Screen> next = nullptr);

}  // namespace nacre

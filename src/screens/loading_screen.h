// The first and the last screen of a run. The loading screen shows start-up's progress on its
// bar; once the bar is full "press" appears and a key, a button or 7 seconds lead on. The exit
// screen shows the logo and the credits and ends the program on a key or after 5 seconds.
#pragma once

#include <memory>

#include "gui/screen.h"

namespace nacre {

constexpr const char* kLoadingLayout = "data/first.ini";
constexpr const char* kExitLayout = "data/exit.ini";

class LoadingScreen : public Screen {
public:
    LoadingScreen();
    int OnKeyDown(int key, uint32_t data) override;
    int Update(int ms) override;

    bool done = false;

private:
    void goOn();
};

class ExitScreen : public Screen {
public:
    ExitScreen();
    int OnKeyDown(int key, uint32_t data) override;
    int Update(int ms) override;

    bool leaving = false;

private:
    void leave();
};

// Builds the loading screen and starts its progress at 0.
std::unique_ptr<Screen> CreateLoadingScreen();
std::unique_ptr<Screen> CreateExitScreen();

// Start-up's progress: adds step (32-bit float, at most 1), then updates the root window by 1 ms
// and draws a frame at once, since the main loop does not run yet; a step that comes within a
// frame's time of the last frame drawn leaves the drawing to the next step.
void AdvanceLoading(float step);
// The end of start-up: the bar is full whatever the steps added up to, and drawn.
void CompleteLoading();
float loadingProgress();

}  // namespace nacre

// The window settings of "game.ini", section "main": the window's name (class and title),
// its position and size, and the display mode.
#pragma once

#include <string>

#include "platform/video.h"

namespace nacre {

struct WindowSettings {
    std::string name;
    int x = 0, y = 0;
    int xs = 0, ys = 0;  // the window's client size, as the player last left it
    int fullScreen = 0;
};

constexpr const char* kGameIni = "game.ini";

// Reads the settings; a missing name falls back to "Nacre" and a missing or absurd size to
// firstWindowSize of the usable display. The position is centred on the display where it lies
// off it (see centredCoordinate).
WindowSettings readWindowSettings(platform::Size display, platform::Size usable);

// The largest whole multiple of 640x480 that fills at most nine tenths of the usable display
// each way (room for the window's frame and a glimpse of the desktop), at least 640x480.
platform::Size firstWindowSize(platform::Size usable);

// A position below 0 or not below the display size becomes (display - size) / 2, truncated
// toward zero; only the corner is tested, so display - 1 is kept.
int centredCoordinate(int position, int displaySize, int windowSize);

// Writes "FullScreen", "x", "y", "xs", "ys", in this order.
void writeWindowSettings(const WindowSettings& settings);

}  // namespace nacre

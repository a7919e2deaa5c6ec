// The game window and its OpenGL context over SDL2: one resizable window showing the 640x480
// picture scaled with its aspect ratio kept (letterboxed), windowed or desktop full screen,
// and the display facts the shell needs. Nothing outside src/platform sees SDL.
#pragma once

#include <cstdint>

namespace nacre::platform {

struct Size {
    int width = 0;
    int height = 0;
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The size of the game's picture; mouse positions are reported in these coordinates.
constexpr Size kGameSize{640, 480};

// Starts SDL's video, event and joystick subsystems. False (with a log line) when no video
// driver works.
bool videoInit();
void videoQuit();
// True when the video driver shows nothing (SDL's offscreen or dummy driver).
bool videoIsHeadless();

Size displaySize();
// The display without the desktop's panels and docks (the whole display when not known).
Size usableDisplaySize();

// Whether the next window is made for OpenGL (the default). A window made without it loads no
// GL library; its picture goes through windowSurfacePresent.
void setWindowForOpenGl(bool forOpenGl);
// Creates the window, resizable by the player (hidden system pointer over it is left to the
// shell). False on failure.
bool windowCreate(const char* title, int x, int y, int width, int height);
void windowDestroy();
bool windowExists();
// Top-left corner of the window on the desktop, its frame included.
void windowPosition(int& x, int& y);
// Brings the window to the front (a second copy of the game asked for it).
void windowRaise();
// Desktop full screen (no display-mode change) or back to a window.
void windowSetFullScreen(bool fullScreen);
// The client size the window has, or had when it last was a window; the player's resizing
// is kept across full screen and written back to game.ini.
Size windowedSize();
// Sets the client size (as a resize by the player would).
void windowResize(int width, int height);
// The window with a client area of width x height, the whole of it (frame included) centred on
// the primary display, halves truncated toward zero, and not kept above other windows.
void windowCentre(int width, int height);
// The display mode the game runs in (0 window, 1 full screen): read from game.ini at start,
// stored by the graphics device whenever it starts in a mode, written back at exit.
int isFullScreen();
void setFullScreenFlag(int fullScreen);
// The window icon from 32-bit ARGB pixels.
void windowSetIcon(const uint32_t* argb, int width, int height);
void setSystemCursorVisible(bool visible);

// OpenGL: a 2.1 compatibility context, or an OpenGL ES 2 context when that fails.
enum class GlProfile { None, Desktop21, Es2 };
GlProfile glContextCreate();
void glContextDestroy();
// True when a context exists and is current.
bool glContextAlive();
void glSwapWindow();
// The frame time a swap without vertical sync waits out.
constexpr double kPacedFrameMs = 1000.0 / 120.0;
// Whether a swap without vertical sync may wait out a short frame (off for --fast runs and
// while start-up draws its progress).
void setSwapPacing(bool allowed);
bool swapPacing();
// Scales a width x height ARGB picture into the window's surface (letterboxed, sharp pixels:
// each window pixel shows the picture pixel under its centre) and shows it, paced as a swap
// without vertical sync is. The way a picture drawn on the processor reaches the screen.
void windowSurfacePresent(const uint32_t* argb, int width, int height);
// Size of the window's drawable in pixels and where the 640x480 picture goes in it.
Size drawableSize();
Rect pictureRect();

}  // namespace nacre::platform

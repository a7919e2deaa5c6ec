#include "platform/video.h"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/log.h"
#include "platform/sdl_window.h"
#include "platform/swap_turns.h"

namespace nacre::platform {

namespace {
SDL_Window* gWindow = nullptr;
SDL_GLContext gContext = nullptr;
int gFullScreenFlag = 0;
// The window's client size when it last was a window; full screen keeps it for the way back.
Size gWindowedSize = kGameSize;
// Below this the picture's text is no longer readable.
constexpr Size kMinimumWindow{320, 240};
// Without vertical sync a visible window would redraw as fast as the processor allows; the
// swap then waits for its turn instead (see swap_turns.h). Headless runs never wait. The
// turns come one frame apart whatever each swap took (a software rasteriser draws the whole
// picture inside the swap), so a wait that overslept, or a frame that came late, is made up
// by the next ones.
bool gPaceSwaps = false;
bool gPacingAllowed = true;
bool gWindowForOpenGl = true;

// The picture's place in a drawable of the given size: as large as fits, aspect kept, centred.
Rect letterbox(Size drawable) {
    if (drawable.width <= 0 || drawable.height <= 0) return {0, 0, kGameSize.width, kGameSize.height};
    const double scale = std::min(double(drawable.width) / kGameSize.width, double(drawable.height) / kGameSize.height);
    const int width = int(std::lround(kGameSize.width * scale));
    const int height = int(std::lround(kGameSize.height * scale));
    return {(drawable.width - width) / 2, (drawable.height - height) / 2, width, height};
}

// The window manager's frame around the client area; all 0 where there is none (or it is not
// known yet), as SDL reports it.
struct Frame {
    int top = 0, left = 0, bottom = 0, right = 0;
};
Frame windowFrame() {
    Frame frame;
    SDL_GetWindowBordersSize(gWindow, &frame.top, &frame.left, &frame.bottom, &frame.right);
    return frame;
}

Size windowSize() {
    Size size;
    if (gWindow) SDL_GetWindowSize(gWindow, &size.width, &size.height);
    return size;
}

bool windowIsFullScreen() { return gWindow && (SDL_GetWindowFlags(gWindow) & SDL_WINDOW_FULLSCREEN) != 0; }
}  // namespace

namespace detail {
SDL_Window* window() { return gWindow; }

void waitForSwapTurn() {
    // Nothing but the turns paces a surface's updates, which have no vertical sync.
    const bool paced = gContext ? gPaceSwaps : !videoIsHeadless();
    if (!paced || !gPacingAllowed) return;
    const double perMs = double(SDL_GetPerformanceFrequency()) / 1000.0;
    static SwapTurns turns(uint64_t(kPacedFrameMs * perMs));
    const uint64_t now = SDL_GetPerformanceCounter();
    const uint64_t turn = turns.take(now);
    // Whole milliseconds, rounded down: waking a little early costs no turn.
    if (now < turn) SDL_Delay(Uint32(double(turn - now) / perMs));
}

// The player resized the window; a size reported while it fills the screen is not its own.
void noteWindowResized(int width, int height) {
    if (!windowIsFullScreen() && width > 0 && height > 0) gWindowedSize = {width, height};
}

void windowToGame(int windowX, int windowY, int& gameX, int& gameY) {
    const Rect picture = letterbox(windowSize());
    if (picture.width <= 0 || picture.height <= 0) {
        gameX = windowX;
        gameY = windowY;
        return;
    }
    // The bars around the picture count as its nearest edge.
    gameX = std::clamp((windowX - picture.x) * kGameSize.width / picture.width, 0, kGameSize.width - 1);
    gameY = std::clamp((windowY - picture.y) * kGameSize.height / picture.height, 0, kGameSize.height - 1);
}
}  // namespace detail

bool videoInit() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER) != 0) {
        // A machine without joystick support can still play.
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            logWarn("cannot start the video system: %s", SDL_GetError());
            return false;
        }
    }
    // The window's surface (the software device's screen) stays a plain one: SDL would
    // otherwise draw it through a GL renderer, loading the GL driver after all.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // SDL drops controller input while the window lacks focus; a headless window never has it.
    if (videoIsHeadless()) SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    return true;
}

void videoQuit() { SDL_Quit(); }

bool videoIsHeadless() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return !driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
}

Size displaySize() {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return kGameSize;
    return {mode.w, mode.h};
}

Size usableDisplaySize() {
    SDL_Rect bounds;
    if (SDL_GetDisplayUsableBounds(0, &bounds) != 0 || bounds.w <= 0 || bounds.h <= 0) return displaySize();
    return {bounds.w, bounds.h};
}

#ifdef __EMSCRIPTEN__
// In a page the window is the canvas, and its drawing buffer is the game's picture: the page
// scales the canvas to the browser window, sharp and with its aspect kept, so the game's own
// sizing (window sizes, full screen) leaves the buffer as it is.
bool windowCreate(const char* title, int x, int y, int, int) {
    const int w = kGameSize.width, h = kGameSize.height;
    gWindow = SDL_CreateWindow(title, x, y, w, h, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
#else
bool windowCreate(const char* title, int x, int y, int width, int height) {
    const int w = width > 0 ? width : kGameSize.width, h = height > 0 ? height : kGameSize.height;
    const Uint32 api = gWindowForOpenGl ? SDL_WINDOW_OPENGL : 0;
    const Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
    gWindow = SDL_CreateWindow(title, x, y, w, h, api | flags);
    // Without GL the window can still show a picture drawn on the processor.
    if (!gWindow && api) {
        logWarn("cannot create an OpenGL window (%s); the window is made without OpenGL", SDL_GetError());
        gWindow = SDL_CreateWindow(title, x, y, w, h, flags);
    }
#endif
    if (!gWindow) {
        logWarn("cannot create the window: %s", SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(gWindow, kMinimumWindow.width, kMinimumWindow.height);
    gWindowedSize = {w, h};
    return true;
}

void setWindowForOpenGl(bool forOpenGl) { gWindowForOpenGl = forOpenGl; }

void windowDestroy() {
    glContextDestroy();
    if (gWindow) SDL_DestroyWindow(gWindow);
    gWindow = nullptr;
}

bool windowExists() { return gWindow != nullptr; }

void windowPosition(int& x, int& y) {
    x = y = 0;
    if (!gWindow) return;
    SDL_GetWindowPosition(gWindow, &x, &y);
    const Frame frame = windowFrame();
    x -= frame.left;
    y -= frame.top;
}

void windowRaise() {
    if (!gWindow) return;
    SDL_RestoreWindow(gWindow);
    SDL_RaiseWindow(gWindow);
}

#ifdef __EMSCRIPTEN__
// The page's stage (the canvas and its frame) fills the screen; a browser grants that only
// while it handles an input event, so the request waits for the next one.
void windowSetFullScreen(bool fullScreen) {
    if (!gWindow) return;
    if (fullScreen) {
        emscripten_request_fullscreen("#stage", EM_TRUE);
    } else {
        emscripten_exit_fullscreen();
    }
}
#else
void windowSetFullScreen(bool fullScreen) {
    if (!gWindow) return;
    SDL_SetWindowFullscreen(gWindow, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}
#endif

Size windowedSize() { return gWindowedSize; }

#ifdef __EMSCRIPTEN__
// The canvas keeps the game's size (see windowCreate); the size asked for is only kept.
void windowResize(int width, int height) { gWindowedSize = {width, height}; }
void windowCentre(int width, int height) { gWindowedSize = {width, height}; }
#else
void windowResize(int width, int height) {
    if (!gWindow) return;
    SDL_SetWindowSize(gWindow, width, height);
    if (!windowIsFullScreen()) gWindowedSize = windowSize();
}

void windowCentre(int width, int height) {
    if (!gWindow) return;
    SDL_SetWindowSize(gWindow, width, height);
    gWindowedSize = {width, height};
    const Frame frame = windowFrame();
    const Size display = displaySize();
    const int left = (display.width - (frame.left + width + frame.right)) / 2;
    const int top = (display.height - (frame.top + height + frame.bottom)) / 2;
    SDL_SetWindowPosition(gWindow, left + frame.left, top + frame.top);
    SDL_SetWindowAlwaysOnTop(gWindow, SDL_FALSE);
}
#endif

int isFullScreen() { return gFullScreenFlag; }
void setFullScreenFlag(int fullScreen) { gFullScreenFlag = fullScreen ? 1 : 0; }

void windowSetIcon(const uint32_t* argb, int width, int height) {
    if (!gWindow || !argb) return;
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(argb), width, height, 32, width * 4,
                                                           SDL_PIXELFORMAT_ARGB8888);
    if (!icon) return;
    SDL_SetWindowIcon(gWindow, icon);
    SDL_FreeSurface(icon);
}

void setSystemCursorVisible(bool visible) { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

GlProfile glContextCreate() {
    if (!gWindow) return GlProfile::None;
    glContextDestroy();
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    GlProfile profile = GlProfile::Desktop21;
    gContext = SDL_GL_CreateContext(gWindow);
    if (!gContext) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        profile = GlProfile::Es2;
        gContext = SDL_GL_CreateContext(gWindow);
    }
    if (!gContext) {
        logWarn("no OpenGL 2.1 or OpenGL ES 2 context: %s", SDL_GetError());
        return GlProfile::None;
    }
    // Presentation paces the loop; a driver that refuses vertical sync is paced by the swap.
    gPaceSwaps = (SDL_GL_SetSwapInterval(1) != 0 || SDL_GL_GetSwapInterval() == 0) && !videoIsHeadless();
#ifdef __EMSCRIPTEN__
    // The browser's animation frames pace a page, and a wait there would block the page.
    gPaceSwaps = false;
#endif
    return profile;
}

void glContextDestroy() {
    if (gContext) SDL_GL_DeleteContext(gContext);
    gContext = nullptr;
}

bool glContextAlive() { return gContext != nullptr && SDL_GL_GetCurrentContext() == gContext; }

void glSwapWindow() {
    if (!gWindow || !gContext) return;
    detail::waitForSwapTurn();
    SDL_GL_SwapWindow(gWindow);
}

void setSwapPacing(bool allowed) { gPacingAllowed = allowed; }
bool swapPacing() { return gPacingAllowed; }

Size drawableSize() {
    Size size;
    if (!gWindow) return size;
    if (SDL_GetWindowFlags(gWindow) & SDL_WINDOW_OPENGL) {
        SDL_GL_GetDrawableSize(gWindow, &size.width, &size.height);
    } else if (SDL_Surface* surface = SDL_GetWindowSurface(gWindow)) {
        size = {surface->w, surface->h};
    }
    return size;
}

Rect pictureRect() { return letterbox(drawableSize()); }

}  // namespace nacre::platform

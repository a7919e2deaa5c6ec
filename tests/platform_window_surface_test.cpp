// The window's surface as the software device's screen: a window made without OpenGL shows
// the picture scaled to its size with the aspect kept, black bars around and sharp pixels
// (each window pixel the picture pixel under its centre), in a window of any size and in full
// screen.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl_window.h"
#include "platform/video.h"

namespace nacre::platform {
namespace {

// The picture: a one-pixel white frame around red on the left half and blue on the right.
std::vector<uint32_t> picture() {
    std::vector<uint32_t> argb(640 * 480);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            argb[size_t(y) * 640 + size_t(x)] = (x == 0 || y == 0 || x == 639 || y == 479) ? 0xFFFFFFFFu
                                                : x < 320                                  ? 0xFFFF0000u
                                                                                           : 0xFF0000FFu;
    return argb;
}

uint32_t shown(int x, int y) {
    SDL_Surface* surface = SDL_GetWindowSurface(detail::window());
    Uint8 r = 0, g = 0, b = 0;
    const auto* row = static_cast<const uint8_t*>(surface->pixels) + size_t(y) * size_t(surface->pitch);
    SDL_GetRGB(reinterpret_cast<const uint32_t*>(row)[x], surface->format, &r, &g, &b);
    return uint32_t(r) << 16 | uint32_t(g) << 8 | b;
}

TEST(WindowSurface, ThePictureIsScaledSharpWithItsAspectKept) {
    ASSERT_TRUE(videoInit());
    setWindowForOpenGl(false);
    ASSERT_TRUE(windowCreate("surface test", 0, 0, 640, 480));
    EXPECT_FALSE(SDL_GetWindowFlags(detail::window()) & SDL_WINDOW_OPENGL);
    const std::vector<uint32_t> argb = picture();
    const struct {
        int width, height;
        Rect expected;  // where the picture lands
    } cases[] = {
        {640, 480, {0, 0, 640, 480}},
        {1000, 600, {100, 0, 800, 600}},  // bars left and right
        {800, 900, {0, 150, 800, 600}},   // bars above and below
        {1280, 960, {0, 0, 1280, 960}},   // twice the size: every pixel a 2x2 block
    };
    for (const auto& c : cases) {
        windowResize(c.width, c.height);
        windowSurfacePresent(argb.data(), 640, 480);
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        const Rect& r = c.expected;
        EXPECT_EQ(drawableSize().width, c.width);
        if (r.x > 0) {
            EXPECT_EQ(shown(r.x - 1, r.y + 10), 0u) << "the left bar";
        }
        if (r.y > 0) {
            EXPECT_EQ(shown(r.x + 10, r.y - 1), 0u) << "the upper bar";
        }
        const int pixel = r.width % 640 == 0 ? r.width / 640 : 0;  // window pixels a picture pixel, when whole
        EXPECT_EQ(shown(r.x, r.y + r.height / 2), 0xFFFFFFu) << "the frame's left column";
        if (pixel > 0) {
            EXPECT_EQ(shown(r.x + pixel, r.y + r.height / 2), 0xFF0000u) << "sharp: no mix with the frame";
            EXPECT_EQ(shown(r.x + pixel * 320 - 1, r.y + r.height / 2), 0xFF0000u);
            EXPECT_EQ(shown(r.x + pixel * 320, r.y + r.height / 2), 0x0000FFu);
        }
        EXPECT_EQ(shown(r.x + r.width - 1, r.y + r.height - 1), 0xFFFFFFu) << "the last pixel is the frame's";
        EXPECT_EQ(shown(r.x + r.width / 4, r.y + r.height / 2), 0xFF0000u);
        EXPECT_EQ(shown(r.x + r.width * 3 / 4, r.y + r.height / 2), 0x0000FFu);
    }
    windowSetFullScreen(true);
    windowSurfacePresent(argb.data(), 640, 480);
    const Rect full = pictureRect();
    EXPECT_EQ(full.height, displaySize().height);
    EXPECT_EQ(shown(full.x + full.width / 4, full.y + full.height / 2), 0xFF0000u);
    windowSetFullScreen(false);
    windowDestroy();
    setWindowForOpenGl(true);
    videoQuit();
}

}  // namespace
}  // namespace nacre::platform

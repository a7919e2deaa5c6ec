// The device's life: restarting in the other display mode and after a lost context (every
// sprite reloads), the window it sizes and centres, the 16-bit texture layouts on a real
// context, pictures without alpha as opaque, the clear texels of added ones, screenshots, the
// kept picture of a frame, a frame's black start, the null device after grDone, and the fatal
// exit when no OpenGL context can be had.
#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "core/log.h"
#include "gfx/atlas.h"
#include "gfx/screenshot.h"
#include "gfx_fixtures.h"
#include "gfx_pictures.h"

namespace nacre {
namespace {

using test::NearColour;

class Device : public test::GlDevice {
protected:
    void TearDown() override {
        grForceBackBufferFormat(kFmtNone);
        grSetTraceHook(nullptr);
        GlDevice::TearDown();
    }
    void drawAndRead(Sprite* sprite) {
        grBeginFrame();
        grDrawSprite(10, 10, sprite, 0);
        readFrame();
        grFlip();
    }
};

std::vector<std::string>* traceSink = nullptr;

TEST_F(Device, RestartInTheOtherModeReloadsEverySprite) {
    data.write("pic.tga", test::solidTga(30, 30, 0x20C040));
    data.write("anim.tga", test::solidTga(8, 64, 0x20C040));
    Sprite* pic = grLoadSprite("data/pic.tga");
    Sprite* anim = grLoadSprite("data/anim.tga");
    grSetSpriteAnimation(anim, 400, 4);
    drawAndRead(pic);
    EXPECT_EQ(at(20, 20), 0x20C040u);
    std::vector<std::string> traced;
    traceSink = &traced;
    grSetTraceHook([](const char* text) { traceSink->push_back(text); });
    for (int fullScreen : {1, 0}) {
        grInit(640, 480, 16, fullScreen);
        EXPECT_EQ(grFullScreen(), fullScreen);
        EXPECT_EQ(platform::isFullScreen(), fullScreen);
        ASSERT_TRUE(pic->hasPieces());
        EXPECT_EQ(atlasPages().size(), 1u);
        EXPECT_EQ(std::tuple(anim->frameHeight, anim->frameCount, anim->cycleTime), std::tuple(16, 4, 400));
        EXPECT_EQ(anim->pieces[0].height, 64);
        drawAndRead(pic);
        EXPECT_EQ(at(20, 20), 0x20C040u) << fullScreen;
    }
    EXPECT_THAT(traced, testing::Contains("grInit - START\n"));
    EXPECT_THAT(traced, testing::Contains("fmtColor(r,g,b,a)=8,8,8,0\n"));
    EXPECT_THAT(traced, testing::Contains("fmtAlpha(r,g,b,a)=8,8,8,8\n"));
    EXPECT_THAT(traced, testing::Contains("CheckDeviceFormat - D3DFMT_A4R4G4B4\n"));
}

TEST_F(Device, WindowedStartKeepsThePlayersWindowSizeAndCentresIt) {
    // A window made elsewhere and at another size, as game.ini may ask for: the 640x480
    // picture is scaled into it, before and after a turn in full screen.
    platform::windowDestroy();
    ASSERT_TRUE(platform::windowCreate("gfx test", 5, 7, 800, 600));
    const platform::Size display = platform::displaySize();
    for (int fullScreen : {0, 1, 0}) {
        grInit(640, 480, 16, fullScreen);
        if (fullScreen) continue;
        int x = -1, y = -1;
        platform::windowPosition(x, y);
        EXPECT_EQ(x, (display.width - 800) / 2);
        EXPECT_EQ(y, (display.height - 600) / 2);
        EXPECT_EQ(platform::drawableSize().width, 800);
        EXPECT_EQ(platform::drawableSize().height, 600);
        EXPECT_EQ(platform::pictureRect().width, 800);
    }
    platform::windowResize(640, 480);
}

TEST_F(Device, LostContextIsRebuiltOnTheNextFrame) {
    data.write("pic.tga", test::solidTga(30, 30, 0xC02040));
    Sprite* pic = grLoadSprite("data/pic.tga");
    platform::glContextDestroy();
    drawAndRead(pic);
    EXPECT_TRUE(grHasDevice());
    EXPECT_EQ(at(20, 20), 0xC02040u);
}

TEST_F(Device, SixteenBitLayoutsUploadAndDraw) {
    grForceBackBufferFormat(kFmtR5G6B5);
    grInit(640, 480, 16, 0);
    EXPECT_EQ(grTexFormats().colour.format, kFmtR5G6B5);
    EXPECT_EQ(grTexFormats().alpha.format, kFmtA4R4G4B4);
    EXPECT_EQ(grTexFormats().colourKey.format, kFmtA1R5G5B5);
    data.write("plain.tga", test::solidTga(8, 8, 0xF08010));
    data.write("soft.tga", test::solidTga(8, 8, 0xFFFFFF));
    data.write("_soft.tga", test::makeTga({8, 8, 8}, [](int, int) { return 0x88u; }));
    auto palette = [](int i) { return i == 0 ? 0x000000u : 0x0000F8u; };
    data.write("key.tga", test::makeTga(
                              {8, 1, 8, false, true}, [](int x, int) { return uint32_t(x & 1); }, palette));
    Sprite* plain = grLoadSprite("data/plain.tga");
    Sprite* soft = grLoadSprite("data/soft.tga");
    Sprite* key = grLoadSprite("data/key.tga");
    grBeginFrame();
    grDrawSprite(0, 0, plain, 0);
    grDrawSprite(20, 0, soft, 0);
    grDrawSprite(40, 0, key, 0);
    readFrame();
    EXPECT_THAT(at(4, 4), NearColour(0xF08010u, 8));
    EXPECT_THAT(at(24, 4), NearColour(0x888888u, 8));
    EXPECT_EQ(at(40, 0), 0u);
    EXPECT_THAT(at(41, 0), NearColour(0x0000F8u, 8));
    grFlip();
}

// A picture without alpha is opaque wherever its texture's alpha is read: blended it covers,
// added (past the alpha test) it adds, the plain way and with the shortcuts alike.
TEST_F(Device, PicturesWithoutAlphaAreOpaqueInEveryMode) {
    grInit(640, 480, 32, 0);
    ASSERT_EQ(grTexFormats().colour.alphaBits, 0);
    data.write("plain.tga", test::solidTga(8, 8, 0xF08010));
    Sprite* plain = grLoadSprite("data/plain.tga");
    for (const bool shortcuts : {true, false}) {
        grUseShortcuts(shortcuts);
        grBeginFrame();
        grDrawSpriteColor(kModeAlphaBlend, 0, 0, plain, 0xFFFFFFFFu, 0);
        grDrawSpriteColor(kModeAdditive, 20, 0, plain, 0xFFFFFFFFu, 0);
        readFrame();
        EXPECT_THAT(at(4, 4), NearColour(0xF08010u, 8)) << "blended, shortcuts " << shortcuts;
        EXPECT_THAT(at(24, 4), NearColour(0xF08010u, 8)) << "added, shortcuts " << shortcuts;
        grFlip();
    }
    grUseShortcuts(true);
}

// Added texels that fail the alpha test add nothing, even where the picture keeps a colour
// under its clear alpha: such a picture keeps the test that its black-where-clear kin skip.
TEST_F(Device, AddedPicturesLeaveOutTheirClearTexels) {
    grInit(640, 480, 32, 0);
    data.write("glow.tga", test::makeTga({8, 8, 32}, [](int x, int) { return x < 4 ? 0x00FFFFFFu : 0xFF404040u; }));
    Sprite* glow = grLoadSprite("data/glow.tga");
    for (const bool shortcuts : {true, false}) {
        grUseShortcuts(shortcuts);
        grBeginFrame();
        grDrawSpriteColor(kModeAdditive, 0, 0, glow, 0xFFFFFFFFu, 0);
        readFrame();
        EXPECT_EQ(at(1, 4), 0u) << "clear, shortcuts " << shortcuts;
        EXPECT_THAT(at(6, 4), NearColour(0x404040u, 2)) << "opaque, shortcuts " << shortcuts;
        grFlip();
    }
    grUseShortcuts(true);
}

TEST_F(Device, ScreenshotWritesThePresentedFrame) {
    grBeginFrame();
    grFillRect(0, 0, 320, 480, 0xFF336699);
    grRequestScreenshot("shots/frame.png");
    grFlip();
    std::vector<uint32_t> png;
    int w = 0, h = 0;
    ASSERT_TRUE(readPng("shots/frame.png", png, w, h));
    ASSERT_EQ(std::pair(w, h), std::pair(640, 480));
    EXPECT_EQ(png[100 * 640 + 10] & 0xFFFFFF, 0x336699u);
    EXPECT_EQ(png[100 * 640 + 330] & 0xFFFFFF, 0u);
    // Only the next frame is written.
    std::filesystem::remove(user / "shots/frame.png");
    grBeginFrame();
    grFlip();
    EXPECT_FALSE(std::filesystem::exists(user / "shots/frame.png"));
}

// The kept picture is the frame as it stood (the right way up, nothing drawn after it), drawn
// again until another is kept or the device restarts; the plain way keeps none.
TEST_F(Device, KeptFrameIsCopiedUntilReplacedOrTheDeviceRestarts) {
    grBeginFrame();
    grFillRect(0, 0, 320, 240, 0xFF336699);
    grFillRect(600, 440, 640, 480, 0xFFC02040);
    const uint32_t first = grKeepFrame();
    grFillRect(100, 100, 120, 120, 0xFFFFFFFF);
    grFlip();
    ASSERT_NE(first, 0u);
    grBeginFrame();
    EXPECT_TRUE(grDrawKeptFrame(first));
    readFrame();
    EXPECT_EQ(at(10, 10), 0x336699u);
    EXPECT_EQ(at(110, 110), 0x336699u);
    EXPECT_EQ(at(620, 460), 0xC02040u);
    EXPECT_EQ(at(400, 300), 0u);
    const uint32_t second = grKeepFrame();
    grFlip();
    EXPECT_NE(second, first);
    grBeginFrame();
    EXPECT_FALSE(grDrawKeptFrame(first));
    grFlip();
    grInit(640, 480, 16, 0);
    grBeginFrame();
    EXPECT_FALSE(grDrawKeptFrame(second));
    grUseShortcuts(false);
    EXPECT_EQ(grKeepFrame(), 0u);
    grUseShortcuts(true);
    grFlip();
}

// Every frame starts black, also where a clipped first draw of the whole picture leaves it.
TEST_F(Device, AFrameStartsBlackOutsideAClippedFirstDraw) {
    grBeginFrame();
    grFillRect(0, 0, 640, 480, 0xFFFFFFFF);
    const uint32_t kept = grKeepFrame();
    grFlip();
    grBeginFrame();
    grSetViewport(0, 0, 320, 480);
    EXPECT_TRUE(grDrawKeptFrame(kept));
    readFrame();
    EXPECT_EQ(at(100, 100), 0xFFFFFFu);
    EXPECT_EQ(at(400, 300), 0u);
    grSetViewport(0, 0, 640, 480);
    grFlip();
}

TEST_F(Device, DoneReturnsToTheNullDevice) {
    data.write("pic.tga", test::solidTga(30, 30, 0xC02040));
    grLoadSprite("data/pic.tga");
    grDone();
    EXPECT_FALSE(grHasDevice());
    EXPECT_EQ(atlasPages().size(), 0u);
    Sprite* again = grLoadSprite("data/pic.tga");
    EXPECT_EQ(again->refCount, 1);
    EXPECT_EQ(again->width, 30);
    grBeginFrame();
    grDrawSprite(0, 0, again, 0);
    grFlip();
    EXPECT_FALSE(grReadFrame(frame, again->refCount, again->refCount));
}

TEST(DeviceStart, WithoutOpenGlShowsTheErrorAndExitsNonZero) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    test::TempDir user;
    EXPECT_EXIT(
        {
            setUserDir(user.path());
            setenv("SDL_VIDEODRIVER", "dummy", 1);
            platform::setMessageBoxesHeadless(true);
            platform::videoInit();
            platform::windowCreate("no gl", 0, 0, 640, 480);
            grInit(640, 480, 16, 0);
            std::exit(0);
        },
        testing::ExitedWithCode(1), "Error: The program needs OpenGL 2.1 or OpenGL ES 2.0");
}

// The watch over an opening's frames: the wait before the first watched frame is not counted,
// a late frame among the watched ones is, and the line comes once the frames are in.
TEST_F(Device, PresentGapWatchLogsTheLargestGapAfterTheFirstFrame) {
    const auto logged = [this] {
        logClose();
        return user.read("gerr.log");
    };
    const auto present = [](int waitMs) {
        std::this_thread::sleep_for(std::chrono::milliseconds(waitMs));
        grBeginFrame();
        grFlip();
    };
    grWatchPresentGaps(3);
    present(300);
    present(0);
    present(45);
    EXPECT_EQ(logged().find("largest gap"), std::string::npos);
    present(0);
    const std::string log = logged();
    const size_t at = log.find("largest gap between frames after the opening: ");
    ASSERT_NE(at, std::string::npos) << log;
    const double gapMs = std::stod(log.substr(at + 46));
    EXPECT_GE(gapMs, 45.0);
    EXPECT_LT(gapMs, 300.0);
}

}  // namespace
}  // namespace nacre

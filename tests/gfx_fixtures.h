// Fixtures of the graphics tests: the data and user directories in fresh temporary folders,
// either on the null device or on a real one with frame read-back helpers: SDL's offscreen
// window with a GL context on Mesa, or the software device when NACRE_TEST_RENDERER is
// "software" (ctest runs the graphics tests both ways).
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/ini.h"
#include "core/paths.h"
#include "gfx/gfx.h"
#include "platform/message_box.h"
#include "platform/video.h"
#include "support/temp_dir.h"

namespace nacre::test {

// The device the environment asks the tests to draw with; GL unless told otherwise.
inline GrRenderer rendererUnderTest() {
    const char* name = std::getenv("NACRE_TEST_RENDERER");
    return name && std::string(name) == "software" ? GrRenderer::Software : GrRenderer::Gl;
}

// Makes the next window and device those of the renderer under test.
inline void useRendererUnderTest() {
    grSetRenderer(rendererUnderTest());
    platform::setWindowForOpenGl(rendererUnderTest() == GrRenderer::Gl);
}

class NullDevice : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setMessageBoxesHeadless(true);
        setDataDir(data.path());
        setUserDir(user.path());
    }
    void TearDown() override {
        grDone();
        iniFreeCache();
    }
    TempDir data;
    TempDir user;
};

class GlDevice : public NullDevice {
protected:
    void SetUp() override {
        NullDevice::SetUp();
        ASSERT_TRUE(platform::videoInit());
        useRendererUnderTest();
        ASSERT_TRUE(platform::windowCreate("gfx test", 0, 0, 640, 480));
        grInit(640, 480, 16, 0);
        ASSERT_TRUE(grHasDevice());
    }
    void TearDown() override {
        NullDevice::TearDown();
        platform::windowDestroy();
        platform::videoQuit();
        grSetRenderer(GrRenderer::Gl);
        platform::setWindowForOpenGl(true);
    }

    // The frame drawn so far, read back.
    void readFrame() {
        int w = 0, h = 0;
        ASSERT_TRUE(grReadFrame(frame, w, h));
        ASSERT_EQ(w, 640);
        ASSERT_EQ(h, 480);
    }
    uint32_t at(int x, int y) const { return frame[size_t(y) * 640 + size_t(x)] & 0xFFFFFF; }
    static int channel(uint32_t rgb, int shift) { return int((rgb >> shift) & 0xFF); }

    std::vector<uint32_t> frame;
};

// Colours within a tolerance per channel (linear filtering and blending round).
MATCHER_P2(NearColour, expected, tolerance, "") {
    for (int shift = 0; shift < 24; shift += 8) {
        const int a = int((arg >> shift) & 0xFF), b = int((uint32_t(expected) >> shift) & 0xFF);
        if (a - b > tolerance || b - a > tolerance) {
            *result_listener << std::hex << "0x" << arg << " vs 0x" << uint32_t(expected);
            return false;
        }
    }
    return true;
}

}  // namespace nacre::test

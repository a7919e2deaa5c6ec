// The gun as the real device draws it on the first adventure level: the loaded pearl waits
// out the opening and the shot, the next pearl shows in every phase at half its size. Each
// check draws the frame twice, the pearl in question in two colours, and looks where the
// pictures differ. An earthquake's shake moves the pearls, but not under reduced motion; the aim
// guide assist draws the whole aim line, fainter than the aim-help bonus.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "core/access_settings.h"
#include "core/trig.h"
#include "game/game_resources.h"
#include "game/profile.h"
#include "game_data_fixture.h"
#include "gfx/device.h"
#include "gfx/gfx.h"
#include "gfx/sprite.h"
#include "gui/screen_stack.h"
#include "platform/video.h"
#include "play/game_screen.h"

namespace nacre {
namespace {

class GunDrawTest : public test::GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        ASSERT_TRUE(platform::videoInit());
        ASSERT_TRUE(platform::windowCreate("gun test", 0, 0, 640, 480));
        grInit(640, 480, 16, 0);
        ASSERT_TRUE(grHasDevice());
        grLoadSpriteLibrary("data/bubbles/bubbles.ini");
        createRootWindow();
        gProfile = Profile();
        gProfile.mode = kModeAdventure;
        for (int& lives : gProfile.lives) lives = 3;
        gProfile.difficulty = 1;
        PushScreen(createGameScreen(false));
        collectClosedScreens();
        ASSERT_NE(currentGame, nullptr);
    }
    void TearDown() override {
        accessSettings() = AccessSettings();
        SwitchToScreen(nullptr);
        collectClosedScreens();
        destroyRootWindow();
        releaseGameResources();
        grFreeSpriteLibrary("data/bubbles/bubbles.ini");
        GameDataTest::TearDown();
        platform::windowDestroy();
        platform::videoQuit();
    }

    std::vector<uint32_t> frame() {
        grBeginFrame();
        currentGame->Draw();
        std::vector<uint32_t> argb;
        int w = 0, h = 0;
        EXPECT_TRUE(grReadFrame(argb, w, h));
        grFlip();
        return argb;
    }

    // Where the frame changes when the pearl changes colour: the number of changed pixels
    // and the farthest of them from the pearl's centre. For the loaded pearl the pixels within
    // 6 of the aim line are left out, where the aim guide draws it small.
    struct Change {
        int pixels = 0;
        float reach = 0;
    };
    Change changeOf(Pearl& pearl) {
        const bool loaded = &pearl == &currentGame->state.current;
        const std::vector<uint32_t> a = frame();
        const uint8_t colour = pearl.colour;
        pearl.setColour(colour == 0 ? 1 : 0);
        const std::vector<uint32_t> b = frame();
        pearl.setColour(colour);
        const Vec2 d = dirFromAngle(currentGame->state.gunAngle);
        const float cx = pearl.pos.x.toFloat(), cy = pearl.pos.y.toFloat();
        const float ux = d.x.toFloat(), uy = d.y.toFloat();
        Change change;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) {
                const float dx = float(x) - cx, dy = float(y) - cy;
                const float r = std::hypot(dx, dy);
                if (r > 40 || (loaded && std::fabs(dx * uy - dy * ux) < 6)) continue;
                const size_t i = size_t(y) * 640 + size_t(x);
                if ((a[i] & 0xFFFFFF) == (b[i] & 0xFFFFFF)) continue;
                change.pixels += 1;
                change.reach = std::max(change.reach, r);
            }
        return change;
    }
};

TEST_F(GunDrawTest, TheLoadedPearlWaitsOutTheOpeningAndTheShotTheNextOneAlwaysShows) {
    GameState& g = currentGame->state;
    currentGame->OnMouseMove(0, packPosition(g.gunX + 100, g.gunY + 60));
    for (int i = 0; i < 100; ++i) currentGame->Update(25);
    ASSERT_FALSE(g.openingOver());
    EXPECT_EQ(changeOf(g.current).pixels, 0) << "the opening hides the loaded pearl";
    const Change next = changeOf(g.nextPearl);
    EXPECT_GT(next.pixels, 50) << "the next pearl shows in the opening";
    EXPECT_LT(next.reach, 10.0f) << "at half its size";

    while (!g.openingOver()) currentGame->Update(25);
    EXPECT_GT(changeOf(g.current).pixels, 150) << "in play the loaded pearl shows";
    EXPECT_GT(changeOf(g.nextPearl).pixels, 50);

    g.fireCommand();
    ASSERT_TRUE(g.shotTimer.isRunning(g.now));
    EXPECT_EQ(changeOf(g.current).pixels, 0) << "the shot hides the loaded pearl";
    EXPECT_GT(changeOf(g.nextPearl).pixels, 50) << "the next pearl shows during the shot";
}

// An earthquake's shake draws the pearls moved by its offset: where a pearl's picture changes
// with its colour moves by exactly those pixels.
TEST_F(GunDrawTest, TheShakeMovesThePearlsByItsOffset) {
    GameState& g = currentGame->state;
    for (int i = 0; i < 400; ++i) currentGame->Update(25);
    Pearl* pearl = nullptr;
    for (Pearl& p : g.pearls)
        if (!pearl && p.state == kPearlOnTrack && p.visible && p.pos.x > 40_fx && p.pos.x < 600_fx && p.pos.y > 40_fx &&
            p.pos.y < 440_fx)
            pearl = &p;
    ASSERT_NE(pearl, nullptr);
    // The middle of the pixels that change with the pearl's colour.
    auto middle = [&] {
        const std::vector<uint32_t> a = frame();
        const uint8_t colour = pearl->colour;
        pearl->setColour(colour == 0 ? 1 : 0);
        const std::vector<uint32_t> b = frame();
        pearl->setColour(colour);
        double sx = 0, sy = 0;
        int n = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) {
                const size_t i = size_t(y) * 640 + size_t(x);
                if ((a[i] & 0xFFFFFF) == (b[i] & 0xFFFFFF)) continue;
                sx += x, sy += y, ++n;
            }
        return std::pair{sx / std::max(n, 1), sy / std::max(n, 1)};
    };
    const auto [x0, y0] = middle();
    g.shakeX = 3_fx;
    g.shakeY = -2_fx;
    const auto [x1, y1] = middle();
    accessSettings().reducedMotion = true;
    const auto [x2, y2] = middle();
    EXPECT_EQ(g.shakeX, 3_fx) << "reduced motion leaves the game's shake as it is";
    g.shakeX = g.shakeY = Fixed();
    EXPECT_NEAR(x1 - x0, 3.0, 0.5);
    EXPECT_NEAR(y1 - y0, -2.0, 0.5);
    EXPECT_NEAR(x2 - x0, 0.0, 0.01) << "reduced motion draws no shake";
    EXPECT_NEAR(y2 - y0, 0.0, 0.01);
}

// How much the frame changes, far out along the aim line (100 to 300 pixels from the loaded
// pearl), when the loaded pearl changes colour: the sum of the changes of the green channel.
TEST_F(GunDrawTest, TheAimGuideAssistDrawsTheWholeLineFainterThanTheBonus) {
    GameState& g = currentGame->state;
    currentGame->OnMouseMove(0, packPosition(g.gunX, g.gunY - 100));
    while (!g.openingOver()) currentGame->Update(25);
    auto farChange = [&] {
        const std::vector<uint32_t> a = frame();
        const uint8_t colour = g.current.colour;
        g.current.setColour(colour == 0 ? 1 : 0);
        const std::vector<uint32_t> b = frame();
        g.current.setColour(colour);
        const Vec2 d = dirFromAngle(g.gunAngle);
        const float cx = g.current.pos.x.toFloat(), cy = g.current.pos.y.toFloat();
        const float ux = d.x.toFloat(), uy = d.y.toFloat();
        long sum = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) {
                const float dx = float(x) - cx, dy = float(y) - cy;
                const float along = dx * ux + dy * uy;
                if (along < 100 || along > 300 || std::fabs(dx * uy - dy * ux) > 6) continue;
                const size_t i = size_t(y) * 640 + size_t(x);
                sum += std::abs(int(a[i] >> 8 & 0xFF) - int(b[i] >> 8 & 0xFF));
            }
        return sum;
    };
    // The chains out of sight: nothing stops the line.
    for (Pearl& p : g.pearls) p.visible = false;
    EXPECT_EQ(farChange(), 0) << "the difficulty's short guide stops near the gun";
    accessSettings().aimGuide = true;
    const long assisted = farChange();
    accessSettings().aimGuide = false;
    g.bonus.aimHelp = true;
    const long bonus = farChange();
    EXPECT_GT(assisted, 0) << "the assist draws the line";
    EXPECT_LT(assisted, bonus) << "fainter than the bonus";
    accessSettings().aimGuide = true;
    EXPECT_EQ(farChange(), bonus) << "with the bonus the line is the bonus's";
}

}  // namespace
}  // namespace nacre

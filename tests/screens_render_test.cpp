// A test screen drawn on the real device (offscreen GL) and checked in its screenshot: the
// background, a mirrored picture of negative width, a button's caps around its stretched
// middle, the additive add-image of a focused element, and a caption. Then the frames that
// start-up's progress steps draw, the map's marks and a shop row that cannot be paid.
#include <gmock/gmock.h>

#include "game/profile.h"
#include "gfx/screenshot.h"
#include "gfx_fixtures.h"
#include "gfx_pictures.h"
#include "gui/screen.h"
#include "gui/screen_stack.h"
#include "gui/widget_factory.h"
#include "screens/loading_screen.h"
#include "screens/map_screen.h"
#include "screens/upgrade_row.h"

namespace nacre {
namespace {

using test::NearColour;

class TestScreen : public Screen {
public:
    TestScreen() : Screen("data/look.ini") {
        for (const char* name : {"mirror", "caption"}) addElement(name, kStateIgnore);
        for (const char* name : {"btn", "glow"}) addElement(name, kStateNormal);
        focusElement("glow");
    }
};

class RenderTest : public test::GlDevice {
protected:
    // One frame of the window alone, read back.
    void drawAlone(Window& w) {
        grBeginFrame();
        w.Draw();
        readFrame();
        grFlip();
    }
};

TEST_F(RenderTest, TheScreenshotShowsEveryPieceWhereItBelongs) {
    data.write("back.tga", test::solidTga(64, 48, 0x000040));
    data.write("columns.tga", test::makeTga({100, 50, 24}, [](int x, int) { return uint32_t(x * 2) << 16; }));
    data.write("red.tga", test::solidTga(10, 20, 0xFF0000));
    data.write("green.tga", test::solidTga(10, 20, 0x00FF00));
    data.write("blue.tga", test::solidTga(4, 20, 0x0000FF));
    data.write("grey.tga", test::solidTga(10, 10, 0x404040));
    data.write("halo.tga", test::solidTga(20, 20, 0x202020));
    data.write("font.tga", test::solidTga(16, 20, 0xFFFFFF));
    data.write("font.fh", "0 20 1\n65 0 0 0 12 0\n");
    data.write("look.ini",
               "[main]\r\nnormal=data/back.tga\r\n"
               "[mirror]\r\ntype=sprite\r\nx=200\r\ny=100\r\nxs=-100\r\nys=50\r\nignore=data/columns.tga\r\n"
               "[caption]\r\ntype=sprite\r\nx=500\r\ny=300\r\nxs=40\r\nys=40\r\nname=A\r\nfont=data/font.tga\r\n"
               "[btn]\r\ntype=ieButton\r\nx=100\r\ny=300\r\nxs=200\r\nnormal=data/blue.tga\r\n"
               "leftnormal=data/red.tga\r\nrightnormal=data/green.tga\r\n"
               "[glow]\r\ntype=sprite\r\nx=400\r\ny=100\r\nactive=data/grey.tga\r\naddSprite=data/halo.tga\r\n");
    createRootWindow();
    PushScreen(std::make_unique<TestScreen>());
    grBeginFrame();
    rootWindow()->Draw();
    readFrame();
    grRequestScreenshot("look.png");
    grFlip();
    destroyRootWindow();

    std::vector<uint32_t> shot;
    int w = 0, h = 0;
    ASSERT_TRUE(readPng("look.png", shot, w, h));
    ASSERT_EQ(w, 640);
    ASSERT_EQ(h, 480);
    EXPECT_EQ(shot, frame);
    const int tolerance = 8;  // the 16-bit back buffer
    EXPECT_THAT(at(10, 10), NearColour(0x000040, tolerance));
    EXPECT_EQ(at(100, 60), 0u);  // beyond the background picture
    // Mirrored: the left edge shows the picture's right column.
    EXPECT_THAT(at(200, 120), NearColour(198u << 16, tolerance));
    EXPECT_THAT(at(299, 120), NearColour(0, tolerance));
    EXPECT_THAT(at(250, 120), NearColour(98u << 16, tolerance));
    EXPECT_EQ(at(300, 120), 0u);
    // Caps at both ends, the middle stretched over the 180 pixels between them.
    EXPECT_THAT(at(105, 310), NearColour(0xFF0000, tolerance));
    EXPECT_THAT(at(150, 310), NearColour(0x0000FF, tolerance));
    EXPECT_THAT(at(250, 310), NearColour(0x0000FF, tolerance));
    EXPECT_THAT(at(295, 310), NearColour(0x00FF00, tolerance));
    EXPECT_EQ(at(301, 310), 0u);
    // The focused element's add-image, centred and added to what lies below.
    EXPECT_THAT(at(396, 96), NearColour(0x202020, tolerance));
    EXPECT_THAT(at(405, 105), NearColour(0x606060, tolerance));
    EXPECT_EQ(at(394, 96), 0u);
    // The caption "A" is centred on its window.
    EXPECT_THAT(at(520, 320), NearColour(0xFFFFFF, tolerance));
    EXPECT_EQ(at(505, 320), 0u);
}

TEST_F(RenderTest, CaretBlinksOnlyInAFocusedFieldAndFrameCornersStandOut) {
    data.write("font.tga", test::solidTga(16, 20, 0xFFFFFF));
    data.write("font.fh", "0 20 1\n65 0 0 0 12 0\n");
    data.write("corner.tga", test::solidTga(4, 4, 0xFF0000));
    data.write("look.ini",
               "[main]\r\n[name]\r\ntype=ieEdit\r\nx=100\r\ny=400\r\nxs=100\r\nys=20\r\nfont=data/font.tga\r\n"
               "[frame]\r\ntype=spriteResize\r\nx=300\r\ny=200\r\nxs=40\r\nys=40\r\ndx=8\r\ndy=8\r\n"
               "cor_top_left=data/corner.tga\r\ncor_bot_right=data/corner.tga\r\n");
    Panel parent;
    Window* edit = CreateWidgetFromSection(&parent, "data/look.ini", "name", kStateNormal, -1);
    CreateWidgetFromSection(&parent, "data/look.ini", "frame", kStateIgnore, -1);
    ASSERT_NE(edit, nullptr);
    auto caretShown = [&](int age, int state) {
        edit->age = age;
        edit->state = int8_t(state);
        drawAlone(parent);
        return at(151, 410) == 0xFFFFFFu;  // empty field: the caret stands at its centre
    };
    EXPECT_FALSE(caretShown(512, kStateNormal));
    EXPECT_FALSE(caretShown(0, kStateActive));
    EXPECT_TRUE(caretShown(512, kStateActive));
    EXPECT_FALSE(caretShown(1024, kStateActive));
    EXPECT_TRUE(caretShown(1536, kStatePress));
    // Corners 8 pixels outside the rectangle, the translucent blue fill inside it.
    EXPECT_THAT(at(292, 192), NearColour(0xFF0000, 8));
    EXPECT_EQ(at(291, 192), 0u);
    EXPECT_THAT(at(347, 247), NearColour(0xFF0000, 8));
    EXPECT_EQ(at(296, 196), 0u);
    EXPECT_THAT(at(320, 220), NearColour(0x001E3C, 8));
}

// The map marks the levels won with the plain mark and the next level with the blinking one,
// each centred on its stop of the path, and nothing beyond.
TEST_F(RenderTest, TheMapMarksTheLevelsWonAndTheNextOneOnTheirStops) {
    data.write("maps/point.tga", test::solidTga(8, 8, 0xFF0000));
    data.write("maps/point_a.tga", test::solidTga(8, 8, 0x00FF00));
    data.write("maps/formap.tga", test::solidTga(4, 4 * kMapIntroFrames, 0x000000));
    std::string path = "40\n";
    for (int i = 0; i < 40; ++i) path += std::to_string(20 + 15 * i) + " 280\n";  // y 200 on the screen
    data.write("maps/maps.p", path);
    data.write("map.ini", "[main]\r\n");
    gProfile = Profile();
    gProfile.level[kModeAdventure] = 3;
    createRootWindow();
    PushScreen(CreateMapScreen());
    drawAlone(*rootWindow());
    for (int i = 0; i < 6; ++i) {
        const uint32_t expected = i < 3 ? 0xFF0000 : i == 3 ? 0x00FF00 : 0;
        EXPECT_THAT(at(20 + 15 * i, 200), NearColour(expected, 8)) << "stop " << i;
        EXPECT_THAT(at(20 + 15 * i - 4, 196), NearColour(expected, 8)) << "stop " << i << ", its corner";
        EXPECT_EQ(at(20 + 15 * i + 4, 200), 0u) << "stop " << i << " drawn off its centre";
    }
    for (int s = 0; s < 11; ++s) rootWindow()->Update(25);
    drawAlone(*rootWindow());
    EXPECT_THAT(at(20 + 15 * 3, 200), NearColour(0xFF0000, 8)) << "the next level's mark blinks";
    destroyRootWindow();
    gProfile = Profile();
}

// A shop row the balance cannot pay shows its "apply" in the inert look and no glow around its
// next star; one it can pay shows both lit, until the visit's one purchase.
TEST_F(RenderTest, AShopRowThatCannotBePaidLooksInert) {
    data.write("menuupgrade/starglow.tga", test::solidTga(24, 24 * 7, 0xFFFF00));
    data.write("menuupgrade/star1tr.tga", test::solidTga(16, 16, 0x00FFFF));
    data.write("star.tga", test::solidTga(16, 16, 0x808080));
    data.write("apply_n.tga", test::solidTga(32, 16, 0x0000FF));
    data.write("apply_i.tga", test::solidTga(32, 16, 0x404040));
    data.write("shop.ini",
               "[row]\r\nx=100\r\ny=100\r\nxs=50\r\nys=32\r\nNumbStar=3\r\nnStart=5\r\nnDelta=2\r\n"
               "[star]\r\nxs=16\r\nys=16\r\nignore=data/star.tga\r\nnormal=data/star.tga\r\n"
               "active=data/star.tga\r\npress=data/star.tga\r\n"
               "[apply]\r\nx=300\r\nnormal=data/apply_n.tga\r\nignore=data/apply_i.tga\r\n"
               "[refresh]\r\n");
    for (int32_t stars : {4, 5}) {
        UpgradeRow row;
        row.Load("data/shop.ini", "row");
        row.SetBalance(stars);
        row.SetLevel(0);
        row.RefreshAffordability();
        ASSERT_EQ(row.stars.size(), 3u);
        const Window* star = row.stars[0];
        drawAlone(row);
        const bool paid = stars >= 5;
        EXPECT_THAT(at(row.apply->x + 16, row.apply->y + 8), NearColour(paid ? 0x0000FF : 0x404040, 8)) << stars;
        EXPECT_THAT(at(star->x - 2, star->y + 8), NearColour(paid ? 0xFFFF00 : 0, 8)) << stars << " stars, the glow";
    }
    // After the visit's one purchase the next star is not offered, however rich the player.
    int32_t stars = 50;
    UpgradeRow row;
    row.Load("data/shop.ini", "row");
    row.SetBalance(stars);
    row.SetLevel(0);
    row.buy();
    row.RefreshAffordability();
    drawAlone(row);
    const Window* next = row.stars[1];
    EXPECT_EQ(at(next->x - 2, next->y + 8), 0u) << "no glow on the second star";
}

TEST_F(RenderTest, AFocusedSlidersKnobIsLit) {
    data.write("bar.tga", test::solidTga(100, 10, 0x000040));
    data.write("knob.tga", test::solidTga(12, 20, 0x505050));
    data.write("look.ini",
               "[main]\r\n[volume]\r\ntype=progress\r\nx=100\r\ny=200\r\nxs=100\r\nys=20\r\n0=bar\r\n1=bar\r\n"
               "2=knob\r\n[bar]\r\nnormal=data/bar.tga\r\nactive=data/bar.tga\r\n"
               "[knob]\r\nxs=12\r\nys=20\r\nnormal=data/knob.tga\r\nactive=data/knob.tga\r\n");
    Panel parent;
    Window* slider = CreateWidgetFromSection(&parent, "data/look.ini", "volume", kStateNormal, -1);
    ASSERT_NE(slider, nullptr);
    slider->SetValue(0.5f);
    auto knobColour = [&](int state) {
        slider->state = int8_t(state);
        drawAlone(parent);
        return at(153, 210);  // the knob stands at half the bar
    };
    EXPECT_THAT(knobColour(kStateNormal), NearColour(0x505050, 8));
    EXPECT_THAT(knobColour(kStateActive), NearColour(0xA0A0A0, 8));
}

// Steps quicker than a frame leave their drawing to a later step, but the first step and the
// end of start-up always draw. A frame is drawn before the update of its step, so it shows the
// bar as the steps before left it: empty in the first, all but the end's fill in the last.
TEST_F(RenderTest, TheLoadingScreenShowsItsFirstStepAndItsFullBar) {
    data.write("empty.tga", test::solidTga(400, 20, 0x0000FF));
    data.write("full.tga", test::solidTga(400, 20, 0xFF0000));
    data.write("first.ini",
               "[main]\r\n[tagline]\r\ntype=sprite\r\n"
               "[loading]\r\ntype=progress\r\nx=100\r\ny=400\r\nxs=400\r\nys=20\r\n0=empty\r\n1=full\r\n"
               "[empty]\r\nx=100\r\ny=400\r\nignore=data/empty.tga\r\n"
               "[full]\r\nx=100\r\ny=400\r\nignore=data/full.tga\r\n"
               "[press]\r\ntype=sprite\r\n[loading_text]\r\ntype=text\r\n");
    createRootWindow();
    PushScreen(CreateLoadingScreen());
    // The length of the full bar in the frame a step presents.
    auto shownBy = [&](auto step) {
        grRequestScreenshot("step.png");
        step();
        std::vector<uint32_t> shot;
        int w = 0, h = 0;
        if (!readPng("step.png", shot, w, h) || w != 640) return -1;
        int filled = 0;
        while (filled < 400 && channel(shot[410 * 640 + 100 + size_t(filled)], 16) > 0xF0) ++filled;
        return filled;
    };
    EXPECT_EQ(shownBy([] { AdvanceLoading(0.25f); }), 0);
    for (int i = 0; i < 5; ++i) AdvanceLoading(0.1f);
    EXPECT_EQ(shownBy([] { CompleteLoading(); }), 300);
    destroyRootWindow();
}

}  // namespace
}  // namespace nacre

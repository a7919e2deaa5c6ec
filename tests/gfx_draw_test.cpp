// Drawing operations on the real device (offscreen GL), checked by reading the frame back:
// clipping and mirroring, the gradient kept by clips, animation frames, fills, lines,
// pictures split over pieces, pages filled as they are drawn (and written again after their
// pixels were let go), blending modes, pixel centres on a quad's edges.
#include <gmock/gmock.h>

#include "gfx/atlas.h"
#include "gfx/backend.h"
#include "gfx_fixtures.h"
#include "gfx_pictures.h"

namespace nacre {
namespace {

using test::NearColour;

class Draw : public test::GlDevice {};

// A 100x50 picture whose column x has red = x (so columns can be told apart).
Sprite* columnsSprite(test::TempDir& data) {
    data.write("columns.tga", test::makeTga({100, 50, 24}, [](int x, int) { return uint32_t(x) << 16 | 0x40; }));
    return grLoadSprite("data/columns.tga");
}

TEST_F(Draw, SpriteClippedAtTheLeftEdgeShowsItsRightColumns) {
    Sprite* sprite = columnsSprite(data);
    grBeginFrame();
    grDrawSprite(-30, 10, sprite, 0);
    grDrawSpriteRect(-30, 100, -100, 50, sprite, 0, 0, 0);
    // Stretched to twice the width and cut by 100 pixels: the source moves by 50 columns.
    grDrawSpriteStretch(-100, 200, 200, 50, sprite, 0, 0, 100, 50, 0);
    grDrawSpriteStretch(-100, 300, -200, 50, sprite, 0, 0, 100, 50, 0);
    readFrame();
    // Plain: screen x = 0 shows picture column 30, x = 69 column 99, x = 70 is empty.
    EXPECT_THAT(at(0, 20), NearColour(30u << 16 | 0x40, 1));
    EXPECT_THAT(at(69, 20), NearColour(99u << 16 | 0x40, 1));
    EXPECT_EQ(at(70, 20), 0u);
    // Mirrored: the mirrored picture's right 70 columns are the picture's left 70, reversed.
    EXPECT_THAT(at(0, 110), NearColour(69u << 16 | 0x40, 1));
    EXPECT_THAT(at(69, 110), NearColour(0u << 16 | 0x40, 1));
    EXPECT_EQ(at(70, 110), 0u);
    EXPECT_THAT(at(0, 220), NearColour(50u << 16 | 0x40, 1));
    EXPECT_THAT(at(60, 220), NearColour(80u << 16 | 0x40, 1));
    EXPECT_THAT(at(0, 320), NearColour(49u << 16 | 0x40, 1));
    EXPECT_THAT(at(60, 320), NearColour(19u << 16 | 0x40, 1));
    grFlip();
}

struct EdgeCase {
    const char* edge;
    int x, y, w, h;
    uint32_t corners[4];  // top-left, top-right, bottom-right, bottom-left
    int probeX, probeY;   // the pixel at the cut
    int farX, farY;       // the pixel at the uncut end, which stays blue
};

TEST_F(Draw, ClipsKeepTheColourGradient) {
    data.write("white.tga", test::solidTga(200, 200, 0xFFFFFF));
    Sprite* white = grLoadSprite("data/white.tga");
    const uint32_t red = 0xFFFF0000, blue = 0xFF0000FF;
    const EdgeCase cases[] = {
        {"left", -100, 100, 200, 40, {red, blue, blue, red}, 0, 120, 99, 120},
        {"top", 100, -100, 40, 200, {red, red, blue, blue}, 120, 0, 120, 99},
        {"right", 540, 200, 200, 40, {blue, red, red, blue}, 639, 220, 540, 220},
        {"bottom", 200, 380, 40, 200, {blue, blue, red, red}, 220, 479, 220, 380},
    };
    const uint32_t noSpecular[4] = {0, 0, 0, 0};
    for (const auto& c : cases) {
        grBeginFrame();
        grBlit(grMode(kAlphaNone, kColourModulate, kStageOff, kBlendAlpha), c.x, c.y, c.w, c.h, white, 0, 0, c.corners,
               noSpecular, 0);
        readFrame();
        EXPECT_THAT(at(c.probeX, c.probeY), NearColour(0x800080u, 4)) << c.edge;
        EXPECT_THAT(at(c.farX, c.farY), NearColour(0x0000FFu, 4)) << c.edge;
        grFlip();
    }
}

TEST_F(Draw, AnimationFrameFollowsTheTime) {
    const uint32_t frameColours[4] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00};
    data.write("anim.tga", test::makeTga({8, 32, 24}, [&](int, int y) { return frameColours[y / 8]; }));
    Sprite* anim = grLoadSprite("data/anim.tga");
    grSetSpriteAnimation(anim, 400, 4);
    const struct {
        int time;
        uint32_t colour;
    } cases[] = {{250, 0x0000FF}, {-250, 0x0000FF}, {400, 0xFF0000}, {100, 0x00FF00}};
    grBeginFrame();
    for (int i = 0; i < 4; ++i) grDrawSprite(20 * i, 0, anim, cases[i].time);
    readFrame();
    for (int i = 0; i < 4; ++i) EXPECT_THAT(at(20 * i + 4, 4), NearColour(cases[i].colour, 1)) << cases[i].time;
    EXPECT_EQ(at(4, 8), 0u);  // one frame high
    grFlip();
}

TEST_F(Draw, FillsAndLinesBlendByTheirAlpha) {
    grBeginFrame();
    grFillRect(0, 0, 100, 100, 0xFFFFFFFF);
    grFillRect(10, 10, 50, 50, 0x80FF0000);
    grFillRect(60, 10, 90, 50, 0x00000000);
    grDrawLine(0, 200, 100, 200, 0xFF00FF00);
    grDrawLine(0, 210, 100, 210, 0x8000FF00);
    grDrawFrame(200, 200, 300, 250, 0xFFFFFFFF);
    readFrame();
    EXPECT_THAT(at(30, 30), NearColour(0xFF7F7Fu, 2));
    EXPECT_EQ(at(9, 30), 0xFFFFFFu);
    EXPECT_EQ(at(50, 30), 0xFFFFFFu);  // the right edge is exclusive
    EXPECT_EQ(at(70, 30), 0xFFFFFFu);
    EXPECT_EQ(at(100, 30), 0u);
    EXPECT_EQ(at(50, 200), 0x00FF00u);
    EXPECT_THAT(at(50, 210), NearColour(0x008000u, 2));
    EXPECT_EQ(at(250, 200), 0xFFFFFFu);
    EXPECT_EQ(at(300, 225), 0xFFFFFFu);
    EXPECT_EQ(at(250, 225), 0u);
    EXPECT_EQ(grMakeColor(300, 0, 0, 255), 0xFFFF0000u);
    EXPECT_EQ(grMakeColor(-5, 256, 1, 128), 0x8000FF01u);
    grFlip();
}

TEST_F(Draw, PictureInTwoPiecesDrawsSeamlessly) {
    data.write("big.tga", test::makeTga({300, 200, 24}, [](int x, int) { return x < 256 ? 0xFF0000u : 0x0000FFu; }));
    Sprite* big = grLoadSprite("data/big.tga");
    ASSERT_NE(big->pieces[1].page, nullptr);
    grBeginFrame();
    grDrawSprite(10, 10, big, 0);
    grDrawSpriteRect(10, 250, -300, 100, big, 0, 0, 0);
    grDrawSpriteStretch(0, 400, 150, 50, big, 0, 0, 300, 200, 0);
    // On a quad twice the size the seam lands at 2 x 256 = 512 of 600.
    const GrPoint corners[4] = {{20, 360}, {620, 360}, {620, 380}, {20, 380}};
    const GrPoint source[4] = {{0, 0}, {300, 0}, {300, 200}, {0, 200}};
    const uint32_t white[4] = {~0u, ~0u, ~0u, ~0u}, none[4] = {0, 0, 0, 0};
    grDrawQuad(kModeAlphaBlend, corners, big, source, white, none, 0);
    // A gradient over both pieces: each piece gets the colours of its own corners.
    const uint32_t redToBlue[4] = {0xFFFF0000, 0xFF0000FF, 0xFF0000FF, 0xFFFF0000};
    grBlit(grMode(kAlphaNone, kColourVertex, kStageOff, kBlendAlpha), 10, 440, 300, 20, big, 0, 0, redToBlue, none, 0);
    readFrame();
    EXPECT_EQ(at(10 + 255, 50), 0xFF0000u);
    EXPECT_EQ(at(10 + 256, 50), 0x0000FFu);
    EXPECT_EQ(at(10 + 299, 50), 0x0000FFu);
    EXPECT_EQ(at(10 + 300, 50), 0u);
    // Mirrored: the blue columns come first.
    EXPECT_EQ(at(10 + 43, 300), 0x0000FFu);
    EXPECT_EQ(at(10 + 44, 300), 0xFF0000u);
    EXPECT_EQ(at(10 + 299, 300), 0xFF0000u);
    // Half size: the seam moves to x = 128.
    EXPECT_EQ(at(126, 420), 0xFF0000u);
    EXPECT_EQ(at(130, 420), 0x0000FFu);
    EXPECT_EQ(at(150, 420), 0u);
    EXPECT_EQ(at(20 + 510, 370), 0xFF0000u);
    EXPECT_EQ(at(20 + 514, 370), 0x0000FFu);
    EXPECT_EQ(at(600, 370), 0x0000FFu);
    EXPECT_THAT(at(10 + 255, 450), NearColour(0x2600D9u, 3));
    EXPECT_THAT(at(10 + 256, 450), NearColour(0x2500DAu, 3));
    EXPECT_THAT(at(10 + 150, 450), NearColour(0x7F007Fu, 3));
    grFlip();
}

TEST_F(Draw, AlphaAdditiveAndColourKeyedSprites) {
    data.write("glow.tga", test::solidTga(10, 10, 0x404040));
    data.write("_glow.tga", test::makeTga({10, 10, 8}, [](int x, int) { return x < 5 ? 0xFFu : 0x00u; }));
    auto palette = [](int i) { return i == 0 ? 0x000000u : 0x00FF00u; };
    data.write("key.tga", test::makeTga(
                              {4, 1, 8, false, true}, [](int x, int) { return uint32_t(x & 1); }, palette));
    data.write("half.tga", test::makeTga({4, 4, 32}, [](int, int) { return 0x80FF0000u; }));
    Sprite* glow = grLoadSprite("data/glow.tga");
    Sprite* key = grLoadSprite("data/key.tga");
    Sprite* half = grLoadSprite("data/half.tga");
    grBeginFrame();
    grFillRect(0, 0, 640, 480, 0xFF202020);
    grDrawSpriteColor(kModeAdditive, 100, 100, glow, 0xFFFFFFFF, 0);
    grDrawSpriteColor(kModeAdditive, 100, 100, glow, 0xFFFFFFFF, 0);
    grDrawSprite(200, 100, key, 0);
    grDrawSprite(300, 100, half, 0);
    readFrame();
    EXPECT_THAT(at(102, 105), NearColour(0xA0A0A0u, 2));
    EXPECT_EQ(at(108, 105), 0x202020u);  // alpha 0 is never added (alpha test)
    EXPECT_EQ(at(200, 100), 0x202020u);
    EXPECT_EQ(at(201, 100), 0x00FF00u);
    EXPECT_THAT(at(301, 101), NearColour(0x8F1010u, 2));
    grFlip();
}

TEST_F(Draw, TextUsesTheVariantOfTheStateAndPressedDropsOnePixel) {
    const uint32_t variants[3] = {0xFF0000, 0x00FF00, 0x0000FF};
    data.write("font.tga", test::makeTga({16, 24, 32}, [&](int, int y) { return 0xFF000000u | variants[y / 8]; }));
    data.write("font.fh", "1 8 1\n65 0 0 0 6 0\n");
    Font* font = grLoadFont("data/font.tga", nullptr);
    grBeginFrame();
    for (int state = 1; state <= 3; ++state) grDrawTextA(font, 100 * state, 100, "A A", state, -1, -1);
    grDrawText(font, 320, 300, u"AA", 1, 0, 0);
    readFrame();
    for (int state = 1; state <= 3; ++state) {
        EXPECT_EQ(at(100 * state + 2, 103), variants[state - 1]) << state;
        EXPECT_EQ(at(100 * state + 10, 103), variants[state - 1]) << state;  // after a 4-pixel space
        EXPECT_EQ(at(100 * state + 7, 103), 0u) << state;
    }
    EXPECT_EQ(at(302, 100), 0u);  // pressed text starts one row lower
    EXPECT_EQ(at(302, 101), 0x0000FFu);
    EXPECT_EQ(at(202, 100), 0x00FF00u);
    // Centred on (320, 300): 12 pixels wide, 8 high.
    EXPECT_EQ(at(314, 296), 0xFF0000u);
    EXPECT_EQ(at(313, 296), 0u);
    EXPECT_EQ(at(314, 295), 0u);
    grFlip();
}

TEST_F(Draw, RotatedQuadAndViewportClip) {
    data.write("sq.tga", test::solidTga(20, 20, 0xFFFFFF));
    Sprite* sq = grLoadSprite("data/sq.tga");
    const GrPoint diamond[4] = {{100, 80}, {120, 100}, {100, 120}, {80, 100}};
    const GrPoint source[4] = {{0, 0}, {20, 0}, {20, 20}, {0, 20}};
    const uint32_t white[4] = {~0u, ~0u, ~0u, ~0u}, none[4] = {0, 0, 0, 0};
    grBeginFrame();
    grDrawQuad(kModeAlphaBlend, diamond, sq, source, white, none, 0);
    grSetViewport(300, 300, 310, 310);
    grFillRect(290, 290, 320, 320, 0xFFFF0000);
    grSetViewport(0, 0, 640, 480);
    readFrame();
    EXPECT_EQ(at(100, 100), 0xFFFFFFu);
    EXPECT_EQ(at(100, 83), 0xFFFFFFu);
    EXPECT_EQ(at(84, 84), 0u);  // the corner of the unrotated square stays empty
    EXPECT_EQ(at(305, 305), 0xFF0000u);
    EXPECT_EQ(at(295, 305), 0u);
    EXPECT_EQ(at(310, 305), 0u);
    grFlip();
}

// Pictures are decoded when their page is first drawn, and the page's pixels leave memory once
// the driver has them; a picture placed on that page later is sent alone, next to the others.
TEST_F(Draw, APageDrawnBeforeKeepsItsPicturesWhenAnotherJoinsIt) {
    data.write("red.tga", test::solidTga(20, 20, 0xFF0000));
    data.write("blue.tga", test::solidTga(20, 20, 0x0000FF));
    Sprite* red = grLoadSprite("data/red.tga");
    AtlasPage* page = red->pieces[0].page;
    int pitch = 0;
    EXPECT_EQ(grTexturePixels(page->texture, pitch), nullptr) << "decoded before it was drawn";
    grBeginFrame();
    grDrawSprite(10, 10, red, 0);
    grFlip();
    EXPECT_EQ(grTexturePixels(page->texture, pitch), nullptr) << "kept after the upload";
    EXPECT_EQ(page->texture->whole.capacity(), 0u) << "the laid-out pixels kept their memory";

    Sprite* blue = grLoadSprite("data/blue.tga");
    ASSERT_EQ(blue->pieces[0].page, page);
    grBeginFrame();
    grDrawSprite(10, 10, red, 0);
    grDrawSprite(40, 10, blue, 0);
    readFrame();
    EXPECT_THAT(at(20, 20), NearColour(0xFF0000, 1));
    EXPECT_THAT(at(50, 20), NearColour(0x0000FF, 1));
    grFlip();
}

// Drawing the small picture fills its page, and with it the big picture placed there too,
// whose other piece lands on a page this frame does not draw: that page lets its pixels go
// when the frame ends and gets them again when it is drawn.
TEST_F(Draw, APageNotDrawnLetsItsPixelsGoAndIsWrittenAgainWhenDrawn) {
    data.write("big.tga", test::makeTga({300, 200, 24}, [](int x, int) { return x < 256 ? 0xFF0000u : 0x0000FFu; }));
    data.write("small.tga", test::solidTga(40, 64, 0x00FF00));
    Sprite* big = grLoadSprite("data/big.tga");
    Sprite* small = grLoadSprite("data/small.tga");
    AtlasPage* left = big->pieces[0].page;
    ASSERT_EQ(small->pieces[0].page, big->pieces[1].page);
    ASSERT_NE(left, big->pieces[1].page);
    grBeginFrame();
    grDrawSprite(10, 10, small, 0);
    grFlip();
    int pitch = 0;
    EXPECT_EQ(grTexturePixels(left->texture, pitch), nullptr) << "the undrawn page kept its pixels";

    grBeginFrame();
    grDrawSprite(10, 10, big, 0);
    grDrawSprite(400, 300, small, 0);
    readFrame();
    EXPECT_EQ(at(10 + 255, 50), 0xFF0000u);
    EXPECT_EQ(at(10 + 256, 50), 0x0000FFu);
    EXPECT_EQ(at(420, 330), 0x00FF00u);
    grFlip();
}

// A gathering draw decodes the pictures of every page it meets at once and leaves the pages it
// does not meet waiting; the frame drawn after it shows those pictures.
TEST_F(Draw, AGatheringDrawDecodesThePagesItMeets) {
    data.write("red.tga", test::solidTga(200, 200, 0xFF0000));
    data.write("blue.tga", test::solidTga(200, 200, 0x0000FF));
    data.write("green.tga", test::solidTga(200, 200, 0x00FF00));
    Sprite* red = grLoadSprite("data/red.tga");
    Sprite* blue = grLoadSprite("data/blue.tga");
    Sprite* green = grLoadSprite("data/green.tga");
    ASSERT_NE(red->pieces[0].page, blue->pieces[0].page);
    ASSERT_NE(blue->pieces[0].page, green->pieces[0].page);
    grBeginGather();
    grDrawSprite(0, 0, red, 0);
    grDrawSprite(300, 0, blue, 0);
    grEndGather();
    int pitch = 0;
    EXPECT_NE(grTexturePixels(red->pieces[0].page->texture, pitch), nullptr);
    EXPECT_NE(grTexturePixels(blue->pieces[0].page->texture, pitch), nullptr);
    EXPECT_EQ(grTexturePixels(green->pieces[0].page->texture, pitch), nullptr) << "decoded without being met";
    grBeginFrame();
    grDrawSprite(0, 0, red, 0);
    grDrawSprite(300, 0, blue, 0);
    grDrawSprite(0, 250, green, 0);
    readFrame();
    EXPECT_THAT(at(100, 100), NearColour(0xFF0000, 1));
    EXPECT_THAT(at(400, 100), NearColour(0x0000FF, 1));
    EXPECT_THAT(at(100, 350), NearColour(0x00FF00, 1));
    // Inside a frame a gathering draw is a draw.
    grBeginGather();
    grDrawSprite(300, 250, red, 0);
    grEndGather();
    readFrame();
    EXPECT_THAT(at(400, 350), NearColour(0xFF0000, 1));
    grFlip();
}

// A pixel centre on an edge belongs to one side only: the quad's two triangles share the edge
// from its bottom-left to its top-right corner (here through pixel centres, x + y = 64), and a
// half-transparent quad drawn twice there would show darker; of the outer edges through pixel
// centres, the left and the bottom are drawn and the right and the top are not (GL's rule,
// its rows counting upwards).
TEST_F(Draw, PixelCentresOnAQuadsEdgesAreDrawnOnce) {
    grBeginFrame();
    GrVertex* v = grAllocVertices(4, grMode(kAlphaVertex, kColourVertex, kStageOff, kBlendAlpha), nullptr);
    ASSERT_NE(v, nullptr);
    const uint32_t half = 0x80FFFFFFu;
    v[0] = {10, 10, 0.5f, 0.5f, half, 0, 0, 0};  // top-left
    v[1] = {10, 74, 0.5f, 0.5f, half, 0, 0, 0};  // bottom-left
    v[2] = {74, 10, 0.5f, 0.5f, half, 0, 0, 0};  // top-right
    v[3] = {90, 90, 0.5f, 0.5f, half, 0, 0, 0};  // bottom-right: no parallelogram
    readFrame();
    for (int x = 11; x < 74; ++x) EXPECT_THAT(at(x, 84 - x), NearColour(0x808080u, 2)) << x;
    EXPECT_THAT(at(10, 40), NearColour(0x808080u, 2)) << "the left edge";
    EXPECT_EQ(at(40, 10), 0u) << "the top edge";
    grFlip();
    // An axis-aligned square from pixel centre to pixel centre: the right column and the top
    // row are its neighbours'.
    grBeginFrame();
    v = grAllocVertices(4, grMode(kAlphaVertex, kColourVertex, kStageOff, kBlendAlpha), nullptr);
    v[0] = {10, 10, 0.5f, 0.5f, half, 0, 0, 0};
    v[1] = {10, 20, 0.5f, 0.5f, half, 0, 0, 0};
    v[2] = {20, 10, 0.5f, 0.5f, half, 0, 0, 0};
    v[3] = {20, 20, 0.5f, 0.5f, half, 0, 0, 0};
    readFrame();
    EXPECT_THAT(at(10, 11), NearColour(0x808080u, 2));
    EXPECT_THAT(at(19, 20), NearColour(0x808080u, 2));
    EXPECT_EQ(at(20, 15), 0u);
    EXPECT_EQ(at(15, 10), 0u);
    grFlip();
}

}  // namespace
}  // namespace nacre

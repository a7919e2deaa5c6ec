// A test scene (sprites with soft alpha and their shadows, text in a font, a rotated quad, an
// additive glow, a gradient clipped by the screen edge, the diagnostics text) rendered on the
// offscreen device, saved as a screenshot and compared with the committed reference picture.
// NACRE_UPDATE_REFERENCES=1 rewrites the reference instead.
#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "gfx/screenshot.h"
#include "gfx_fixtures.h"
#include "gfx_pictures.h"

namespace nacre {
namespace {

const std::string kReference = std::string(NACRE_TEST_SOURCE_DIR) + "/gfx_scene_reference.png";

// A round pearl: colour shaded toward a highlight, alpha fading at the rim.
std::string pearl(int size, bool soft) {
    return test::makeTga({size, size, 32}, [size, soft](int x, int y) {
        const float c = (size - 1) / 2.0f;
        const float d = std::hypot(x - c, y - c) / c;
        const float light = std::max(0.0f, 1.0f - std::hypot(x - c * 0.6f, y - c * 0.6f) / c);
        const float edge = soft ? std::max(0.0f, 1.0f - d) : std::clamp((1.0f - d) * 4.0f, 0.0f, 1.0f);
        const auto a = uint32_t(edge * 255.0f);
        const auto r = uint32_t(std::min(255.0f, 60 + light * 195)), g = uint32_t(std::min(255.0f, 120 + light * 135));
        return a << 24 | r << 16 | g << 8 | 0xE0u;
    });
}

// A font whose glyphs are bars: code bits set columns, three variants in three colours.
void writeFont(test::TempDir& data) {
    const uint32_t variantColour[3] = {0xFFFFFF, 0xFFD040, 0x60FF60};
    data.write("font.tga", test::makeTga({64, 30, 32}, [&](int x, int y) {
                   const int glyph = x / 8, column = x % 8, row = y % 10;
                   const bool on =
                       column < 6 && row > 0 && row < 9 && ((glyph * 7 + column) % 3 != 0 || row == 1 || row == 8);
                   return on ? 0xFF000000u | variantColour[y / 10] : 0u;
               }));
    std::string metrics = "0 10 26\n";
    for (int c = 0; c < 26; ++c) {
        metrics += std::to_string('A' + c) + " " + std::to_string((c % 8) * 8) + " 0 0 6 1\n";
    }
    data.write("font.fh", metrics);
}

class Scene : public test::GlDevice {};

TEST_F(Scene, MatchesTheReferencePicture) {
    data.write("white.tga", test::solidTga(64, 64, 0xFFFFFF));
    data.write("pearl.tga", pearl(48, false));
    data.write("glow.tga", pearl(96, true));
    writeFont(data);
    Sprite* white = grLoadSprite("data/white.tga");
    Sprite* ball = grLoadSprite("data/pearl.tga");
    Sprite* glow = grLoadSprite("data/glow.tga");
    Font* font = grLoadFont("data/font.tga", nullptr);

    const uint32_t sea[4] = {0xFF103060, 0xFF2080A0, 0xFF40C0C0, 0xFF081830};
    const uint32_t none[4] = {0, 0, 0, 0};
    const uint32_t tint[4] = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
    const uint32_t shine[4] = {0, 0x00402000, 0, 0};
    grBeginFrame();
    grBlitStretch(grMode(kAlphaNone, kColourModulate, kStageOff, kBlendAlpha), -160, -40, 900, 560, white, 0, 0, 64, 64,
                  sea, none, 0);
    // Shadows under the row of pearls: black at a quarter, in the shape of the picture's alpha.
    readFrame();
    const std::vector<uint32_t> unshaded = frame;
    const uint32_t kModeShadow = grMode(kAlphaModulate, kColourVertex, kStageOff, kBlendAlpha);
    for (int i = 0; i < 6; ++i) grDrawSpriteColor(kModeShadow, 46 + i * 56, 306, ball, 0x40000000, 0);
    readFrame();
    const auto unshadedAt = [&](int x, int y) { return unshaded[size_t(y) * 640 + size_t(x)] & 0xFFFFFF; };
    EXPECT_EQ(at(47, 307), unshadedAt(47, 307)) << "the shadow's corner lies outside the pearl";
    for (int shift : {0, 8, 16}) {
        EXPECT_NEAR(channel(at(70, 330), shift), channel(unshadedAt(70, 330), shift) * 0.75, 3) << shift;
    }
    for (int i = 0; i < 6; ++i) grDrawSprite(40 + i * 56, 300, ball, 0);
    grBlit(kModeAlphaBlend, 400, 300, -48, 48, ball, 0, 0, tint, shine, 0);
    // The font's picture turned by half a radian around (520, 240), at twice its size.
    const float angle = 0.5f, cx = 520, cy = 240, hw = 64, hh = 30;
    const float c = std::cos(angle), s = std::sin(angle);
    const float offsets[4][2] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    GrPoint corners[4];
    for (int k = 0; k < 4; ++k) {
        corners[k] = {cx + offsets[k][0] * c - offsets[k][1] * s, cy + offsets[k][0] * s + offsets[k][1] * c};
    }
    const GrPoint source[4] = {{0, 0}, {64, 0}, {64, 30}, {0, 30}};
    grDrawQuad(kModeAlphaBlend, corners, font, source, tint, none, 0);
    grDrawSpriteColor(kModeAdditive, 300, 150, glow, 0xFFFFFFFF, 0);
    grDrawSpriteColor(kModeAdditive, 500, 130, ball, 0xFFFFFFFF, 0);
    grDrawSpriteStretchColor(grMode(kAlphaModulate, kColourModulate, kStageOff, kBlendAdd), 100, 330, 200, 80, glow, 0,
                             0, 96, 96, 0x80FF8040, 0);
    grDrawTextA(font, 320, 60, "NACRE PEARLS", 1, 0, 0);
    grDrawTextA(font, 320, 90, "ACTIVE", 2, 0, 0);
    grDrawTextA(font, 320, 120, "PRESSED", 3, 0, 0);
    grFillRect(30, 420, 200, 450, 0x80000000);
    grDrawFrame(30, 420, 200, 450, 0xFFFFFFFF);
    grDrawLine(0, 470, 639, 400, 0x80FFFF00);
    grTextOut(36, 426, "fps=60", 0x00FFFFFF);
    grRequestScreenshot("scene.png");
    grFlip();

    std::vector<uint32_t> shot, reference;
    int w = 0, h = 0, rw = 0, rh = 0;
    ASSERT_TRUE(readPng("scene.png", shot, w, h));
    if (std::getenv("NACRE_UPDATE_REFERENCES")) {
        ASSERT_TRUE(writeScreenshotPng(kReference.c_str(), shot, w, h));
        GTEST_SKIP() << "reference rewritten: " << kReference;
    }
    ASSERT_TRUE(readPng(kReference.c_str(), reference, rw, rh)) << kReference;
    ASSERT_EQ(std::pair(w, h), std::pair(rw, rh));
    // Rasterisers may round differently at edges; a few pixels may differ a little.
    int differing = 0;
    for (size_t i = 0; i < shot.size(); ++i) {
        for (int shift = 0; shift < 24; shift += 8) {
            if (std::abs(int((shot[i] >> shift) & 0xFF) - int((reference[i] >> shift) & 0xFF)) > 8) {
                ++differing;
                break;
            }
        }
    }
    EXPECT_LE(differing, int(shot.size() / 200)) << "pixels differing from " << kReference;
}

}  // namespace
}  // namespace nacre

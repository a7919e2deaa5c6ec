// The generated pictures and fonts, loaded with the game's own sprite store on the null device:
// every picture the game names loads without a message, frame counts divide the picture
// heights, alpha pictures exist beside their pictures (a size mismatch would be a message),
// the sprite libraries resolve every name the game builds, the symbol pearl style tells the
// colours apart without hue, and the fonts cover 32..255 in four distinct style variants.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assets_support.h"
#include "core/content_names.h"
#include "gfx/gfx.h"

namespace nacre {
namespace {

struct NamedPicture {
    const char* file;
    const char* alpha;  // null: the derived alpha picture
    int frames;
};

// Every picture the shell and the game screen load by file name, with their frame counts.
const NamedPicture kPictures[] = {
    {"data/bubbles/cursor.tga", "data/bubbles/_cursor.tga", 1},
    {"data\\beerka\\smallfish.tga", nullptr, 11},
    {"data\\gun\\stop.tga", nullptr, 15},
    {"data\\gun\\shot.tga", nullptr, 19},
    {"data\\gun\\win.tga", nullptr, 30},
    {"data\\gun\\lose.tga", nullptr, 17},
    {"data\\gameinterf\\mob.tga", nullptr, 1},
    {"data\\gameinterf\\mobLastic.tga", nullptr, 1},
    {"data\\shell.tga", nullptr, 18},
    {"data/inter/fish.tga", "data/inter/_fish.tga", 4},
    {"data\\bubbles.tga", nullptr, 8},
    {"data\\soapbubble.tga", nullptr, 18},
    {"data\\gameinterf\\caustic2.tga", nullptr, 32},
    {"data\\bubbles\\line.tga", nullptr, 1},
    {"data\\bubbles\\rain.tga", nullptr, 50},
    {"data\\bubbles\\rainadd.tga", nullptr, 24},
    {"data\\bubbles\\shad.tga", nullptr, 1},
    {"data/inter/ring.tga", "data/inter/_ring.tga", 5},
    {"data/inter/flare.tga", nullptr, 10},
    {"data\\bubbles\\bonus_glow.tga", nullptr, 1},
    {"data\\fx\\red_glow.tga", nullptr, 1},
    {"data/fx/restored_pearl.tga", "data/fx/_restored_pearl.tga", 12},
    {"data/fx/spark_dot.tga", "data/fx/_spark_dot.tga", 1},
    {"data/fx/spark_star.tga", "data/fx/_spark_star.tga", 9},
    {"data/fx/pearl_sm.tga", "data/fx/_pearl_sm.tga", 1},
    {"data\\fx\\bubble_big.jpg", "data\\fx\\_bubble_big.tga", 15},
    {"data\\fx\\bubble_small.jpg", "data\\fx\\_bubble_small.tga", 15},
};

class AssetsPictures : public test::BuiltData {
protected:
    void TearDown() override {
        grDone();
        BuiltData::TearDown();
    }

    // Loads a picture and checks what every picture of the game must satisfy.
    Sprite* load(const std::string& file, const char* alpha, int frames) {
        testing::internal::CaptureStderr();
        Sprite* s = grLoadSprite(file.c_str(), alpha);
        const std::string messages = testing::internal::GetCapturedStderr();
        EXPECT_EQ(messages, "") << file;
        if (!s) {
            ADD_FAILURE() << file << " gives no sprite";
            return nullptr;
        }
        EXPECT_TRUE(s->hasPieces()) << file;
        EXPECT_GT(s->width, 0) << file;
        EXPECT_EQ(s->frameHeight % frames, 0)
            << file << " is " << s->frameHeight << " high for " << frames << " frames";
        const std::string alphaFile = alpha ? alpha : derivedAlphaFile(file);
        EXPECT_FALSE(resolveForRead(alphaFile).empty()) << "no alpha picture " << alphaFile;
        return s;
    }
};

TEST_F(AssetsPictures, EveryNamedPictureLoadsWithItsFramesAndAlpha) {
    std::vector<NamedPicture> pictures(std::begin(kPictures), std::end(kPictures));
    // The cursor of each pearl colour shares the plain cursor's alpha picture.
    std::vector<std::string> cursors;
    for (const char* colour : kColourNames) cursors.push_back(std::string("data/bubbles/") + colour + "/cursor.tga");
    for (const std::string& cursor : cursors) pictures.push_back({cursor.c_str(), "data/bubbles/_cursor.tga", 1});
    for (const NamedPicture& p : pictures) {
        Sprite* s = load(p.file, p.alpha, p.frames);
        if (!s) continue;
        const int height = s->frameHeight;
        grSetSpriteAnimation(s, 1000, p.frames);
        EXPECT_EQ(s->frameHeight * p.frames, height) << p.file;
        // Every animation here has square frames, which a wrong frame count would break.
        if (p.frames > 1) {
            EXPECT_EQ(s->frameHeight, s->width) << p.file;
        }
    }
}

TEST_F(AssetsPictures, LayoutsOfLoadingAndExitScreensNameLoadablePictures) {
    for (const char* layout : {"data/first.ini", "data/exit.ini"}) {
        int pictures = 0;
        for (const std::string& section : sections(layout)) {
            for (const char* key : {"ignore", "normal", "active", "press"}) {
                const std::string file = value(layout, section, key);
                if (file.empty()) continue;
                ++pictures;
                testing::internal::CaptureStderr();
                Sprite* s = grLoadSprite(file.c_str(), nullptr);
                EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << file;
                ASSERT_NE(s, nullptr) << file;
                EXPECT_TRUE(s->hasPieces()) << file;
            }
        }
        EXPECT_GE(pictures, 4) << layout;
    }
    // The full-screen backgrounds fill the window.
    Sprite* back = grLoadSprite("data/first/back.jpg", nullptr);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->width, 640);
    EXPECT_EQ(back->frameHeight, 480);
}

TEST_F(AssetsPictures, SpriteLibrariesDefineEveryNameTheGameBuilds) {
    for (const char* library : {"data/sprmenu.ini", "data/bubbles/bubbles.ini"}) {
        testing::internal::CaptureStderr();
        grLoadSpriteLibrary(library);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << library;
        for (const std::string& section : sections(library)) {
            Sprite* s = grLoadSprite(section.c_str(), nullptr);
            ASSERT_NE(s, nullptr) << section;
            EXPECT_TRUE(s->hasPieces()) << section;
            const std::string length = value(library, section, "length");
            const int frames = length.empty() ? 1 : std::stoi(length);
            EXPECT_EQ(s->frameCount, frames) << section;
            const std::string alpha = value(library, section, "alpha");
            EXPECT_FALSE(resolveForRead(alpha.empty() ? derivedAlphaFile(s->pictureFile) : alpha).empty()) << section;
        }
    }
    // The pearl image table, named as the game names it.
    char name[64];
    for (int colour = 0; colour < kColourCount; ++colour) {
        for (int kind = 0; kind < kImageKinds; ++kind) {
            for (int style = 0; style < (kind == kKindPlain ? kPearlStyles : 1); ++style) {
                pearlImageName(colour, kind, style, name, sizeof name);
                Sprite* s = grLoadSprite(name, nullptr);
                ASSERT_TRUE(s && s->hasPieces()) << name;
                EXPECT_EQ(s->width, 32) << name;
                EXPECT_EQ(s->frameHeight, 32) << name;
                EXPECT_EQ(s->frameCount, kind == kKindStar ? kStarFrames : 1) << name;
            }
        }
        pearlBackName(colour, name, sizeof name);
        Sprite* background = grLoadSprite(name, nullptr);
        EXPECT_TRUE(background && background->hasPieces()) << name;
    }
    for (int level = 1; level <= 3; ++level) {
        std::snprintf(name, sizeof name, "bonusup%d", level);
        Sprite* badge = grLoadSprite(name, nullptr);
        EXPECT_TRUE(badge && badge->hasPieces()) << name;
    }
}

std::vector<uint8_t> fileBytes(const std::string& name) {
    std::ifstream in(resolveForRead(name), std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The alpha of the glyph of code c in variant v, read from the alpha picture (8-bit, top first).
std::vector<uint8_t> glyphAlpha(const std::vector<uint8_t>& alpha, const Font& font, int code, int v) {
    const int width = alpha[12] | alpha[13] << 8;
    std::vector<uint8_t> out;
    const Font::Glyph& g = font.glyphs[code];
    for (int y = 0; y < font.glyphHeight; ++y) {
        for (int x = 0; x < g.width; ++x) {
            out.push_back(alpha[18 + static_cast<size_t>(v * font.glyphHeight + g.y + y) * width + g.x + x]);
        }
    }
    return out;
}

// The colour of the same glyph, to tell the variants apart by more than their shape.
std::vector<uint8_t> glyphColour(const std::vector<uint8_t>& colour, const Font& font, int code, int v) {
    const int width = colour[12] | colour[13] << 8;
    std::vector<uint8_t> out;
    const Font::Glyph& g = font.glyphs[code];
    for (int y = 0; y < font.glyphHeight; ++y) {
        const size_t row = 18 + (static_cast<size_t>(v * font.glyphHeight + g.y + y) * width + g.x) * 3;
        out.insert(out.end(), colour.begin() + static_cast<long>(row),
                   colour.begin() + static_cast<long>(row + g.width * 3));
    }
    return out;
}

TEST_F(AssetsPictures, FontsCoverLatin1InFourDistinctVariants) {
    for (const char* file : {"data/fontmenu.tga", "data/fontgame.tga", "data/font_level.tga", "data/fonthero.tga"}) {
        testing::internal::CaptureStderr();
        Font* font = grLoadFont(file, nullptr);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << file;
        ASSERT_NE(font, nullptr) << file;
        EXPECT_EQ(font->variants, 4) << file;
        EXPECT_GT(font->glyphHeight, 8) << file;
        EXPECT_EQ(font->frameHeight, 4 * font->glyphHeight) << file;
        for (int code = 33; code <= 255; ++code) {
            if (code == 0xA0) continue;  // the no-break space draws nothing
            const Font::Glyph& g = font->glyphs[code];
            EXPECT_GT(g.width, 0) << file << " code " << code;
            EXPECT_LE(g.x + g.width, font->width) << file << " code " << code;
        }
        EXPECT_GT(grTextWidthA(font, "Nacre", 1000), 3 * font->glyphHeight / 2) << file;

        const std::vector<uint8_t> alpha = fileBytes(derivedAlphaFile(file));
        const std::vector<uint8_t> colour = fileBytes(file);
        ASSERT_GT(alpha.size(), 18u);
        for (int code : {65, 103, 0xE9}) {  // A, g, e acute
            const std::vector<uint8_t> shape = glyphAlpha(alpha, *font, code, 1);
            EXPECT_GT(std::count_if(shape.begin(), shape.end(), [](uint8_t a) { return a > 128; }), 10) << file;
            for (int a = 0; a < 4; ++a) {
                for (int b = a + 1; b < 4; ++b) {
                    EXPECT_NE(glyphColour(colour, *font, code, a), glyphColour(colour, *font, code, b))
                        << file << " variants " << a << " and " << b << " of code " << code;
                }
            }
        }
    }
}

// The pearl's brightness pattern inside its disc, with its own mean and contrast taken out: two
// pearls that differ only by hue give (nearly) the same pattern.
std::vector<double> brightnessPattern(const std::vector<uint8_t>& tga) {
    std::vector<double> v;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if ((x - 16) * (x - 16) + (y - 16) * (y - 16) >= 13 * 13) continue;
            const uint8_t* p = &tga[18 + (static_cast<size_t>(y) * 32 + x) * 3];
            v.push_back(0.114 * p[0] + 0.587 * p[1] + 0.299 * p[2]);
        }
    }
    double mean = 0, spread = 0;
    for (double x : v) mean += x;
    mean /= static_cast<double>(v.size());
    for (double x : v) spread += (x - mean) * (x - mean);
    spread = std::sqrt(spread / static_cast<double>(v.size()));
    for (double& x : v) x = (x - mean) / spread;
    return v;
}

TEST_F(AssetsPictures, SymbolStyleTellsEveryColourApartWithoutHue) {
    std::vector<std::vector<double>> patterns;
    for (const char* colour : kColourNames) {
        const std::vector<uint8_t> tga = fileBytes(std::string("data/bubbles/") + colour + "/pearl2.tga");
        ASSERT_EQ(tga.size(), 18u + 32 * 32 * 3) << colour;
        patterns.push_back(brightnessPattern(tga));
    }
    for (size_t a = 0; a < patterns.size(); ++a) {
        for (size_t b = a + 1; b < patterns.size(); ++b) {
            double difference = 0;
            for (size_t i = 0; i < patterns[a].size(); ++i) difference += std::fabs(patterns[a][i] - patterns[b][i]);
            difference /= static_cast<double>(patterns[a].size());
            // Plain glossy pearls of two colours differ by about 0.01 here; symbols by 0.3 or more.
            EXPECT_GT(difference, 0.2) << kColourNames[a] << " and " << kColourNames[b] << " differ by hue alone";
        }
    }
}

}  // namespace
}  // namespace nacre

// The announcements of the shipped "data\interface.ini" in the shipped level font, in every
// language: each pair reads as one line (one space between its words, centred on the screen),
// the ones shown over the bonus plate lie inside it without touching what the plate shows
// beside them, and the font's half-height space is the face's own space.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/ini.h"
#include "core/text.h"
#include "game/messages.h"
#include "game_data_fixture.h"
#include "gfx/font.h"

namespace nacre {
namespace {

constexpr const char* kLayout = "data\\interface.ini";

struct Box {
    int left, top, right, bottom;
    bool inside(const Box& o, int margin) const {
        return left >= o.left + margin && right <= o.right - margin && top >= o.top && bottom <= o.bottom;
    }
    bool overlaps(const Box& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "(" << b.left << ", " << b.top << ")-(" << b.right << ", " << b.bottom << ")";
}

class AnnouncementLayout : public test::GameDataTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        ASSERT_TRUE(setTextLanguage(GetParam()));
        level = grLoadFont("data/font_level.tga", "data/_font_level.tga");
        game = grLoadFont("data/fontgame.tga", "data/_fontgame.tga");
        ASSERT_GT(grFontHeight(level), 0);
        ASSERT_GT(grFontHeight(game), 0);
    }
    static int at(const char* element, const char* key) { return iniGetInt(kLayout, element, key); }
    static std::u16string text(const char* element) { return iniGetText(kLayout, element, "name"); }
    static int width(Font* font, const std::u16string& s) { return grTextWidth(font, s.c_str(), int(s.size())); }

    void TearDown() override {
        setTextLanguage("en");
        GameDataTest::TearDown();
    }
    // A message without images: its text left aligned at its place + (20, 20), centred on that
    // height; the pair's places come from the game's placing, the height from the element.
    Box message(const char* element, int x, const std::u16string& s) const {
        const int y = at(element, "y") + 20, h = grFontHeight(level);
        return {x + 20, y - h / 2, x + 20 + width(level, s), y + h / 2};
    }
    std::pair<Box, Box> pair(const char* left, const char* right, bool joined, const std::u16string& leftText) const {
        const std::u16string rightText = text(right);
        int lx = 0, rx = 0;
        placePair(level, leftText.c_str(), rightText.c_str(), joined, lx, rx);
        return {message(left, lx, leftText), message(right, rx, rightText)};
    }
    // A text element: one line centred on (x + xs / 2, y).
    Box line(const char* element, Font* font, const std::u16string& s) const {
        const int cx = at(element, "x") + at(element, "xs") / 2, y = at(element, "y"), h = grFontHeight(font);
        const int w = width(font, s);
        return {cx - w / 2, y - h / 2, cx + w - w / 2, y + h / 2};
    }
    Box plate() const {
        Sprite* picture = grLoadSprite(iniGetString(kLayout, "bonus", "ignore"));
        const Box box{at("bonus", "x"), at("bonus", "y"), at("bonus", "x") + picture->width,
                      at("bonus", "y") + picture->frameHeight};
        grReleaseSprite(picture);
        return box;
    }

    Font* level = nullptr;
    Font* game = nullptr;
};

TEST_P(AnnouncementLayout, TheLevelFontSpacesWordsByTheFacesOwnSpace) {
    // The loader spaces by half the glyph height; the metrics' space record is the face's.
    const int own = level->glyphs[' '].width + level->xOffset(' ') + level->advanceAdjust(' ');
    EXPECT_GE(level->spaceAdvance * 4, own * 3) << level->spaceAdvance << " vs " << own;
    EXPECT_LE(level->spaceAdvance * 4, own * 5) << level->spaceAdvance << " vs " << own;
}

TEST_P(AnnouncementLayout, EveryPairReadsAsOneCentredLineAndStaysOnThePlate) {
    const struct {
        const char* left;
        const char* right;
        bool oneWord;  // "G" + "o!" meet without a space
        bool onPlate;  // shown over the bonus plate
    } pairs[] = {
        {"get", "ready", false, false},
        {"save", "fish", false, false},
        {"g", "o", true, false},
        {"you_have", "left_life", false, true},
        {"last", "life_left", false, true},
        {"no_life", "left_life", false, true},
        {"game", "over", false, true},
        {"leve", "lup", false, true},
    };
    const Box onPlate = plate();
    for (const auto& p : pairs) {
        std::u16string leftText = text(p.left);
        // One character in, not a string: GCC 12 at -O2 warns falsely (-Wrestrict) on the latter.
        if (const size_t d = leftText.find(u"%d"); d != std::u16string::npos) leftText.replace(d, 2, 1, u'3');
        const auto [l, r] = pair(p.left, p.right, p.oneWord, leftText);
        EXPECT_EQ(l.top, r.top) << p.left;
        EXPECT_NEAR(r.left - l.right, p.oneWord ? 0 : level->spaceAdvance, 1) << p.left << " " << l << " " << r;
        EXPECT_NEAR(l.left + r.right, 640, 2) << p.left << " is not centred: " << l << " " << r;
        if (p.onPlate) {
            EXPECT_TRUE(l.inside(onPlate, 8) && r.inside(onPlate, 8))
                << p.left << " " << l << " " << r << " on " << onPlate;
        }
    }
    // Strategy shows the plate with "+0" and without the title under "Level complete!".
    const Box number = line("bonusNumber", level, u"+0");
    const auto [leve, lup] = pair("leve", "lup", false, text("leve"));
    EXPECT_FALSE(leve.overlaps(number)) << leve << " " << number;
    EXPECT_FALSE(lup.overlaps(number)) << lup << " " << number;
}

TEST_P(AnnouncementLayout, TheBonusCountAndTheWinTextsKeepToTheirRows) {
    const Box onPlate = plate();
    const std::u16string title = text("bonustitle");
    const Box titleBox = line("bonustitle", game, title), number = line("bonusNumber", level, u"+99999");
    EXPECT_LE(width(game, title), at("bonustitle", "xs")) << "the title wraps";
    EXPECT_TRUE(titleBox.inside(onPlate, 8)) << titleBox << " on " << onPlate;
    EXPECT_TRUE(number.inside(onPlate, 8)) << number << " on " << onPlate;
    EXPECT_FALSE(titleBox.overlaps(number)) << titleBox << " " << number;

    const Box congr = line("congr", level, text("congr")), won = line("you_win", level, text("you_win"));
    EXPECT_LE(width(level, text("congr")), at("congr", "xs"));
    EXPECT_LE(width(level, text("you_win")), at("you_win", "xs"));
    EXPECT_TRUE(congr.inside({0, 0, 640, 480}, 8) && won.inside({0, 0, 640, 480}, 8)) << congr << " " << won;
    EXPECT_FALSE(congr.overlaps(won)) << congr << " " << won;
}

INSTANTIATE_TEST_SUITE_P(Languages, AnnouncementLayout, ::testing::Values("en", "de"));

}  // namespace
}  // namespace nacre

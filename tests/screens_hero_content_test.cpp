// The shipped hero and menu fish: every phrase fits the cloud in the hero's font in every
// language, every clip has its frames and its sound, and the school has its kinds with glows.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/file.h"
#include "core/ini.h"
#include "core/text.h"
#include "game_data_fixture.h"
#include "gui/hero.h"
#include "gui/menu_fish_school.h"
#include "screens/hero_load.h"

namespace nacre {
namespace {

class HeroContentTest : public test::GameDataTest {
protected:
    void TearDown() override {
        HeroRelease();
        test::GameDataTest::TearDown();
    }
};

class HeroPhrasesTest : public HeroContentTest, public ::testing::WithParamInterface<const char*> {
protected:
    void TearDown() override {
        setTextLanguage("en");
        HeroContentTest::TearDown();
    }
};

// The cloud's puffs leave a margin at both ends of a line; the three lines of a phrase stack
// inside its upper four fifths (the rest is the tail of bubbles).
TEST_P(HeroPhrasesTest, EveryPhraseFitsTheCloud) {
    ASSERT_TRUE(setTextLanguage(GetParam()));
    HeroLoad();
    const Hero& h = hero();
    ASSERT_NE(h.font, nullptr);
    ASSERT_NE(h.cloud, nullptr);
    const int maxWidth = h.cloud->width - 24;
    for (int p = 1; p < kHeroPhraseCount; ++p) {
        SCOPED_TRACE(kHeroPhraseKeys[p]);
        EXPECT_NE(h.texts[p][0][0], 0) << "no first line";
        for (int line = 0; line < kHeroLines; ++line) {
            const std::string key = kHeroPhraseKeys[p] + std::to_string(line + 1);
            const std::u16string full = iniGetText(kTranslationFile, "hero", key.c_str());
            EXPECT_LE(full.size(), size_t(kHeroLineChars)) << key << " is cut";
            EXPECT_LE(grTextWidth(h.font, h.texts[p][line], kHeroLineChars), maxWidth) << key;
        }
    }
    const int u = grFontHeight(h.font), middle = (8 * h.cloud->frameHeight / 10) / 2;
    EXPECT_GE(middle + 4 - (u - 3) - u / 2, 0);
    EXPECT_LE(middle + 4 + (u - 3) + u / 2, 8 * h.cloud->frameHeight / 10);
}

INSTANTIATE_TEST_SUITE_P(Languages, HeroPhrasesTest, ::testing::Values("en", "de"));

TEST_F(HeroContentTest, EveryClipHasItsFramesAndSound) {
    HeroLoad();
    const Hero& h = hero();
    int clips = 0;
    for (int slot = 0; slot < kHeroClipSlots; ++slot) {
        if (!h.hasClip(slot)) continue;
        ++clips;
        const Sprite* s = h.clips[slot].sprite;
        SCOPED_TRACE(s->pictureFile);
        EXPECT_GT(s->frameCount, 1);
        EXPECT_EQ(s->frameHeight, 144);  // "length" in hero.ini matches the generated strip
    }
    EXPECT_EQ(clips, 29);
    // A clip's sound is an entry of the common sound library whose file is there.
    char sections[4096];
    iniListSections(kHeroFile, sections, sizeof sections);
    int sounds = 0;
    for (const char* section = sections; *section; section += std::strlen(section) + 1) {
        const std::string name = iniGetString(kHeroFile, section, "snd");
        if (name.empty()) continue;
        ++sounds;
        const std::string file = iniGetString("data/snd/snd1.ini", name.c_str(), "name");
        std::vector<uint8_t> bytes;
        EXPECT_GT(fileReadAll(file.c_str(), bytes), 0) << section << ": " << name;
    }
    EXPECT_GE(sounds, 10);
}

TEST_F(HeroContentTest, TheMenuSchoolHasItsKindsWithGlows) {
    MenuFishSchool school;
    school.Load(640, 480);
    EXPECT_GE(school.kindCount, 5);
    for (int k = 0; k < school.kindCount; ++k) {
        SCOPED_TRACE(k);
        ASSERT_NE(school.kindSprites[k], nullptr);
        EXPECT_EQ(school.kindSprites[k]->frameCount, 10);  // a turn over the clock of 0 to 99
        EXPECT_EQ(school.kindSprites[k]->cycleTime, 100);
        ASSERT_NE(school.kindGlows[k], nullptr);
        EXPECT_TRUE(school.kindGlows[k]->hasPieces());
    }
}

}  // namespace
}  // namespace nacre

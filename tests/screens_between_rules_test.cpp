// The rules of the screens between the levels that a one-line slip breaks without a crash, on
// the shipped layouts with the sound layer running offline: the map's creatures at their
// thresholds and its intro sound, which level's kinds and colours the level-up shows and the
// music it asks for, which level's count opens the shop's rows and what Escape there stores,
// the high-score table's "back", clear question, rows and silence, the stage picture's
// Escape, and the endless selection's ways back and its start.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/ini.h"
#include "game/level_config.h"
#include "gui/fonts.h"
#include "gui/menu_fish_school.h"
#include "play/game_screen.h"
#include "screens/endless_select.h"
#include "screens/high_scores.h"
#include "screens/level_up.h"
#include "screens/main_menu.h"
#include "screens/map_screen.h"
#include "screens/pause_menu.h"
#include "screens/scores_screen.h"
#include "screens/shop_screen.h"
#include "screens/stage_picture.h"
#include "screens_between_fixture.h"
#include "snd/sound_system.h"

namespace nacre {
namespace {

constexpr const char* kSounds = "data/snd/snd1.ini";

class BetweenRulesTest : public test::BetweenScreensTest {
protected:
    void SetUp() override {
        BetweenScreensTest::SetUp();
        sndInitOffline();
        sndLoadLibrary(kSounds);
    }
    void TearDown() override {
        sndUnloadLibrary(kSounds);
        BetweenScreensTest::TearDown();
    }
    static bool playing(const char* name) {
        std::lock_guard lock(soundLock());
        for (const auto& item : soundState().list)
            if (item && strCompareNoCase(item->id, name) == 0 && sndIsPlaying(item.get())) return true;
        return false;
    }
    // The music last asked for: the one that waits for the current to fade, else the current.
    static std::string musicAskedFor() {
        std::lock_guard lock(soundLock());
        const SoundState& s = soundState();
        const Sound* music = s.nextMusic ? s.nextMusic : s.currentMusic;
        return music ? music->id : "";
    }
    static int levelValue(int mode, int level, const char* key) {
        return iniGetInt(kModeFiles[mode], std::to_string(level).c_str(), key);
    }
};

// Each creature joins the map at the level that ends its stage, not one earlier or later.
TEST_F(BetweenRulesTest, TheMapsCreaturesComeAtTheirThresholdsAndItsIntroSoundsOnce) {
    const struct {
        const char* creature;
        int from;
    } creatures[] = {{"crab", 9}, {"fish", 19}, {"osciloscop", 29}, {"akula", 39}};
    gProfile.mode = kModeAdventure;
    for (const auto& c : creatures) {
        for (const int level : {c.from - 1, c.from}) {
            gProfile.level[kModeAdventure] = level;
            show(std::make_unique<MapScreen>());
            EXPECT_EQ(shows(c.creature), level >= c.from) << c.creature << " at level " << level;
        }
    }

    gProfile.level[kModeAdventure] = 3;
    MapScreen& map = show(std::make_unique<MapScreen>());
    while (map.introFrame < kMapSoundFrame) {
        EXPECT_FALSE(playing("aquatic_map")) << "frame " << map.introFrame;
        step();
    }
    step();
    EXPECT_TRUE(playing("aquatic_map")) << "the intro's sound at its frame";
}

// The level-up shows what the next level brings (the profile holds it already) and asks for
// the menu's music.
TEST_F(BetweenRulesTest, TheLevelUpShowsTheNextLevelsKindsAndColoursToTheMenusMusic) {
    musicPlay("gameplay");
    for (const int mode : {kModePuzzle, kModeStrategy, kModeEndless}) {
        for (int level = 1; level < 13; ++level) {
            gProfile.mode = mode;
            gProfile.level[mode] = level;
            LevelUpScreen& up = show(std::make_unique<LevelUpScreen>(1000, 2));
            EXPECT_EQ(up.bonusCount, levelValue(mode, level, "BonusStart")) << kModeNames[mode] << " " << level;
            EXPECT_EQ(up.pearlCount, levelValue(mode, level, "BubbleStart")) << kModeNames[mode] << " " << level;
            EXPECT_EQ(musicAskedFor(), "menu");
        }
    }
}

// The shop's rows open by the bonus count of the level just won (the profile holds the next).
TEST_F(BetweenRulesTest, TheShopOpensItsRowsByTheLevelJustWonAndEscapeStoresNothing) {
    gProfile.mode = kModeAdventure;
    for (int level = 1; level < 39; ++level) {
        gProfile.level[kModeAdventure] = level;
        ShopScreen& shop = show(std::make_unique<ShopScreen>());
        const int count = levelValue(kModeAdventure, level - 1, "BonusStart");
        for (int i = 0; i < kShopRows; ++i) {
            ASSERT_NE(shop.rows[size_t(i)], nullptr);
            EXPECT_EQ(shop.rows[size_t(i)]->disabled, count < kShopRowKinds[i].openFromCount)
                << kShopRowKinds[i].section << " after level " << level;
        }
    }

    gProfile.level[kModeAdventure] = 39;
    gProfile.stars() = 20;
    ShopScreen& shop = show(std::make_unique<ShopScreen>());
    UpgradeRow* rocket = shop.rows[0];
    ASSERT_NE(rocket, nullptr);
    const int before = UpgradeLevel(gProfile, kShopRowKinds[0].bonusType);
    click(rocket->apply->x + rocket->apply->width / 2, rocket->apply->y + rocket->apply->height / 2);
    ASSERT_LT(gProfile.stars(), 20) << "bought";
    tap(kKeyEscape);
    EXPECT_EQ(topLayout(), kShopLayout) << "Escape leaves the shop open";
    EXPECT_EQ(UpgradeLevel(gProfile, kShopRowKinds[0].bonusType), before) << "and stores no level";
    EXPECT_FALSE(std::filesystem::exists(user / "profile.dat")) << "nor saves";
}

TEST_F(BetweenRulesTest, TheHighScoresBackOnlyEndsAtTheMainMenuAndTheClearQuestionKeepsTheTable) {
    // Alone after a game, "back" builds the main menu; over a menu it closes.
    show(CreateScoresScreen(kModePuzzle, -1));
    clickOn("back");
    EXPECT_EQ(topLayout(), kMainLayout);
    EXPECT_EQ(screenCount(), 1) << "the program goes on";
    show(CreateStagePicture(20));
    const std::string below = topLayout();
    PushScreen(CreateScoresScreen(kModePuzzle, -1));
    step();
    clickOn("back");
    EXPECT_EQ(topLayout(), below);
    EXPECT_EQ(screenCount(), 1);

    // "No" and Escape on the clear question leave the table as it was.
    gProfile.mode = kModePuzzle;
    gProfile.score[kModePuzzle] = 777;
    InsertHighScore();
    for (const int answer : {0, int(kKeyEscape)}) {
        show(CreateScoresScreen(kModePuzzle, -1));
        clickOn("clear");
        ASSERT_EQ(topLayout(), kClearScoresLayout);
        if (answer) {
            tap(answer);
        } else {
            clickOn("no");
        }
        EXPECT_EQ(topLayout(), kScoresLayout);
        EXPECT_EQ(ReadHighScores(kModePuzzle).rows[0].score, 777) << (answer ? "Escape" : "no");
    }
}

// Row r of the table stands r row heights below the first; only the new row is in the menu
// font and the active look.
TEST_F(BetweenRulesTest, TheTablesRowsStandInLinesAndOnlyTheNewOneIsHighlighted) {
    loadFonts();
    Screen& table = show(CreateScoresScreen(kModeStrategy, 4));
    std::vector<const Window*> names, scores;
    for (int i = 0; const Window* w = table.child(i); ++i) {
        if (isElement(w, "name")) names.push_back(w);
        if (isElement(w, "scores")) scores.push_back(w);
    }
    ASSERT_EQ(names.size(), size_t(kHighScoreRows));
    ASSERT_EQ(scores.size(), size_t(kHighScoreRows));
    for (int r = 0; r < kHighScoreRows; ++r) {
        for (const auto* column : {&names, &scores}) {
            const Window* w = (*column)[size_t(r)];
            const Window* top = (*column)[0];
            EXPECT_EQ(w->y, top->y + r * top->height) << w->id << " row " << r;
            EXPECT_EQ(w->select == kStateActive, r == 4) << w->id << " row " << r;
            EXPECT_EQ(w->font == fontMenu, r == 4) << w->id << " row " << r;
        }
    }
    releaseFonts();
}

// The end of a game silences the game's sounds before the table shows.
TEST_F(BetweenRulesTest, TheEndOfAGameStopsTheGamesSounds) {
    sndPlay("aquatic_map");
    ASSERT_TRUE(playing("aquatic_map"));
    gProfile.mode = kModePuzzle;
    gProfile.score[kModePuzzle] = 10;
    show(ScreenAfterGame(false));
    EXPECT_FALSE(playing("aquatic_map"));
    EXPECT_EQ(musicAskedFor(), "menu");
}

TEST_F(BetweenRulesTest, EscapeOnAStoryPicturePushesThePauseMenu) {
    gProfile.mode = kModeAdventure;
    show(CreateStagePicture(20));
    tap(kKeyEscape);
    EXPECT_EQ(topLayout(), kPauseLayout);
    EXPECT_EQ(screenCount(), 2) << "pushed over the picture";
}

// The endless selection closes back to the menu below it by "back" or Escape; "start" leaves
// for the game with the fish school switched off.
TEST_F(BetweenRulesTest, TheEndlessSelectionReturnsByBackOrEscapeAndStartsWithoutTheFish) {
    createMenuFishSchool(640, 480);
    gProfile.mode = kModeEndless;
    gProfile.helpPending[kModeEndless] = 0;
    for (const int way : {0, int(kKeyEscape)}) {
        show(CreateMainMenu(false));
        PushScreen(CreateEndlessSelect(false));
        step();
        ASSERT_EQ(topLayout(), kEndlessSelectLayout);
        if (way) {
            tap(way);
        } else {
            clickOn("back");
        }
        EXPECT_EQ(topLayout(), kMainLayout) << (way ? "Escape" : "back");
        EXPECT_EQ(screenCount(), 1);
    }
    PushScreen(CreateEndlessSelect(false));
    step();
    ASSERT_TRUE(menuFishSchool()->enabled);
    clickOn("start");
    EXPECT_EQ(topLayout(), kInterfaceLayout);
    EXPECT_FALSE(menuFishSchool()->enabled);
    SwitchToScreen(nullptr);
    collectClosedScreens();
    destroyMenuFishSchool();
}

}  // namespace
}  // namespace nacre

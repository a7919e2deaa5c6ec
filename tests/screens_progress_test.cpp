// The screens that show where the player stands, on the shipped layouts: the stage pictures
// and where each leads, the map's creatures, buttons, blinking mark and path file, the
// endless selection rebuilt for another level, and the level-up screen's time.
#include <gtest/gtest.h>

#include "play/direct_start.h"
#include "play/game_screen.h"
#include "screens/endless_select.h"
#include "screens/level_up.h"
#include "screens/map_screen.h"
#include "screens/scores_screen.h"
#include "screens/stage_picture.h"
#include "screens_between_fixture.h"

namespace nacre {
namespace {

// Puts a mode, level, score or lives into gProfile, shows a screen built from them and checks its
// elements, its focus and the layout a key or click leads to. The profile has to be filled in
// before the screen is made, so each new level in a loop gets a new screen. Some answers also
// change the profile, as when a finished adventure goes back to level 0, and the tests read that
// afterwards. Levels count from 0, so an adventure of forty ends with the value 40.
class ProgressTest : public test::BetweenScreensTest {};

TEST_F(ProgressTest, ThePictureOfTheLastStageLeadsToTheEndAndTheEndToTheScores) {
    gProfile.mode = kModeAdventure;
    gProfile.level[kModeAdventure] = 40;
    gProfile.score[kModeAdventure] = 12345;
    show(CreateStagePicture(40));
    EXPECT_EQ(topLayout(), "data/image4.ini");
    tap(kKeySpace);
    EXPECT_EQ(topLayout(), "data/image6.ini");
    tap(kKeyA);
    EXPECT_EQ(topLayout(), kScoresLayout);
    EXPECT_EQ(gProfile.level[kModeAdventure], 0) << "a finished adventure starts over";
}

TEST_F(ProgressTest, TheLostGamePictureTakesTheAdventureBackToItsStage) {
    gProfile.mode = kModeAdventure;
    gProfile.level[kModeAdventure] = 27;
    gProfile.lives[kModeAdventure] = -1;
    show(CreateStagePicture(kStageLost));
    EXPECT_EQ(topLayout(), "data/image5.ini");
    // Going on returns to the first level of the stage, so 27 falls to 20, and lives of -1 become
    // 3.
    clickOn("ok");
    EXPECT_EQ(gProfile.level[kModeAdventure], 20);
    EXPECT_EQ(gProfile.lives[kModeAdventure], 3);
}

TEST_F(ProgressTest, AnyKeyOrAClickOnEmptySeaLeadsOnButTheArrowsOnlyMoveTheFocus) {
    gProfile.mode = kModeAdventure;
    // The click at the end is expected to open the game's layout directly, so no help may be
    // pending for the mode.
    gProfile.helpPending[kModeAdventure] = 0;
    StagePicture& picture = show(std::make_unique<StagePicture>(kStageStart));
    EXPECT_EQ(picture.stageValue, 2) << "the title's caption style comes from the file";
    for (int key : {kKeyUp, kKeyDown, kKeyHome, kKeyEnd}) {
        tap(key);
        EXPECT_EQ(topLayout(), "data/image0.ini") << key;
    }
    click(5, 5);
    EXPECT_EQ(topLayout(), kInterfaceLayout);
}

TEST_F(ProgressTest, TheMapShowsTheCreaturesOfTheStagesPassedAndTheWayOn) {
    struct Case {
        int level;
        bool crab, fish, octopus, shark;
        const char* way;
    };
    // Level 19 has the first two creatures and 39 all four; level 0 offers "start", the others
    // "ok".
    for (const Case c : {Case{0, false, false, false, false, "start"}, Case{19, true, true, false, false, "ok"},
                         Case{39, true, true, true, true, "ok"}}) {
        gProfile.mode = kModeAdventure;
        gProfile.level[kModeAdventure] = c.level;
        MapScreen& map = show(std::make_unique<MapScreen>());
        EXPECT_EQ(shows("crab"), c.crab) << c.level;
        EXPECT_EQ(shows("fish"), c.fish) << c.level;
        EXPECT_EQ(shows("osciloscop"), c.octopus) << c.level;
        EXPECT_EQ(shows("akula"), c.shark) << c.level;
        EXPECT_TRUE(shows(c.way)) << c.level;
        EXPECT_FALSE(shows(c.level ? "start" : "ok")) << c.level;
        EXPECT_EQ(map.focusedChild(), map.FindChild(c.way));
        EXPECT_EQ(map.path.count, 40) << "the shipped path has a stop for every level";
    }
    gProfile.level[kModeAdventure] = 0;
    show(std::make_unique<MapScreen>());
    clickOn("start");
    EXPECT_EQ(topLayout(), kInterfaceLayout);
}

TEST_F(ProgressTest, TheNextLevelsMarkChangesItsLookEveryElevenSteps) {
    MapScreen& map = show(std::make_unique<MapScreen>());
    std::vector<int> changes;
    Sprite* last = map.markerImage;
    // Showing the map already took step 1, so the count goes on from 2: thirty-nine steps here
    // bring introFrame to 40.
    for (int s = 2; s <= 40; ++s) {
        step();
        if (map.markerImage != last) changes.push_back(s);
        last = map.markerImage;
    }
    EXPECT_EQ(changes, (std::vector<int>{11, 22, 33})) << "steps counted from the first";
    EXPECT_EQ(map.introFrame, 40);
}

TEST_F(ProgressTest, APathFileAnnouncingTooManyStopsKeepsForty) {
    std::string file = "55\n";
    // Pairs run from "10 100" to "64 154"; stop 0's y becomes 480 - 100 = 380, and stop 39 is the
    // last one kept, at x 49.
    for (int i = 0; i < 55; ++i) file += std::to_string(10 + i) + " " + std::to_string(100 + i) + "\n";
    user.write("maps/maps.p", file);
    // Level 40 is one past the last stop, so the drawing below has to find a place for its mark in
    // points[40].
    gProfile.level[kModeAdventure] = 40;
    MapScreen& map = show(std::make_unique<MapScreen>());
    EXPECT_EQ(map.path.count, 40);
    EXPECT_EQ(roundToInt(map.path.points[0].x), 10);
    EXPECT_EQ(roundToInt(map.path.points[0].y), 380) << "y counts up from the bottom in the file";
    EXPECT_EQ(roundToInt(map.path.points[39].x), 49);
    EXPECT_EQ(map.path.points[40].x.raw(), 0) << "level 40's mark stays at the corner";
    EXPECT_EQ(map.path.points[40].y.raw(), 0);
    map.Draw();
}

TEST_F(ProgressTest, AnotherEndlessLevelRebuildsTheSelectionWithItsIcon) {
    gProfile.mode = kModeEndless;
    show(CreateEndlessSelect(false));
    EXPECT_EQ(top()->focusedChild(), top()->FindChild("start"));
    EXPECT_TRUE(shows("ico0"));
    top()->SetFocus(top()->IndexOfChild("level"), 0);
    // Changing the level replaces the screen, so the elements are looked up again through top()
    // and the stack still holds one screen.
    tap(kKeyRight);
    EXPECT_EQ(gProfile.level[kModeEndless], 1);
    EXPECT_EQ(topLayout(), kEndlessSelectLayout);
    EXPECT_EQ(top()->focusedChild(), top()->FindChild("level"));
    EXPECT_TRUE(shows("ico1"));
    EXPECT_FALSE(shows("ico0"));
    EXPECT_EQ(screenCount(), 1);
}

TEST_F(ProgressTest, EveryEndlessLevelHasItsOptionAndItsIcon) {
    gProfile.mode = kModeEndless;
    show(CreateEndlessSelect(true));
    const Window* level = top()->FindChild("level");
    ASSERT_NE(level, nullptr);
    // Counts up to the first level that does not exist, so the numbers must have no gap.
    int levels = 0;
    while (levelExists(kModeEndless, levels)) ++levels;
    ASSERT_GT(levels, 0);
    EXPECT_GE(level->childCount(), levels) << "a level the selection cannot choose";
    for (int i = 0; i < levels; ++i) {
        gProfile.level[kModeEndless] = i;
        show(CreateEndlessSelect(true));
        const std::string icon = "ico" + std::to_string(i);
        const Window* picture = top()->FindChild(icon.c_str());
        ASSERT_NE(picture, nullptr) << icon;
        EXPECT_NE(picture->images[kStateIgnore], nullptr) << icon << " has no picture";
        // The level row's focus is the number of its chosen option, which equals the level.
        EXPECT_EQ(top()->FindChild("level")->focus, i);
    }
}

TEST_F(ProgressTest, ThePlayTimeShowsMinutesAndSecondsWithTheMinutesWrappingAtAnHour) {
    struct Case {
        int ms;
        const char* shown;
    };
    // Part seconds are dropped, so 59999 ms is 00:59. 3725000 ms is 62 minutes and 5 seconds, and
    // 62 wraps to 02.
    for (const Case c : {Case{0, "00:00"}, Case{59999, "00:59"}, Case{600000, "10:00"}, Case{3599000, "59:59"},
                         Case{3725000, "02:05"}}) {
        char text[16];
        formatPlayTime(c.ms, text, sizeof text);
        EXPECT_STREQ(text, c.shown) << c.ms;
    }
    gProfile.mode = kModePuzzle;
    gProfile.level[kModePuzzle] = 2;
    gProfile.score[kModePuzzle] = 4321;
    // The time and the best shot come in as arguments, the score and level from the profile; level
    // 2 is shown as 2, counted from 0.
    show(CreateLevelUpScreen(3725000, 77));
    EXPECT_EQ(test::text8(*top()->FindChild("time")), "02:05");
    EXPECT_EQ(test::text8(*top()->FindChild("scores")), "4321");
    EXPECT_EQ(test::text8(*top()->FindChild("bestshot")), "77");
    EXPECT_EQ(test::text8(*top()->FindChild("level")), "2");
    clickOn("ok");
    EXPECT_EQ(topLayout(), kInterfaceLayout);
}

}  // namespace
}  // namespace nacre

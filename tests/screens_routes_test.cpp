// Where the game goes next: the choice of StartSelectedMode and of the screen after a won level
// as tables of cases, then the real routes on the shipped data (the screens they open, the
// progress a fresh start resets, the best score a finished game raises), and the help pages.
#include <gtest/gtest.h>

#include <cstdio>

#include "game/game_resources.h"
#include "game/profile.h"
#include "game_data_fixture.h"
#include "gui/check_button.h"
#include "gui/screen.h"
#include "gui/screen_stack.h"
#include "screens/help_page.h"
#include "screens/routes.h"

namespace nacre {
namespace {

Profile withProgress(int mode, int level, int lives, int helpPending) {
    Profile p;
    p.mode = mode;
    for (int m = 0; m < kModeCount; ++m) {
        p.lives[m] = 3;
        p.helpPending[m] = 1;
    }
    p.level[mode] = level;
    p.lives[mode] = lives;
    p.helpPending[mode] = helpPending;
    return p;
}

TEST(Routes, ChoosingAModeResumesAGameInProgressOrStartsAfresh) {
    const struct {
        int mode, level, lives, helpPending;
        Route route;
    } cases[] = {
        // Adventure: levels 0 and 40 (finished) start afresh, with the stage picture of level 0.
        {kModeAdventure, 0, 3, 1, Route::AdventureStart},
        {kModeAdventure, 40, 3, 1, Route::AdventureStart},
        {kModeAdventure, 7, 3, 1, Route::Resume},
        {kModeAdventure, 7, 0, 1, Route::Resume},           // no lives left but not lost: still resumable
        {kModeAdventure, 7, -1, 1, Route::AdventureStart},  // a lost game starts over
        // Puzzle and strategy: the help page first while it is pending; lives do not count.
        {kModePuzzle, 0, 3, 1, Route::HelpPage},
        {kModePuzzle, 0, 3, 0, Route::Game},
        {kModePuzzle, 12, -1, 1, Route::Resume},
        {kModePuzzle, 40, 3, 0, Route::Game},
        {kModeStrategy, 0, 3, 1, Route::HelpPage},
        {kModeStrategy, 39, 3, 1, Route::Resume},
        // Endless never resumes: its level is the one chosen, and help only before level 0.
        {kModeEndless, 0, 3, 1, Route::HelpPage},
        {kModeEndless, 0, 3, 0, Route::Game},
        {kModeEndless, 5, 3, 1, Route::Game},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(startRoute(withProgress(c.mode, c.level, c.lives, c.helpPending)), c.route)
            << "mode " << c.mode << " level " << c.level << " lives " << c.lives << " help " << c.helpPending;
    }
    Profile odd = withProgress(kModeAdventure, 5, 3, 1);
    odd.mode = 4;  // an old file's mode the arrays do not have counts as adventure
    EXPECT_EQ(startRoute(odd), Route::Resume);
}

TEST(Routes, AWonLevelLeadsToTheStagePictureTheResultsTheMapOrTheShop) {
    constexpr int kShopFrom = 25;
    const struct {
        int mode, level;  // the level already raised to the next one
        bool boss;
        Route route;
    } cases[] = {
        {kModeAdventure, 10, true, Route::StagePicture},
        {kModeAdventure, 20, true, Route::StagePicture},
        {kModeAdventure, 40, true, Route::StagePicture},
        {kModeAdventure, 21, true, Route::Map},  // a boss away from the tenth levels
        {kModeAdventure, 20, false, Route::Map},
        {kModeAdventure, 24, false, Route::Map},
        {kModeAdventure, 25, false, Route::Shop},
        {kModeAdventure, 39, false, Route::Shop},
        {kModePuzzle, 1, false, Route::LevelUp},
        {kModePuzzle, 39, true, Route::LevelUp},
        {kModeStrategy, 40, false, Route::GameEnd},
        {kModeEndless, 11, false, Route::LevelUp},
        {kModeEndless, 12, false, Route::GameEnd},  // the endless run's twelve levels
        {kModeEndless, 13, false, Route::GameEnd},  // beyond the last level: finished all the same
    };
    for (const auto& c : cases) {
        const int levels = c.mode == kModeEndless ? 12 : 40;
        EXPECT_EQ(routeAfterLevel(c.mode, c.level, c.boss, kShopFrom, levels), c.route)
            << "mode " << c.mode << " level " << c.level << " boss " << c.boss;
    }
}

// The real routes on the shipped data and the null graphics device.
class RouteScreens : public test::GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        grLoadSpriteLibrary("data/bubbles/bubbles.ini");
        createRootWindow();
        gProfile = withProgress(kModePuzzle, 0, 3, 1);
        gProfile.difficulty = 1;
        gProfile.sensitivity = 0.7f;
        ResetUpgrades(gProfile);
    }
    void TearDown() override {
        destroyRootWindow();
        releaseGameResources();
        grFreeSpriteLibrary("data/bubbles/bubbles.ini");
        GameDataTest::TearDown();
    }
    Screen* top() { return dynamic_cast<Screen*>(rootWindow()->focusedChild()); }
    std::string topLayout() { return top() ? top()->layoutFile() : "(none)"; }
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            rootWindow()->Update(25);
            collectClosedScreens();
        }
    }
    void tap(int key) {
        rootWindow()->OnKeyDown(key, 0);
        collectClosedScreens();
        rootWindow()->OnKeyUp(key, 0);
        collectClosedScreens();
    }
};

TEST_F(RouteScreens, AFreshStartResetsTheModeAndOpensItsFirstScreen) {
    const struct {
        int mode, helpPending;
        const char* layout;
    } cases[] = {
        {kModeAdventure, 1, "data/image0.ini"},
        {kModePuzzle, 1, "data/help1.ini"},
        {kModeStrategy, 0, "data\\interface.ini"},
        {kModeEndless, 1, "data/help3.ini"},
    };
    for (const auto& c : cases) {
        // A finished mode starts afresh; endless has no progress of its own to finish.
        gProfile = withProgress(c.mode, c.mode == kModeEndless ? 0 : 40, 3, c.helpPending);
        gProfile.score[c.mode] = 777;
        gProfile.stars() = 9;
        StartSelectedMode();
        collectClosedScreens();
        EXPECT_EQ(topLayout(), c.layout) << "mode " << c.mode;
        EXPECT_EQ(rootWindow()->childCount(), 1) << "the new screen is alone";
        if (c.mode != kModeEndless) {
            EXPECT_EQ(gProfile.level[c.mode], 0) << "mode " << c.mode;
            EXPECT_EQ(gProfile.stars(), 0) << "the upgrades are reset";
        }
        EXPECT_EQ(gProfile.score[c.mode], 0) << "mode " << c.mode;
    }
}

TEST_F(RouteScreens, ResumeContinuesAtTheSavedLevelOrStartsOver) {
    gProfile = withProgress(kModePuzzle, 3, 2, 1);
    gProfile.score[kModePuzzle] = 500;
    StartSelectedMode();
    collectClosedScreens();
    ASSERT_EQ(topLayout(), "data/resume.ini");
    EXPECT_STREQ(top()->focusedChild()->id, "continue");
    step();
    tap(kKeyEnter);
    EXPECT_EQ(topLayout(), "data\\interface.ini");
    EXPECT_EQ(gProfile.level[kModePuzzle], 3);
    EXPECT_EQ(gProfile.score[kModePuzzle], 500);

    StartSelectedMode();
    collectClosedScreens();
    step();
    tap(kKeyUp);  // "start": over again, without the pending help page
    tap(kKeyEnter);
    EXPECT_EQ(topLayout(), "data\\interface.ini");
    EXPECT_EQ(gProfile.level[kModePuzzle], 0);
    EXPECT_EQ(gProfile.score[kModePuzzle], 0);
}

TEST_F(RouteScreens, AFinishedGameRaisesTheBestScoreOnlyWhenItIsHigher) {
    const struct {
        int best, score;
        bool lost;
        int expected;
    } cases[] = {
        {1000, 2500, true, 2500},
        {3000, 2500, true, 3000},
        {1000, 2500, false, 2500},
        {3000, 2500, false, 3000},
    };
    for (const auto& c : cases) {
        gProfile = withProgress(kModeStrategy, c.lost ? 5 : 40, 3, 0);
        gProfile.bestScore = c.best;
        gProfile.score[kModeStrategy] = c.score;
        SwitchToScreen(c.lost ? ScreenAfterGameOver() : ScreenAfterLevel(60000, 12, false));
        collectClosedScreens();
        EXPECT_EQ(gProfile.bestScore, c.expected) << "best " << c.best << " score " << c.score << " lost " << c.lost;
    }
    // The endless run ends after its twelfth level as the others after their fortieth: the
    // high scores, the best score raised, and no level-up screen for a level that is not there.
    gProfile = withProgress(kModeEndless, 12, 3, 0);
    gProfile.bestScore = 100;
    gProfile.score[kModeEndless] = 5000;
    SwitchToScreen(ScreenAfterLevel(60000, 12, false));
    collectClosedScreens();
    EXPECT_EQ(gProfile.bestScore, 5000);
    EXPECT_EQ(topLayout(), "data/scores.ini");
    EXPECT_EQ(gProfile.level[kModeEndless], 0);
    // A level won on the way raises nothing: the game goes on.
    gProfile = withProgress(kModeStrategy, 5, 3, 0);
    gProfile.score[kModeStrategy] = 9999;
    SwitchToScreen(ScreenAfterLevel(60000, 12, false));
    collectClosedScreens();
    EXPECT_EQ(gProfile.bestScore, 0);
}

TEST_F(RouteScreens, AfterLoadingTheCurrentPlayerIsGreetedOrOneIsFoundOrMade) {
    const struct {
        const char* name;
        int players;
        const char* layout;
    } cases[] = {
        {"Ann", 1, "data/main.ini"},
        {"", 0, "data/name.ini"},       // a first start
        {"", 16, "data\\profile.ini"},  // players but none current: choose one rather than make a 17th
    };
    for (const auto& c : cases) {
        gProfile = Profile();
        std::snprintf(gProfile.name, sizeof gProfile.name, "%s", c.name);
        gProfiles.profileCount = c.players;
        SwitchToScreen(ScreenAfterLoading());
        collectClosedScreens();
        EXPECT_EQ(topLayout(), c.layout) << c.players << " players, current \"" << c.name << "\"";
    }
    gProfiles = ProfileTable();
}

TEST_F(RouteScreens, TheHelpBrowserPagesAndASinglePageRemembersItsChoice) {
    PushScreen(CreateHelpPage(0, kHelpBrowser));
    collectClosedScreens();
    step();
    ASSERT_EQ(topLayout(), "data/help0.ini");
    Window* pager = top()->FindChild("nhelp");
    ASSERT_NE(pager, nullptr);
    EXPECT_EQ(top()->focusedChild(), pager);
    EXPECT_EQ(top()->FindChild("show"), nullptr) << "the browser has no check button";
    for (int i = 0; i < 3; ++i) {
        tap(kKeyRight);
        step();
    }
    ASSERT_EQ(topLayout(), "data/help3.ini");
    EXPECT_EQ(top()->FindChild("nhelp")->focus, 3);
    EXPECT_EQ(top()->focusedChild(), top()->FindChild("nhelp"));
    tap(kKeyLeft);
    EXPECT_EQ(topLayout(), "data/help2.ini");
    step();
    tap(kKeyEscape);
    EXPECT_EQ(rootWindow()->childCount(), 0) << "Escape closes the browser";

    // The puzzle's own page: "show" checked clears the pending help, "ok" starts the game.
    gProfile = withProgress(kModePuzzle, 0, 3, 1);
    SwitchToScreen(CreateHelpPage(0, kModePuzzle));
    collectClosedScreens();
    step();
    auto* show = dynamic_cast<CheckButton*>(top()->FindChild("show"));
    ASSERT_NE(show, nullptr);
    EXPECT_FALSE(show->checkValue);
    EXPECT_STREQ(top()->focusedChild()->id, "ok");
    tap(kKeyDown);  // to "show"
    tap(kKeyEnter);
    EXPECT_TRUE(show->checkValue);
    EXPECT_EQ(gProfile.helpPending[kModePuzzle], 0);
    tap(kKeyUp);
    tap(kKeyEnter);
    EXPECT_EQ(topLayout(), "data\\interface.ini");
    EXPECT_EQ(startRoute(withProgress(kModePuzzle, 0, 3, gProfile.helpPending[kModePuzzle])), Route::Game);
}

}  // namespace
}  // namespace nacre

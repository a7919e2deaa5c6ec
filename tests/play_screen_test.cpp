// The game screen in process on the null graphics device with the real game data: the HUD
// and its visibility by mode, the pause-button rule, the cheat words, and the strategy
// targets, armed by the track preview and freed by popping; the first frame's pictures decoded
// as the screen is made; the stars' flight home.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/typed_words.h"
#include "game/flow.h"
#include "game/game_resources.h"
#include "game/game_sound.h"
#include "game/profile.h"
#include "game_data_fixture.h"
#include "gfx/gfx.h"
#include "gui/screen_stack.h"
#include "play/game_screen.h"
#include "play/play_routes.h"
#include "play_screen_fixture.h"

namespace nacre {
namespace {

class GameScreenTest : public test::GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        grLoadSpriteLibrary("data/bubbles/bubbles.ini");
        createRootWindow();
    }
    void TearDown() override {
        destroyRootWindow();
        releaseGameResources();
        grFreeSpriteLibrary("data/bubbles/bubbles.ini");
        typedCharsClear();
        GameDataTest::TearDown();
    }
    // Opens level 1 of the mode on the stack, as the direct start does.
    GameScreen& open(int mode) { return test::openFirstLevel(mode); }
    void run(GameScreen& screen, int steps) {
        for (int i = 0; i < steps && currentGame == &screen; ++i) screen.Update(25);
    }
    void type(GameScreen& screen, const char* word) {
        for (const char* c = word; *c; ++c) {
            typedCharPush(*c);
            screen.OnChar(*c, 0);
        }
    }
    static bool hidden(GameScreen& screen, const char* name) {
        Window* w = screen.FindChild(name);
        return !w || w->hidden;
    }
};

// The pictures of the level's first frame decode together as its screen is made, not one by
// one while that frame is drawn.
TEST_F(GameScreenTest, TheFirstFramesPicturesAreDecodedWhenTheScreenIsMade) {
    GameScreen& screen = open(kModeAdventure);
    ASSERT_NE(screen.state.background, nullptr);
    EXPECT_TRUE(screen.state.background->filled());
    ASSERT_NE(gameResources().caustic, nullptr);
    EXPECT_TRUE(gameResources().caustic->filled());
}

TEST_F(GameScreenTest, TheHudShowsWhatEachModeUses) {
    const struct {
        int mode;
        bool lives, stars, bar, progress;
    } cases[] = {
        {kModeAdventure, true, true, true, false},
        {kModePuzzle, false, true, true, false},
        {kModeStrategy, false, false, false, true},
        {kModeEndless, false, false, false, true},
    };
    for (const auto& c : cases) {
        GameScreen& screen = open(c.mode);
        EXPECT_EQ(!hidden(screen, "lives"), c.lives) << c.mode;
        EXPECT_EQ(!hidden(screen, "progress"), c.progress) << c.mode;
        EXPECT_EQ(!hidden(screen, "stars"), c.stars) << c.mode;
        EXPECT_EQ(!hidden(screen, "bar"), c.bar) << c.mode;
        for (const char* name : {"top_left", "menu", "scores", "level"}) EXPECT_FALSE(hidden(screen, name)) << name;
        for (const char* name : {"get", "ready", "game", "over", "bonus", "bonusNumber", "congr", "getready_table"})
            EXPECT_TRUE(hidden(screen, name)) << name;
        EXPECT_NE(screen.FindChild("you_win"), nullptr) << "every element of the layout is built";
        EXPECT_EQ(screen.FindChild("level")->text[0], u'1');
        screen.hudSetText("progress",
                          "3 \xC3\xBC"
                          "brig");  // the gameplay's texts come as UTF-8
        EXPECT_EQ(std::u16string(screen.FindChild("progress")->text), u"3 \u00FCbrig");
        SwitchToScreen(nullptr);
        collectClosedScreens();
        EXPECT_EQ(currentGame, nullptr);
    }
}

// The pause menu belongs to the menus above this layer: the game screen asks for it through
// its route, on the button's release and not on its press.
TEST_F(GameScreenTest, AKeyOnThePauseButtonPressesItAndItsReleaseOpensThePauseMenu) {
    static int pauseRequests;
    pauseRequests = 0;
    setPlayRoutes({.openPauseMenu = [] { ++pauseRequests; }});
    GameScreen& screen = open(kModeAdventure);
    run(screen, 300);  // past the opening
    Window* menu = screen.FindChild("menu");
    ASSERT_NE(menu, nullptr);
    screen.OnMouseMove(0, packPosition(menu->x + 4, menu->y + 4));
    EXPECT_EQ(menu->state, kStateActive);
    const int32_t shotBefore = screen.state.shotTimer.start;
    screen.OnKeyDown(kKeyLeftButton, packPosition(menu->x + 4, menu->y + 4));
    EXPECT_EQ(menu->state, kStatePress);
    EXPECT_EQ(screen.state.shotTimer.start, shotBefore) << "the press does not fire";
    EXPECT_EQ(pauseRequests, 0);
    screen.OnKeyUp(kKeyLeftButton, packPosition(menu->x + 4, menu->y + 4));
    collectClosedScreens();
    EXPECT_EQ(pauseRequests, 1);
    ASSERT_EQ(currentGame, &screen);
    setPlayRoutes({});
}

TEST_F(GameScreenTest, CheatWordsActOnTheLevel) {
    GameScreen& screen = open(kModeAdventure);
    run(screen, 300);
    type(screen, "debug");
    EXPECT_TRUE(screen.state.debugMode);
    type(screen, "debug");
    EXPECT_FALSE(screen.state.debugMode);
    type(screen, "bomb");
    EXPECT_TRUE(screen.state.debugMode);
    EXPECT_TRUE(screen.state.cheatKinds[kKindBomb]);
    type(screen, "x3");
    EXPECT_FALSE(screen.state.cheatKinds[kKindBomb]) << "one selection at a time";
    EXPECT_TRUE(screen.state.cheatKinds[kKindX3]);
    type(screen, "pscore");
    EXPECT_EQ(gProfile.score[kModeAdventure], 1000);
    EXPECT_EQ(std::u16string(screen.FindChild("scores")->text), u"1000");
    type(screen, "sts10");
    EXPECT_EQ(gProfile.stars(), 15);
    type(screen, "pwin");
    EXPECT_TRUE(screen.state.levelUpTimer.isRunning(screen.state.now));
}

TEST_F(GameScreenTest, StrategyTargetsAreArmedByThePreviewAndFreedByPopping) {
    GameScreen& screen = open(kModeStrategy);
    StrategyTargets& targets = screen.targets;
    ASSERT_GT(targets.count, 2);
    EXPECT_EQ(screen.state.targetsLeft, targets.count);
    for (int i = 0; i < targets.count; ++i) EXPECT_EQ(targets.entries[i].state, kTargetAbsent);

    run(screen, 240);  // the preview's marker runs the whole track
    for (int i = 0; i < targets.count; ++i) EXPECT_NE(targets.entries[i].state, kTargetAbsent) << "target " << i;
    run(screen, 120);
    for (int i = 0; i < targets.count; ++i) ASSERT_EQ(targets.entries[i].state, kTargetFloating) << "target " << i;

    // A chain pearl that pops beside a target frees it.
    int popped = 0;
    for (int i = 0; i < targets.count; ++i) {
        int pearl = -1;
        for (int p = 0; p < kPearlPool && pearl < 0; ++p)
            if (screen.state.pearls[p].state == kPearlOnTrack) pearl = p;
        ASSERT_GE(pearl, 0);
        screen.state.pearls[pearl].pos = targets.entries[i].centre() + Vec2{10_fx, -8_fx};
        screen.state.popPearl(pearl);
        EXPECT_EQ(targets.entries[i].state, kTargetPopping);
        EXPECT_EQ(screen.state.targetsLeft, targets.count - ++popped);
        if (i == 0) {
            screen.state.popPearl(pearl);  // popping again there frees nothing more
            EXPECT_EQ(screen.state.targetsLeft, targets.count - popped);
        }
        run(screen, 1);
        EXPECT_EQ(std::u16string(screen.FindChild("progress")->text).substr(0, 2),
                  std::u16string(1, char16_t(u'0' + targets.count - popped)) + u" ")
            << "the top-right panel counts the targets left";
    }
    run(screen, 1);
    EXPECT_TRUE(screen.state.levelUpTimer.isRunning(screen.state.now)) << "every fish freed: the level is won";
    run(screen, 40);
    EXPECT_EQ(targets.entries[0].state, kTargetLeaving);
    run(screen, 60);
    EXPECT_FALSE(targets.entries[0].active) << "a fish that swam away is gone for good";
}

// Turns the first n chain pearls in pool order into stars of colour c; their indices.
std::vector<int> makeStars(GameState& g, int n, int c) {
    std::vector<int> stars;
    for (int i = 0; i < kPearlPool && int(stars.size()) < n; ++i) {
        Pearl& p = g.pearls[i];
        if (p.state != kPearlOnTrack) continue;
        p.setColour(c);
        p.setKind(kKindStar);
        stars.push_back(i);
    }
    g.starCount += int(stars.size());
    return stars;
}

TEST_F(GameScreenTest, CollectedStarsFlyToTheirIconAndASixthReusesTheFirstFlight) {
    GameScreen& screen = open(kModeAdventure);
    GameState& g = screen.state;
    run(screen, 400);
    const std::vector<int> stars = makeStars(g, 6, 2);
    ASSERT_EQ(stars.size(), 6u);
    const int before = gProfile.stars();
    type(screen, "pcolorbomb");  // 'b' is 98: colour 98 & 7 = 2
    EXPECT_EQ(gProfile.stars(), before + 6);
    EXPECT_EQ(std::u16string(screen.FindChild("stars")->text), std::u16string(u"") + char16_t('0' + before + 6));
    const Pearl& sixth = g.pearls[stars[5]];
    EXPECT_FLOAT_EQ(g.bonus.flights[0].x, sixth.pos.x.toFloat()) << "the sixth star restarts entry 0 from its place";
    EXPECT_FLOAT_EQ(g.bonus.flights[0].y, sixth.pos.y.toFloat());
    EXPECT_EQ(g.bonus.nextFlight, 1);
    ASSERT_NE(g.bonus.starImage, nullptr) << "the icon's normal picture flies";

    bool pulsed = false;
    for (int i = 0; i < 200 && g.bonus.starsFlying; ++i) {
        run(screen, 1);
        pulsed = pulsed || g.bonus.pulseOn;
        for (const StarFlight& f : g.bonus.flights) {
            if (!f.active) continue;
            EXPECT_GT(f.x, 0.0f);
            EXPECT_GT(f.y, 0.0f);
        }
    }
    EXPECT_FALSE(g.bonus.starsFlying);
    EXPECT_TRUE(pulsed) << "the star icon pulses as each star arrives";
}

// A collected star flies straight at the HUD's star icon at 16 pixels a step, lands within 10
// pixels of it, makes the icon pulse out by 10 pixels and back, and the last one home plays
// the jingle.
TEST_F(GameScreenTest, AStarFliesStraightHomeAndTheLastOnePlaysTheJingle) {
    static std::vector<std::string> heard;
    heard.clear();
    setGameSoundWatcher([](const char* name) { heard.push_back(name); });
    GameScreen& screen = open(kModeAdventure);
    GameState& g = screen.state;
    run(screen, 400);
    ASSERT_EQ(makeStars(g, 1, 2).size(), 1u);
    type(screen, "pcolorbomb");
    Sprite* icon = nullptr;
    int x = 0, y = 0;
    ASSERT_TRUE(screen.hudPicture("starssprite", icon, x, y));
    const StarFlight f = g.bonus.flights[0];
    ASSERT_TRUE(f.active);
    EXPECT_NEAR(std::hypot(f.vx, f.vy), 16.0f, 0.05f);
    const float dx = float(x) - f.x, dy = float(y) - f.y;
    EXPECT_NEAR(f.vx / 16.0f, dx / std::hypot(dx, dy), 0.02f);
    EXPECT_NEAR(f.vy / 16.0f, dy / std::hypot(dx, dy), 0.02f);
    StarFlight last = f;
    std::vector<int> pulse;  // the icon's width step by step while it pulses
    for (int i = 0; i < 200 && (g.bonus.starsFlying || g.bonus.pulseOn); ++i) {
        if (g.bonus.flights[0].active) last = g.bonus.flights[0];
        run(screen, 1);
        if (g.bonus.pulseOn) pulse.push_back(g.bonus.pulseW);
    }
    EXPECT_FALSE(g.bonus.starsFlying);
    EXPECT_LT(std::fabs(last.x + last.vx - float(x)), 10.0f) << "home within the icon's box";
    EXPECT_LT(std::fabs(last.y + last.vy - float(y)), 10.0f);
    // The pulse grows the icon a pixel a step to 10 over its size and back, then ends.
    ASSERT_NE(icon, nullptr);
    std::vector<int> expected;
    for (int d = 1; d <= 10; ++d) expected.push_back(icon->width + d);
    for (int d = 9; d >= 0; --d) expected.push_back(icon->width + d);
    EXPECT_EQ(pulse, expected);
    EXPECT_FALSE(g.bonus.pulseOn);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "finish_star"), 1);
    setGameSoundWatcher(nullptr);
}

TEST_F(GameScreenTest, APuzzleStarGivesTwoShotsAndTheBackAndHelpCheatsAct) {
    GameScreen& screen = open(kModePuzzle);
    GameState& g = screen.state;
    run(screen, 400);
    // The level keeps one star on the board once the opening is over.
    int star = -1;
    for (int i = 0; i < 200 && star < 0; ++i) {
        run(screen, 1);
        for (int p = 0; p < kPearlPool && star < 0; ++p)
            if (g.pearls[p].state == kPearlOnTrack && g.pearls[p].kind == kKindStar) star = p;
    }
    ASSERT_GE(star, 0);
    EXPECT_EQ(g.starCount, 1);
    g.pearls[star].setColour(2);
    const int shots = g.config.nShot, stars = gProfile.stars();
    type(screen, "pcolorbomb");
    EXPECT_EQ(g.config.nShot, shots + 2);
    EXPECT_EQ(gProfile.stars(), stars) << "puzzle stars are shots, not currency";
    char text[16];
    std::snprintf(text, sizeof text, "%d", shots + 2);
    std::u16string expected;
    for (const char* c = text; *c; ++c) expected += char16_t(*c);
    EXPECT_EQ(std::u16string(screen.FindChild("stars")->text), expected);

    type(screen, "pback");
    EXPECT_TRUE(g.isBackRunning());
    type(screen, "phelp");
    EXPECT_TRUE(g.bonus.aimHelp);
}

}  // namespace
}  // namespace nacre

// The extra-life creature through the game's update step, with pictures of its real sizes: it
// sets out on the score step, cannot be freed while its bubble grows or shrinks, comes back
// only after another score step when nobody frees it, and gives one life at most; a shot that
// touches its edge frees it, it waits in its burst before it flies for the corner, and every
// round it takes a new place among the first ten points.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "game/aquatik.h"
#include "game/game_host.h"
#include "game_step_fixture.h"
#include "gfx_pictures.h"
#include "platform/message_box.h"

namespace nacre {
namespace {

using test::StepFixture;

class CreatureTest : public StepFixture {
protected:
    void SetUp() override {
        StepFixture::SetUp();
        platform::setMessageBoxesHeadless(true);
        data_.write("gameinterf/aquatik.tga", test::solidTga(32, 32 * 10, 0xF26B4F));
        data_.write("gameinterf/aquatik_bubble.tga", test::solidTga(48, 48, 0xCFEFFF));
        data_.write("gameinterf/aquatik_bubble1.tga", test::solidTga(64, 64 * 8, 0xCFEFFF));
        data_.write("gameinterf/manta.tga", test::solidTga(64, 64 * 20, 0x2A4F78));
        data_.write("fx/spark_star.tga", test::solidTga(16, 16 * 9, 0xFFFFFF));
        // Ten times the same point: the bubble's centre at (100, 100).
        std::string points = "10";
        for (int k = 0; k < 10; ++k) points += " 100 380";
        data_.write("live.txt", points);
    }
    std::unique_ptr<GameState> creatureLevel(int scoreLive, bool retry = false) {
        writeSimpleLevel(kModeAdventure, "live=1\nlivepoint=data/live.txt\nscoreLive=" + std::to_string(scoreLive) +
                                             "\nVelocityStartMin=0.001\nVelocityStartMax=0.001\n");
        player.score[kModeAdventure] = 5000;
        player.lives[kModeAdventure] = 2;
        auto g = load(retry);
        put(*g, 0, 600_fx, 0);  // one still pearl keeps the level in play
        return g;
    }
    // Steps until the creature reaches that state (at most limit steps); false if it does not.
    static bool runUntil(GameState& g, int state, int limit = 400) {
        for (int i = 0; i < limit && g.creature.state != state; ++i) levelStep(g);
        return g.creature.state == state;
    }
    // A shot resting on the creature: the shot pass offers it to the creature every step.
    static int restingShot(GameState& g) {
        const int s = g.allocPearl();
        g.pearls[s].state = kPearlFlying;
        g.pearls[s].pos = g.creature.pos + Vec2{8_fx, 8_fx};
        g.pearls[s].dir = Vec2();
        return s;
    }
};

TEST_F(CreatureTest, ItIsFreedOnlyWhileExposedAndGivesOneLife) {
    auto g = creatureLevel(0);
    levelStep(*g);
    EXPECT_EQ(g->creature.state, kAquatikArriving) << "with no score step it sets out at once";
    EXPECT_EQ(g->creature.pos, (Vec2{76_fx, 76_fx}));
    ASSERT_TRUE(runUntil(*g, kAquatikAppearing));
    const int shot = restingShot(*g);
    int appearing = 0;
    while (g->creature.state == kAquatikAppearing) {
        EXPECT_FALSE(g->creature.caught) << "the growing bubble shields it";
        levelStep(*g);
        ++appearing;
    }
    EXPECT_EQ(appearing, 13) << "48 pixels at 4 a step, then the step that finds it whole";
    EXPECT_TRUE(g->creature.caught) << "the first exposed step frees it";
    EXPECT_EQ(player.lives[kModeAdventure], 3);
    EXPECT_EQ(timesHeard("liveadd"), 1);
    g->unlinkPearl(shot);

    ASSERT_TRUE(runUntil(*g, kAquatikFreed));
    EXPECT_GT(g->creature.particles.liveCount(), 0) << "the burst";
    // Its flight ends at the screen's top or left edge (the test level has no HUD icon).
    ASSERT_TRUE(runUntil(*g, kAquatikDone));
    EXPECT_LE(std::min(g->creature.flyX, g->creature.flyY), 0.0f);
    player.score[kModeAdventure] += 100000;
    steps(*g, 200);
    EXPECT_GE(g->creature.state, kAquatikDone) << "no second creature in a level";
    EXPECT_EQ(player.lives[kModeAdventure], 3);
}

// A screen whose HUD has only the creature's icon, at the bottom left.
class IconHost : public GameHost {
public:
    static constexpr int kX = 20, kY = 440;
    void hudSetText(const char*, const char*) override {}
    void hudSetValue(const char*, float) override {}
    void hudShow(const char*, bool) override {}
    bool hudElement(const char* element, const char16_t*& text, int& x, int& y) override {
        text = u"";
        x = kX;
        y = kY;
        return std::string_view(element) == "aqwaSmall";
    }
    bool hudPicture(const char*, Sprite*& image, int&, int&) override {
        image = nullptr;
        return false;
    }
    const Font* levelFont() const override { return nullptr; }
    void leaveWon(int, int, bool) override {}
    void leaveLost(bool) override {}
};

TEST_F(CreatureTest, TheFreedCreatureFliesToItsIcon) {
    auto g = creatureLevel(0);
    IconHost host;
    g->host = &host;
    ASSERT_TRUE(runUntil(*g, kAquatikExposed));
    const int shot = restingShot(*g);
    ASSERT_TRUE(runUntil(*g, kAquatikFreed));
    g->unlinkPearl(shot);
    ASSERT_TRUE(runUntil(*g, kAquatikDone));
    EXPECT_NEAR(g->creature.flyX, float(IconHost::kX), 16.0f);
    EXPECT_NEAR(g->creature.flyY, float(IconHost::kY), 16.0f);
    g->host = nullptr;
}

TEST_F(CreatureTest, AfterTheFlightTheMantaLeavesTheScreenWhicheverWayItSwims) {
    const struct {
        int dx, dy;
        int x, y;    // where the flight ends
        int within;  // steps at 5 pixels until it is out of sight, and the one that sees it
    } ways[] = {
        {1, 0, 300, 200, (640 + 64 + 10 - 300) / 5 + 2},
        {-1, 0, 300, 200, (300 + 64 + 10) / 5 + 2},
        {0, 1, 300, 200, (490 - 200) / 5 + 2},
        {0, -1, 300, 200, (200 + 10) / 5 + 2},
    };
    for (const auto& w : ways) {
        auto g = creatureLevel(0);
        levelStep(*g);
        Aquatik& c = g->creature;
        c.state = kAquatikDone;
        c.counter = 0;
        c.mantaDX = w.dx;
        c.mantaDY = w.dy;
        c.mantaX = w.x;
        c.mantaY = w.y;
        EXPECT_TRUE(runUntil(*g, kAquatikFinished, w.within))
            << w.dx << "," << w.dy << " still at " << c.mantaX << "," << c.mantaY;
        EXPECT_EQ(c.counter, 0);
        const int x = c.mantaX, y = c.mantaY;
        steps(*g, 20);
        EXPECT_EQ(std::pair(c.mantaX, c.mantaY), std::pair(x, y)) << "a finished manta swims no more";
    }
}

TEST_F(CreatureTest, UnfreedItLeavesAndReturnsOnlyAfterAnotherScoreStep) {
    auto g = creatureLevel(1000);
    const int step = g->creature.scoreStep;
    ASSERT_GT(step, 0);
    steps(*g, 50);
    EXPECT_EQ(g->creature.state, kAquatikWaiting);
    player.score[kModeAdventure] += step;
    ASSERT_TRUE(runUntil(*g, kAquatikExposed));
    steps(*g, 499);
    EXPECT_EQ(g->creature.state, kAquatikExposed);
    levelStep(*g);
    EXPECT_EQ(g->creature.state, kAquatikVanishing) << "after 500 exposed steps";
    restingShot(*g);
    ASSERT_TRUE(runUntil(*g, kAquatikWaiting, 30));
    EXPECT_FALSE(g->creature.caught) << "the shrinking bubble shields it";

    player.score[kModeAdventure] += step - 1;
    steps(*g, 100);
    EXPECT_EQ(g->creature.state, kAquatikWaiting) << "one point short of the next step";
    player.score[kModeAdventure] += 1;
    levelStep(*g);
    EXPECT_EQ(g->creature.state, kAquatikArriving);
    EXPECT_TRUE(chainsIntact(*g));
}

TEST_F(CreatureTest, ARetryHasNoCreatureAndTheWinSwitchesItOff) {
    auto retry = creatureLevel(0, true);
    steps(*retry, 20);
    EXPECT_FALSE(retry->creature.enabled);
    EXPECT_EQ(retry->creature.state, kAquatikWaiting);

    auto g = creatureLevel(0);
    steps(*g, 5);
    ASSERT_TRUE(g->creature.enabled);
    g->levelUpTimer.restart(g->now, 2000);
    levelStep(*g);
    EXPECT_FALSE(g->creature.enabled);
    g->levelUpTimer = Interval();
    const int state = g->creature.state;
    steps(*g, 20);
    EXPECT_EQ(g->creature.state, state) << "off for good";
}

// A shot frees the creature when its box touches the creature's picture, edges included.
TEST_F(CreatureTest, AShotTouchingTheCreaturesEdgeFreesIt) {
    const struct {
        int dx, dy;  // the shot's corner from the creature's, the shot 16 pixels across
        bool frees;
    } cases[] = {{32, 0, true},    {33, 0, false},  {0, 32, true},   {0, 33, false},
                 {-16, -16, true}, {-17, 0, false}, {0, -17, false}, {10, 10, true}};
    for (const auto& c : cases) {
        auto g = creatureLevel(0);
        Aquatik& creature = g->creature;
        creature.state = kAquatikExposed;
        creature.caught = false;
        const Vec2 shot = creature.pos + Vec2{Fixed::fromInt(c.dx), Fixed::fromInt(c.dy)};
        EXPECT_EQ(AquatikHit(creature, shot, 16_fx), c.frees) << c.dx << "," << c.dy;
    }
}

// Freed, it waits 29 steps in its burst, then flies at the top-left corner of the screen.
TEST_F(CreatureTest, FreedItWaitsThenFliesForTheCorner) {
    auto g = creatureLevel(0);
    ASSERT_TRUE(runUntil(*g, kAquatikExposed));
    restingShot(*g);
    ASSERT_TRUE(runUntil(*g, kAquatikFreed));
    int waited = 0;
    while (g->creature.state == kAquatikFreed && waited < 100) {
        levelStep(*g);
        ++waited;
    }
    EXPECT_EQ(waited, 30) << "29 steps of burst, then the step that sets out";
    const Aquatik& c = g->creature;
    ASSERT_EQ(c.state, kAquatikFlying);
    EXPECT_LT(c.flyVX, 0.0f);
    EXPECT_LT(c.flyVY, 0.0f);
    EXPECT_NEAR(c.flyVX / c.flyVY, c.flyStartX / c.flyStartY, 0.05f) << "straight at (0, 0)";
    EXPECT_NEAR(std::hypot(c.flyVX, c.flyVY), 16.0f, 0.1f);
}

// Each round it waits at one of the first ten points of the file, drawn anew every time,
// whether its bubble closes first across (a wide one) or both ways at once.
TEST_F(CreatureTest, EveryRoundTakesANewPlaceAmongTheFirstTenPoints) {
    std::string points = "12";
    for (int k = 0; k < 12; ++k) points += " " + std::to_string(100 + 20 * k) + " 380";
    data_.write("live.txt", points);
    std::set<int> firstTen;
    for (int k = 0; k < 10; ++k) firstTen.insert(100 + 20 * k);
    for (const int width : {48, 64}) {
        data_.write("gameinterf/aquatik_bubble.tga", test::solidTga(width, 48, 0xCFEFFF));
        auto g = creatureLevel(0);
        std::set<int> seen;
        for (int round = 0; round < 60; ++round) {
            ASSERT_TRUE(runUntil(*g, kAquatikExposed, 800)) << round;
            seen.insert(floorToInt(g->creature.pos.x) + width / 2);
            ASSERT_TRUE(runUntil(*g, kAquatikWaiting, 800)) << round;
        }
        EXPECT_EQ(seen, firstTen) << "bubble " << width << " wide";
    }
}

}  // namespace
}  // namespace nacre

// Bonuses through the game's update step: when pearls are offered a bonus and which kinds come
// up, expiry, the blasts (a bomb inside a multiplied run, bombs that do not chain, the stone
// that sets them off), the colour bomb and its stars, the colour bonus, and the earthquake.
#include <set>

#include "game/profile.h"
#include "game/quake.h"
#include "game_step_fixture.h"

namespace nacre {
namespace {

using test::StepFixture;

constexpr int kRed = 0, kBlue = 1, kGreen = 2;
// Points per popped pearl at the fixture's difficulty 1.
constexpr int kEach = 10;

class BonusTest : public StepFixture {
protected:
    std::unique_ptr<GameState> level(int mode = kModeEndless, const std::string& keys = "") {
        writeSimpleLevel(mode, keys);
        auto g = load();
        g->now = 10000;  // past the opening
        gProfile.score[mode] = 0;
        return g;
    }
};

TEST_F(BonusTest, PearlsAreOfferedABonusEveryPeriodFromTheKindsOfTheLevel) {
    const struct {
        int start, finish;
        std::set<int> kinds;  // the bonus kinds that come up over many offers
    } cases[] = {
        {1, 1, {}},  // kind 0 is the only one drawn: every offered pearl stays plain
        {5, 5, {1, 2, 3, 4}},
        {40, 40, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},  // kept to the kinds with pictures
    };
    for (const auto& c : cases) {
        // The opening barely moves the pearls, and the kinds stay those of the start.
        writeSimpleLevel(kModeEndless, "BonusTrack=1000\nBonusStart=" + std::to_string(c.start) +
                                           "\nBonusFinish=" + std::to_string(c.finish) +
                                           "\nTimeGamePlay=10000000\nVelocityStartMin=0.001\nVelocityStartMax=0.001\n");
        auto g = load();
        std::vector<int> ids;
        for (int k = 0; k < 20; ++k) ids.push_back(put(*g, 0, Fixed::fromInt(100 + 40 * k), k % 3));
        std::set<int> seen;
        int firstOffer = -1;
        while (g->now < 400000) {
            const int32_t t = g->now;
            levelStep(*g);
            for (int p : ids) {
                const Pearl& pearl = g->pearls[p];
                if (pearl.kind == kKindPlain || pearl.stamp != t) continue;
                seen.insert(pearl.kind);
                if (firstOffer < 0) firstOffer = t;
                EXPECT_EQ(t % 1000, 0) << "bonuses come only on the period";
            }
            // Collected bonuses would pop pearls; the test only watches the offers.
            for (int p : ids) g->pearls[p].setKind(kKindPlain);
        }
        EXPECT_EQ(seen, c.kinds) << c.start;
        if (!c.kinds.empty()) {
            EXPECT_GE(firstOffer, kOpeningLength) << "not during the opening";
        }
    }
}

TEST_F(BonusTest, ABonusTurnsPlainAfterTwentySecondsButAPuzzleStarStays) {
    for (const int mode : {kModeEndless, kModePuzzle}) {
        auto g = level(mode, "nShot=50\n");
        const std::vector<int> ids = lay(*g, {{kRed, kKindX2}, {kBlue, kKindStar}});
        const int32_t placed = g->now;
        stepTo(*g, placed + 20000 - 25);
        levelStep(*g);  // the step at placed + 19975 still sees a young bonus
        EXPECT_EQ(g->pearls[ids[0]].kind, kKindX2);
        levelStep(*g);
        EXPECT_EQ(g->pearls[ids[0]].kind, kKindPlain) << mode;
        EXPECT_EQ(g->pearls[ids[1]].kind, mode == kModePuzzle ? kKindStar : kKindPlain) << mode;
        stepTo(*g, placed + 60000);
        EXPECT_EQ(g->pearls[ids[1]].kind, mode == kModePuzzle ? kKindStar : kKindPlain) << mode;
    }
}

TEST_F(BonusTest, ABombInARunWithAnX3BlastsAndTheWholeIsTripled) {
    auto g = level();
    // x = 200, 232, ...: the bomb at 232 reaches 112 pixels, so up to the blue at 328.
    const std::vector<int> ids =
        lay(*g, {{kRed, kKindX3}, {kRed, kKindBomb}, {kRed}, {kBlue}, {kBlue}, {kGreen}, {kGreen}});
    const int shot = shoot(*g, ids[2], kRed);
    levelStep(*g);
    // The walk counts the x3 and the bomb, then meets the blasted red and stops. The blast pops
    // x3, bomb, red, two blues and the shot: (2 + 6) x 10 points, tripled.
    EXPECT_EQ(gProfile.score[kModeEndless], (2 + 6) * kEach * 3);
    for (int p : {ids[2], ids[3], ids[4]}) EXPECT_EQ(g->pearls[p].state, kPearlDying) << p;
    EXPECT_EQ(g->pearls[shot].state, kPearlFree);
    for (int p : {ids[5], ids[6]}) EXPECT_EQ(g->pearls[p].state, kPearlOnTrack) << p;
    EXPECT_EQ(timesHeard("bomb"), 1);
    EXPECT_EQ(timesHeard("bonus_3"), 1);
    EXPECT_TRUE(chainsIntact(*g));
}

TEST_F(BonusTest, ABombDoesNotSetOffAnotherButTheStoneSetsOffEveryBomb) {
    {
        auto g = level();
        // The shot pushes the pearls ahead of it by 4: the second bomb at 300 lies within the
        // first one's reach (x below 344), its own would take the green and blue at 364 and 396.
        const std::vector<int> ids =
            lay(*g, {{kRed}, {kRed, kKindBomb}, {kRed}, {kBlue, kKindBomb}, {kGreen}, {kGreen}, {kBlue}});
        shoot(*g, ids[2], kRed);
        levelStep(*g);
        EXPECT_EQ(timesHeard("bomb"), 1);
        for (int p : {ids[3], ids[4]}) EXPECT_EQ(g->pearls[p].state, kPearlDying) << p;
        for (int p : {ids[5], ids[6]}) EXPECT_EQ(g->pearls[p].state, kPearlOnTrack) << p;
        EXPECT_TRUE(chainsIntact(*g));
    }
    {
        auto g = level();
        // Two bombs far apart, each among plain pearls; the stone flies along the chain.
        const std::vector<int> ids = lay(*g, {{kRed}, {kBlue, kKindBomb}, {kRed}}, 100);
        const std::vector<int> far = lay(*g, {{kGreen}, {kBlue, kKindBomb}, {kGreen}}, 560);
        const int stone = g->allocPearl();
        Pearl& s = g->pearls[stone];
        s.state = kPearlFlying;
        s.setKind(kKindStone);
        s.pos = {60_fx, 240_fx};
        s.dir = {24_fx, Fixed()};
        heard().clear();
        steps(*g, 40);
        EXPECT_EQ(timesHeard("bomb"), 2);
        EXPECT_GE(timesHeard("rock_fly"), 1);
        for (int p : ids) EXPECT_NE(g->pearls[p].state, kPearlOnTrack) << p;
        for (int p : far) EXPECT_NE(g->pearls[p].state, kPearlOnTrack) << p;
        EXPECT_EQ(g->pearls[stone].state, kPearlFree) << "the stone leaves the screen, never inserted";
        EXPECT_EQ(timesHeard("ncollapse"), 0);
        EXPECT_TRUE(chainsIntact(*g));
    }
}

TEST_F(BonusTest, AColourBombCollectsItsStarsButFiresNoOtherBonus) {
    auto g = level(kModeAdventure);
    gProfile.stars() = 4;
    const int shotsBefore = g->config.nShot;
    const std::vector<int> run = lay(*g, {{kGreen}, {kRed, kKindColourBomb}, {kRed}, {kGreen}});
    const std::vector<int> reds = lay(*g, {{kRed, kKindX2}, {kBlue}, {kRed, kKindStar}, {kBlue}}, 500);
    g->starCount = 1;
    shoot(*g, run[2], kRed);
    levelStep(*g);
    for (int p : {reds[0], reds[2]}) EXPECT_NE(g->pearls[p].state, kPearlOnTrack) << p;
    for (int p : {run[0], run[3], reds[1], reds[3]}) EXPECT_EQ(g->pearls[p].state, kPearlOnTrack) << p;
    EXPECT_EQ(timesHeard("bonus_2"), 0) << "the x2 only pops";
    EXPECT_EQ(gProfile.stars(), 5);
    EXPECT_EQ(g->starCount, 0);
    EXPECT_EQ(g->config.nShot, shotsBefore + 2);
    // The walk scores the colour bomb and stops at the red it popped; the colour bomb pops five
    // reds: itself, the red of the run, the x2, the star and the shot. No multiplier.
    EXPECT_EQ(gProfile.score[kModeAdventure], (1 + 5) * kEach);
    EXPECT_TRUE(chainsIntact(*g));
}

TEST_F(BonusTest, AColourBonusLoadsBothGunPearlsAndKeepsOneShotForTheReload) {
    writeSimpleLevel(kModeEndless);
    data_.write("endless.ini", "[multicolors]\nnShotsElem=3\n[0]\nlevel=field\nBubbleStart=4\nBubbleFinish=4\n");
    iniFreeCache();
    auto g = load();
    g->now = 10000;
    const std::vector<int> ids = lay(*g, {{kBlue}, {kRed, kKindColour}, {kRed}, {kBlue}});
    shoot(*g, ids[2], kRed);
    levelStep(*g);
    EXPECT_EQ(g->current.kind, kKindMulticolour);
    EXPECT_EQ(g->nextPearl.kind, kKindMulticolour);
    EXPECT_EQ(g->multiShots, 1);
    EXPECT_EQ(timesHeard("bonus_color"), 1);
}

TEST_F(BonusTest, AnEarthquakeShakesSixtyTimesAndASecondOneDoesNothing) {
    auto g = level();
    const std::vector<int> ids = lay(*g, {{kBlue}, {kRed, kKindQuake}, {kRed}, {kBlue}}, 100);
    // A run of three that already lies in a chain: only a quake tick collapses it.
    const std::vector<int> lying = lay(*g, {{kGreen}, {kGreen}, {kGreen}, {kBlue}}, 300);
    const std::vector<int> second = lay(*g, {{kBlue}, {kRed, kKindQuake}, {kRed}, {kBlue}}, 480);
    shoot(*g, ids[2], kRed);
    levelStep(*g);
    ASSERT_TRUE(g->isQuakeRunning());
    const int32_t start = g->quakeTimer.start;
    EXPECT_EQ(timesHeard("bonus_quake"), 1);

    g->bonus.aimHelp = true;
    g->bonus.aimHelpSteps = 500;
    shoot(*g, second[2], kRed);
    levelStep(*g);
    EXPECT_NE(g->pearls[second[1]].state, kPearlOnTrack) << "the second quake pearl pops";
    EXPECT_EQ(timesHeard("bonus_quake"), 1) << "but does nothing";
    EXPECT_EQ(g->quakeTimer.start, start);
    EXPECT_TRUE(g->bonus.aimHelp);

    int shakes = 0;
    int lastNext = g->shakeNext;
    while (g->now <= start + 3000) {
        levelStep(*g);
        if (g->shakeNext != lastNext) ++shakes;
        lastNext = g->shakeNext;
        for (const Fixed v : {g->shakeX, g->shakeY}) {
            EXPECT_GE(v, -5_fx);
            EXPECT_LE(v, 4_fx);
        }
    }
    // The shake at start + 3000 is the sixtieth; the next step puts everything back at rest.
    EXPECT_EQ(shakes, 60);
    levelStep(*g);
    EXPECT_EQ(g->shakeX, Fixed());
    EXPECT_EQ(g->shakeY, Fixed());
    EXPECT_EQ(g->shakeNext, 50);
    for (int p : {lying[0], lying[1], lying[2]}) EXPECT_NE(g->pearls[p].state, kPearlOnTrack) << p;
    EXPECT_TRUE(chainsIntact(*g));
}

// Every earthquake level the shop sells does more with each quake tick: level 1 collapses a
// pair with its neighbours where level 0 needs a run of three, level 2 collapses any pearl
// with its neighbours, and each level past it one group more.
TEST_F(BonusTest, EveryEarthquakeLevelDoesMoreThanTheOneBelow) {
    auto poppedByOneTick = [&](int strength, std::initializer_list<Laid> chain) {
        auto g = level(kModeAdventure);
        gProfile.mode = kModeAdventure;
        SetUpgradeLevel(kKindQuake, strength);
        const std::vector<int> ids = lay(*g, chain, 60);
        quakeTick(*g);
        int popped = 0;
        for (int p : ids) popped += g->pearls[p].state != kPearlOnTrack;
        return popped;
    };
    const std::initializer_list<Laid> withAPair = {{kBlue}, {kRed}, {kGreen}, {kGreen}, {kBlue}, {kRed}};
    EXPECT_EQ(poppedByOneTick(0, withAPair), 0);
    EXPECT_GT(poppedByOneTick(1, withAPair), 0);
    const std::initializer_list<Laid> singles = {{kBlue}, {kRed}, {kGreen}, {kBlue}, {kRed}, {kGreen},
                                                 {kBlue}, {kRed}, {kGreen}, {kBlue}, {kRed}, {kGreen},
                                                 {kBlue}, {kRed}, {kGreen}, {kBlue}};
    EXPECT_EQ(poppedByOneTick(1, singles), 0);
    int lastPopped = 0;
    for (int strength = 2; strength <= 5; ++strength) {
        const int popped = poppedByOneTick(strength, singles);
        EXPECT_GT(popped, lastPopped) << "strength " << strength;
        lastPopped = popped;
    }
}

TEST_F(BonusTest, TheAimHelpRunsForAThousandStepsAndAStopOrBackBonusEndsIt) {
    for (const int ender : {kKindPause, kKindBack}) {
        auto g = level();
        const std::vector<int> help = lay(*g, {{kBlue}, {kRed, kKindHelp}, {kRed}, {kBlue}}, 100);
        shoot(*g, help[2], kRed);
        levelStep(*g);
        EXPECT_TRUE(g->bonus.aimHelp);
        // The count runs from 1000 to 0 over the next 1000 steps; the step after, it goes out.
        steps(*g, 1000);
        EXPECT_TRUE(g->bonus.aimHelp);
        steps(*g, 1);
        EXPECT_FALSE(g->bonus.aimHelp);

        const std::vector<int> stop = lay(*g, {{kGreen}, {kRed, ender}, {kRed}, {kGreen}}, 400);
        startAimHelp(*g, 320);
        shoot(*g, stop[2], kRed);
        levelStep(*g);
        EXPECT_FALSE(g->bonus.aimHelp) << ender;
        EXPECT_EQ(ender == kKindPause ? g->isStopRunning() : g->isBackRunning(), true) << ender;
        EXPECT_EQ(timesHeard(ender == kKindPause ? "bonus_stop" : "bonus_back"), 1);
        EXPECT_TRUE(chainsIntact(*g));
    }
}

}  // namespace
}  // namespace nacre

// Bonuses through the game's update step: when pearls are offered a bonus and which kinds come
// up, expiry, the blasts (a bomb inside a multiplied run, bombs that do not chain, the stone
// that sets them off), the colour bomb and its stars, the colour bonus, the earthquake, the
// stop and back bonuses' lengths, no star during the back bonus, the rocket's stone and its
// reach, what puts the aim help out, the quake's ticks, the puzzle stars' delay and the
// pointer's look.
#include <algorithm>
#include <set>

#include "game/profile.h"
#include "game/quake.h"
#include "game_step_fixture.h"
#include "gfx/cursors.h"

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
        player.score[mode] = 0;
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
        ids.reserve(20);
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
    EXPECT_EQ(player.score[kModeEndless], (2 + 6) * kEach * 3);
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
    player.stars() = 4;
    const int shotsBefore = g->config.nShot;
    const std::vector<int> run = lay(*g, {{kGreen}, {kRed, kKindColourBomb}, {kRed}, {kGreen}});
    const std::vector<int> reds = lay(*g, {{kRed, kKindX2}, {kBlue}, {kRed, kKindStar}, {kBlue}}, 500);
    g->starCount = 1;
    shoot(*g, run[2], kRed);
    levelStep(*g);
    for (int p : {reds[0], reds[2]}) EXPECT_NE(g->pearls[p].state, kPearlOnTrack) << p;
    for (int p : {run[0], run[3], reds[1], reds[3]}) EXPECT_EQ(g->pearls[p].state, kPearlOnTrack) << p;
    EXPECT_EQ(timesHeard("bonus_2"), 0) << "the x2 only pops";
    EXPECT_EQ(player.stars(), 5);
    EXPECT_EQ(g->starCount, 0);
    EXPECT_EQ(g->config.nShot, shotsBefore + 2);
    // The walk scores the colour bomb and stops at the red it popped; the colour bomb pops five
    // reds: itself, the red of the run, the x2, the star and the shot. No multiplier.
    EXPECT_EQ(player.score[kModeAdventure], (1 + 5) * kEach);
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
        player.mode = kModeAdventure;
        SetUpgradeLevel(player, kKindQuake, strength);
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

// The stop and the back bonus last as the profile's upgrade says in adventure and their fixed
// time in the other modes.
TEST_F(BonusTest, TheStopAndBackBonusesLastAsTheirUpgradeSays) {
    const struct {
        int kind, mode, upgrade, ms;
    } cases[] = {
        {kKindPause, kModeAdventure, 0, 5000}, {kKindPause, kModeAdventure, 2, 9000},
        {kKindPause, kModeEndless, 2, 5000},   {kKindBack, kModeAdventure, 0, 3000},
        {kKindBack, kModeAdventure, 1, 5000},  {kKindBack, kModeEndless, 1, 3000},
    };
    for (const auto& c : cases) {
        auto g = level(c.mode);
        ResetUpgrades(player);
        SetUpgradeLevel(player, c.kind, c.upgrade);
        const int32_t start = g->now;
        if (c.kind == kKindPause) {
            startStopBonus(*g, 320);
        } else {
            startBackBonus(*g, 320);
        }
        auto running = [&] { return c.kind == kKindPause ? g->isStopRunning() : g->isBackRunning(); };
        // Running up to and with its last millisecond.
        stepTo(*g, start + c.ms);
        EXPECT_TRUE(running()) << c.kind << " in mode " << c.mode << " at upgrade " << c.upgrade;
        levelStep(*g);
        EXPECT_FALSE(running()) << c.kind << " in mode " << c.mode << " at upgrade " << c.upgrade;
    }
}

// The stop bonus holds the push: while it runs the chain's tail comes to rest (its momentum
// spent), and once it has ended the push takes the chain on again.
TEST_F(BonusTest, TheStopBonusHoldsThePushWhileItRuns) {
    auto g = level(kModeEndless, "nElem=3\nvMinStart=1\nvMaxStart=1\nvMinFinish=1\nvMaxFinish=1\n");
    const std::vector<int> ids = lay(*g, {{kRed}, {kBlue}, {kGreen}}, 0);
    g->spawned = g->config.nElem;  // every pearl is in: the pusher follows the tail
    const int tail = ids.front();
    auto tailDist = [&] { return g->pearls[tail].dist; };
    steps(*g, 40);
    const Fixed pushedTo = tailDist();
    ASSERT_GT(pushedTo, Fixed()) << "the push moves the chain";
    startStopBonus(*g, 320);
    steps(*g, 40);
    const Fixed rested = tailDist();
    steps(*g, 120);
    EXPECT_EQ(tailDist(), rested) << "the stop holds the tail";
    while (g->isStopRunning()) levelStep(*g);
    steps(*g, 40);
    EXPECT_GT(tailDist(), rested) << "the push takes the chain on again";
}

// An adventure star is due, but none comes while the back bonus runs; once placed, the next
// waits for another stretch of points.
TEST_F(BonusTest, NoStarComesWhileTheBackBonusRunsAndThenOneAtATime) {
    auto g = level(kModeAdventure);
    ResetUpgrades(player);
    lay(*g, {{kRed}, {kBlue}, {kGreen}, {kRed}, {kBlue}, {kGreen}}, 700);
    g->config.scoreStars = 100;
    g->bonus.lastStarScore = 0;
    player.score[kModeAdventure] = 1000;
    startBackBonus(*g, 320);
    const int32_t end = g->backTimer.end();
    while (g->now < end) {
        levelStep(*g);
        ASSERT_EQ(g->starCount, 0) << "a star at " << g->now;
    }
    steps(*g, 40);
    EXPECT_EQ(g->starCount, 1);
    EXPECT_EQ(g->bonus.lastStarScore, 1000);
}

TEST_F(BonusTest, ARocketLoadsTheStoneWhoseReachIsTheRocketsUpgrade) {
    auto g = level();
    const std::vector<int> ids = lay(*g, {{kBlue}, {kRed, kKindRocket}, {kRed}, {kBlue}}, 100);
    shoot(*g, ids[2], kRed);
    levelStep(*g);
    EXPECT_EQ(g->current.kind, kKindStone);

    // The stone pops what lies within its reach of where it strikes.
    const struct {
        int mode, upgrade, reach;
    } cases[] = {{kModeEndless, 0, 32}, {kModeAdventure, 0, 21}, {kModeAdventure, 3, 84}};
    for (const auto& c : cases) {
        auto h = level(c.mode);
        ResetUpgrades(player);
        SetUpgradeLevel(player, kKindRocket, c.upgrade);
        const std::vector<int> row = lay(*h, {{kRed}, {kBlue}, {kGreen}, {kRed}, {kBlue}, {kGreen}, {kRed}}, 300);
        std::vector<Vec2> at;
        at.reserve(row.size());
        for (int p : row) at.push_back(h->pearls[p].pos);
        const int stone = shoot(*h, row[3], kBlue, 1, kKindStone);
        levelStep(*h);
        const Vec2 struck = h->pearls[stone].pos;
        for (size_t k = 0; k < row.size(); ++k) {
            const int p = row[k];
            const int dx = floorToInt(at[k].x) - floorToInt(struck.x), dy = floorToInt(at[k].y) - floorToInt(struck.y);
            const bool reached = dx * dx + dy * dy < c.reach * c.reach;
            EXPECT_EQ(h->pearls[p].state != kPearlOnTrack, reached)
                << "mode " << c.mode << " upgrade " << c.upgrade << " pearl at " << dx << "," << dy;
        }
    }
}

// The aim help goes out when a blast, a quake or a star is collected, and stays for the
// multipliers and the colour bonus.
TEST_F(BonusTest, TheAimHelpGoesOutForBlastsQuakesAndStarsOnly) {
    const struct {
        int kind;
        bool endsHelp;
    } cases[] = {{kKindBomb, true}, {kKindColourBomb, true}, {kKindQuake, true},
                 {kKindStar, true}, {kKindX2, false},        {kKindColour, false}};
    for (const auto& c : cases) {
        auto g = level();
        const std::vector<int> ids = lay(*g, {{kBlue}, {kRed, c.kind}, {kRed}, {kBlue}}, 100);
        startAimHelp(*g, 320);
        shoot(*g, ids[2], kRed);
        levelStep(*g);
        EXPECT_EQ(g->bonus.aimHelp, !c.endsHelp) << "kind " << c.kind;
    }
}

// A quake collapses at every second shake, and then only the first group it finds.
TEST_F(BonusTest, AQuakeCollapsesOneGroupAtEverySecondShake) {
    auto g = level();
    const std::vector<std::vector<int>> groups = {
        lay(*g, {{kGreen}, {kGreen}, {kGreen}, {kBlue}}, 60),
        lay(*g, {{kRed}, {kRed}, {kRed}, {kBlue}}, 260),
        lay(*g, {{kGreen}, {kGreen}, {kGreen}, {kBlue}}, 460),
    };
    auto popped = [&] {
        int n = 0;
        for (const auto& group : groups)
            if (g->pearls[group[0]].state != kPearlOnTrack) ++n;
        return n;
    };
    g->quakeTimer.restart(g->now, 3000);
    const int32_t start = g->now;
    for (int shake = 1; shake <= 6; ++shake) {
        stepTo(*g, start + 50 * shake);
        levelStep(*g);
        EXPECT_EQ(popped(), std::min(shake / 2, 3)) << "after shake " << shake;
    }
    for (size_t k = 0; k < groups.size(); ++k) {
        for (int p : {groups[k][0], groups[k][1], groups[k][2]}) EXPECT_NE(g->pearls[p].state, kPearlOnTrack);
    }
}

// Puzzle stars wait for the opening's end and the route preview's.
TEST_F(BonusTest, PuzzleStarsComeOnlyAfterTheirDelay) {
    writeSimpleLevel(kModePuzzle, "nShot=50\nnStar=3\nVelocityStartMin=0.001\nVelocityStartMax=0.001\n");
    auto g = load();
    const std::vector<int> ids = lay(*g, {{kRed}, {kBlue}, {kGreen}, {kRed}, {kBlue}, {kGreen}}, 400);
    g->spawned = *std::max_element(ids.begin(), ids.end()) + 1;  // the star's draw reaches the laid pearls
    const Interval opening = g->openingTimer;
    const int64_t due = std::max<int64_t>(opening.end(), int64_t(opening.start) + kPreviewLength);
    while (g->now < due) {
        levelStep(*g);
        ASSERT_EQ(g->starCount, 0) << "a star at " << g->now << ", due at " << due;
    }
    steps(*g, 200);
    EXPECT_GT(g->starCount, 0);
}

// The pointer shows the loaded pearl's colour, and the bonus cursor while a colour bonus, a
// rocket or an aquabomb is loaded.
TEST_F(BonusTest, ThePointerShowsTheLoadedColourOrTheBonusCursor) {
    const struct {
        int kind;
        int cursor;
    } cases[] = {{kKindPlain, 3},
                 {kKindColour, kCursorPlain},
                 {kKindRocket, kCursorPlain},
                 {kKindAquabomb, kCursorPlain},
                 {kKindX2, 3}};
    for (const auto& c : cases) {
        auto g = level();
        g->current.setColour(3);
        g->current.setKind(c.kind);
        levelStep(*g);
        EXPECT_EQ(g->cursor, c.cursor) << "kind " << c.kind;
    }
}

}  // namespace
}  // namespace nacre

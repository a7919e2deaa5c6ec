// The gun: turning with the keys and the mouse, the fire command and its timers, reload and
// swap, flight, and inserting a shot beside the pearl it touched.
#include "game/chain_check.h"
#include "game/flow.h"
#include "game_level_fixture.h"

namespace nacre {
namespace {

using test::LevelFixture;

class GunTest : public LevelFixture {
protected:
    // One pearl still to enter keeps the level from being won at once.
    std::unique_ptr<GameState> level(int mode = kModeEndless, const std::string& keys = "") {
        writeSimpleLevel(mode, "nElem=1\n" + keys);
        writeStraightTrack("line.txt", 64, 16);  // quarter steps land on whole pixels
        auto g = load();
        g->now = 10000;
        return g;
    }
    // A shot of colour c at pixel (x, y) moving straight down.
    static int shotAt(GameState& g, int x, int y, int c) {
        const int s = g.allocPearl();
        Pearl& p = g.pearls[s];
        p.state = kPearlFlying;
        p.setColour(c);
        p.pos = {Fixed::fromInt(x), Fixed::fromInt(y)};
        p.dir = {Fixed(), 24_fx};
        return s;
    }
};

TEST_F(GunTest, KeysTurnFasterTheLongerTheyAreHeld) {
    struct Case {
        float sensitivity;
        bool left;
        int held;
        int32_t turn;
    };
    const Case cases[] = {
        {1.0f, true, 0, 11468},     {1.0f, true, 100, 11468},   {1.0f, true, 500, 68808},
        {1.0f, true, 1000, 126148}, {1.0f, true, 5000, 126148}, {0.5f, true, 500, 5734 + 2867 * 10},
        {1.0f, false, 500, -68808},
    };
    for (const Case& c : cases) {
        auto g = level();
        player.sensitivity = c.sensitivity;
        g->setGunAngle(100_fx);
        g->arrowDown(c.left);
        g->turnWithKeys(g->now + c.held);
        EXPECT_EQ((g->gunAngle - 100_fx).raw(), c.turn) << c.held;
    }
    auto g = level();
    g->arrowDown(false);  // from 0 to the right wraps below zero
    g->turnWithKeys(g->now);
    EXPECT_EQ(g->gunAngle.raw(), 1024 * 4096 - 11468);
    g->arrowDown(true);  // a second arrow keeps the first one's time
    EXPECT_EQ(g->keyTime, 10000);
    g->arrowUp(false);
    g->arrowUp(true);
    const Fixed still = g->gunAngle;
    g->turnWithKeys(g->now + 25);
    EXPECT_EQ(g->gunAngle, still);
}

TEST_F(GunTest, MouseAimsTheGunAndPlacesItsPearls) {
    auto g = level();
    g->aimAt(320, 500);
    EXPECT_EQ(g->gunAngle.raw(), 0);
    EXPECT_EQ(g->current.pos, (Vec2{320_fx, 450_fx}));
    EXPECT_EQ(g->nextPearl.pos, (Vec2{320_fx, 408_fx}));
    g->aimAt(420, 400);
    EXPECT_EQ(g->gunAngle, angleFromDelta(100, 0));
    EXPECT_NEAR(g->gunAngle.toFloat(), 256.0f, 0.01f);
    g->aimAt(220, 400);
    EXPECT_EQ(g->gunAngle, angleFromDelta(-100, 0) + 1024_fx);
    EXPECT_NEAR(g->gunAngle.toFloat(), 768.0f, 0.01f);
    g->current.kind = kKindStone;  // the stone is held farther out
    g->aimAt(320, 500);
    EXPECT_EQ(g->current.pos, (Vec2{320_fx, 400_fx + scaleBy(50_fx, 1.1f)}));
}

TEST_F(GunTest, ShotsAreAtLeast475msApart) {
    auto g = level();
    const int start = g->now;
    for (int t : {0, 100, 300, 450, 475, 500, 900, 950}) {
        runTo(*g, start + t);
        g->fireCommand();
    }
    runTo(*g, start + 1500);
    EXPECT_EQ(timesHeard("shot"), 3);  // at 0, 475 and 950
    int flying = 0;
    for (const Pearl& p : g->pearls) flying += p.state == kPearlFlying;
    EXPECT_EQ(flying + timesHeard("ncollapse"), 3);
}

TEST_F(GunTest, ThePearlLeavesTheGun25msAfterTheCommand) {
    auto g = level();
    const Pearl loaded = g->current;
    const Pearl following = g->nextPearl;
    g->fireCommand();
    EXPECT_TRUE(g->shotTimer.isRunning(g->now));
    levelStep(*g);
    EXPECT_EQ(timesHeard("shot"), 0);
    levelStep(*g);
    EXPECT_EQ(timesHeard("shot"), 1);
    EXPECT_TRUE(g->shotPending);
    int shot = -1;
    for (int i = 0; i < kPearlPool; ++i)
        if (g->pearls[i].state == kPearlFlying) shot = i;
    ASSERT_GE(shot, 0);
    EXPECT_EQ(g->pearls[shot].colour, loaded.colour);
    EXPECT_EQ(g->pearls[shot].dir, loaded.dir * 24);
    EXPECT_EQ(g->current.colour, following.colour);
    EXPECT_EQ(g->nextPearl.state, kPearlFlying);
}

TEST_F(GunTest, PuzzleShotsRunOut) {
    struct Case {
        int nShot;
        int fired;
    };
    for (const Case& c : {Case{1, 0}, Case{2, 1}, Case{4, 3}}) {
        heard().clear();
        auto g = level(kModePuzzle, "nShot=" + std::to_string(c.nShot) + "\n");
        EXPECT_EQ(g->config.nShot, c.nShot - 1);
        for (int i = 0; i < 6; ++i) {
            g->fireCommand();
            runTo(*g, g->now + 500);
        }
        EXPECT_EQ(timesHeard("shot"), c.fired) << c.nShot;
    }
}

TEST_F(GunTest, FireDuringThePreviewSkipsIt) {
    writeSimpleLevel(kModeEndless, "nElem=1\n");
    auto g = load();
    runTo(*g, 1000);
    g->fireCommand();
    EXPECT_EQ(g->now, kPreviewLength);
    EXPECT_FALSE(g->shotTimer.isRunning(g->now));
    g->fireCommand();  // between 6000 and 8000 the gun is not ready yet
    EXPECT_FALSE(g->shotTimer.isRunning(g->now));
}

TEST_F(GunTest, MulticolourShotsAreHandedOutByReload) {
    auto g = level();
    g->multiShots = 3;
    g->reloadGun();
    EXPECT_EQ(g->current.kind, kKindMulticolour);
    EXPECT_EQ(g->nextPearl.kind, kKindMulticolour);
    EXPECT_EQ(g->multiShots, 1);
    EXPECT_EQ(g->combo, 0);
}

TEST_F(GunTest, SwapTwiceRestoresTheOrder) {
    auto g = level();
    g->current.setColour(1);
    g->nextPearl.setColour(2);
    g->swapGunPearls();
    EXPECT_EQ(g->current.colour, 2);
    EXPECT_EQ(g->nextPearl.colour, 1);
    EXPECT_EQ(g->nextPearl.pos, (Vec2{320_fx, 408_fx}));
    g->swapGunPearls();
    EXPECT_EQ(g->current.colour, 1);
    EXPECT_EQ(g->nextPearl.colour, 2);
    EXPECT_EQ(timesHeard("changegun"), 2);
    EXPECT_EQ(g->spare.state, kPearlFree);
}

TEST_F(GunTest, ShotLeavingTheScreenEndsTheStreak) {
    auto g = level();
    g->streak = 3;
    g->shotPending = true;
    const int s = shotAt(*g, 100, 470, 0);
    g->updatePearlsOnTrack(g->now);
    EXPECT_EQ(g->pearls[s].state, kPearlFree);
    EXPECT_EQ(g->streak, 0);
    EXPECT_FALSE(g->shotPending);
    EXPECT_EQ(timesHeard("ncollapse"), 1);
}

TEST_F(GunTest, ShotInsertsOnTheNearerSideAndBehindWhenEquidistant) {
    struct Case {
        int shotX;
        bool ahead;
    };
    for (const Case& c : {Case{500, false}, Case{510, true}, Case{490, false}}) {
        auto g = level();
        const int p = put(*g, 0, 400_fx, 1);
        const int h = put(*g, 0, 500_fx, 2);
        const int n = put(*g, 0, 600_fx, 3);
        const int s = shotAt(*g, c.shotX, 195, 0);
        g->updatePearlsOnTrack(g->now);  // flies 24 px down and touches h
        EXPECT_EQ(g->pearls[s].state, kPearlOnTrack) << c.shotX;
        if (c.ahead) {
            EXPECT_EQ(g->pearls[s].prev, h);
            EXPECT_EQ(g->pearls[s].next, n);
            EXPECT_EQ(g->pearls[s].dist, 532_fx);
        } else {
            EXPECT_EQ(g->pearls[s].prev, p);
            EXPECT_EQ(g->pearls[s].next, h);
            EXPECT_EQ(g->pearls[s].dist, 468_fx);
        }
        EXPECT_FALSE(g->shotPending);
        EXPECT_GE(timesHeard("collision"), 1);
    }
}

TEST_F(GunTest, ShotAtTheTailBecomesTheNewHead) {
    auto g = level();
    const int h = put(*g, 0, 500_fx, 2);
    put(*g, 0, 532_fx, 3);
    const int s = shotAt(*g, 480, 220, 0);
    g->insertShot(s, h);
    EXPECT_EQ(g->tracks[0].head, s);
    EXPECT_EQ(g->pearls[s].state, kPearlOnTrack);
    EXPECT_EQ(g->pearls[s].dist, 468_fx);
    EXPECT_EQ(g->pearls[h].prev, s);
}

TEST_F(GunTest, InsertionBetweenTouchingPearlsTakesEightSteps) {
    auto g = level();
    const int p1 = put(*g, 0, 300_fx, 0);
    const int p2 = put(*g, 0, 332_fx, 1);
    const int p3 = put(*g, 0, 364_fx, 2);
    const int p4 = put(*g, 0, 396_fx, 3);
    const int s = shotAt(*g, 345, 220, 4);
    g->insertShot(s, p2);
    EXPECT_EQ(g->pearls[p2].next, s);
    for (int step = 1; step < 8; ++step) {
        EXPECT_EQ(g->pearls[s].state, kPearlInserting) << step;
        EXPECT_LT(g->pearls[s].pos.y, 240_fx) << step;  // beside the chain, on the side it came from
        EXPECT_EQ(g->pearls[p3].dist, Fixed::fromInt(364 + 4 * step)) << step;
        g->updatePearlsOnTrack(g->now);
    }
    EXPECT_EQ(g->pearls[s].state, kPearlOnTrack);
    EXPECT_EQ(g->pearls[s].dist, 364_fx);
    EXPECT_EQ(g->pearls[p3].dist, 396_fx);
    EXPECT_EQ(g->pearls[p4].dist, 428_fx);
    EXPECT_EQ(g->pearls[p1].dist, 300_fx);
    EXPECT_EQ(g->pearls[s].pos.y, 240_fx);
}

// The exact tie: the neighbours of the shot are 62 apart, so its first push is 2, and the
// segment ahead of it is exactly 2 away with the shot's colour at the seam. The push closes
// the seam, the run of three there includes the shot itself, and the collapse takes it while
// it is still being inserted. It must stay taken: seated again it would be a pearl outside
// its chain that scores, blocks the win and can tie the links into a loop.
TEST_F(GunTest, AShotTakenByTheCollapseOfItsOwnPushStaysTaken) {
    auto g = level();
    g->streak = 1;  // the last shot collapsed a run
    const int behind = put(*g, 0, 100_fx, 0);
    const int hit = put(*g, 0, 162_fx, 1);
    const int ahead = put(*g, 0, 196_fx, 1);
    const int s = shotAt(*g, 150, 215, 1);  // touches hit from behind
    g->insertShot(s, hit);

    EXPECT_EQ(g->pearls[s].state, kPearlFree);
    EXPECT_EQ(g->pearls[hit].state, kPearlDying);
    EXPECT_EQ(g->pearls[ahead].state, kPearlDying);
    EXPECT_EQ(g->pearls[behind].next, hit);
    EXPECT_EQ(chainFault(*g), "");
    EXPECT_EQ(player.score[kModeEndless], 3 * 10) << "the run of three, once";
    EXPECT_EQ(g->streak, 2) << "the shot made that collapse";
    EXPECT_FALSE(g->shotPending);

    runTo(*g, g->now + 300);  // the dying pair goes; the level's one pearl enters behind
    EXPECT_EQ(pearlsOnTracks(*g), 2);
    EXPECT_EQ(g->pearls[g->tracks[0].head].next, behind);
    EXPECT_EQ(g->pearls[behind].next, kNoPearl);
    EXPECT_EQ(player.score[kModeEndless], 3 * 10);
}

}  // namespace
}  // namespace nacre

// Pearl chains: entering pearls, contact with summed momentum, coasting and roll-back across
// a gap, tunnels, pearls pushed off the start, the opening run and the end of the track.
#include "game_level_fixture.h"

namespace nacre {
namespace {

using test::LevelFixture;

// The tests lay pearls by hand with put, then drive either updateChains or moveSegment alone, or
// the whole levelStep. A chain is a linked list from the rear pearl, the track's head, to the
// front one, and neighbours that touch lie 32 apart.
class ChainTest : public LevelFixture {
protected:
    // A level whose chains are not pushed (speeds 0), clock past the opening.
    std::unique_ptr<GameState> restingLevel(const std::string& keys = "") {
        // With the clock at the end of the opening, its fast roll-in adds no movement, so what a
        // test measures comes from the pearls it placed and the keys it passed.
        writeSimpleLevel(kModeEndless, keys);
        auto g = load();
        g->now = kOpeningLength;
        return g;
    }
    // Distances moved by pearl p in each of n chain steps.
    static std::vector<int32_t> steps(GameState& g, int p, int n) {
        // Differences are kept raw, 4096 to the pixel, so that rounding in the fixed-point steps
        // shows up exactly.
        std::vector<int32_t> moved;
        for (int i = 0; i < n; ++i) {
            const Fixed before = g.pearls[p].dist;
            g.updateChains(g.now);
            g.now += 25;
            moved.push_back((g.pearls[p].dist - before).raw());
        }
        return moved;
    }
};

TEST_F(ChainTest, PearlsEnterAtTheStartOrTouchingTheTail) {
    struct Case {
        int tail;
        int32_t spawnAt;
    };  // tail -1: empty track; spawnAt -1: none
    // A pearl enters once the tail is at least 32 along. From 32 to 63 it enters touching the
    // tail, at tail - 32: a tail at 40 gives 8. From 64 on it enters at 0, as on an empty track,
    // and leaves a gap.
    const Case cases[] = {{-1, 0}, {10, -1}, {31, -1}, {32, 0}, {40, 8}, {63, 31}, {64, 0}, {90, 0}};
    for (const Case& c : cases) {
        auto g = restingLevel("nElem=10\n");
        if (c.tail >= 0) put(*g, 0, Fixed::fromInt(c.tail), 0);
        // The pearl laid by hand counts as one already entered, so a new one raises the count to
        // 2.
        g->spawned = c.tail >= 0 ? 1 : 0;
        g->updateChains(g->now);
        const int head = g->tracks[0].head;
        if (c.spawnAt < 0) {
            EXPECT_EQ(g->spawned, 1) << c.tail;
            continue;
        }
        ASSERT_GE(head, 0) << c.tail;
        EXPECT_EQ(g->pearls[head].dist, Fixed::fromInt(c.spawnAt)) << c.tail;
        EXPECT_EQ(g->pearls[head].prev, kNoPearl);
        EXPECT_EQ(g->pearls[head].state, kPearlOnTrack);
        Vec2 pos;
        Vec2 dir;
        g->tracks[0].path.positionAt(Fixed::fromInt(c.spawnAt), pos, dir);
        EXPECT_EQ(g->pearls[head].pos, pos) << c.tail;
        EXPECT_EQ(g->spawned, c.tail >= 0 ? 2 : 1);
    }
}

TEST_F(ChainTest, NoPearlEntersBeforeThePreviewEndsOrAfterTheLast) {
    writeSimpleLevel(kModeEndless, "nElem=2\n");
    auto g = load();
    runTo(*g, kPreviewLength);
    EXPECT_EQ(g->spawned, 0);
    levelStep(*g);
    EXPECT_EQ(g->spawned, 1);
    runTo(*g, 12000);
    EXPECT_EQ(g->spawned, 2);
    EXPECT_EQ(timesHeard("bubblestop"), 1);
    EXPECT_EQ(timesHeard("close"), 1);
}

// The gap from 132 to 167 leaves 3 pixels beyond contact, so a push of 5 moves the rear segment
// only 3 and the front one not at all.
TEST_F(ChainTest, ContactStopsAtTheGapAndSumsVelocity) {
    auto g = restingLevel();
    const int a1 = put(*g, 0, 100_fx, 1);
    const int a2 = put(*g, 0, 132_fx, 2);
    const int b1 = put(*g, 0, 167_fx, 3);
    const int b2 = put(*g, 0, 199_fx, 4);
    // The rear segment's old velocity of 1 is replaced by the push's 5 and not added. With the
    // front segment's 0.5 the sum is 5.5, which all four pearls then share.
    for (int p : {a1, a2}) g->pearls[p].vel = 1_fx;
    for (int p : {b1, b2}) g->pearls[p].vel = Fixed::fromRaw(2048);
    g->moveSegment(a1, true, 5_fx, 5_fx);
    EXPECT_EQ(g->pearls[a1].dist, 103_fx);
    EXPECT_EQ(g->pearls[a2].dist, 135_fx);
    EXPECT_EQ(g->pearls[b1].dist, 167_fx);
    EXPECT_EQ(g->pearls[b2].dist, 199_fx);
    for (int p : {a1, a2, b1, b2}) EXPECT_EQ(g->pearls[p].vel, Fixed::fromRaw(5 * 4096 + 2048)) << p;
    EXPECT_EQ(g->pearls[a2].pos.x, 135_fx);
    EXPECT_EQ(timesHeard("collision"), 1);
    EXPECT_EQ(g->maxVel, Fixed::fromRaw(5 * 4096 + 2048));
}

// The front segment's two 0s are too few to collapse by themselves; the 0 arriving at the seam
// makes three, while the 1 and the 2 outside the run stay.
TEST_F(ChainTest, ContactWithEqualColoursRunsTheMatchAtTheSeam) {
    auto g = restingLevel();
    const int a1 = put(*g, 0, 100_fx, 1);
    const int a2 = put(*g, 0, 132_fx, 0);
    const int b1 = put(*g, 0, 167_fx, 0);
    const int b2 = put(*g, 0, 199_fx, 0);
    const int b3 = put(*g, 0, 231_fx, 2);
    g->moveSegment(a1, true, 5_fx, 5_fx);
    EXPECT_EQ(g->pearls[a1].state, kPearlOnTrack);
    for (int p : {a2, b1, b2}) EXPECT_EQ(g->pearls[p].state, kPearlDying) << p;
    EXPECT_EQ(g->pearls[b3].state, kPearlOnTrack);
    EXPECT_EQ(player.score[kModeEndless], 30);
    EXPECT_EQ(g->combo, 1);
}

// The colours differ across the gap, so nothing pulls the front segment back. Each step its
// velocity becomes 57 * (v >> 6): 4096 gives 3648, then 3249.
TEST_F(ChainTest, DetachedSegmentCoastsToAStop) {
    auto g = restingLevel();
    const int rest = put(*g, 0, 100_fx, 0);
    const int front = put(*g, 0, 200_fx, 1);
    g->pearls[front].vel = 1_fx;
    const std::vector<int32_t> moved = steps(*g, front, 40);
    EXPECT_EQ(moved[0], 57 * 64);
    EXPECT_EQ(g->pearls[rest].dist, 100_fx);
    size_t stop = 0;
    while (stop < moved.size() && moved[stop] != 0) ++stop;
    ASSERT_LT(stop, moved.size());
    ASSERT_GT(stop, 1u);
    EXPECT_GE(moved[stop - 1], 204);
    // The step after the last movement would have been under 204 raw, about 0.05 pixel, and is cut
    // to zero.
    EXPECT_LT(57 * (moved[stop - 1] >> 6), 204);
    for (size_t i = stop; i < moved.size(); ++i) EXPECT_EQ(moved[i], 0) << i;
    for (size_t i = 1; i < stop; ++i) EXPECT_EQ(moved[i], 57 * (moved[i - 1] >> 6)) << i;
}

// Each step damps the velocity as in coasting, then takes off 6144 raw. From -6144: -96 * 57 -
// 6144 = -11616. Next, -11616 >> 6 floors to -182, which gives -16518.
TEST_F(ChainTest, EqualColoursRollBackUntilContact) {
    auto g = restingLevel();
    const int rest = put(*g, 0, 100_fx, 0);
    const int front = put(*g, 0, 200_fx, 0);
    const std::vector<int32_t> moved = steps(*g, front, 3);
    EXPECT_EQ(moved[0], -6144);   // -1.5
    EXPECT_EQ(moved[1], -11616);  // about -2.84
    EXPECT_EQ(moved[2], -16518);  // about -4.03
    for (int i = 0; i < 40 && g->pearls[front].dist - g->pearls[rest].dist > 32_fx; ++i) steps(*g, front, 1);
    EXPECT_EQ(g->pearls[rest].dist, 100_fx);
    EXPECT_EQ(g->pearls[front].dist, 132_fx);              // stopped touching the rear segment
    EXPECT_EQ(g->pearls[rest].vel, g->pearls[front].vel);  // and handed it its momentum
    EXPECT_LT(g->pearls[rest].vel.raw(), 0);
    EXPECT_EQ(g->pearls[front].state, kPearlOnTrack);  // two of a colour do not collapse
    EXPECT_GE(timesHeard("collision"), 1);
}

// Size is four times the distance to the tunnel's mouth, at most 32: 97 is 3 before the start at
// 100 and gives 12, 205 is 5 past the finish at 200 and gives 20. Strictly between the two the
// pearl is hidden at full size.
TEST_F(ChainTest, TunnelsShrinkAndHidePearls) {
    auto g = restingLevel();
    g->tracks[0].tunnels[0] = {100, 200};
    g->tracks[0].tunnels[1] = {300, 0};  // ends the list
    // Lies behind the end of the list and must be ignored: otherwise the pearl at 398 would shrink
    // to 8.
    g->tracks[0].tunnels[2] = {400, 500};
    struct Case {
        int32_t distRaw;
        int size;
        bool visible;
    };
    const Case cases[] = {
        {91 * 4096, 32, true},   {97 * 4096, 12, true},   {100 * 4096, 0, true},
        {101 * 4096, 32, false}, {199 * 4096, 32, false}, {200 * 4096, 0, true},
        {205 * 4096, 20, true},  {208 * 4096, 32, true},  {97 * 4096 - 2049, 16, true},  // rounds to 96
        {398 * 4096, 32, true},
    };
    for (const Case& c : cases) {
        const int p = put(*g, 0, Fixed::fromRaw(c.distRaw), 0);
        g->updatePearlsOnTrack(g->now);
        EXPECT_EQ(g->pearls[p].size, c.size) << c.distRaw / 4096.0;
        EXPECT_EQ(g->pearls[p].visible, c.visible) << c.distRaw / 4096.0;
        // Taken out again so that each case has the track to itself.
        g->unlinkPearl(p);
    }
}

TEST_F(ChainTest, BackBonusPushesPearlsOffTheStart) {
    auto g = restingLevel("nElem=5\n");
    const int p = put(*g, 0, 1_fx, 0);
    g->spawned = 1;
    g->backTimer.restart(g->now, 3000);
    g->updateChains(g->now);
    EXPECT_EQ(g->pearls[p].state, kPearlFree);
    EXPECT_EQ(g->tracks[0].head, kNoPearl);
    // A pearl pushed off the start is taken back out of the count of those entered.
    EXPECT_EQ(g->spawned, 0);
    EXPECT_EQ(timesHeard("bubblestop"), 1);  // no pearl enters while the chains roll back
}

TEST_F(ChainTest, TheLevelIsLostWhenAPearlReachesTheEnd) {
    // All four speeds are 20, so the push is 20 a step whichever of them applies.
    auto g = restingLevel("vMinStart=20\nvMaxStart=20\nvMinFinish=20\nvMaxFinish=20\n");
    const int p = put(*g, 0, 985_fx, 0);
    g->tracks[0].entry = 980_fx;
    g->updateChains(g->now);
    EXPECT_EQ(g->pearls[p].dist, 1005_fx);
    // At 1005 the pearl is still short of the track's end at 1010; the next step of 20 would carry
    // it past.
    EXPECT_FALSE(g->isLost());
    EXPECT_EQ(g->tracks[0].marker.dist, 1005_fx);
    g->now += 25;
    g->updateChains(g->now);
    EXPECT_TRUE(g->isLost());
    EXPECT_EQ(timesHeard("Defeat"), 1);
    const Fixed stopped = g->pearls[p].dist;
    g->updateChains(g->now + 25);  // a lost level no longer moves
    EXPECT_EQ(g->pearls[p].dist, stopped);
}

TEST_F(ChainTest, OpeningRunsTheMarkerAndRollsInFast) {
    writeSimpleLevel(kModeEndless, "nElem=3\nVelocityStartMin=4\nVelocityStartMax=12\n");
    auto g = load();
    runTo(*g, kPreviewLength / 2);
    levelStep(*g);
    // The marker covers the whole 1010 during the preview, so half the preview puts it at 505.
    EXPECT_EQ(g->tracks[0].marker.dist, Fixed::fromFloat(0.5f * 1010.0f));
    EXPECT_EQ(g->tracks[0].marker.pos, (Vec2{505_fx, 240_fx}));
    runTo(*g, kPreviewLength);
    levelStep(*g);  // the first pearl enters and moves at the opening's entry speed
    const int head = g->tracks[0].head;
    ASSERT_GE(head, 0);
    // The entry speed falls from 12 towards 4 in proportion to the opening's elapsed time, hence
    // the 8. The pearl enters at 0 and moves in the same step, so its distance equals that speed.
    EXPECT_EQ(g->pearls[head].dist, 12_fx - scaleBy(8_fx, float(kPreviewLength) / float(kOpeningLength)));
}

}  // namespace
}  // namespace nacre

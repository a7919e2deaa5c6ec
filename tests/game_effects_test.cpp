// Particles (emission carry, recycling of a full pool, lifetimes, drag) and the ambient fish
// (spawning, peeking in, swimming, fleeing from the centre, hiding and coming back).
#include <gtest/gtest.h>

#include <cmath>

#include "core/trig.h"
#include "game/fish.h"
#include "game/particles.h"
#include "gfx/sprite.h"

namespace nacre {
namespace {

// Drives the particle pool and the fish school directly in updates of 25 ms, with no graphics
// device and no loaded level. The particle tests take their emitters from steadyEmitter, whose
// drag of one leaves the speed unchanged, and then look at pool entries by index, so they depend
// on the order in which entries are filled. An entry holds its emitter's address, which is how the
// tests tell whose particle it is. The fish tests share a fixture and often write a fish's state
// and timers themselves, to reach one transition without playing through those before it.
Emitter steadyEmitter(float rate, int lifeMs) {
    Emitter e;
    e.rate = Fixed::fromFloat(rate);
    e.lifeMs = lifeMs;
    e.drag = Fixed::fromRaw(Fixed::kOne);
    return e;
}

TEST(Particles, RateCarriesItsFractionOverToTheNextEmission) {
    ParticlePool pool;
    Emitter e = steadyEmitter(1.5f, 1000);
    const int expected[] = {1, 2, 1, 2};  // 1.5, 3.0 (0.5 + 1.5 + ...), 4.5, 6.0 in all
    int total = 0;
    for (int n : expected) {
        pool.Emit(e);
        total += n;
        // The pool is never updated here, so no particle ages and the live count equals the total
        // emitted.
        EXPECT_EQ(pool.liveCount(), total);
    }
    Emitter weak = steadyEmitter(0.25f, 1000);
    ParticlePool other;
    for (int i = 0; i < 3; ++i) other.Emit(weak);
    EXPECT_EQ(other.liveCount(), 0) << "a quarter per call emits nothing for three calls";
    other.Emit(weak);
    EXPECT_EQ(other.liveCount(), 1);
}

TEST(Particles, LifetimeIsCountedInWholeUpdatesOfTwentyFiveMilliseconds) {
    const struct {
        int lifeMs;
        // The step is 102400 / lifeMs in whole raw units, and a sum of 4096 ends the life. 200 ms
        // gives 512, so 7 updates reach 3584 and the eighth ends it. 1000 ms gives 102 after
        // rounding down, so 40 updates reach only 4080 and the particle outlives its nominal time
        // by one update.
        int updatesAlive;
    } cases[] = {{200, 7}, {100, 3}, {25, 0}, {1000, 40}};
    for (const auto& c : cases) {
        ParticlePool pool;
        Emitter e = steadyEmitter(1.0f, c.lifeMs);
        pool.Emit(e);
        EXPECT_EQ(pool.entry(0).lifeStep.raw(), 102400 / c.lifeMs);
        for (int u = 0; u < c.updatesAlive; ++u) pool.Update(25);
        EXPECT_EQ(pool.liveCount(), 1) << c.lifeMs << " ms";
        pool.Update(25);
        EXPECT_EQ(pool.liveCount(), 0) << c.lifeMs << " ms";
    }
}

TEST(Particles, AFullPoolRecyclesItsFirstEntryAndAnUpdateFreesTheSearch) {
    ParticlePool pool;
    Emitter longLived = steadyEmitter(1.0f, 100000);
    for (int i = 0; i < kParticleLimit; ++i) pool.Emit(longLived);
    EXPECT_EQ(pool.liveCount(), kParticleLimit);
    Emitter marker = steadyEmitter(1.0f, 100000);
    pool.Emit(marker);
    EXPECT_EQ(pool.liveCount(), kParticleLimit);
    EXPECT_EQ(pool.entry(0).emitter, &marker) << "the first entry is taken over";
    // A second emission into the full pool, with no update between, replaces the marker just
    // placed instead of moving on to entry 1.
    pool.Emit(marker);
    EXPECT_EQ(pool.entry(0).emitter, &marker);
    EXPECT_EQ(pool.entry(1).emitter, &longLived) << "the search stays on entry 0 until the next update";

    // A freed entry in the middle is found from the start once an update reset the search.
    Emitter shortLived = steadyEmitter(1.0f, 25);
    ParticlePool mixed;
    mixed.Emit(longLived);
    mixed.Emit(shortLived);
    mixed.Emit(longLived);
    // One update uses up the whole 25 ms life, leaving a gap at index 1 between two living
    // entries. The marker must land there and not behind them at index 3.
    mixed.Update(25);
    EXPECT_EQ(mixed.liveCount(), 2);
    mixed.Emit(marker);
    EXPECT_EQ(mixed.entry(1).emitter, &marker);
}

TEST(Particles, MovementDecaysByTheDragAndForgetDropsAnEmittersParticles) {
    buildTrigTables();
    ParticlePool pool;
    Emitter e = steadyEmitter(1.0f, 10000);
    e.speed = 2_fx;
    e.angle = 0;  // the cosine drives x: along +x
    e.drag = Fixed::fromRaw(3686);
    e.ex = 100;
    e.ey = 50;
    pool.Emit(e);
    // A reference into the pool, so the checks after the update see the new values; vx is copied
    // below to keep the old speed.
    const Particle& p = pool.entry(0);
    EXPECT_EQ(p.x, 100_fx);
    EXPECT_EQ(p.y, 50_fx);
    const Fixed vx = p.vx;
    EXPECT_NEAR(vx.toFloat(), 2.0f, 0.01f);
    pool.Update(25);
    // The particle moves by the speed it had before the update, and the drag applies only to the
    // next move. Swapping the two would shorten this first move.
    EXPECT_EQ(p.x, 100_fx + vx);
    EXPECT_EQ(p.vx, mul(e.drag, vx));
    pool.forget(e);
    EXPECT_EQ(pool.liveCount(), 0);
}

class FishTest : public ::testing::Test {
protected:
    void SetUp() override {
        buildTrigTables();
        // Only the sizes are filled in, as the fish take their width from the sprite. They must be
        // set before StartFish.
        sprite.width = 20;
        sprite.frameHeight = 10;
        school.StartFish(&sprite);
    }
    void run(int updates) {
        for (int i = 0; i < updates; ++i) school.UpdateFish(25);
    }
    Sprite sprite;
    FishSchool school;
};

TEST_F(FishTest, FishGetTheirSidesAndPeekInFromTheEdgeThenStartSwimming) {
    const uint8_t sides[kFishCount] = {1, 3, 4, 1, 3, 4, 1, 3, 4};
    for (int i = 0; i < kFishCount; ++i) EXPECT_EQ(school.fish[i].side, sides[i]) << i;
    EXPECT_EQ(school.fish[0].w, 20_fx);

    run(1);
    const Fish& left = school.fish[0];
    ASSERT_EQ(left.state, kFishPeeking);
    EXPECT_EQ(left.x, -25_fx) << "spawned just beyond the left edge";
    EXPECT_GE(left.y, 40_fx);
    EXPECT_LT(left.y, 440_fx);

    // Half a pixel per update until the right edge passes x 15: (15 + 25 - 20) / 0.5 + 1.
    run(41);
    // From -25, 40 updates of half a pixel bring the right edge to exactly 15, which is not yet
    // past it. The 41st makes it 15.5.
    EXPECT_GT(left.x + left.w, 15_fx);
    const Fixed resting = left.x;
    run(5);
    EXPECT_EQ(left.x, resting) << "a fish that has peeked in waits there";
    run(120);
    EXPECT_EQ(left.state, kFishSwimming) << "after 100 updates of waiting it swims";
}

TEST_F(FishTest, AScaredSwimmerFleesAwayFromTheCentreAndComesBackLater) {
    Fish& f = school.fish[0];
    for (int i = 1; i < kFishCount; ++i) school.fish[i].state = kFishHidden;  // out of the way
    f.state = kFishSwimming;
    f.x = 100_fx;
    f.y = 100_fx;
    // Both speeds start positive, so the negative signs checked below can only come from the
    // flight.
    f.vx = Fixed::fromFloat(0.5f);  // swimming right, towards the centre
    f.vy = Fixed::fromFloat(0.25f);
    f.tvx = f.vx;
    f.tvy = f.vy;
    f.heading = f.wantedHeading = 0.0f;
    school.ScareFish();
    run(1);
    ASSERT_EQ(f.state, kFishFleeing);
    EXPECT_LT(f.vx.raw(), 0) << "left of the centre it flees left";
    EXPECT_LT(f.vy.raw(), 0) << "above the centre it flees up";
    EXPECT_NEAR(std::hypot(f.vx.toFloat(), f.vy.toFloat()), 20.0f, 0.1f);

    int updates = 0;
    // The limit keeps a fish that never leaves from hanging the test; the state check after the
    // loop then reports it.
    while (f.state == kFishFleeing && updates < 200) {
        run(1);
        ++updates;
    }
    EXPECT_EQ(f.state, kFishHidden) << "gone once it is off the playfield";
    EXPECT_FALSE(f.scared);
    run(301);
    EXPECT_NE(f.state, kFishHidden) << "it starts over after its hiding time";
}

TEST_F(FishTest, APeekingFishForgetsAScareAndLeavesAfterItsTime) {
    // One update to spawn, 41 to peek in and 18 of waiting: well short of the 100 after which the
    // fish would swim off.
    run(60);
    Fish& f = school.fish[0];
    ASSERT_EQ(f.state, kFishPeeking);
    // Any value but 0 would do, so that the reset by the scare can be seen.
    f.wait = 50;
    school.ScareFish();
    run(1);
    EXPECT_FALSE(f.scared);
    EXPECT_EQ(f.wait, 0) << "the scare restarts its wait";
    // Puts the timer just below its limit, so a single update makes the fish leave.
    f.timer = 999;
    run(1);
    EXPECT_EQ(f.state, kFishLeaving);
    run(200);
    EXPECT_EQ(f.state, kFishHidden);
}

}  // namespace
}  // namespace nacre

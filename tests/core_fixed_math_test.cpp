// Bit-exact rules of the fixed-point numbers, vectors, angle tables, Rng and Interval.
#include <gtest/gtest.h>

#include <cmath>

#include "core/interval.h"
#include "core/rng.h"
#include "core/trig.h"

namespace nacre {
namespace {

// A raw value counts steps of 1/4096, so 6144 is 1.5. Rounding sends exact halves upward rather
// than away from zero: -2048 (-0.5) gives 0 and 6144 gives 2, while -2049 is just past the half
// and gives -1. Flooring goes down for negatives too, so -1024 gives -1.
TEST(FixedTest, RoundingRules) {
    struct Case {
        int32_t raw;
        int rounded;
        int floored;
    };
    const Case cases[] = {
        {-2048, 0, -1}, {-2049, -1, -1}, {6144, 2, 1}, {-1024, 0, -1}, {4095, 1, 0}, {0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(roundToInt(Fixed::fromRaw(c.raw)), c.rounded) << c.raw;
        EXPECT_EQ(floorToInt(Fixed::fromRaw(c.raw)), c.floored) << c.raw;
    }
}

// Each factor is shifted right by 6 before the multiplication, which leaves 12 fraction bits in
// the product: 1.0 is 4096 >> 6 = 64, and 64 * 64 = 4096 again. A positive factor below raw 64
// therefore counts as zero.
TEST(FixedTest, MulDropsSixBitsOfEachFactor) {
    EXPECT_EQ(mul(1_fx, 1_fx).raw(), 4096);
    EXPECT_EQ(mul(Fixed::fromFloat(0.01f), 100_fx).raw(), 0);  // raw 40 >> 6 is 0
    EXPECT_EQ(mul(Fixed::fromRaw(127), Fixed::fromRaw(4096)).raw(), 1 * 64);
    EXPECT_EQ(mul(Fixed::fromRaw(-1), 1_fx).raw(), -64);  // arithmetic shift keeps the sign
    // After the shift 700 is 44800, and its square, 2007040000, still fits an int32_t.
    EXPECT_EQ(mul(700_fx, 700_fx).raw(), 490000 * 4096);
}

TEST(FixedTest, DivAndConversions) {
    EXPECT_EQ(div(1_fx, 2_fx).raw(), 2048);
    EXPECT_EQ(div(Fixed::fromRaw(-4096), 3_fx).raw(), -1365);  // truncates toward zero
    // A zero divisor gives zero instead of trapping.
    EXPECT_EQ(div(1_fx, Fixed()).raw(), 0);
    EXPECT_EQ(Fixed::fromFloat(-1.00001f).raw(), -4096);
    EXPECT_EQ(Fixed::fromParts(2, 5).raw(), 8197);
    // An int divisor truncates as well: an arithmetic shift would turn -7 into -4, not -3.
    EXPECT_EQ((Fixed::fromRaw(7) / 2).raw(), 3);
    EXPECT_EQ((Fixed::fromRaw(-7) / 2).raw(), -3);
    EXPECT_EQ((1_fx + 2).raw(), 3 * 4096);
    EXPECT_EQ(scaleBy(10_fx, 0.8f).raw(), int32_t(40960 * 0.8f));
    EXPECT_EQ(divideBy(10_fx, 3.0f).raw(), 13653);
    // Converting an out-of-range float or a NaN to an integer is undefined in C++, so fromFloat
    // has to clamp the one and map the other to 0.
    EXPECT_EQ(Fixed::fromFloat(1e30f).raw(), INT32_MAX);  // a wild number in a data file
    EXPECT_EQ(Fixed::fromFloat(-1e30f).raw(), INT32_MIN);
    EXPECT_EQ(Fixed::fromFloat(std::nanf("")).raw(), 0);
}

// One turn is 1024 entries. Values are cut toward zero: entry 1 of the sine is about 25.13 and is
// stored as 25. Of the peaks listed here only cosTable[0] reaches 4096; the others stop at 4095.
TEST(TrigTest, ListedTableEntries) {
    buildTrigTables();
    EXPECT_EQ(cosTable[0].raw(), 4096);
    EXPECT_EQ(sinTable[0].raw(), 0);
    EXPECT_EQ(sinTable[256].raw(), 4095);
    EXPECT_EQ(cosTable[512].raw(), -4095);
    EXPECT_EQ(sinTable[768].raw(), -4095);
    EXPECT_EQ(sinTable[128].raw(), 2896);
    EXPECT_EQ(cosTable[128].raw(), 2896);
    EXPECT_EQ(sinTable[1].raw(), 25);
}

TEST(TrigTest, DirectionsWrapAndRound) {
    buildTrigTables();
    struct Case {
        Fixed angle;
        int32_t x;
        int32_t y;
    };
    // Angle 0 points along +y: x is the sine and y the cosine. The angle is rounded to a whole
    // table step, so 255.5 uses entry 256 and one raw unit less uses entry 255.
    const Case cases[] = {
        {1024_fx, 0, 4096},
        {0_fx, 0, 4096},
        {-1024_fx, 0, 4096},
        {256_fx, 4095, 0},
        {-256_fx, -4095, 0},
        {Fixed::fromRaw(256 * 4096 - 2048), 4095, 0},
        {Fixed::fromRaw(256 * 4096 - 2049), 4095, 25},
    };
    for (const Case& c : cases) {
        const Vec2 d = dirFromAngle(c.angle);
        EXPECT_EQ(d.x.raw(), c.x) << c.angle.raw();
        EXPECT_EQ(d.y.raw(), c.y) << c.angle.raw();
    }
}

TEST(TrigTest, AngleFromDelta) {
    EXPECT_EQ(angleFromDelta(0, 100).raw(), 0);
    // A quarter turn in radians times this factor is about 1048576.8, cut to 1048576, which is 256
    // * 4096.
    EXPECT_EQ(angleFromDelta(100, 0).raw(), int32_t(1.5707963267948966 * 667544.75));
    EXPECT_EQ(angleFromDelta(-100, 0).raw(), -int32_t(1.5707963267948966 * 667544.75));
    EXPECT_NEAR(angleFromDelta(100, 0).toFloat(), 256.0f, 0.01f);
    EXPECT_NEAR(angleFromDelta(0, -100).toFloat(), 512.0f, 0.01f);
}

TEST(Vec2Test, SetLength) {
    // A zero vector has no direction, so it stays zero instead of being divided by its length.
    EXPECT_EQ(setLength({}, 10_fx), Vec2{});
    EXPECT_EQ(setLength({3_fx, 4_fx}, 10_fx), (Vec2{6_fx, 8_fx}));
    EXPECT_EQ(setLength({-3_fx, 4_fx}, 10_fx), (Vec2{-6_fx, 8_fx}));
    // Factor 1.0 / sqrt(2) truncated to raw 2896, components rounded half away from zero.
    const Vec2 v = setLength({1_fx, -1_fx}, 1_fx);
    // mul() would lose bits here: 2896 >> 6 is 45, and 45 * 64 is only 2880.
    EXPECT_EQ(v.x.raw(), 2896);
    EXPECT_EQ(v.y.raw(), -2896);
}

TEST(RngTest, SequenceFromTheGameSeed) {
    Rng a;
    Rng b;
    EXPECT_EQ(a.next(), 16401);
    EXPECT_EQ(a.next(), 29573);
    b.next();
    b.next();
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(a.next(), b.next());
    Rng c;
    // Each helper uses up one draw, so below(6) gives 3 from the first value and perMille() gives
    // 902 from the second.
    EXPECT_EQ(c.below(6), 16401 * 6 / 32768);
    EXPECT_EQ(c.perMille(), 29573 * 1000 / 32768);
    // The signed draw keeps the sign bit that next() masks away (-3195 & 32767 == 29573): the
    // particles spread both ways from the same sequence.
    Rng d;
    EXPECT_EQ(d.nextSigned(), 16401);
    EXPECT_EQ(d.nextSigned(), -3195);
}

TEST(IntervalTest, FreshNeverRunsAndRestartedRunsBothEnds) {
    Interval fresh;
    for (int32_t t : {0, 25, 8000, 1200000, 100000000}) {
        EXPECT_FALSE(fresh.isRunning(t));
        EXPECT_FALSE(fresh.hasEnded(t));
        EXPECT_EQ(fresh.progress(t), 0.0f);
    }
    Interval i;
    // The second argument is a length, not an end time: the interval runs from 100 to 400, both
    // included, and 175 is 75 / 300 of the way.
    i.restart(100, 300);
    EXPECT_FALSE(i.isRunning(99));
    EXPECT_TRUE(i.isRunning(100));
    EXPECT_TRUE(i.isRunning(400));
    EXPECT_FALSE(i.isRunning(401));
    EXPECT_TRUE(i.hasEnded(401));
    EXPECT_FLOAT_EQ(i.progress(175), 0.25f);
    EXPECT_EQ(i.progress(400), 1.0f);
}

}  // namespace
}  // namespace nacre

// Track and point files through the shared number scanner, mirroring and positions along a track.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/paths.h"
#include "core/trig.h"
#include "game/number_scanner.h"
#include "game/track.h"
#include "support/temp_dir.h"

namespace nacre {
namespace {

// Writes small text files into a temporary data directory, loads them as tracks or point lists and
// compares the exact fixed-point results. The loaders read a count first and then the numbers in
// order, and turn file y, which grows upwards, into screen y measured down from 480. A loaded
// track then answers positionAt() by interpolating between neighbouring points. Both directories
// must be set before a loader runs, which SetUp does for each test.
class TrackTest : public ::testing::Test {
protected:
    void SetUp() override {
        setDataDir(data_.path());
        setUserDir(user_.path());
    }
    // Each path string sits behind a unique_ptr, so the returned pointer stays valid when names_
    // grows and moves its elements.
    const char* write(const std::string& name, const std::string& text) {
        data_.write(name, text);
        names_.push_back(std::make_unique<std::string>("data/" + name));
        return names_.back()->c_str();
    }
    test::TempDir data_;
    test::TempDir user_;
    std::vector<std::unique_ptr<std::string>> names_;
    TrackPath track_;
};

TEST(NumberScannerTest, TokensAndSeparators) {
    const std::string text = "5.5 .5 12.7x-3,--4 7-2 99999999999 -";
    const std::vector<uint8_t> bytes(text.begin(), text.end());
    NumberScanner reals(bytes);
    EXPECT_DOUBLE_EQ(reals.nextReal(), 5.5);
    EXPECT_DOUBLE_EQ(reals.nextReal(), 5.0);  // the leading point separates
    EXPECT_DOUBLE_EQ(reals.nextReal(), 12.7);
    // A second scanner starts again at the front of the same bytes. Read as ints, 5.5 and 12.7
    // lose their fractions, and the x separates as a space does.
    NumberScanner ints(bytes);
    EXPECT_EQ(ints.nextInt(), 5);
    EXPECT_EQ(ints.nextInt(), 5);
    EXPECT_EQ(ints.nextInt(), 12);
    EXPECT_EQ(ints.nextInt(), -3);
    EXPECT_EQ(ints.nextInt(), 0);  // "--4" does not convert
    EXPECT_EQ(ints.nextInt(), 7);  // "7-2" is one token
    EXPECT_EQ(ints.nextInt(), 0);  // too large for an int
    EXPECT_EQ(ints.nextInt(), 0);
    EXPECT_EQ(ints.nextInt(), 0);  // past the end
    EXPECT_DOUBLE_EQ(ints.nextReal(), 0.0);
}

TEST_F(TrackTest, ThreePointFileAsDrawnAndMirrored) {
    const char* path = write("t.txt", "3 10\n0 0\n10 0\n20 0\n");
    struct Case {
        int xmul;
        int ymul;
        int32_t x[3];
        int32_t y;
        int32_t headingX;
    };
    const Case cases[] = {
        {1, 1, {0, 10, 20}, 480, 4096},
        {-1, 1, {640, 630, 620}, 480, -4096},
        {1, -1, {0, 10, 20}, 0, 4096},
    };
    for (const Case& c : cases) {
        // A mirrored axis takes the factor -1 and the screen's size as its offset, so file x 10
        // becomes 640 - 10 = 630, and file y 0 lands at 0 instead of 480.
        loadTrack(track_, path, c.xmul < 0 ? 640 : 0, c.ymul < 0 ? 480 : 0, c.xmul, c.ymul, 480);
        ASSERT_EQ(track_.count, 3);
        EXPECT_EQ(track_.step, 10);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(track_.points[k], (Vec2{Fixed::fromInt(c.x[k]), Fixed::fromInt(c.y)})) << k;
            EXPECT_EQ(track_.dirs[k], (Vec2{Fixed::fromRaw(c.headingX), Fixed()})) << k;
        }
        // The length is the count times the step, 3 * 10, although the last point lies only 20
        // from the first.
        EXPECT_EQ(track_.trackLength(), 30);
    }
}

TEST_F(TrackTest, PositionAtMidpointAndEnds) {
    loadTrack(track_, write("s.txt", "5 10  0 0  10 0  20 0  30 10  40 0"), 0, 0, 1, 1, 480);
    Vec2 pos;
    Vec2 dir;
    ASSERT_TRUE(track_.positionAt(25_fx, pos, dir));
    EXPECT_EQ(pos, (Vec2{25_fx, 475_fx}));  // midway between points 2 and 3
    // At 4096 to the unit, -2048 is -0.5: the mean of 0 on the level run into point 2 and -1 on
    // the rise to point 3. The heading is not scaled back to length 1.
    EXPECT_EQ(dir, (Vec2{1_fx, Fixed::fromRaw(-2048)}));
    ASSERT_TRUE(track_.positionAt(35_fx, pos, dir));  // halfway up and down again
    EXPECT_EQ(pos, (Vec2{35_fx, 475_fx}));
    EXPECT_EQ(dir, (Vec2{1_fx, Fixed()}));

    const Vec2 sentinel{7_fx, 7_fx};
    // Five points 10 apart cover distances from 0 up to but not including 40. Outside that range
    // the call must leave both outputs as the caller set them.
    for (Fixed d : {40_fx, 41_fx, Fixed::fromRaw(-1), -100_fx}) {
        pos = dir = sentinel;
        EXPECT_FALSE(track_.positionAt(d, pos, dir)) << d.raw();
        EXPECT_EQ(pos, sentinel);
        EXPECT_EQ(dir, sentinel);
    }
    EXPECT_TRUE(track_.positionAt(Fixed::fromRaw(40 * 4096 - 1), pos, dir));
    EXPECT_TRUE(track_.positionAt(Fixed(), pos, dir));
    EXPECT_EQ(pos, (Vec2{0_fx, 480_fx}));
}

TEST_F(TrackTest, MissingFileAndOversizedCount) {
    loadTrack(track_, "data/none.txt", 0, 0, 1, 1, 480);
    EXPECT_EQ(track_.count, 0);
    Vec2 pos;
    Vec2 dir;
    EXPECT_FALSE(track_.positionAt(Fixed(), pos, dir));

    std::string text = "1500 1\n";
    for (int k = 0; k < 1500; ++k) text += std::to_string(k) + " 0\n";
    loadTrack(track_, write("big.txt", text), 0, 0, 1, 1, 480);
    EXPECT_EQ(track_.count, kTrackPointLimit);
    EXPECT_EQ(track_.points[999].x, 999_fx);
    // The 1000 points kept lie 1 apart and end at 999, and that end is itself out of range.
    EXPECT_TRUE(track_.positionAt(998_fx, pos, dir));
    EXPECT_FALSE(track_.positionAt(999_fx, pos, dir));

    loadTrack(track_, write("short.txt", "3 10 5"), 0, 0, 1, 1, 480);  // missing numbers read 0
    EXPECT_EQ(track_.count, 3);
    EXPECT_EQ(track_.points[0], (Vec2{5_fx, 480_fx}));
    EXPECT_EQ(track_.points[2], (Vec2{0_fx, 480_fx}));
}

TEST_F(TrackTest, PointListsClampTheirCounts) {
    std::string text = "55";
    for (int k = 0; k < 55; ++k) text += " " + std::to_string(k) + " 80";
    PointList points;
    loadPointList(points, write("p.txt", text), 1, 1, 480);
    EXPECT_EQ(points.count, 40);
    EXPECT_EQ(points.points[39], (Vec2{39_fx, 400_fx}));
    // The array has a slot 40, and it must stay at its default, which shows that the surplus
    // points were not stored.
    EXPECT_EQ(points.points[40], Vec2{});

    PointPairList pairs;
    loadPointPairList(pairs, write("pp.txt", "2 100 80 3 -4 7 0 1 1"), 1, 1, 480);
    EXPECT_EQ(pairs.count, 2);
    // Only the position is turned into screen y, 480 - 80 = 400, while the vector's -4 keeps its
    // sign.
    EXPECT_EQ(pairs.points[0], (Vec2{100_fx, 400_fx}));
    EXPECT_EQ(pairs.vectors[0], (Vec2{3_fx, -4_fx}));
    EXPECT_EQ(pairs.points[1], (Vec2{7_fx, 480_fx}));
    // The count is cut to 20 even though no points follow it in the file.
    loadPointPairList(pairs, write("many.txt", "30"), 1, 1, 480);
    EXPECT_EQ(pairs.count, 20);
}

}  // namespace
}  // namespace nacre

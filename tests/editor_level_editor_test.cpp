// The level editor's model: every edit is one step of the history (a drag too, however far it
// goes), undoing them all gives the playfield back exactly and redoing them all the edited
// one; mirroring twice changes nothing; the chain's head estimate follows the level's speeds.
#include <gtest/gtest.h>

#include "editor/level_editor.h"
#include "game/level_config.h"

namespace nacre {
namespace {

TEST(LevelEditor, EveryEditUndoesAndRedoesAsOneStep) {
    const Playfield start = newPlayfield("test");
    LevelEditor e(start);
    e.snap = false;
    std::vector<Playfield> states{start};
    auto edit = [&](auto&& change) {
        change();
        ASSERT_NE(e.field(), states.back());
        states.push_back(e.field());
    };
    edit([&] { ASSERT_TRUE(e.insertPoint(0, {450, 80})); });
    edit([&] { ASSERT_TRUE(e.deletePoint(0, 0)); });
    edit([&] {
        e.beginDrag();
        for (int k = 0; k < 10; ++k) e.moveHandle(0, 1, {300.0 + k, 90.0 + k});
        e.endDrag();
    });
    edit([&] { e.mirror('x'); });
    edit([&] {
        e.markTunnel(0, 100);
        e.markTunnel(0, 300);
    });
    edit([&] { e.moveGun({100, 400}); });
    edit([&] { ASSERT_TRUE(e.addTrack()); });
    EXPECT_EQ(e.field().tracks[0].points[1], (CurvePoint{640 - 309, 99})) << "the drag's last place, mirrored";
    ASSERT_EQ(e.field().tracks[0].tunnels.size(), 1u);
    EXPECT_EQ(e.field().tracks[0].tunnels[0], (TunnelRange{100, 300}));

    for (size_t i = states.size() - 1; i > 0; --i) {
        ASSERT_TRUE(e.undo());
        EXPECT_EQ(e.field(), states[i - 1]) << "undo to state " << i - 1;
    }
    EXPECT_FALSE(e.undo());
    for (size_t i = 1; i < states.size(); ++i) {
        ASSERT_TRUE(e.redo());
        EXPECT_EQ(e.field(), states[i]) << "redo to state " << i;
    }
    EXPECT_FALSE(e.redo());

    // A press that moves nothing leaves no step; a new edit forgets what could be redone.
    e.beginDrag();
    e.endDrag();
    ASSERT_TRUE(e.undo());
    EXPECT_EQ(e.field(), states[states.size() - 2]);
    e.moveGun({200, 200});
    EXPECT_FALSE(e.redo());
}

TEST(LevelEditor, PointsGoIntoTheNearestSegmentAndTwoAlwaysStay) {
    Playfield f = newPlayfield("test");
    f.tracks[0].points = {{0, 100}, {300, 100}, {300, 400}};
    LevelEditor e(f);
    ASSERT_TRUE(e.insertPoint(0, {310, 250}));
    EXPECT_EQ(e.field().tracks[0].points[2], (CurvePoint{310, 250})) << "between the second and third";
    EXPECT_TRUE(e.deletePoint(0, 0));
    EXPECT_TRUE(e.deletePoint(0, 0));
    EXPECT_FALSE(e.deletePoint(0, 0)) << "a track keeps two points";
    EXPECT_EQ(e.field().tracks[0].points.size(), 2u);
}

TEST(LevelEditor, MirroringTwiceChangesNothingAndSpiralsBecomeSplines) {
    Playfield f = newPlayfield("test");
    CurveTrack spiral;
    spiral.name = "whirl";
    spiral.kind = CurveKind::Spiral;
    spiral.hasFinish = true;
    spiral.finish = {300, 200};
    f.tracks.push_back(spiral);
    LevelEditor e(f);
    const CurvePolyline before = e.tracks()[1];
    e.mirror('y');
    EXPECT_NEAR(e.tracks()[1][10].y, 480 - before[10].y, 1e-9);
    EXPECT_EQ(e.field().tracks[1].finish, (CurvePoint{300, 480 - 200 - 64})) << "the shell's corner";
    e.mirror('y');
    EXPECT_EQ(e.field(), f);

    ASSERT_TRUE(e.convertToSpline(1));
    EXPECT_EQ(e.field().tracks[1].kind, CurveKind::Spline);
    EXPECT_NEAR(trackLengthOf(e.tracks()[1]), trackLengthOf(before), trackLengthOf(before) * 0.02);
}

TEST(LevelEditor, TheHeadEstimateFollowsTheSpeeds) {
    LevelConfig slow;
    slow.VelocityStartMin = Fixed::fromFloat(2);
    slow.VelocityStartMax = Fixed::fromFloat(4);
    slow.vMinStart = slow.vMinFinish = Fixed::fromFloat(0.3f);
    slow.vMaxStart = slow.vMaxFinish = Fixed::fromFloat(0.5f);
    LevelConfig fast = slow;
    fast.vMinStart = fast.vMinFinish = fast.vMaxStart = fast.vMaxFinish = Fixed::fromFloat(1.0f);
    // The preview runs 2.5 s with no pearls; the roll-in slows from 4 to 2 pixels a step over
    // the whole 4.5 s opening, so its last 2 s go from 2.89 to 2 (195 pixels); then 5.5 s of the
    // push at 0.5 slowing towards 0.3 as the head nears the hole (about 0.49 here).
    EXPECT_NEAR(chainHeadAfter(slow, 3000, 10), 195 + 220 * 0.49, 3);
    EXPECT_LT(chainHeadAfter(slow, 3000, 20), chainHeadAfter(fast, 3000, 20));
    EXPECT_LE(chainHeadAfter(fast, 3000, 20), chainHeadAfter(fast, 3000, 30));
    EXPECT_EQ(chainHeadAfter(fast, 500, 30), 500) << "never past the hole";
}

}  // namespace
}  // namespace nacre

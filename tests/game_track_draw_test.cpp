// The debug view of a track on the real device: the polyline in opaque red.
#include "game/track.h"
#include "gfx/draw.h"
#include "gfx_fixtures.h"

namespace nacre {
namespace {

class TrackDraw : public test::GlDevice {};

TEST_F(TrackDraw, PolylineInOpaqueRedAtWholePixelsPlusTheOffset) {
    data.write("t.txt", "3 100  100.7 380.2  200 380.2  200 280");  // screen (100.7, 99.8) (200, 99.8) (200, 200)
    TrackPath track;
    loadTrack(track, "data/t.txt", 0, 0, 1, 1, 480);
    ASSERT_EQ(track.count, 3);
    grBeginFrame();
    track.drawTrack(0, 0);
    track.drawTrack(300, 0);
    readFrame();
    EXPECT_EQ(at(150, 99), 0xFF0000u);  // 99.8 floors to 99
    EXPECT_EQ(at(200, 150), 0xFF0000u);
    EXPECT_EQ(at(500, 150), 0xFF0000u);
    EXPECT_EQ(at(150, 150), 0u);
    EXPECT_EQ(at(150, 101), 0u);
    grFlip();
}

}  // namespace
}  // namespace nacre

// Drawing operations on the real device (offscreen GL), checked by reading the frame back:
// clipping and mirroring, the gradient kept by clips, animation frames, fills, lines,
// pictures split over pieces, blending modes.
#include <gmock/gmock.h>

#include "gfx_device.h"
#include "gfx_pictures.h"

namespace nacre {
namespace {

using test::NearColour;

class Draw : public test::GlDevice {};

// A 100x50 picture whose column x has red = x (so columns can be told apart).
Sprite* columnsSprite(test::TempDir& data) {
    data.write("columns.tga", test::makeTga({100, 50, 24}, [](int x, int) { return uint32_t(x) << 16 | 0x40; }));
    return grLoadSprite("data/columns.tga");
}

TEST_F(Draw, SpriteClippedAtTheLeftEdgeShowsItsRightColumns) {
    Sprite* sprite = columnsSprite(data);
    grBeginFrame();
    grDrawSprite(-30, 10, sprite, 0);
    grDrawSpriteRect(-30, 100, -100, 50, sprite, 0, 0, 0);
    readFrame();
    // Plain: screen x = 0 shows picture column 30, x = 69 column 99, x = 70 is empty.
    EXPECT_THAT(at(0, 20), NearColour(30u << 16 | 0x40, 1));
    EXPECT_THAT(at(69, 20), NearColour(99u << 16 | 0x40, 1));
    EXPECT_EQ(at(70, 20), 0u);
    // Mirrored: the mirrored picture's right 70 columns are the picture's left 70, reversed.
    EXPECT_THAT(at(0, 110), NearColour(69u << 16 | 0x40, 1));
    EXPECT_THAT(at(69, 110), NearColour(0u << 16 | 0x40, 1));
    EXPECT_EQ(at(70, 110), 0u);
    grFlip();
}

}  // namespace
}  // namespace nacre

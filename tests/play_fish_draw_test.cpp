// The ambient fish on the real device: each fish over its own shadow, which has the fish's
// shape and darkens what lies below it to three quarters.
#include "core/trig.h"
#include "game/fish.h"
#include "gfx/draw.h"
#include "gfx/sprite.h"
#include "gfx_fixtures.h"
#include "gfx_pictures.h"
#include "play/fish_draw.h"

namespace nacre {
namespace {

class FishDraw : public test::GlDevice {};

TEST_F(FishDraw, EachFishSwimsOverItsShadow) {
    buildTrigTables();
    // A red disc of radius 10 in a clear 32 x 32 picture.
    const auto disc = [](int x, int y) {
        const int dx = x - 16, dy = y - 16;
        return dx * dx + dy * dy <= 100 ? 0xFFFF0000u : 0u;
    };
    data.write("fish.tga", test::makeTga({32, 32, 32}, disc));
    Sprite* sprite = grLoadSprite("data/fish.tga");
    FishSchool school;
    school.StartFish(sprite);
    for (Fish& f : school.fish) f.state = kFishHidden;
    school.fish[0].state = kFishSwimming;
    school.fish[0].x = 100_fx;  // centred at (116, 116), its shadow at (120, 120)
    school.fish[0].y = 100_fx;

    grBeginFrame();
    grFillRect(0, 0, 640, 480, 0xFFFFFFFF);
    DrawFish(school);
    readFrame();
    EXPECT_EQ(at(116, 116), 0xFF0000u);
    EXPECT_THAT(at(126, 124), test::NearColour(0xBFBFBFu, 3)) << "the shadow beside the fish";
    EXPECT_EQ(at(135, 135), 0xFFFFFFu) << "the shadow's corner is clear, as the picture's is";
    EXPECT_EQ(at(140, 140), 0xFFFFFFu);
    grFlip();
    school.StopFish();
    grReleaseSprite(sprite);
}

}  // namespace
}  // namespace nacre

// The menu fish school on the null device, with a kind file written by the test: when fish
// come, the numbers they draw from the school's generator, their turns and their edges, and
// the stillness of reduced motion.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>

#include "core/access_settings.h"
#include "gfx_fixtures.h"
#include "gfx_pictures.h"
#include "gui/menu_fish_school.h"

namespace nacre {
namespace {

class MenuFishTest : public test::NullDevice {
protected:
    void writeKinds(int number) {
        std::ostringstream ini;
        ini << "[main]\nnumber=" << number << "\n";
        for (int k = 0; k < 2; ++k) {
            const std::string n = std::to_string(k);
            data.write("beerka/fish" + n + ".tga", test::solidTga(48, 400, 0x3060C0));
            data.write("beerka/glow" + n + ".tga", test::solidTga(192, 160, 0x101010));
            ini << "[" << k << "]\nname=data\\beerka\\fish" << k << ".tga\ntime=100\nlenght=10\nglow=data\\beerka\\glow"
                << k << ".tga\n";
        }
        data.write("beerka/beerka.ini", ini.str());
        iniFreeCache();
    }
    // A school of two kinds on the 640 by 480 screen, switched on at once.
    void start() {
        writeKinds(2);
        school.Load(640, 480);
        school.SetEnabled(true);
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) school.Update(25);
    }
    // One fish set up by hand at a place with a course, swimming.
    void placeFish(Vec2 at, Vec2 vel) {
        school.count = 1;
        school.pos[0] = at;
        school.vel[0] = vel;
        school.dir[0] = school.shownDir[0] = vel.x.raw() > 0 ? 1 : -1;
        school.heading[0] = vel.x.raw() > 0 ? 91_fx : 8_fx;
        school.state[0] = MenuFishSchool::kSwimming;
        school.timer[0] = 100_fx;
    }

    // The school releases its pictures as it goes, so it goes before the device does.
    void TearDown() override {
        owned.reset();
        NullDevice::TearDown();
    }

    std::unique_ptr<MenuFishSchool> owned = std::make_unique<MenuFishSchool>();
    MenuFishSchool& school = *owned;
};

TEST_F(MenuFishTest, FishComeOneByOneAfterTheirDelays) {
    start();
    int firstAt = 0;
    for (int step = 1; step <= 4 && !firstAt; ++step) {
        school.Update(25);
        if (school.count == 1) firstAt = step;
    }
    EXPECT_EQ(firstAt, 4);  // the delay after loading runs 3, 2, 1, 0
    // Each next fish comes its drawn delay + 1 steps after the one before; ten at most.
    steps(400);
    EXPECT_EQ(school.count, 10);
}

// The first three fish from the school's seed 125423 with two kinds. Each spawn draws, in this
// order: delay (of 6), kind (of 2), timer (of 400 steps), x over 620 and y over 460 pixels from
// 10, then both speeds as the signed high half over 8 (raw units). The fish come at steps 4, 8
// (delay 3) and 12 (delay 3), and all are still turning, so nothing has moved yet.
TEST_F(MenuFishTest, TheSpawnsFollowTheRandomSequenceOfTheSeed) {
    start();
    steps(12);
    ASSERT_EQ(school.count, 3);
    struct Expected {
        int kind, timer, x, y, vx, vy, dir;
    } expected[] = {
        {1, 264, 607, 193, 1374, -2080, 1},
        {0, 220, 42, 217, -275, -701, -1},
        {1, 395, 197, 177, -1550, -1236, -1},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Expected& e = expected[i];
        EXPECT_EQ(school.fishSprites[i], school.kindSprites[e.kind]);
        EXPECT_EQ(school.fishGlows[i], school.kindGlows[e.kind]);
        EXPECT_EQ(school.timer[i], Fixed::fromInt(e.timer));
        EXPECT_EQ(school.pos[i], (Vec2{Fixed::fromInt(e.x), Fixed::fromInt(e.y)}));
        EXPECT_EQ(school.vel[i], (Vec2{Fixed::fromRaw(e.vx), Fixed::fromRaw(e.vy)}));
        EXPECT_EQ(school.dir[i], e.dir);
        EXPECT_EQ(school.state[i], MenuFishSchool::kTurning);
    }
    EXPECT_EQ(school.spawnDelay, 2);  // drawn by the third fish
}

// A new fish turns from the far end of its picture's clock: 98 down to 8 when it heads left
// (a speed of exactly 0 counts as left), 1 up to 91 when right, 5 a step: 18 steps, standing.
TEST_F(MenuFishTest, ANewFishTurnsFor18StepsBeforeItSwims) {
    start();
    school.seed.state = 965;  // its sixth draw is 3: a horizontal speed of 3 / 8, truncated to 0
    school.spawnDelay = 0;
    school.Update(25);
    ASSERT_EQ(school.count, 1);
    EXPECT_EQ(school.vel[0].x, Fixed());
    EXPECT_EQ(school.dir[0], -1);
    const Vec2 spawnedAt = school.pos[0];
    int turning = 1;  // the spawning step already turned it once
    while (school.state[0] == MenuFishSchool::kTurning && turning < 50) {
        EXPECT_EQ(school.heading[0], Fixed::fromInt(98 - 5 * turning));
        school.Update(25);
        ++turning;
    }
    EXPECT_EQ(turning, 18);
    EXPECT_EQ(school.heading[0], 8_fx);
    EXPECT_EQ(school.pos[0], spawnedAt);
    school.Update(25);
    EXPECT_EQ(school.pos[0], spawnedAt + school.vel[0]);

    // The other way round.
    school.heading[0] = 1_fx;
    school.dir[0] = 1;
    school.state[0] = MenuFishSchool::kTurning;
    steps(17);
    EXPECT_EQ(school.state[0], MenuFishSchool::kTurning);
    steps(1);
    EXPECT_EQ(school.heading[0], 91_fx);
    EXPECT_EQ(school.state[0], MenuFishSchool::kSwimming);
}

TEST_F(MenuFishTest, ARunOutTimerGivesANewCourseAndAFlipMeansATurn) {
    start();
    school.SetEnabled(false);
    placeFish({300_fx, 200_fx}, {Fixed::fromRaw(2000), Fixed::fromRaw(100)});
    school.timer[0] = Fixed();
    // From this state the new course heads left: the fish stops and turns from 98.
    school.seed.state = 1;
    school.Update(25);
    ASSERT_LE(school.vel[0].x.raw(), 0);
    EXPECT_EQ(school.dir[0], -1);
    EXPECT_EQ(school.shownDir[0], -1);
    EXPECT_EQ(school.state[0], MenuFishSchool::kTurning);
    EXPECT_EQ(school.heading[0], 98_fx);
    EXPECT_GE(school.timer[0], Fixed());
    EXPECT_LT(school.timer[0], 300_fx);
}

TEST_F(MenuFishTest, UnderReducedMotionAFishHangsWhereItIs) {
    start();
    school.SetEnabled(false);
    placeFish({300_fx, 200_fx}, {Fixed::fromRaw(2000), Fixed::fromRaw(100)});
    school.timer[0] = Fixed();
    accessSettings().reducedMotion = true;
    steps(50);
    accessSettings() = AccessSettings();
    EXPECT_EQ(school.pos[0].x, 300_fx);
    EXPECT_EQ(school.pos[0].y, 200_fx);
    EXPECT_EQ(school.vel[0].x.raw(), 2000) << "no new course either";
    steps(1);
    EXPECT_GT(school.pos[0].x, 300_fx) << "and swims on without it";
}

// The edges: 64 pixels beyond the right edge a fish heading right is sent back left (and
// turns); one already heading left keeps its course. Beyond the top or bottom the vertical
// speed changes sign at once and the rest of the course is drawn anew.
TEST_F(MenuFishTest, FishBeyondAnEdgeAreSentBack) {
    start();
    school.SetEnabled(false);
    const Fixed right = 640_fx + 64_fx;
    placeFish({right - Fixed::fromRaw(1000), 200_fx}, {Fixed::fromRaw(2000), Fixed()});
    school.Update(25);
    EXPECT_LT(school.vel[0].x.raw(), 0);
    EXPECT_EQ(school.dir[0], -1);
    EXPECT_EQ(school.state[0], MenuFishSchool::kTurning);

    placeFish({right + 1_fx, 200_fx}, {Fixed::fromRaw(-500), Fixed::fromRaw(300)});
    school.Update(25);
    EXPECT_EQ(school.vel[0].x, Fixed::fromRaw(-500));
    EXPECT_EQ(school.state[0], MenuFishSchool::kSwimming);

    placeFish({200_fx, -64_fx + Fixed::fromRaw(100)}, {Fixed::fromRaw(-500), Fixed::fromRaw(-300)});
    school.Update(25);
    EXPECT_GE(school.vel[0].y.raw(), 0);
    EXPECT_NE(school.vel[0].x, Fixed::fromRaw(-500));
}

// Beyond the top or the bottom a fish always turns inward, whichever way it was going, so the
// school stays on the screen for the most part however long the menu is open.
TEST_F(MenuFishTest, AFishBeyondTheTopOrBottomAlwaysTurnsInward) {
    start();
    school.SetEnabled(false);
    const struct {
        Fixed y;
        int vy;
        int inward;
    } cases[] = {
        {-64_fx + Fixed::fromRaw(100), -300, 1},
        {-64_fx - 2_fx, 300, 1},
        {480_fx + 64_fx - Fixed::fromRaw(100), 300, -1},
        {480_fx + 64_fx + 2_fx, -300, -1},
    };
    for (const auto& c : cases) {
        placeFish({200_fx, c.y}, {Fixed::fromRaw(-500), Fixed::fromRaw(c.vy)});
        school.Update(25);
        EXPECT_GE(school.vel[0].y.raw() * c.inward, 0) << "from y " << c.y.raw() << " at " << c.vy;
    }

    school.SetEnabled(true);
    school.count = 0;
    double onScreen = 0;
    constexpr int kSteps = 20000;
    for (int i = 0; i < kSteps; ++i) {
        school.Update(25);
        for (int f = 0; f < school.count; ++f) {
            const Vec2 p = school.pos[f];
            if (p.x >= 0_fx && p.x < 640_fx && p.y >= 0_fx && p.y < 480_fx) onScreen += 1.0 / school.count;
        }
    }
    EXPECT_GT(onScreen / kSteps, 0.6);
}

// A bounce at the top or the bottom gives the fish a new look of the school's kinds; its glow
// stays the one it came with.
TEST_F(MenuFishTest, ABounceAtTheTopOrBottomChangesTheLookButNotTheGlow) {
    start();
    school.SetEnabled(false);
    placeFish({200_fx, 100_fx}, {Fixed::fromRaw(-500), Fixed::fromRaw(300)});
    school.fishSprites[0] = school.kindSprites[0];
    school.fishGlows[0] = school.kindGlows[1];
    std::set<Sprite*> looks;
    for (int i = 0; i < 20; ++i) {
        placeFish({200_fx, i % 2 ? 480_fx + 64_fx : -64_fx}, {Fixed::fromRaw(-500), Fixed::fromRaw(300)});
        school.Update(25);
        looks.insert(school.fishSprites[0]);
        EXPECT_EQ(school.fishGlows[0], school.kindGlows[1]);
    }
    EXPECT_EQ(looks, (std::set<Sprite*>{school.kindSprites[0], school.kindSprites[1]}));
}

TEST_F(MenuFishTest, SwitchedOffItNeitherSpawnsNorDraws) {
    writeKinds(2);
    school.Load(640, 480);
    steps(20);
    EXPECT_EQ(school.count, 0);
    EXPECT_EQ(school.Draw(), 0);
    // The delay has kept running down: the first step after switching on spawns.
    school.SetEnabled(true);
    school.Update(25);
    EXPECT_EQ(school.count, 1);
    EXPECT_EQ(school.Draw(), 1);
}

TEST_F(MenuFishTest, KindFileFallbacks) {
    // No kinds: fish still come, without pictures.
    school.Load(640, 480);
    EXPECT_EQ(school.kindCount, 0);
    school.SetEnabled(true);
    steps(4);
    EXPECT_EQ(school.count, 1);
    EXPECT_EQ(school.fishSprites[0], nullptr);
    EXPECT_EQ(school.Draw(), 1);
    // More kinds than slots: only the first 11 are read.
    writeKinds(20);
    MenuFishSchool many;
    many.Load(640, 480);
    EXPECT_EQ(many.kindCount, 11);
    EXPECT_NE(many.kindSprites[1], nullptr);
    EXPECT_EQ(many.kindSprites[1]->frameHeight, 40);
}

}  // namespace
}  // namespace nacre

// The boss through the game's update step: the first attack on its period with one warning,
// the ring of seven around the box's corner one attack animation later, its shots joining a
// chain like the player's, the bounce at both ends with the speed settling near 0.91, a
// missing boss file, its facing by "br", and its stillness once the level is won.
#include <cmath>
#include <vector>

#include "game/boss.h"
#include "game/flow.h"
#include "game_step_fixture.h"
#include "gfx_pictures.h"
#include "platform/message_box.h"

namespace nacre {
namespace {

using test::StepFixture;

class BossTest : public StepFixture {
protected:
    void SetUp() override {
        StepFixture::SetUp();
        platform::setMessageBoxesHeadless(true);
        // Attack: 8 frames over 800 ms.
        data_.write("attack.tga", test::solidTga(16, 128, 0x884422));
        data_.write("move.tga", test::solidTga(16, 16, 0x224488));
    }
    // A boss on a straight 200-pixel path at y 100 from x 100.
    void writeBoss(const std::string& properties) {
        writeStraightTrack("bosspath.txt", 50, 4, 100, 100);
        data_.write("boss.ini",
                    "[properties]\ntrack=data/bosspath.txt\n" + properties +
                        "\n[move]\nname=data/move.tga\n[attack]\nname=data/attack.tga\ntime=800\nlength=8\n");
    }
    // A still chain of alternating colours along the level's track at y 240, x 20 to 628,
    // for the ring to land in.
    std::unique_ptr<GameState> bossLevel(const std::string& bossKey = "boss=data/boss.ini\n") {
        writeSimpleLevel(kModeEndless, bossKey + "VelocityStartMin=0.001\nVelocityStartMax=0.001\n");
        auto g = load();
        for (int k = 0; k < 20; ++k) put(*g, 0, Fixed::fromInt(20 + 32 * k), k % 2);
        return g;
    }
};

TEST_F(BossTest, ItAttacksOnItsPeriodAndItsRingOfSevenJoinsTheChains) {
    writeBoss("bbx1=0\nbby1=0\nbbx2=100\nbby2=60\nPeriodAttack=3000");
    auto g = bossLevel();
    ASSERT_TRUE(g->boss);
    const Boss& boss = *g->boss;
    EXPECT_EQ(boss.ringRadius(), 77) << "half the larger side plus 27";
    steps(*g, 119);
    EXPECT_EQ(boss.mode, kBossMove);
    EXPECT_EQ(timesHeard("boss_preshot"), 0);
    levelStep(*g);  // the 120th update: time 3000
    EXPECT_EQ(boss.mode, kBossAttack);
    EXPECT_EQ(boss.animationTime(), 0) << "the wind-up plays from its first frame";
    EXPECT_EQ(timesHeard("boss_preshot"), 1);

    auto flying = [&] {
        int n = 0;
        for (const Pearl& p : g->pearls) n += p.state == kPearlFlying;
        return n;
    };
    steps(*g, 31);  // time 3775: the attack animation has not played once yet
    EXPECT_EQ(flying(), 0);
    EXPECT_EQ(timesHeard("boss_preshot"), 1);
    const Vec2 corner = boss.pos;  // the box starts at the boss's position
    levelStep(*g);                 // time 3800
    EXPECT_EQ(boss.mode, kBossMove);
    ASSERT_EQ(flying(), 7);
    EXPECT_EQ(timesHeard("boss_shot"), 1);
    std::vector<float> directions;
    for (const Pearl& p : g->pearls) {
        if (p.state != kPearlFlying) continue;
        // Placed 77 pixels out and moved one step of 24 by the same step's shot pass.
        const float dx = (p.pos - corner).x.toFloat(), dy = (p.pos - corner).y.toFloat();
        EXPECT_NEAR(std::sqrt(dx * dx + dy * dy), 77.0f + 24.0f, 0.5f);
        directions.push_back(std::atan2(dy, dx));
    }
    // Seven apart all round: none starts on top of another.
    for (size_t a = 0; a < directions.size(); ++a)
        for (size_t b = a + 1; b < directions.size(); ++b)
            EXPECT_GT(std::abs(std::remainder(directions[a] - directions[b], 6.2831853f)), 0.85f) << a << " " << b;
    // They fly like the player's shots: some land in the chain rolling in at y 240.
    const int before = pearlsOnTracks(*g);
    steps(*g, 40);
    EXPECT_EQ(flying(), 0) << "every ring pearl has landed or left the screen";
    EXPECT_GT(timesHeard("collision"), 0);
    EXPECT_GT(pearlsOnTracks(*g), before);
    EXPECT_TRUE(chainsIntact(*g));
}

TEST_F(BossTest, ItBouncesAtBothEndsAndItsSpeedSettlesNearPointNineOne) {
    writeBoss("PeriodAttack=0");
    auto g = bossLevel();
    const Boss& boss = *g->boss;
    const int length = boss.track.trackLength();
    int reversals = 0;
    float lastSpeed = 0;
    int sinceReversal = 0;
    float settled = 0;
    for (int i = 0; i < 2000 && reversals < 2; ++i) {
        levelStep(*g);
        const float v = boss.speed.toFloat();
        EXPECT_GE(boss.dist.raw(), 0);
        EXPECT_LE(boss.dist.raw(), length * 4096);
        if (v * lastSpeed < 0) {
            ++reversals;
            sinceReversal = 0;
        }
        if (++sinceReversal == 100) settled = v;
        lastSpeed = v;
    }
    EXPECT_EQ(reversals, 2) << "at the far end, then at the start";
    // The shift floors: forwards it settles at 3715 raw (0.907), backwards at -3772 (0.921).
    EXPECT_NEAR(std::fabs(settled), 0.91f, 0.015f);
    EXPECT_EQ(timesHeard("boss_preshot"), 0) << "a period of 0 never attacks";
}

TEST_F(BossTest, AMissingBossFileLeavesAStillBossThatNeverAttacks) {
    auto g = bossLevel("boss=data/nothing.ini\n");
    ASSERT_TRUE(g->boss);
    steps(*g, 400);
    EXPECT_EQ(g->boss->pos, Vec2());
    EXPECT_EQ(g->boss->anims[kBossMove].sprite, nullptr);
    EXPECT_EQ(timesHeard("boss_preshot"), 0);
    EXPECT_EQ(timesHeard("boss_shot"), 0);
}

// A plain boss looks at the gun it is loaded to face; a "br" boss looks the other way.
TEST_F(BossTest, ItFacesTheGunOrAwayByItsBr) {
    for (const int br : {0, 1}) {
        writeBoss("PeriodAttack=0\nbr=" + std::to_string(br));
        auto g = bossLevel();
        steps(*g, 10);
        const Boss& boss = *g->boss;
        const Vec2 toGun = boss.target - boss.pos;
        const float towards = std::atan2(toGun.y.toFloat(), toGun.x.toFloat());
        const float expected = br ? towards + (towards > 0 ? -3.14159265f : 3.14159265f) : towards;
        EXPECT_NEAR(boss.angle, expected, 0.01f) << "br " << br;
        EXPECT_EQ(boss.br, br == 1);
    }
}

// Once the level is won, at the level-up as in the win, the boss stands still and attacks no
// more.
TEST_F(BossTest, ItStandsStillOnceTheLevelIsWon) {
    for (const bool levelUpFirst : {true, false}) {
        writeBoss("bbx1=0\nbby1=0\nbbx2=100\nbby2=60\nPeriodAttack=1000");
        auto g = bossLevel();
        steps(*g, 10);
        if (levelUpFirst) {
            levelUp(*g);
        } else {
            g->winTimer.restart(g->now, 5000);
        }
        const Fixed dist = g->boss->dist;
        const int heard = timesHeard("boss_preshot");
        steps(*g, 200);
        EXPECT_EQ(g->boss->dist, dist) << (levelUpFirst ? "level-up" : "win");
        EXPECT_EQ(timesHeard("boss_preshot"), heard);
    }
}

}  // namespace
}  // namespace nacre

// The shipped levels: every level of every mode loads its playfield, its tracks keep their
// points exactly one step apart and end in their finish shell, the opening's roll-in leaves
// most of every track free, and difficulty rises within each mode.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "core/ini.h"
#include "game/boss.h"
#include "game/game_state.h"
#include "game/level_step.h"
#include "game/profile.h"
#include "game_data_fixture.h"
#include "gfx/sprite.h"

namespace nacre {
namespace {

class ContentTest : public test::GameDataTest {
protected:
    static int levelCount(int mode) {
        int n = 0;
        while (iniGetString(kModeFiles[mode], std::to_string(n).c_str(), "level")[0]) ++n;
        return n;
    }
};

float frontOf(const GameState& g, const Track& t) {
    float front = 0;
    for (int p = t.head; p >= 0; p = g.pearls[p].next) front = std::max(front, g.pearls[p].dist.toFloat());
    return front;
}

TEST_F(ContentTest, EveryLevelLoadsAndItsOpeningLeavesTheTracksMostlyFree) {
    for (int mode = 0; mode < kModeCount; ++mode) {
        const int levels = levelCount(mode);
        EXPECT_GE(levels, 5) << kModeFiles[mode];
        for (int level = 0; level < levels; ++level) {
            const std::string where = std::string(kModeFiles[mode]) + " level " + std::to_string(level);
            gProfile = Profile();
            gProfile.mode = mode;
            gProfile.level[mode] = level;
            gProfile.difficulty = 2;  // the fastest roll-in
            GameState g;
            g.shellWidth = g.shellHeight = 64;
            g.loadLevel(false);
            ASSERT_GE(g.trackCount, 1) << where;
            EXPECT_NE(g.background, nullptr) << where;
            EXPECT_GT(g.config.nElem, 0) << where;
            if (mode == kModeStrategy) {
                EXPECT_GE(g.targetsLeft, 3) << where;
            }
            if (mode == kModePuzzle) {
                EXPECT_GE(g.config.nShot, g.config.nElem / 2) << where;
            }
            for (int t = 0; t < g.trackCount; ++t) {
                const TrackPath& path = g.tracks[t].path;
                ASSERT_GT(path.count, 100) << where << " track " << t;
                for (int k = 1; k < path.count; ++k) {
                    const float dx = (path.points[k].x - path.points[k - 1].x).toFloat();
                    const float dy = (path.points[k].y - path.points[k - 1].y).toFloat();
                    ASSERT_NEAR(std::hypot(dx, dy), float(path.step), 0.01f)
                        << where << " track " << t << " point " << k;
                }
                const Track& track = g.tracks[t];
                const float cx = track.finishX + std::abs(track.finishW) / 2.0f;
                const float cy = track.finishY + std::abs(track.finishH) / 2.0f;
                const Vec2 end = path.points[path.count - 1];
                EXPECT_NEAR(end.x.toFloat(), cx, 1.5f) << where << " track " << t << ": finish shell off the end";
                EXPECT_NEAR(end.y.toFloat(), cy, 1.5f) << where << " track " << t << ": finish shell off the end";
            }
            for (int step = 0; step < 330; ++step) levelStep(g);
            EXPECT_FALSE(g.isLost()) << where << ": lost during the opening";
            for (int t = 0; t < g.trackCount; ++t)
                EXPECT_LT(frontOf(g, g.tracks[t]), 0.5f * float(g.tracks[t].path.trackLength()))
                    << where << " track " << t;
        }
    }
}

TEST_F(ContentTest, DifficultyRisesWithinEachMode) {
    for (int mode = 0; mode < kModeCount; ++mode) {
        const char* file = kModeFiles[mode];
        float lastSpeed = 0;
        int lastColours = 0;
        for (int level = 0; level < levelCount(mode); ++level) {
            const std::string s = std::to_string(level);
            const float speed = iniGetFloat(file, s.c_str(), "vMaxFinish");
            const int colours = iniGetInt(file, s.c_str(), "BubbleFinish");
            EXPECT_GT(speed, lastSpeed) << file << " level " << level;
            EXPECT_GE(colours, lastColours) << file << " level " << level;
            lastSpeed = speed;
            lastColours = colours;
        }
        EXPECT_GT(lastColours, iniGetInt(file, "0", "BubbleStart")) << file << ": more colours by the end";
    }
}

TEST_F(ContentTest, EveryModeHasBonusBossAndCreatureLevelsWhoseFilesAreWhole) {
    std::set<std::string> bossFiles;
    for (int mode = 0; mode < kModeCount; ++mode) {
        bool bonuses = false, boss = false, creature = false, stars = false;
        for (int level = 0; level < levelCount(mode); ++level) {
            const std::string where = std::string(kModeFiles[mode]) + " level " + std::to_string(level);
            gProfile = Profile();
            gProfile.mode = mode;
            gProfile.level[mode] = level;
            GameState g;
            g.loadLevel(false);
            bonuses = bonuses || g.config.BonusFinish > 1;
            stars = stars || g.config.scoreStars > 0 || g.config.nStar > 0;
            if (g.boss) {
                boss = true;
                bossFiles.insert(iniGetString(kModeFiles[mode], std::to_string(level).c_str(), "boss"));
                EXPECT_GT(g.boss->track.count, 10) << where;
                EXPECT_GT(g.boss->periodAttack, 0) << where;
                EXPECT_EQ(g.boss->periodAttack % 25, 0) << where << ": an attack that never comes";
                for (int m : {kBossMove, kBossAttack}) {
                    ASSERT_NE(g.boss->anims[m].sprite, nullptr) << where;
                    EXPECT_GT(g.boss->anims[m].sprite->width, 0) << where;
                }
            }
            if (g.creature.enabled) {
                creature = true;
                EXPECT_GE(g.creature.points.count, 10) << where;
                for (const Sprite* s : {g.creature.creatureImage, g.creature.bubbleImage, g.creature.burstImage,
                                        g.creature.mantaImage}) {
                    ASSERT_NE(s, nullptr) << where;
                    EXPECT_GT(s->width, 0) << where;
                }
            }
        }
        EXPECT_TRUE(bonuses && boss && creature) << kModeFiles[mode];
        if (mode == kModeAdventure || mode == kModePuzzle) {
            EXPECT_TRUE(stars) << kModeFiles[mode];
        }
    }
    EXPECT_GE(bossFiles.size(), 4u) << "four bosses, one per stage";
}

}  // namespace
}  // namespace nacre

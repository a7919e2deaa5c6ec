// The shipped levels: every level of every mode loads its playfield, its tracks keep their
// points exactly one step apart and end in their finish shell, the gun and the creature's
// points stand clear of them, the opening's roll-in leaves most of every track free, the
// playfields are many and varied, and difficulty rises within each mode with a breather
// after each boss.
#include <gtest/gtest.h>

#include <algorithm>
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
    // The level as a new player meets it.
    static void loadShipped(GameState& g, int mode, int level) {
        g.profile = Profile();
        g.profile.mode = mode;
        g.profile.level[mode] = level;
        g.loadLevel(false);
    }
};

// Follows the next links from the head until a negative index and keeps the largest distance met,
// so the result does not depend on the order of the chain. A track without pearls gives 0.
float frontOf(const GameState& g, const Track& t) {
    float front = 0;
    for (int p = t.head; p >= 0; p = g.pearls[p].next) front = std::max(front, g.pearls[p].dist.toFloat());
    return front;
}

TEST_F(ContentTest, EveryLevelLoadsAndItsOpeningLeavesTheTracksMostlyFree) {
    for (int mode = 0; mode < kModeCount; ++mode) {
        const int levels = levelCount(mode);
        EXPECT_GE(levels, mode == kModeEndless ? 10 : 40) << kModeFiles[mode];
        for (int level = 0; level < levels; ++level) {
            const std::string where = std::string(kModeFiles[mode]) + " level " + std::to_string(level);
            Profile player;
            player.mode = mode;
            player.level[mode] = level;
            player.difficulty = 2;  // the fastest roll-in
            GameState g(player);
            g.shellWidth = g.shellHeight = 64;
            g.loadLevel(false);
            ASSERT_GE(g.trackCount, 1) << where;
            EXPECT_NE(g.background, nullptr) << where;
            EXPECT_GT(g.config.nElem, 0) << where;
            if (mode == kModeStrategy) {
                EXPECT_GE(g.targetsLeft, 3) << where;
                // A target lies beside the track that passes nearest, never under a tunnel's
                // roof, where its pearls can be neither seen nor hit.
                for (int i = 0; i < g.config.puzzlepoint.count; ++i) {
                    const Vec2 target = g.config.puzzlepoint.points[i];
                    float nearest = 1e9f;
                    int track = 0, along = 0;
                    for (int t = 0; t < g.trackCount; ++t) {
                        const TrackPath& path = g.tracks[t].path;
                        for (int k = 0; k < path.count; ++k) {
                            const Vec2 d = path.points[k] - target;
                            const float distance = std::hypot(d.x.toFloat(), d.y.toFloat());
                            if (distance < nearest) {
                                nearest = distance;
                                track = t;
                                along = k * path.step;
                            }
                        }
                    }
                    // The chains reach it well before the hole: none waits on the final stretch.
                    EXPECT_LT(along, 0.85f * float(g.tracks[track].path.trackLength())) << where << " target " << i;
                    for (const Tunnel& tunnel : g.tracks[track].tunnels)
                        EXPECT_FALSE(tunnel.finish > 0 && tunnel.start - 16 <= along && along <= tunnel.finish + 16)
                            << where << " target " << i << " lies in the tunnel at " << tunnel.start << ".."
                            << tunnel.finish;
                }
            }
            if (mode == kModePuzzle) {
                EXPECT_GE(g.config.nShot, g.config.nElem / 2) << where;
            }
            // Nothing may stand on a track: the gun (the pearls it holds reach 40 pixels
            // out) and the points where the creature waits in its bubble.
            std::vector<Vec2> clear = {{Fixed::fromInt(g.gunX), Fixed::fromInt(g.gunY)}};
            if (g.config.live) {
                EXPECT_GE(g.config.livepoint.count, 10) << where << ": creature points";
                clear.insert(clear.end(), g.config.livepoint.points,
                             g.config.livepoint.points + g.config.livepoint.count);
            }
            for (int t = 0; t < g.trackCount; ++t) {
                const TrackPath& path = g.tracks[t].path;
                for (const Vec2 c : clear)
                    for (int k = 0; k < path.count; ++k)
                        ASSERT_GT(std::hypot((path.points[k] - c).x.toFloat(), (path.points[k] - c).y.toFloat()), 40.0f)
                            << where << " track " << t << " point " << k << " runs over (" << c.x.toFloat() << ", "
                            << c.y.toFloat() << ")";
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
            while (!g.openingOver()) levelStep(g);
            EXPECT_FALSE(g.isLost()) << where << ": lost during the opening";
            for (int t = 0; t < g.trackCount; ++t)
                EXPECT_LT(frontOf(g, g.tracks[t]), 0.5f * float(g.tracks[t].path.trackLength()))
                    << where << " track " << t;
        }
    }
}

TEST_F(ContentTest, PlayfieldsAreManyWithOneTwoAndThreeTracksAndSomeMirrored) {
    std::set<std::string> fields;
    std::set<int> trackCounts;
    int mirrored = 0;
    for (int mode = 0; mode < kModeCount; ++mode) {
        for (int level = 0; level < levelCount(mode); ++level) {
            const std::string s = std::to_string(level);
            const std::string field = iniGetString(kModeFiles[mode], s.c_str(), "level");
            // Drops trailing x and y letters, so that variants of one playfield count once: names
            // ending in "x", "y" or "xy" all shrink to the same stem. The set also merges
            // playfields shared between modes.
            fields.insert(field.substr(0, field.find_last_not_of("xy") + 1));
            int tracks = 0;
            // Tracks are counted from track0 up to the first missing key, and at most three are
            // counted. A playfield with no track0 would put 0 into the set and fail the equality
            // check below.
            while (tracks < 3 &&
                   iniGetString("data/levels.ini", field.c_str(), ("track" + std::to_string(tracks)).c_str())[0])
                ++tracks;
            trackCounts.insert(tracks);
            // Adds one for a level flipped on either axis, and still only one when both are
            // flipped. Levels are counted here, not distinct playfields.
            mirrored += iniGetInt(kModeFiles[mode], s.c_str(), "xmul") < 0 ||
                        iniGetInt(kModeFiles[mode], s.c_str(), "ymul") < 0;
        }
    }
    EXPECT_GE(fields.size(), 20u);
    EXPECT_EQ(trackCounts, (std::set<int>{1, 2, 3}));
    EXPECT_GE(mirrored, 20);
}

// Difficulty in the figures a player feels: the pearls that come, the colours they come in,
// the spare shots of the puzzles and the targets of the strategy levels.
TEST_F(ContentTest, DifficultyRisesWithABreatherAfterEachBoss) {
    for (int mode = 0; mode < kModeCount; ++mode) {
        const char* file = kModeFiles[mode];
        const int levels = levelCount(mode);
        auto pearls = [&](int level) { return iniGetInt(file, std::to_string(level).c_str(), "nElem"); };
        auto colours = [&](int level) { return iniGetInt(file, std::to_string(level).c_str(), "BubbleFinish"); };
        for (int level = 1; level < levels; ++level) {
            // Shows the level counted from 1, whereas the loading tests print the index counted
            // from 0.
            const std::string where = std::string(file) + " level " + std::to_string(level + 1);
            // True for indexes 10, 20 and 30 of a 40-level adventure, each just after a boss at 9,
            // 19 or 29. Index 0 is never seen, as the loop starts at 1 to have a predecessor.
            const bool stageStart = mode == kModeAdventure && level % 10 == 0;
            if (stageStart) {
                EXPECT_LT(pearls(level), pearls(level - 1)) << where << ": a breather after the boss";
                EXPECT_GT(pearls(level), pearls(level - 10)) << where << ": harder than the last stage's start";
                // Skips the rising checks below, so at the start of a stage the number of colours
                // may fall as well as the number of pearls.
                continue;
            }
            EXPECT_GT(pearls(level), pearls(level - 1)) << where;
            EXPECT_GE(colours(level), colours(level - 1)) << where;
            if (mode == kModePuzzle) {
                // A boss takes shots of its own: its level is left out, and the one after it
                // follows the one before.
                auto boss = [&](int l) { return *iniGetString(file, std::to_string(l).c_str(), "boss") != 0; };
                // Shots per pearl, so that levels of different lengths can be compared: 30 shots
                // for 50 pearls give 0.6.
                auto spare = [&](int l) {
                    return float(iniGetInt(file, std::to_string(l).c_str(), "nShot")) / float(pearls(l));
                };
                // With a boss at index 9, level 10 is compared with level 8. This relies on bosses
                // never standing next to each other and on level 0 having none, since only one
                // level is stepped over.
                const int before = boss(level - 1) ? level - 2 : level - 1;
                if (!boss(level)) {
                    // The slack of 0.02 absorbs the jumps of whole shots: after a ratio of 0.60,
                    // anything up to 0.62 still passes.
                    EXPECT_LE(spare(level), spare(before) + 0.02f) << where << ": spare shots";
                }
            }
            if (mode == kModeStrategy) {
                auto targets = [&](int l) {
                    PointPairList list;
                    // Only the number of points is used, so the scale and height arguments have no
                    // bearing on the comparison.
                    loadPointPairList(list, iniGetString(file, std::to_string(l).c_str(), "puzzlepoint"), 1, 1, 480);
                    return list.count;
                };
                EXPECT_GE(targets(level), targets(level - 1)) << where << ": targets";
            }
        }
        EXPECT_GT(colours(levels - 1), iniGetInt(file, "0", "BubbleStart")) << file << ": more colours by the end";
    }
}

// A pearl is offered a bonus when the clock, which moves in whole steps, is a multiple of
// BonusTrack; the first offer comes soon after the opening, with kinds besides the plain one
// to draw from, and between them the levels of each mode place every placeable kind.
TEST_F(ContentTest, BonusesComeSoonAfterTheOpeningAndEveryKindHasItsLevels) {
    constexpr int kLastPlacedKind = kKindQuake;  // the star comes by its own rule
    for (int mode = 0; mode < kModeCount; ++mode) {
        std::set<int> kinds;
        for (int level = 0; level < levelCount(mode); ++level) {
            const std::string where = std::string(kModeFiles[mode]) + " level " + std::to_string(level + 1);
            Profile player;
            GameState g(player);
            loadShipped(g, mode, level);
            const LevelConfig& c = g.config;
            EXPECT_EQ(c.BonusTrack % kLevelStepMs, 0) << where << ": BonusTrack " << c.BonusTrack;
            ASSERT_GT(c.BonusFinish, 1) << where << ": no bonuses";
            EXPECT_LE(c.BonusFinish, kLastPlacedKind + 1) << where;
            const int32_t openingEnd = g.openingTimer.start + kOpeningLength;
            const int32_t firstOffer = (openingEnd + c.BonusTrack - 1) / c.BonusTrack * c.BonusTrack;
            EXPECT_LE(firstOffer - openingEnd, 20000) << where;
            EXPECT_GE(c.byTime(c.BonusStart, c.BonusFinish, firstOffer), 2) << where << ": only plain pearls to draw";
            for (int k = 1; k < c.BonusStart; ++k) kinds.insert(k);
        }
        EXPECT_EQ(int(kinds.size()), kLastPlacedKind) << kModeFiles[mode] << ": kinds placed from a level's start";
    }
}

// A boss glides in open water: its whole path keeps clear of the gun (70 pixels and half the
// boss from its centre), of every track (40 pixels beyond the boss's half size) and of the
// HUD's plates, and at every point of it the boss faces the gun's centre.
TEST_F(ContentTest, EveryBossKeepsClearOfTheGunTheTracksAndTheHudAndFacesTheGun) {
    struct Plate {
        float x0, y0, x1, y1;
    };
    // The HUD's frame plates (data/interface.ini and their pictures' sizes).
    const Plate plates[] = {{0, 0, 640, 34}, {0, 450, 56, 480}, {584, 450, 640, 480}};
    int bossLevels = 0;
    for (int mode = 0; mode < kModeCount; ++mode) {
        for (int level = 0; level < levelCount(mode); ++level) {
            const std::string where = std::string(kModeFiles[mode]) + " level " + std::to_string(level + 1);
            Profile player;
            GameState g(player);
            loadShipped(g, mode, level);
            if (!g.boss) continue;
            ++bossLevels;
            Boss& boss = *g.boss;
            const float radius = float(std::max(boss.bbx2 - boss.bbx1, boss.bby2 - boss.bby1)) / 2;
            const float gunX = float(g.gunX), gunY = float(g.gunY);
            float nearestGun = 1e9f, nearestTrack = 1e9f, nearestPlate = 1e9f;
            for (int k = 0; k < boss.track.count; ++k) {
                const float x = boss.track.points[k].x.toFloat(), y = boss.track.points[k].y.toFloat();
                nearestGun = std::min(nearestGun, std::hypot(x - gunX, y - gunY));
                for (int t = 0; t < g.trackCount; ++t) {
                    const TrackPath& path = g.tracks[t].path;
                    for (int j = 0; j < path.count; ++j)
                        nearestTrack = std::min(
                            nearestTrack,
                            std::hypot(x - path.points[j].x.toFloat(), y - path.points[j].y.toFloat()) - radius);
                }
                for (const Plate& p : plates) {
                    const float dx = std::max({p.x0 - x, 0.0f, x - p.x1}), dy = std::max({p.y0 - y, 0.0f, y - p.y1});
                    nearestPlate = std::min(nearestPlate, std::hypot(dx, dy) - radius);
                }
            }
            EXPECT_GE(nearestGun, 70.0f + radius / 2) << where << ": the boss crowds the gun";
            EXPECT_GE(nearestTrack, 40.0f) << where;
            EXPECT_GE(nearestPlate, 0.0f) << where << ": the boss covers the HUD";
            // There and back along the whole path: the front faces the gun within 10 degrees.
            float worst = 0;
            for (int step = 0; step < 4000; ++step) {
                boss.Update(25);
                const float toGun = std::atan2(gunY - boss.pos.y.toFloat(), gunX - boss.pos.x.toFloat());
                const float facing = boss.br ? boss.angle + 3.14159265f : boss.angle;
                worst = std::max(worst, std::abs(std::remainder(facing - toGun, 6.2831853f)));
            }
            EXPECT_TRUE(boss.br) << where << ": drawn turned, its front to the gun";
            EXPECT_LE(worst * 57.29578f, 10.0f) << where;
        }
    }
    EXPECT_GE(bossLevels, 12);
}

TEST_F(ContentTest, AdventureHasItsBossesAndItsCreature) {
    int live = 0;
    for (int level = 0; level < 40; ++level) {
        const std::string s = std::to_string(level);
        const std::string boss = iniGetString(kModeFiles[kModeAdventure], s.c_str(), "boss");
        // The last level of each ten names a boss file, numbered from 1: index 9 gives 9 / 10 + 1
        // = 1 and index 39 gives 4. Elsewhere the name must be empty, so a stray boss fails too.
        const std::string expected =
            level % 10 == 9 ? "data\\boss\\boss" + std::to_string(level / 10 + 1) + ".ini" : "";
        EXPECT_EQ(boss, expected) << "adventure level " << level + 1;
        live += iniGetInt(kModeFiles[kModeAdventure], s.c_str(), "live") != 0;
    }
    EXPECT_GE(live, 4);
}

TEST_F(ContentTest, EveryModeHasBonusAndBossLevelsAndTheAdventureItsCreatureWhoseFilesAreWhole) {
    std::set<std::string> bossFiles;
    for (int mode = 0; mode < kModeCount; ++mode) {
        bool bonuses = false, boss = false, creature = false, stars = false;
        for (int level = 0; level < levelCount(mode); ++level) {
            const std::string where = std::string(kModeFiles[mode]) + " level " + std::to_string(level);
            Profile player;
            player.mode = mode;
            player.level[mode] = level;
            GameState g(player);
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
                for (const Sprite* s :
                     {g.creature.creatureImage, g.creature.bubbleImage, g.creature.burstImage, g.creature.mantaImage}) {
                    ASSERT_NE(s, nullptr) << where;
                    EXPECT_GT(s->width, 0) << where;
                }
            }
        }
        EXPECT_TRUE(bonuses && boss) << kModeFiles[mode];
        // Lives count only in the adventure: elsewhere a freed creature would give nothing.
        EXPECT_EQ(creature, mode == kModeAdventure) << kModeFiles[mode];
        if (mode == kModeAdventure || mode == kModePuzzle) {
            EXPECT_TRUE(stars) << kModeFiles[mode];
        }
    }
    EXPECT_GE(bossFiles.size(), 4u) << "four bosses, one per stage";
}

}  // namespace
}  // namespace nacre

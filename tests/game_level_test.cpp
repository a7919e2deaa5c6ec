// Level configuration: defaults, difficulty factors and raises, the time blend, mirroring of
// the gun and the finish, the colour sequences, the loader's resets and the pearl image names.
#include <cstring>

#include "game/boss.h"
#include "game/pearl_images.h"
#include "game_level_fixture.h"
#include "gfx/gfx.h"
#include "gfx/sprite.h"
#include "gfx_pictures.h"
#include "platform/message_box.h"

namespace nacre {
namespace {

using test::LevelFixture;

TEST(ByTimeTest, ColourStepsAndLargeProducts) {
    LevelConfig c;
    c.TimeGamePlay = 60000;
    struct Case {
        int32_t now;
        int colours;
    };
    // Three colour steps spread over 60000 ms give one every 20000. The fraction is cut, not
    // rounded: at 19975 the blend is 3 + 2.99, still below... 3 colours are shown until the full
    // step is reached. Past the end, as at 90000, the finish value stays.
    const Case cases[] = {{0, 3}, {19975, 3}, {20000, 4}, {39975, 4}, {40000, 5}, {59975, 5}, {60000, 6}, {90000, 6}};
    for (const Case& k : cases) EXPECT_EQ(c.byTime(3, 6, k.now), k.colours) << k.now;

    c.TimeGamePlay = 1200000;
    const Fixed slow = 2_fx;
    const Fixed fast = 40_fx;  // the product reaches 2^40 and must not wrap
    // Halfway from 2 to 40 is 21, raw 86016 at 4096 per unit. The raw difference of 155648 times
    // 600000 is about 93 billion, far beyond 32 bits, so the product needs a 64-bit type.
    EXPECT_EQ(c.byTime(slow, fast, 600000).raw(), (2 * 4096 + 40 * 4096) / 2);
    // A falling blend cuts the amount it subtracts: 155647.87 becomes 155647, and 163840 less that
    // is 8193, one raw step above the finish value of 8192.
    EXPECT_EQ(c.byTime(fast, slow, 1199999).raw(), 40 * 4096 - int32_t(int64_t(38 * 4096) * 1199999 / 1200000));
    EXPECT_EQ(c.byTime(slow, fast, 1200001), fast);
}

TEST(ByteSequenceTest, ScriptEndsAtTheFirstHighByte) {
    ByteSequence s;
    s.bytes[0] = 0;
    s.bytes[1] = 1 + 8;  // low 3 bits
    s.bytes[2] = 255;
    s.bytes[3] = 2;
    EXPECT_EQ(s.take(), 0);
    EXPECT_EQ(s.take(), 1);
    // Once the end byte is met, take keeps returning -1 and pos stays on it at 2, so the valid
    // byte at index 3 is never handed out.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(s.take(), -1);
    EXPECT_EQ(s.pos, 2);
}

class LevelConfigTest : public LevelFixture {};

TEST_F(LevelConfigTest, DefaultsFactorsAndRaises) {
    writeSimpleLevel(kModeEndless,
                     "TimeGamePlay=0\nvMinStart=1.0\nvMinFinish=0.5\nvMaxStart=10\nvMaxFinish=12\n"
                     "BubbleStart=5\nBubbleFinish=3\nBonusStart=4\nBonusFinish=2\nnShot=9\n");
    player.difficulty = 1;
    auto g = load();
    // A play time of 0 is replaced by the default of 1200000, which also keeps byTime from
    // dividing by zero.
    EXPECT_EQ(g->config.TimeGamePlay, 1200000);
    EXPECT_EQ(g->config.VelocityStartMin, 10_fx);
    EXPECT_EQ(g->config.VelocityStartMax, 20_fx);
    EXPECT_EQ(g->config.vMinStart, 1_fx);
    // A finish value below its start is raised to the start: 0.5 becomes 1 here, and likewise 3
    // colours become 5 and a bonus finish of 2 becomes 4.
    EXPECT_EQ(g->config.vMinFinish, 1_fx);
    EXPECT_EQ(g->config.BubbleFinish, 5);
    EXPECT_EQ(g->config.BonusFinish, 4);
    EXPECT_EQ(g->config.BonusTrack, 10000);
    EXPECT_EQ(g->config.nShot, 8);  // the first load of the gun counts one shot
    EXPECT_EQ(g->speed, 10_fx);

    // Difficulty is applied while loading, so each change needs a new load. The files stay as they
    // are, and so does the ini cache.
    player.difficulty = 2;
    g = load();
    EXPECT_EQ(g->config.vMaxStart, Fixed::fromFloat(10.0f * 1.2f));
    EXPECT_EQ(g->config.vMaxFinish, Fixed::fromFloat(12.0f * 1.2f));
    player.difficulty = 0;
    g = load();
    // The expected value goes through the same float product as a loaded one, because 0.8 has no
    // exact Fixed form: 0.8 times 4096 is 3276.8.
    EXPECT_EQ(g->config.vMinStart, Fixed::fromFloat(1.0f * 0.8f));
}

// Easy is an easier level, not a longer one: a colour fewer down to three, a quarter of the
// pearls fewer, but strategy's supply stays.
TEST_F(LevelConfigTest, EasyTakesAColourAndAQuarterOfThePearls) {
    const struct {
        int mode, start, finish, pearls;
        int easyStart, easyFinish, easyPearls;
    } cases[] = {
        {kModeAdventure, 4, 6, 100, 3, 5, 75},
        {kModePuzzle, 3, 4, 40, 3, 3, 30},
        {kModeStrategy, 4, 5, 400, 3, 4, 400},
    };
    for (const auto& c : cases) {
        writeSimpleLevel(c.mode, "BubbleStart=" + std::to_string(c.start) + "\nBubbleFinish=" +
                                     std::to_string(c.finish) + "\nnElem=" + std::to_string(c.pearls) + "\n");
        // The load at difficulty 1 is the control: it must give the file's numbers unchanged, so
        // the differences seen at 0 come from the difficulty alone.
        player.difficulty = 1;
        auto g = load();
        EXPECT_EQ(g->config.BubbleStart, c.start);
        EXPECT_EQ(g->config.nElem, c.pearls);
        player.difficulty = 0;
        g = load();
        EXPECT_EQ(g->config.BubbleStart, c.easyStart) << c.mode;
        // The floor of three applies to the start and the finish separately: the puzzle case goes
        // from 3 and 4 to 3 and 3, while adventure goes from 4 and 6 to 3 and 5.
        EXPECT_EQ(g->config.BubbleFinish, c.easyFinish) << c.mode;
        EXPECT_EQ(g->config.nElem, c.easyPearls) << c.mode;
    }
}

TEST_F(LevelConfigTest, MirroredGunAndFinish) {
    writeStraightTrack("line.txt", 3, 10);
    writeLevel(
        kModeEndless, "xmul=-1\n",
        "xgun=100\nygun=300\ntrack0=t0\n[t0]\ntrack=data/line.txt\nxFinish=50\nyFinish=20\nxsFinish=1\nysFinish=1\n");
    auto g = load();
    // Mirroring takes x from the 640-pixel width: 640 - 100 = 540. With only xmul negative, y
    // keeps its value.
    EXPECT_EQ(g->gunX, 540);
    EXPECT_EQ(g->gunY, 300);
    // The finish picture is 64 by 48, the shell size that load() sets. Its mirrored position also
    // gives up the picture's width, 640 - 50 - 64 = 526, and the width itself turns negative.
    EXPECT_EQ(g->tracks[0].finishX, 526);
    EXPECT_EQ(g->tracks[0].finishW, -64);
    EXPECT_EQ(g->tracks[0].finishY, 20);
    EXPECT_EQ(g->tracks[0].path.points[0].x, 640_fx);

    writeLevel(
        kModeEndless, "ymul=-1\n",
        "xgun=100\nygun=300\ntrack0=t0\n[t0]\ntrack=data/line.txt\nxFinish=50\nyFinish=20\nxsFinish=1\nysFinish=1\n");
    g = load();
    EXPECT_EQ(g->gunX, 100);
    EXPECT_EQ(g->gunY, 180);
    EXPECT_EQ(g->tracks[0].finishX, 50);
    EXPECT_EQ(g->tracks[0].finishH, -48);
    // The same rule upwards on a 480-pixel height: 480 - 20 - 48 = 412.
    EXPECT_EQ(g->tracks[0].finishY, 460 - 48);
}

TEST_F(LevelConfigTest, TracksTunnelsAndMissingPlayfield) {
    writeStraightTrack("a.txt", 10, 5);
    writeStraightTrack("b.txt", 20, 5);
    writeLevel(kModeEndless, "",
               "track0=ta\ntrack1=tb\ntrack2=\n[ta]\ntrack=data/a.txt\nLayerStart0=10\nLayerFinish0=20\n"
               "LayerStart1=30\nLayerFinish1=40\n[tb]\ntrack=data/b.txt\n");
    auto g = load();
    // The empty track2 entry adds no track, so the count stays at two.
    EXPECT_EQ(g->trackCount, 2);
    EXPECT_EQ(g->tracks[1].path.count, 20);
    EXPECT_EQ(g->tracks[0].tunnels[1].finish, 40);
    // Only two tunnels are written for this track; an entry without keys must read as zero and not
    // as leftover data.
    EXPECT_EQ(g->tracks[0].tunnels[2].finish, 0);
    EXPECT_EQ(g->tracks[1].marker.track, 1);
    EXPECT_EQ(g->tracks[0].head, kNoPearl);

    // This write bypasses writeLevel, so the cache has to be dropped by hand or the load would
    // still see the old mode file. The named playfield has no section, and the level must still
    // load, with no tracks.
    data_.write("endless.ini", "[0]\nlevel=nowhere\nnElem=10\n");
    iniFreeCache();
    g = load();
    EXPECT_EQ(g->trackCount, 0);
}

TEST_F(LevelConfigTest, ColourSequencesFromFiles) {
    // The explicit length of 4 is needed because the data starts with a zero byte, which would
    // otherwise end the string at once.
    data_.write("seq.bin", std::string("\x00\x01\xff\x02", 4));
    data_.write("gun.txt", "3");
    std::string big(2000, '\x05');
    data_.write("big.bin", big);
    writeStraightTrack("line.txt", 101, 10);
    writeLevel(kModeEndless, "fgun=data/gun.txt\nBubbleStart=4\nBubbleFinish=4\n",
               "flevel=data/seq.bin\ntrack0=t0\n[t0]\ntrack=data/line.txt\n");
    auto g = load();
    // 51 is 110011 in binary, and its low three bits give 3. One byte has been taken for the
    // loaded pearl, hence pos 1 below.
    EXPECT_EQ(g->current.colour, 3);  // the digit 3 is byte 51
    EXPECT_EQ(g->config.fgun.pos, 1);
    EXPECT_EQ(g->config.flevel.take(), 0);
    EXPECT_EQ(g->config.flevel.take(), 1);
    EXPECT_EQ(g->config.flevel.take(), -1);

    ByteSequence s;
    // The file holds 2000 bytes, so index 1023 is filled from it. The second load must discard
    // these bytes, or take would give 5.
    s.load("data/big.bin");
    EXPECT_EQ(s.bytes[1023], 5);
    s.load("");
    EXPECT_EQ(s.take(), -1);
}

TEST_F(LevelConfigTest, ModeExtras) {
    writeStraightTrack("line.txt", 3, 10);
    // The point files begin with a count: two x and y pairs here, and below one target at (100,
    // 100) with the vector (8, 0).
    data_.write("live.txt", "2 10 20 30 40");
    data_.write("targets.txt", "1 100 100 8 0");
    const std::string field = "track0=t0\n[t0]\ntrack=data/line.txt\n";
    writeLevel(kModeAdventure, "scoreStars=1000\nboss=crab\nlive=1\nlivepoint=data/live.txt\nscoreLive=3000\n", field);
    player.difficulty = 0;
    auto g = load();
    // At difficulty 0 both score thresholds are halved: 1000 to 500 and 3000 to 1500.
    EXPECT_EQ(g->config.scoreStars, 500);
    EXPECT_EQ(g->config.scoreLive, 1500);
    ASSERT_TRUE(g->boss);
    EXPECT_EQ(g->boss->mode, kBossMove);
    EXPECT_TRUE(g->creature.enabled);
    EXPECT_EQ(g->creature.points.count, 2);
    EXPECT_EQ(g->creature.exposeSteps, 500);

    g = load(true);  // a retry skips the creature
    EXPECT_FALSE(g->creature.enabled);

    writeLevel(kModeStrategy, "puzzlepoint=data/targets.txt\n", field);
    g = load();
    EXPECT_FALSE(g->boss);
    EXPECT_EQ(g->targetsLeft, 1);
    EXPECT_EQ(g->config.puzzlepoint.vectors[0], (Vec2{8_fx, Fixed()}));
}

TEST_F(LevelConfigTest, WildNumbersLoadAndPlay) {
    writeStraightTrack("line.txt", 101, 10);
    writeLevel(kModeAdventure,
               "nElem=5\nvMinStart=1e30\nvMaxStart=-1e30\nVelocityStartMax=nan\nscoreStars=2147483647\n"
               "BubbleStart=200\nBubbleFinish=-5\nxmul=-7\n",
               "xgun=99999999\nygun=-2147483648\ntrack0=t0\n[t0]\ntrack=data/line.txt\nxsFinish=2147483647\n"
               "xFinish=2147483647\nLayerStart0=-2147483648\nLayerFinish0=2147483647\n");
    auto g = load();
    EXPECT_EQ(g->config.xmul, -1);
    EXPECT_EQ(g->config.BubbleStart, kColourCount);
    // The gun is mirrored first and limited to 16 bits afterwards: 640 - 99999999 drops to -32768.
    // Limiting first would give 640 - 32767 = -32127.
    EXPECT_EQ(g->gunX, INT16_MIN);
    runTo(*g, 12000);
    // This goes over the whole pool, including entries that are not on the track, so no entry may
    // hold a colour outside the range.
    for (const Pearl& p : g->pearls) EXPECT_LT(p.colour, kColourCount);
}

TEST(PearlImageTest, Names) {
    struct Case {
        int colour;
        int kind;
        int style;
        const char* name;
    };
    // The style number is added only to plain pearls; blue_bomb ignores style 1. The names color
    // and aquabomb carry no colour either, so every colour shares them.
    const Case cases[] = {
        {0, 0, 2, "red_pearl2"}, {5, 0, 0, "purp_pearl0"}, {1, 7, 1, "blue_bomb"},       {3, 11, 0, "yellow_star"},
        {2, 5, 0, "color"},      {7, 12, 0, "aquabomb"},   {6, 9, 0, "white_colorbomb"}, {4, 10, 0, "pink_earthquake"},
    };
    for (const Case& c : cases) {
        char name[64];
        pearlImageName(c.colour, c.kind, c.style, name, sizeof name);
        EXPECT_STREQ(name, c.name);
    }
}

TEST_F(LevelConfigTest, PearlImageTableLoadsFromTheLibraryAndRebuildsForAStyle) {
    // A loading error must not hold up the run with a message box.
    platform::setMessageBoxesHeadless(true);
    data_.write("p.tga", test::solidTga(32, 34, 0x336699));
    std::string library;
    char name[64];
    for (int c = 0; c < kColourCount; ++c) {
        for (int k = 0; k < kImageKinds; ++k) {
            for (int style = 0; style < 3; ++style) {
                pearlImageName(c, k, style, name, sizeof name);
                library += std::string("[") + name + "]\nname=data/p.tga\n";
            }
        }
        pearlBackName(c, name, sizeof name);
        library += std::string("[") + name + "]\nname=data/p.tga\n";
    }
    for (int i = 1; i <= 3; ++i) library += "[bonusup" + std::to_string(i) + "]\nname=data/p.tga\n";
    data_.write("lib.ini", library);
    grLoadSpriteLibrary("data/lib.ini");

    loadPearlImages(1);
    ASSERT_NE(pearlImage(0, 0), nullptr);
    EXPECT_EQ(pearlImage(0, 0)->name, "red_pearl1");
    // The library sections give only a picture name, so the 17 frames and the cycle time of 1000
    // do not come from them.
    EXPECT_EQ(pearlImage(3, kKindStar)->frameCount, 17);
    EXPECT_EQ(pearlImage(3, kKindStar)->cycleTime, 1000);
    EXPECT_EQ(pearlImage(2, kKindColour), pearlImage(5, kKindColour));
    EXPECT_NE(pearlBackImage(7), nullptr);
    EXPECT_NE(bonusUpImage(3), nullptr);
    // Lookups outside the table give null instead of reading past it: bonus pictures run from 1 to
    // 3, colours from 0 to 7, and the stone kind has no picture here.
    EXPECT_EQ(bonusUpImage(4), nullptr);
    EXPECT_EQ(pearlImage(8, 0), nullptr);
    EXPECT_EQ(pearlImage(0, kKindStone), nullptr);

    // Loading another style needs no release in between; the table is rebuilt in place.
    loadPearlImages(2);
    EXPECT_EQ(pearlImage(0, 0)->name, "red_pearl2");
    EXPECT_EQ(pearlImage(0, 0)->width, 32);
    // The pearl table is emptied before the library that supplied its sprites is freed, so no
    // lookup can return a dead sprite.
    releasePearlImages();
    EXPECT_EQ(pearlImage(0, 0), nullptr);
    grFreeSpriteLibrary("data/lib.ini");
    grDone();
}

}  // namespace
}  // namespace nacre

// Today's level: a date's candidates are the same bytes everywhere (their hashes are fixed
// here, so a change to the generator shows), and the level offered for a date passes the
// editor's checks, was won by the bot within the bounds, and is made once a day.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/curve_shape.h"
#include "game/daily_level.h"
#include "game_data_fixture.h"
#include "support/temp_dir.h"

namespace nacre {
namespace {

// Xors in each byte, then multiplies, wrapping modulo 2^64, so the order of bytes counts. Reading
// them as unsigned char keeps bytes above 127 from being sign-extended into the high bits. The
// hashes in the table below depend on both constants.
uint64_t fnv1a(const std::string& text) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    return h;
}

TEST(DailyLevel, ADatesCandidatesAreFixedBytes) {
    const struct {
        DailyDate date;
        int seed;
        uint64_t hash;
    } cases[] = {
        {{2027, 1, 5}, 0, 16190365338539859838ull},  {{2027, 1, 5}, 1, 5953726885955521211ull},
        {{2027, 1, 6}, 0, 16859083034887853032ull},  {{2027, 2, 28}, 3, 18443402272981156843ull},
        {{2028, 12, 31}, 0, 2688141730903028192ull}, {{2031, 7, 14}, 11, 8823258139413709624ull},
    };
    for (const auto& c : cases) {
        const DailyCandidate candidate = dailyCandidate(c.date, c.seed);
        // Built a second time, so state carried over from one call to the next would show even
        // where the hash still matched.
        EXPECT_EQ(candidate, dailyCandidate(c.date, c.seed));
        EXPECT_EQ(fnv1a(candidate.curveText), c.hash) << c.date.text() << " seed " << c.seed << "\n"
                                                      << candidate.curveText;
    }
    // One in full: every number a whole one.
    EXPECT_EQ(dailyCandidate({2027, 1, 5}, 1).curveText,
              "# Today's level, 2027-01-05\n\nplayfield daily\ntheme wreck\ngun 320 304\nseabed 8\n\n"
              "track daily corners\ncorner 60\npoint -30 450\npoint 55 445\npoint 55 60\npoint 590 60\n"
              "point 590 408\npoint 162 408\npoint 162 154\npoint 480 154\nfinish 448 122\n");
    // The same seed on neighbouring dates must differ, so the date itself has to feed the
    // candidate.
    EXPECT_NE(dailyCandidate({2027, 1, 5}, 0).curveText, dailyCandidate({2027, 1, 6}, 0).curveText);
}

class DailyMade : public test::GameDataTest {};

TEST_F(DailyMade, TheOfferedLevelPassesTheChecksAndTheBotsTrialAndIsMadeOnce) {
    // Both dates share one user directory, so the second must start unready although the first is
    // already made there.
    for (const DailyDate date : {DailyDate{2027, 1, 5}, DailyDate{2027, 1, 6}}) {
        DailyMaker maker(date);
        ASSERT_FALSE(maker.ready()) << date.text();
        // The work happens in the condition; nothing here bounds the number of calls.
        while (!maker.advance(1000)) {
        }
        ASSERT_GE(maker.attempts(), 1);
        ASSERT_LE(maker.attempts(), kDailySeeds);
        // Attempts count from 1 and seeds from 0: a level accepted on the third attempt is seed 2.
        const DailyCandidate offered = dailyCandidate(date, maker.attempts() - 1);
        const CurveLoad load = loadCurves(offered.curveText, date.text());
        // The message is evaluated only on failure, so front() is never called on an empty list.
        EXPECT_TRUE(load.warnings.empty()) << date.text() << ": " << load.warnings.front();
        EXPECT_TRUE(dailyTrialFits(maker.trial())) << date.text() << ": won " << maker.trial().won << " in "
                                                   << maker.trial().timeMs << " ms, closest " << maker.trial().closest;
        EXPECT_EQ(maker.source().playfield, "daily");
        EXPECT_TRUE(std::filesystem::exists(user / "daily/daily.ini"));

        // A second maker for the same date must be ready without a single call to advance.
        DailyMaker again(date);
        EXPECT_TRUE(again.ready()) << "made once a day";
        EXPECT_EQ(again.source().levelsFile, maker.source().levelsFile);
    }
    EXPECT_FALSE(DailyMaker({2027, 1, 7}).ready()) << "a new day makes its own";
}

}  // namespace
}  // namespace nacre

// The high-score tables and the end of a game: where a final score lands in a table (a tie
// goes above, the last row falls out), what a finished or lost game resets, the table file
// kept in the user directory, the screen's paging and clearing, and the mark of a score made
// with an assist.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/access_settings.h"
#include "core/player_settings.h"
#include "game/daily_level.h"
#include "gui/fonts.h"
#include "screens/high_scores.h"
#include "screens/scores_screen.h"
#include "screens_between_fixture.h"

namespace nacre {
namespace {

// The helpers write through the player settings and read back through ReadHighScores, so the tests
// compare what was stored with what the table code makes of it. The name "Nerys" expected below is
// not set in this class.
class HighScoresTest : public test::BetweenScreensTest {
protected:
    // Rows 0..9 scoring 1000, 900, ... 100, named "r0" .. "r9".
    void fillTable(int mode) {
        // Four bytes are enough for a one-digit row, the "s" suffix and the terminating zero; a
        // longer key would be cut by snprintf without a warning.
        char section[4], key[4];
        std::snprintf(section, sizeof section, "%d", mode);
        // Each row takes two keys in the mode's section: row 3 is stored as 3=700 and 3s=r3.
        for (int r = 0; r < kHighScoreRows; ++r) {
            std::snprintf(key, sizeof key, "%d", r);
            playerSetInt(section, key, 1000 - 100 * r);
            std::snprintf(key, sizeof key, "%ds", r);
            playerSetString(section, key, ("r" + std::to_string(r)).c_str());
        }
    }
    // Name and score are joined so that one comparison shows whether both moved to the new row
    // together.
    std::string rowText(const HighScoreTable& t, int r) {
        return std::string(t.rows[r].name) + ":" + std::to_string(t.rows[r].score);
    }
};

TEST_F(HighScoresTest, AFinalScoreLandsAboveItsEqualAndPushesTheLastRowOut) {
    struct Case {
        int score;
        int row;  // -1: the table stays as it was
    };
    // The table scores 1000 down to 100 in steps of 100.
    for (const Case c : {Case{700, 3}, Case{1000, 0}, Case{5000, 0}, Case{100, 9}, Case{150, 9}, Case{99, -1}}) {
        // The table is refilled for each case because the insertion of the case before has shifted
        // its rows.
        fillTable(kModePuzzle);
        gProfile.mode = kModePuzzle;
        gProfile.score[kModePuzzle] = c.score;
        // This has to be asked before InsertHighScore, which sets the profile's score back to 0.
        EXPECT_EQ(ScoreQualifies(), c.row >= 0) << c.score;
        if (c.row < 0) continue;
        EXPECT_EQ(InsertHighScore(), c.row) << c.score;
        EXPECT_EQ(gProfile.score[kModePuzzle], 0);
        const HighScoreTable t = ReadHighScores(kModePuzzle);
        EXPECT_EQ(rowText(t, c.row), "Nerys:" + std::to_string(c.score));
        // Rows above keep their places, rows below move down by one; old row 9 is gone.
        for (int r = 0; r < c.row; ++r)
            EXPECT_EQ(rowText(t, r), "r" + std::to_string(r) + ":" + std::to_string(1000 - 100 * r));
        for (int r = c.row + 1; r < kHighScoreRows; ++r) {
            // Row r now holds old row r - 1, whose score was 1000 - 100 * (r - 1). With 700
            // inserted at row 3, row 4 must read "r3:700", the equal score pushed down.
            EXPECT_EQ(rowText(t, r), "r" + std::to_string(r - 1) + ":" + std::to_string(1100 - 100 * r)) << c.score;
        }
    }
    EXPECT_EQ(ReadHighScores(kModeAdventure).rows[0].score, 0) << "another mode's table is untouched";
}

// An unused row reads as score 0, so a score of 0 ties with row 0 and goes above it.
TEST_F(HighScoresTest, AnEmptyTableTakesEvenAScoreOfNothing) {
    gProfile.mode = kModeEndless;
    gProfile.score[kModeEndless] = 0;
    EXPECT_TRUE(ScoreQualifies());
    EXPECT_EQ(InsertHighScore(), 0);
    EXPECT_STREQ(ReadHighScores(kModeEndless).rows[0].name, "Nerys");
}

TEST_F(HighScoresTest, TheTableIsWrittenIntoTheUserDirectoryAlone) {
    gProfile.mode = kModeStrategy;
    gProfile.score[kModeStrategy] = 4321;
    InsertHighScore();
    EXPECT_TRUE(std::filesystem::exists(user / "pro/player.ini"));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(NACRE_BUILD_DATA_DIR) / "pro/player.ini"));
    // Any other name in the directory fails the test, whatever a leftover file is called.
    for (const auto& entry : std::filesystem::directory_iterator(user / "pro")) {
        EXPECT_EQ(entry.path().filename(), "player.ini") << "a temporary file was left behind";
    }
}

TEST_F(HighScoresTest, TheEndOfAGameResetsTheModeAsItsRulesSay) {
    struct Case {
        int mode, level;
        bool keepStage;
        int levelAfter;
    };
    for (const Case c :
         {Case{kModeAdventure, 27, true, 20}, Case{kModeAdventure, 7, true, 0}, Case{kModeAdventure, 40, false, 0},
          Case{kModePuzzle, 17, true, 17}, Case{kModeStrategy, 40, false, 0}}) {
        gProfile.mode = c.mode;
        gProfile.level[c.mode] = c.level;
        gProfile.lives[c.mode] = -1;
        gProfile.score[c.mode] = 500;
        gProfile.stars() = 12;
        SetUpgradeLevel(gProfile, 8, 3);
        SwitchToScreen(ScreenAfterGame(c.keepStage));
        collectClosedScreens();
        EXPECT_EQ(gProfile.level[c.mode], c.levelAfter) << c.mode << " " << c.level;
        EXPECT_EQ(gProfile.lives[c.mode], 3);
        EXPECT_EQ(gProfile.score[c.mode], 0);
        const bool adventure = c.mode == kModeAdventure;
        EXPECT_EQ(gProfile.stars(), adventure ? 0 : 12) << "upgrades are reset in adventure only";
        EXPECT_EQ(topLayout(), kScoresLayout);
    }
}

TEST_F(HighScoresTest, AScoreBelowTheTableLeavesItAndGoesToTheMenu) {
    fillTable(kModePuzzle);
    gProfile.mode = kModePuzzle;
    // Row 9 holds 100, so 50 earns no row, yet the profile's score must still be reset.
    gProfile.score[kModePuzzle] = 50;
    SwitchToScreen(ScreenAfterGame(true));
    collectClosedScreens();
    EXPECT_EQ(gProfile.score[kModePuzzle], 0);
    EXPECT_EQ(ReadHighScores(kModePuzzle).rows[9].score, 100);
    EXPECT_NE(topLayout(), kScoresLayout);
}

TEST_F(HighScoresTest, TheNewRowIsHighlightedInTheMenuFont) {
    fillTable(kModeAdventure);
    gProfile.mode = kModeAdventure;
    // 650 falls between row 3 with 700 and row 4 with 600, so the new entry is row 4.
    gProfile.score[kModeAdventure] = 650;
    SwitchToScreen(ScreenAfterGame(true));
    collectClosedScreens();
    int row = 0;
    for (int i = 0; Window* w = top()->child(i); ++i) {
        if (strCompareNoCase(w->id, "name") != 0) continue;
        if (row == 4) {
            EXPECT_EQ(test::text8(*w), "Nerys");
            EXPECT_EQ(w->font, fontMenu);
        }
        ++row;
    }
    // The count also proves that row 4 was reached; with fewer name windows the checks inside the
    // loop would be skipped silently.
    EXPECT_EQ(row, kHighScoreRows);
}

// A score is marked when an assist is on as it lands, or played a step of the game before: a
// player cannot switch the assist off just before the end to lose the mark.
TEST_F(HighScoresTest, AScoreMadeWithAnAssistIsMarkedInTheTable) {
    gProfile.mode = kModeAdventure;
    gProfile.score[kModeAdventure] = 700;
    EXPECT_EQ(InsertHighScore(), 0);
    accessSettings().aimGuide = true;
    gProfile.score[kModeAdventure] = 600;
    EXPECT_EQ(InsertHighScore(), 1);
    accessSettings() = AccessSettings();
    noteAssistedStep();
    gProfile.score[kModeAdventure] = 800;
    EXPECT_EQ(InsertHighScore(), 0);
    gProfile.score[kModeAdventure] = 650;
    EXPECT_EQ(InsertHighScore(), 2) << "the note went with the score before";
    const HighScoreTable table = ReadHighScores(kModeAdventure);
    EXPECT_TRUE(table.rows[0].assisted);
    EXPECT_FALSE(table.rows[1].assisted) << "700 moved down unmarked";
    EXPECT_FALSE(table.rows[2].assisted);
    EXPECT_TRUE(table.rows[3].assisted) << "600 moved down marked";
    SwitchToScreen(CreateScoresScreen(kModeAdventure, -1));
    collectClosedScreens();
    std::vector<std::string> scores;
    for (int i = 0; Window* w = top()->child(i); ++i)
        if (strCompareNoCase(w->id, "scores") == 0) scores.push_back(test::text8(*w));
    ASSERT_GE(scores.size(), 4u);
    EXPECT_EQ(scores[0], "800 *");
    EXPECT_EQ(scores[1], "700");
    EXPECT_EQ(scores[3], "600 *");
}

TEST_F(HighScoresTest, PagingKeepsTheFocusOnTheSelectorAndClearingAsksFirst) {
    fillTable(kModeStrategy);
    PushScreen(CreateScoresScreen(kModeAdventure, -1));
    step();
    ASSERT_TRUE(top()->FindChild("type"));
    top()->SetFocus(top()->IndexOfChild("type"), 0);
    tap(kKeyEnter);
    tap(kKeyEnter);
    ASSERT_EQ(topLayout(), kScoresLayout);
    EXPECT_EQ(top()->focusedChild(), top()->FindChild("type"));
    EXPECT_EQ(static_cast<ScoresScreen*>(top())->mode, kModeStrategy);

    clickOn("clear");
    ASSERT_EQ(topLayout(), kClearScoresLayout);
    clickOn("no");
    EXPECT_EQ(ReadHighScores(kModeStrategy).rows[0].score, 1000);
    ASSERT_EQ(topLayout(), kScoresLayout);
    EXPECT_EQ(top()->focusedChild(), top()->FindChild("back"));
    clickOn("clear");
    tap(kKeyLeft);  // from "No", where the question opens
    tap(kKeyEnter);
    EXPECT_EQ(ReadHighScores(kModeStrategy).rows[0].score, 0);
    EXPECT_EQ(ReadHighScores(kModeStrategy).rows[0].name[0], 0);
    EXPECT_EQ(topLayout(), kScoresLayout);
    EXPECT_EQ(screenCount(), 1);
}

// Today's level keeps a table a day for the last 30 days: the 31st day empties the oldest
// one's, a day played again keeps its place; the screen's page after the modes shows today's.
TEST_F(HighScoresTest, TodaysLevelKeepsATableADayForThirtyDays) {
    const auto date = [](int d) { return DailyDate{2027, 1 + d / 28, 1 + d % 28}.text(); };
    for (int d = 0; d < kDailyDaysKept; ++d) EXPECT_EQ(InsertDailyScore(date(d), "Ann", 100 + d), 0);
    EXPECT_EQ(InsertDailyScore(date(0), "Bo", 50), 1) << "the first day again";
    EXPECT_EQ(InsertDailyScore(date(kDailyDaysKept), "Cy", 70), 0) << "a new day";
    EXPECT_EQ(rowText(ReadDailyScores(date(0)), 1), "Bo:50") << "kept: played lately";
    EXPECT_EQ(rowText(ReadDailyScores(date(1)), 0), ":0") << "the oldest, emptied";
    EXPECT_EQ(rowText(ReadDailyScores(date(2)), 0), "Ann:102");
    EXPECT_EQ(rowText(ReadHighScores(kModeEndless), 0), ":0") << "the endless table untouched";

    InsertDailyScore(today().text(), "Nerys", 321);
    PushScreen(CreateScoresScreen(kDailyScoresPage, 0));
    step();
    ASSERT_EQ(topLayout(), kScoresLayout);
    EXPECT_EQ(static_cast<ScoresScreen*>(top())->mode, kDailyScoresPage);
    EXPECT_EQ(test::text8(*top()->FindChild("name")), "Nerys");
    clickOn("clear");
    clickOn("yes");
    EXPECT_EQ(ReadDailyScores(today().text()).rows[0].score, 0);
}

}  // namespace
}  // namespace nacre

// The high-score tables: ten rows per mode in the player settings file, section the mode's
// digit, keys "0".."9" for the scores and "0s".."9s" for the names; row 0 is the best. A
// missing key reads as score 0 and an empty name. Keys "0a".."9a" say a row was played with an
// assist (1), missing for a row without.
//
// Today's level has a table a day: section "daily" and the date ("daily2027-01-05"), rows as
// above. Section "dailydays" names the dates kept, key "0" the newest: a day that falls off
// after kDailyDaysKept has its rows emptied.
#pragma once

#include <string>

namespace nacre {

constexpr int kHighScoreRows = 10;
constexpr int kHighScoreNameSize = 16;  // 15 characters and the zero

struct HighScoreRow {
    char name[kHighScoreNameSize] = {};
    int score = 0;
    bool assisted = false;
};

struct HighScoreTable {
    HighScoreRow rows[kHighScoreRows];
};

HighScoreTable ReadHighScores(int mode);
void ClearHighScores(int mode);
// The current mode's score is at least the score of the last row.
bool ScoreQualifies();
// Inserts the current mode's score under the current player's name, above any equal score;
// the last row drops out. Sets the mode's score to 0; returns the row, or -1.
int InsertHighScore();

constexpr int kDailyDaysKept = 30;
HighScoreTable ReadDailyScores(const std::string& date);
void ClearDailyScores(const std::string& date);
// Inserts the score under the name into the date's table (keeping the date); the row, or -1.
int InsertDailyScore(const std::string& date, const char* name, int score);

}  // namespace nacre

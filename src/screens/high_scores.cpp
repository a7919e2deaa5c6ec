// The high-score tables in the player settings file.
#include "screens/high_scores.h"

#include <cstdio>
#include <string>

#include "core/access_settings.h"
#include "core/player_settings.h"
#include "game/profile.h"
#include "gui/window.h"

namespace nacre {

namespace {

// Ranks scores in tables stored in the player settings, with a section for each mode and each
// date, and the same row helpers serve both kinds. An insert reads the table, finds the place,
// moves the lower rows down and writes the new row. No table is cached between calls, so a read
// goes back to the settings. InsertHighScore takes mode, score and name from gProfile;
// InsertDailyScore is given its values and first enters the date in the list that bounds the daily
// tables.
struct RowKeys {
    // Four bytes fit a suffixed row up to "99s" and the zero; at row 100 the suffix would be cut
    // and all three keys would be "100".
    char score[4], name[4], assisted[4];
    explicit RowKeys(int row) {
        std::snprintf(score, sizeof score, "%d", row);
        std::snprintf(name, sizeof name, "%ds", row);
        std::snprintf(assisted, sizeof assisted, "%da", row);
    }
};

std::string modeSection(int mode) { return std::to_string(mode); }
std::string dailySection(const std::string& date) { return "daily" + date; }

void writeRow(const std::string& section, int row, const HighScoreRow& value) {
    const RowKeys keys(row);
    playerSetInt(section.c_str(), keys.score, value.score);
    playerSetString(section.c_str(), keys.name, value.name);
    playerSetInt(section.c_str(), keys.assisted, value.assisted ? 1 : 0);
}

HighScoreTable readTable(const std::string& section) {
    HighScoreTable table;
    for (int row = 0; row < kHighScoreRows; ++row) {
        const RowKeys keys(row);
        playerGetInt(section.c_str(), keys.score, table.rows[row].score);
        playerGetString(section.c_str(), keys.name, table.rows[row].name, kHighScoreNameSize);
        int assisted = 0;
        playerGetInt(section.c_str(), keys.assisted, assisted);
        table.rows[row].assisted = assisted == 1;
    }
    return table;
}

// Overwrites the rows with defaults instead of removing keys: score 0, an empty name and assisted
// 0 read back as missing keys do.
void clearTable(const std::string& section) {
    for (int row = 0; row < kHighScoreRows; ++row) writeRow(section, row, HighScoreRow());
}

// A score made with an assist on is marked in the table.
int insertRow(const std::string& section, const char* name, int score) {
    const HighScoreTable table = readTable(section);
    int at = 0;
    while (at < kHighScoreRows && table.rows[at].score > score) ++at;
    // With 900, 500, 300 and a new 500, at is 1 and the old 500 moves to row 2. If all ten rows
    // are higher, nothing is written.
    if (at == kHighScoreRows) return -1;
    // Every write replaces the file whole, so the rows move down from the bottom up: a run
    // cut short leaves a row twice, never a row lost.
    for (int row = kHighScoreRows - 1; row > at; --row) writeRow(section, row, table.rows[row - 1]);
    HighScoreRow entry;
    copyName(entry.name, kHighScoreNameSize, name);
    entry.score = score;
    entry.assisted = takeAssisted();
    writeRow(section, at, entry);
    return at;
}

// Puts the date first among the days kept; a day that falls off loses its table.
void keepDay(const std::string& date) {
    constexpr const char* kDays = "dailydays";
    std::string days[kDailyDaysKept];
    int at = kDailyDaysKept - 1;  // a new date pushes the oldest out
    for (int d = kDailyDaysKept - 1; d >= 0; --d) {
        char value[16] = {};
        playerGetString(kDays, std::to_string(d).c_str(), value, sizeof value);
        days[d] = value;
        if (days[d] == date) at = d;
    }
    if (days[at] == date && at == 0) return;
    // Emptied while the list still names the day: a run cut short here leaves a listed day with
    // fewer rows, not rows that no key leads to.
    if (days[at] != date && !days[at].empty()) clearTable(dailySection(days[at]));
    // A date found at key 3 shifts keys 2 to 0 into 3 to 1 and leaves the older ones alone.
    for (int d = at; d > 0; --d) playerSetString(kDays, std::to_string(d).c_str(), days[d - 1].c_str());
    playerSetString(kDays, "0", date.c_str());
}

bool validMode(int mode) { return mode >= 0 && mode < kModeCount; }

}  // namespace

HighScoreTable ReadHighScores(int mode) { return validMode(mode) ? readTable(modeSection(mode)) : HighScoreTable(); }

void ClearHighScores(int mode) {
    if (validMode(mode)) clearTable(modeSection(mode));
}

bool ScoreQualifies() {
    const int mode = gProfile.mode;
    if (!validMode(mode)) return false;
    // Equality counts because insertRow places a new score above an equal one.
    return gProfile.score[mode] >= ReadHighScores(mode).rows[kHighScoreRows - 1].score;
}

int InsertHighScore() {
    const int mode = gProfile.mode;
    if (!validMode(mode)) return -1;
    const int score = gProfile.score[mode];
    // Reset even if no row is taken; a second call would insert 0.
    gProfile.score[mode] = 0;
    return insertRow(modeSection(mode), gProfile.name, score);
}

HighScoreTable ReadDailyScores(const std::string& date) { return readTable(dailySection(date)); }

void ClearDailyScores(const std::string& date) { clearTable(dailySection(date)); }

int InsertDailyScore(const std::string& date, const char* name, int score) {
    keepDay(date);
    return insertRow(dailySection(date), name, score);
}

}  // namespace nacre

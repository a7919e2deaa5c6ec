// The high-score tables in the player settings file.
#include "screens/high_scores.h"

#include <cstdio>

#include "core/access_settings.h"
#include "core/player_settings.h"
#include "game/profile.h"
#include "gui/window.h"

namespace nacre {

namespace {

struct RowKeys {
    char section[4], score[4], name[4], assisted[4];
    RowKeys(int mode, int row) {
        std::snprintf(section, sizeof section, "%d", mode);
        std::snprintf(score, sizeof score, "%d", row);
        std::snprintf(name, sizeof name, "%ds", row);
        std::snprintf(assisted, sizeof assisted, "%da", row);
    }
};

void writeRow(int mode, int row, const HighScoreRow& value) {
    const RowKeys keys(mode, row);
    playerSetInt(keys.section, keys.score, value.score);
    playerSetString(keys.section, keys.name, value.name);
    playerSetInt(keys.section, keys.assisted, value.assisted ? 1 : 0);
}

bool validMode(int mode) { return mode >= 0 && mode < kModeCount; }

}  // namespace

HighScoreTable ReadHighScores(int mode) {
    HighScoreTable table;
    if (!validMode(mode)) return table;
    for (int row = 0; row < kHighScoreRows; ++row) {
        const RowKeys keys(mode, row);
        playerGetInt(keys.section, keys.score, table.rows[row].score);
        playerGetString(keys.section, keys.name, table.rows[row].name, kHighScoreNameSize);
        int assisted = 0;
        playerGetInt(keys.section, keys.assisted, assisted);
        table.rows[row].assisted = assisted == 1;
    }
    return table;
}

void ClearHighScores(int mode) {
    if (!validMode(mode)) return;
    for (int row = 0; row < kHighScoreRows; ++row) writeRow(mode, row, HighScoreRow());
}

bool ScoreQualifies() {
    const int mode = gProfile.mode;
    if (!validMode(mode)) return false;
    return gProfile.score[mode] >= ReadHighScores(mode).rows[kHighScoreRows - 1].score;
}

int InsertHighScore() {
    const int mode = gProfile.mode;
    if (!validMode(mode)) return -1;
    const int score = gProfile.score[mode];
    gProfile.score[mode] = 0;
    const HighScoreTable table = ReadHighScores(mode);
    int at = 0;
    while (at < kHighScoreRows && table.rows[at].score > score) ++at;
    if (at == kHighScoreRows) return -1;
    // Every write replaces the file whole, so the rows move down from the bottom up: a run
    // cut short leaves a row twice, never a row lost.
    for (int row = kHighScoreRows - 1; row > at; --row) writeRow(mode, row, table.rows[row - 1]);
    HighScoreRow entry;
    copyName(entry.name, kHighScoreNameSize, gProfile.name);
    entry.score = score;
    entry.assisted = takeAssisted();
    writeRow(mode, at, entry);
    return at;
}

}  // namespace nacre

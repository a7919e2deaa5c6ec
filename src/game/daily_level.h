// Today's level: a playfield made from the date, the same on every machine, offered only when
// it passes the editor's checks and the bot wins it on Normal in a fair fight. A date has many
// candidates (its seeds); the first that passes is the day's level. The curve text is built
// from integers alone, so its bytes do not depend on a machine's floating point.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/level_source.h"

namespace nacre {

struct DailyDate {
    int year = 2027, month = 1, day = 1;
    // "2027-01-05"
    std::string text() const;
    friend bool operator==(DailyDate, DailyDate) = default;
};
DailyDate today();

// The candidate's playfield as curve text, and the endless level whose numbers it plays.
struct DailyCandidate {
    std::string curveText;
    int levelIndex = 0;
    friend bool operator==(const DailyCandidate&, const DailyCandidate&) = default;
};
DailyCandidate dailyCandidate(DailyDate date, int seed);

// What the bot made of a candidate.
struct DailyTrial {
    bool won = false;
    int timeMs = 0;   // the level time when it ended
    int closest = 0;  // pixels between a chain's front and its hole at the nearest
    int shots = 0;
};
// The bounds a candidate's trial must keep to be offered.
constexpr int kDailyMinTimeMs = 90000, kDailyMaxTimeMs = 180000;
constexpr int kDailyMinClosest = 120, kDailyMaxClosest = 1400;
constexpr int kDailySeeds = 24;  // candidates tried before the day takes the last one played through
bool dailyTrialFits(const DailyTrial& t);

// Makes the day's level a piece at a time (a trial is a whole level played by the bot), for a
// screen with a progress bar. The level is written to the player's folder; a level already
// written for the date is taken as it is.
class DailyMaker {
public:
    explicit DailyMaker(DailyDate date);
    ~DailyMaker();
    // Works for about budgetMs; true once done (then source() plays the level).
    bool advance(int budgetMs);
    // 0 to 1000, for the bar: a third after the first candidate, 1000 once done.
    int progress() const;
    bool ready() const { return ready_; }
    const LevelSource& source() const { return source_; }
    DailyDate date() const { return date_; }
    int attempts() const { return seed_ + (ready_ ? 1 : 0); }
    const DailyTrial& trial() const { return trial_; }

private:
    struct Play;
    bool startCandidate();
    void finishCandidate();

    DailyDate date_;
    int seed_ = 0;
    bool ready_ = false;
    LevelSource source_;
    DailyTrial trial_;
    std::unique_ptr<Play> play_;
};

}  // namespace nacre

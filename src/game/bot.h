// The bot: a fair player that picks each shot by trying it. It looks at what the screen
// shows (the chains, the gun's two pearls, the targets), lists the aims that hit each pearl
// in view with either gun pearl, ranks them by a quick look along the shot's line, and runs
// the best few on a copy of the level through levelStep (the copy goes without the boss and
// the creature). The copy draws from a generator of
// its own, so no trial sees the real game's coming colours. The same state gives the same
// choice.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/game_state.h"
#include "game/profile.h"

namespace nacre {

struct BotShot {
    int x = 0, y = 0;   // where the pointer goes (the aim)
    bool swap = false;  // swap the gun's pearls first
    int value = 0;      // the trial's outcome, higher is better
    int popped = 0;     // pearls the trial saw go
};

// A target of the strategy mode as the screen shows it: freed by a collapse near it.
struct BotTarget {
    Vec2 centre;
};

class Bot {
public:
    Bot();
    ~Bot();
    Bot(const Bot&) = delete;
    Bot& operator=(const Bot&) = delete;

    // The shot to fire now, or false while the gun would refuse one (the refire guard, the
    // opening, the end of the level). blocked tells pointer positions that would press a
    // button of the screen instead of aiming.
    bool decide(const GameState& game, const std::vector<BotTarget>& targets,
                const std::function<bool(int x, int y)>& blocked, BotShot& shot);

    // How many candidates the last decision ran in full.
    int trialsRun() const { return trials_; }

private:
    // The value of firing at (x, y), played out over the flight steps and the settling after.
    int trial(const GameState& game, const std::vector<BotTarget>& targets, int x, int y, bool swap, int flight);

    Profile trialProfile_;  // what the trials score into, a copy of the real game's profile
    std::unique_ptr<GameState> copy_;
    int trials_ = 0;
    int popped_ = 0;                   // of the last trial
    float urgency_[kTrackLimit] = {};  // what a pearl taken from each track is worth now, 0 to 1 (see bot.cpp)
};

}  // namespace nacre

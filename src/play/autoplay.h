// Autoplay: the bot at the controls of the level on the screen. Before every update step it
// says which input to send (pointer moves, the swap button, the fire button), which the shell
// delivers like a player's; it watches the level for the report (closest approach of a chain
// to its hole, bonus kinds seen) and says when the level is over.
#pragma once

#include <string>
#include <vector>

#include "game/bot.h"

namespace nacre {

class GameScreen;

struct BotInput {
    enum class Kind { Move, Swap, Fire };
    Kind kind = Kind::Move;
    int x = 0, y = 0;
};

struct AutoplayResult {
    int mode = 0;
    int level = 0;  // from 1
    bool won = false;
    int timeMs = 0;
    int score = 0;
    int shots = 0;
    int closest = 0;  // pixels between a chain's front and its hole at the nearest
    bool boss = false;
    int bonusKinds = 0;
};

class Autoplay {
public:
    // The input for the coming step; empty when the bot waits.
    std::vector<BotInput> step();
    // The level the bot played has ended (or none was ever shown).
    bool done() const { return done_; }
    const AutoplayResult& result() const { return result_; }
    // One line for the level report: mode,level,won,time_ms,score,shots,closest,boss,bonus_kinds.
    std::string reportLine() const;

private:
    void watch(const GameScreen& screen);

    Bot bot_;
    AutoplayResult result_;
    const GameScreen* playing_ = nullptr;
    unsigned kindsSeen_ = 0;
    bool done_ = false;
    bool sideLevel_ = false;
    int idleSteps_ = 0;
};

}  // namespace nacre

// Autoplay: the bot's shots turned into input for the screen, and the watch kept for the
// level report.
#include "play/autoplay.h"

#include <algorithm>
#include <cstdio>

#include "game/profile.h"
#include "play/game_screen.h"

namespace nacre {

namespace {

// With no level on the screen for this long, there is nothing to play.
constexpr int kIdleLimit = 400;

// A pointer at (x, y) would land on a selectable element of the screen (the pause button).
bool overButton(const GameScreen& screen, int x, int y) {
    for (int i = 0; Window* w = screen.child(i); ++i)
        if (w->state != kStateIgnore && !w->hidden && w->HitTest(x, y)) return true;
    return false;
}

}  // namespace

void Autoplay::watch(const GameScreen& screen) {
    const GameState& g = screen.state;
    if (!playing_) {
        result_.mode = g.mode();
        result_.level = g.levelIndex + 1;
        result_.boss = g.boss.has_value();
        result_.closest = 1 << 30;
    }
    playing_ = &screen;
    sideLevel_ = screen.keepsProfile;
    result_.won = g.isWon();
    result_.timeMs = g.now;
    result_.score = g.profile.score[result_.mode];
    if (g.isLost() || g.isWon()) return;
    for (int t = 0; t < g.trackCount; ++t) {
        float front = -1;
        for (int p = g.tracks[t].head; p >= 0; p = g.pearls[p].next)
            front = std::max(front, g.pearls[p].dist.toFloat());
        if (front >= 0) result_.closest = std::min(result_.closest, int(float(g.tracks[t].path.trackLength()) - front));
    }
    for (const Pearl& p : g.pearls)
        if (p.state == kPearlOnTrack && p.kind != kKindPlain) kindsSeen_ |= 1u << (p.kind & 31);
    result_.bonusKinds = __builtin_popcount(kindsSeen_);
}

std::vector<BotInput> Autoplay::step() {
    std::vector<BotInput> input;
    if (done_) return input;
    GameScreen* screen = currentGame;
    if (!screen || screen != (playing_ ? playing_ : screen) || screen->finished) {
        // The level has handed over to the next screen (or never came).
        if (playing_ || ++idleSteps_ > kIdleLimit) {
            // A level beside the progress gives the profile back: its score is the last seen.
            if (!sideLevel_) result_.score = gProfile.score[result_.mode];
            done_ = true;
        }
        return input;
    }
    watch(*screen);
    std::vector<BotTarget> targets;
    for (int i = 0; i < screen->targets.count; ++i) {
        const StrategyTarget& t = screen->targets.entries[i];
        if (t.active && t.state == kTargetFloating) targets.push_back({t.centre()});
    }
    BotShot shot;
    if (!bot_.decide(
            screen->state, targets, [screen](int x, int y) { return overButton(*screen, x, y); }, shot))
        return input;
    input.push_back({BotInput::Kind::Move, shot.x, shot.y});
    if (shot.swap) input.push_back({BotInput::Kind::Swap, shot.x, shot.y});
    input.push_back({BotInput::Kind::Fire, shot.x, shot.y});
    result_.shots += 1;
    return input;
}

std::string Autoplay::reportLine() const {
    static const char* const kModes[kModeCount] = {"adventure", "puzzle", "strategy", "endless"};
    const AutoplayResult& r = result_;
    char line[160];
    std::snprintf(line, sizeof line, "%s,%d,%d,%d,%d,%d,%d,%d,%d", kModes[r.mode & 3], r.level, r.won ? 1 : 0, r.timeMs,
                  r.score, r.shots, r.closest == (1 << 30) ? -1 : r.closest, r.boss ? 1 : 0, r.bonusKinds);
    return line;
}

}  // namespace nacre

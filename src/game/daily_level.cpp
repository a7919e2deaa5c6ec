// Today's level: the candidates of a date, the bot's trial of each, and the level kept in the
// player's folder.
#include "game/daily_level.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "core/content_names.h"
#include "core/curve_shape.h"
#include "core/file.h"
#include "core/log.h"
#include "core/paths.h"
#include "core/rng.h"
#include "game/bot.h"
#include "game/custom_levels.h"
#include "game/game_state.h"
#include "game/level_step.h"
#include "game/profile.h"

namespace nacre {
namespace {

// The date whose level the daily folder holds, written once the level is made.
constexpr const char* kDailyRecord = "data/daily/made.txt";
// The endless levels whose numbers a day's level may take: the first half of the range, whose
// pearls a good player clears in two or three minutes.
constexpr int kEndlessLevels = 6;

const char* const kThemes[] = {"reef", "kelp", "trench", "wreck"};

// A value from lo to hi, both included.
int between(Rng& rng, int lo, int hi) { return lo + rng.below(hi - lo + 1); }

std::string line(const char* key, std::initializer_list<int> values) {
    std::string s = key;
    for (int v : values) s += " " + std::to_string(v);
    return s + "\n";
}

// Three passes across the screen, joined by round turns; the gun below them.
std::string serpent(Rng& rng, int& gunX, int& gunY) {
    const int top = between(rng, 45, 70), gap = between(rng, 100, 125);
    std::string s = "track daily spline\n" + line("point", {-30, top});
    int endX = 0, endY = 0;  // the last point, where the shell sits
    for (int pass = 0; pass < 3; ++pass) {
        const int y = top + pass * gap;
        const bool right = pass % 2 == 0;
        for (int k = 1; k <= 3; ++k) {
            endX = right ? 130 * k + between(rng, -15, 15) : 640 - 130 * k + between(rng, -15, 15);
            endY = y + between(rng, -8, 8);
            s += line("point", {endX, endY});
        }
        if (pass < 2) s += line("point", {right ? 590 : 50, y + gap / 2});
    }
    s += line("finish", {endX - 32, endY - 32});
    gunX = 320, gunY = std::min(endY + between(rng, 70, 90), 430);
    return s;
}

// Round corners inwards from the bottom left: up, across, down, back and up again.
std::string corners(Rng& rng, int& gunX, int& gunY) {
    const int left = between(rng, 50, 80), top = between(rng, 45, 75), right = between(rng, 560, 590);
    const int bottom = between(rng, 395, 420), inner = between(rng, 140, 170), innerTop = between(rng, 150, 180);
    std::string s = "track daily corners\n" + line("corner", {between(rng, 5, 8) * 10});
    s += line("point", {-30, 450}) + line("point", {left, 445}) + line("point", {left, top}) +
         line("point", {right, top}) + line("point", {right, bottom}) + line("point", {inner, bottom}) +
         line("point", {inner, innerTop}) + line("point", {480, innerTop});
    s += line("finish", {480 - 32, innerTop - 32});
    gunX = between(rng, 300, 340), gunY = between(rng, 280, 310);
    return s;
}

// A spiral to the middle; it starts and ends at a quarter turn, so its end sits on an axis.
std::string spiral(Rng& rng, int& gunX, int& gunY) {
    const int cx = between(rng, 300, 340), cy = between(rng, 225, 255);
    const int outer = between(rng, 240, 270), inner = between(rng, 80, 100), start = 90 * rng.below(4);
    const int quarters = between(rng, 5, 6);  // turns, in quarters
    const int scaleY = between(rng, 68, 76);  // percent
    std::string s =
        "track daily spiral\n" + line("centre", {cx, cy}) + line("radii", {outer, inner}) + line("start", {start});
    s += "turns " + std::to_string(quarters / 4) + (quarters % 4 ? "." + std::to_string(quarters % 4 * 25) : "") +
         "\nscale 1 0." + std::to_string(scaleY) + "\n";
    // The end's angle on the screen, clockwise from the right: 0, 90, 180 or 270 degrees.
    const int end = (start + quarters * 90) % 360;
    const int ex = end == 0 ? inner : end == 180 ? -inner : 0;
    const int ey = end == 90 ? inner * scaleY / 100 : end == 270 ? -inner * scaleY / 100 : 0;
    s += line("finish", {cx + ex - 32, cy + ey - 32});
    gunX = cx, gunY = cy;
    return s;
}

// Three lanes of waves, the middle one rolling back, the gun between two of them.
std::string waves(Rng& rng, int& gunX, int& gunY) {
    const int top = between(rng, 60, 90), gap = between(rng, 150, 165), amplitude = between(rng, 14, 22);
    const int period = between(rng, 45, 65), to = between(rng, 560, 590);
    std::string s;
    for (int lane = 0; lane < 3; ++lane) {
        const int y = top + lane * gap;
        const bool back = lane == 1;
        s += std::string("track daily_") + char('a' + lane) + " wave\naxis x\n" + line("line", {y}) +
             line("range", {-30, to, 1}) + line("amplitude", {amplitude}) + line("period", {period}) +
             line("phase", {0}) + (back ? "reverse\n" : "");
        s += line("finish", {back ? 640 - to - 32 : to - 32, y - 32}) + "\n";
    }
    gunX = 320, gunY = top + gap / 2 + (rng.below(2) ? gap : 0);
    return s;
}

}  // namespace

std::string DailyDate::text() const {
    char s[16];
    std::snprintf(s, sizeof s, "%04d-%02d-%02d", year, month, day);
    return s;
}

DailyDate today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

DailyCandidate dailyCandidate(DailyDate date, int seed) {
    Rng rng;
    rng.state = int32_t(((date.year * 100 + date.month) * 100 + date.day) * 64 + seed);
    for (int k = 0; k < 4; ++k) rng.advance();  // neighbouring dates part at once
    const int kind = rng.below(4);
    const char* theme = kThemes[rng.below(4)];
    DailyCandidate c;
    c.levelIndex = rng.below(kEndlessLevels);
    int gunX = 320, gunY = 240;
    std::string tracks;
    switch (kind) {
        case 0: tracks = serpent(rng, gunX, gunY); break;
        case 1: tracks = corners(rng, gunX, gunY); break;
        case 2: tracks = spiral(rng, gunX, gunY); break;
        default: tracks = waves(rng, gunX, gunY); break;
    }
    c.curveText = "# Today's level, " + date.text() + "\n\nplayfield daily\ntheme " + theme + "\n" +
                  line("gun", {gunX, gunY}) + line("seabed", {1 + rng.below(60)}) + "\n" + tracks;
    return c;
}

bool dailyTrialFits(const DailyTrial& t) {
    return t.won && t.timeMs >= kDailyMinTimeMs && t.timeMs <= kDailyMaxTimeMs && t.closest >= kDailyMinClosest &&
           t.closest <= kDailyMaxClosest;
}

// A candidate played by the bot on Normal, as the autoplay plays a level on the screen.
struct DailyMaker::Play {
    explicit Play(const LevelSource& source) : state(player) {
        player.difficulty = 1;
        player.mode = kModeEndless;
        state.shellWidth = state.shellHeight = 64;
        setLevelSource(&source);
        state.loadLevel(false);
        setLevelSource(nullptr);
    }
    // One step; true once the level has ended.
    bool step(DailyTrial& trial) {
        const GameState& g = state;
        for (int t = 0; t < g.trackCount; ++t)
            for (int p = g.tracks[t].head; p >= 0; p = g.pearls[p].next)
                trial.closest =
                    std::min(trial.closest, int(float(g.tracks[t].path.trackLength()) - g.pearls[p].dist.toFloat()));
        BotShot shot;
        if (bot.decide(state, {}, nullptr, shot)) {
            if (shot.swap) state.swapGunPearls();
            state.aimAt(shot.x, shot.y);
            state.fireCommand();
            ++trial.shots;
        }
        levelStep(state);
        trial.won = state.isWon();
        trial.timeMs = state.now;
        // A trial stops once it can no longer fit: too long, or a chain too near its hole.
        return state.isWon() || state.isLost() || state.now > kDailyMaxTimeMs || trial.closest < kDailyMinClosest;
    }
    Profile player;
    GameState state;
    Bot bot;
};

DailyMaker::DailyMaker(DailyDate date) : date_(date) {
    std::vector<uint8_t> made;
    const auto record = existingInUserDir(kDailyRecord);
    if (!record.empty() && fileReadAll(record.c_str(), made, 64) > 0 &&
        std::string(made.begin(), made.end()) == date_.text() &&
        !existingInUserDir(dailyLevelSource().levelsFile).empty()) {
        ready_ = true;
        source_ = dailyLevelSource();
    }
}
DailyMaker::~DailyMaker() = default;

bool DailyMaker::startCandidate() {
    const DailyCandidate c = dailyCandidate(date_, seed_);
    const CurveLoad load = loadCurves(c.curveText, "today's level");
    trial_ = {};
    trial_.closest = 1 << 30;
    if (!load.warnings.empty()) return false;
    if (!writeDailyPlayfield(load.field, load.tracks, c.levelIndex, source_)) return false;
    play_ = std::make_unique<Play>(source_);
    return true;
}

bool DailyMaker::advance(int budgetMs) {
    using Clock = std::chrono::steady_clock;
    const auto until = Clock::now() + std::chrono::milliseconds(budgetMs);
    while (!ready_ && Clock::now() < until) {
        if (!play_) {
            if (!startCandidate()) {
                ++seed_;
                continue;
            }
        }
        for (int k = 0; k < 40 && play_; ++k)
            if (play_->step(trial_)) play_.reset();
        if (play_) continue;
        if (dailyTrialFits(trial_) || seed_ + 1 >= kDailySeeds) {
            ready_ = true;
            const std::string made = date_.text();
            fileWriteAll(kDailyRecord, made.data(), int(made.size()));
            logPrintf("today's level %s: seed %d, %s in %d ms, closest %d px\n", date_.text().c_str(), seed_,
                      trial_.won ? "won" : "lost", trial_.timeMs, trial_.closest);
        } else {
            ++seed_;
        }
    }
    return ready_;
}

int DailyMaker::progress() const {
    if (ready_) return 1000;
    const int within = play_ ? std::min(999, play_->state.now * 1000 / kDailyMaxTimeMs) : 0;
    // The number of candidates is not known beforehand: each one fills less of what is left.
    const int done = seed_ * 1000 + within;
    return int(int64_t(done) * 1000 / (done + 2000));
}

}  // namespace nacre

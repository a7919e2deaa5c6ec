// The bot's choice of a shot: candidates from the pearls in view, a quick look along each
// shot's line to rank them, and full trials of the best few on a copy of the level.
#include "game/bot.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "core/trig.h"
#include "game/level_step.h"
#include "game/profile.h"

namespace nacre {

namespace {

constexpr int kTrialsPerShot = 5;
constexpr int kSettleSteps = 18;  // after the hit: the pop, the gap closing, a reaction
constexpr int kMaxTrialSteps = 40;
constexpr int kShotSpeed = 24;
constexpr int kContact = 1024;      // squared pixels within which a shot hits a pearl
constexpr int kSweep = 128;         // aims round the gun besides those at the pearls
constexpr int kTargetValue = 5000;  // a freed strategy target, against 100 a pearl
constexpr float kStrategyReach = 0.7f;
constexpr float kPuzzlePatience = 0.45f;  // how far along a chain may come while the bot waits

struct Candidate {
    int x = 0, y = 0;
    bool swap = false;
    int hit = kNoPearl;  // the pearl the quick look expects the shot to meet
    bool ahead = false;  // on which side of it the shot goes in
    int steps = 0;       // flight steps to the hit
    int quick = 0;       // the quick look's estimate
};

bool visiblePearl(const Pearl& p) { return p.state == kPearlOnTrack && p.visible && p.size == kPearlSize; }

int64_t squared(Vec2 a, Vec2 b) {
    const int64_t dx = roundToInt(a.x) - roundToInt(b.x), dy = roundToInt(a.y) - roundToInt(b.y);
    return dx * dx + dy * dy;
}

bool touching(const GameState& g, int a, int b) {
    return a >= 0 && b >= 0 && std::abs((g.pearls[a].dist - g.pearls[b].dist).raw()) <= (32_fx).raw();
}

// Pearls of p's colour in the run through p.
int runThrough(const GameState& g, int p) {
    int end = 0;
    return 1 + g.countRun(p, false, end) + g.countRun(p, true, end);
}

bool inTargetBox(Vec2 at, const BotTarget& t) {
    const Vec2 d = at - t.centre;
    return std::abs(d.x.raw()) <= (21_fx).raw() && std::abs(d.y.raw()) <= (21_fx).raw();
}

// Targets a collapse of the run through p would free: one of its pearls lies on a target.
int targetsBeside(const GameState& g, int p, const std::vector<BotTarget>& targets) {
    if (targets.empty()) return 0;
    int rear = p, front = p;
    g.countRun(p, false, rear);
    g.countRun(p, true, front);
    int freed = 0;
    for (const BotTarget& t : targets) {
        for (int q = rear;; q = g.pearls[q].next) {
            if (inTargetBox(g.pearls[q].pos, t)) {
                freed += 1;
                break;
            }
            if (q == front) break;
        }
    }
    return freed;
}

// Where a shot aimed at (x, y) with the given pearl would first meet the chains, and what
// it would make there: the shot's line from the gun, against the pearls as they lie now.
void quickLook(const GameState& g, const std::vector<BotTarget>& targets, Candidate& c) {
    const Pearl& shot = c.swap ? g.nextPearl : g.current;
    const Vec2 d = dirFromAngle(angleFromDelta(c.x - g.gunX, c.y - g.gunY));
    const float dx = d.x.toFloat(), dy = d.y.toFloat();
    const float sx = float(g.gunX) + 50 * dx, sy = float(g.gunY) + 50 * dy;
    // Where the line leaves the screen.
    float exit = 1e9f;
    if (dx > 1e-4f) exit = std::min(exit, (640 - sx) / dx);
    if (dx < -1e-4f) exit = std::min(exit, -sx / dx);
    if (dy > 1e-4f) exit = std::min(exit, (480 - sy) / dy);
    if (dy < -1e-4f) exit = std::min(exit, -sy / dy);
    float nearest = exit;
    for (int h = 0; h < kPearlPool; ++h) {
        const Pearl& p = g.pearls[h];
        if (p.state != kPearlOnTrack || !p.visible) continue;
        const float vx = p.pos.x.toFloat() - sx, vy = p.pos.y.toFloat() - sy;
        const float t = vx * dx + vy * dy;
        const float off = vx * dy - vy * dx;
        if (t < -32 || off * off > float(kContact)) continue;
        const float meet = t - std::sqrt(float(kContact) - off * off);
        if (meet < nearest) {
            nearest = meet;
            c.hit = h;
        }
    }
    if (c.hit < 0) {
        c.steps = int(exit) / kShotSpeed + 1;
        return;
    }
    const Pearl& p = g.pearls[c.hit];
    c.steps = int(std::max(0.0f, nearest)) / kShotSpeed + 1;
    const Vec2 at{Fixed::fromFloat(sx + nearest * dx), Fixed::fromFloat(sy + nearest * dy)};
    Vec2 behind = p.pos, ahead = p.pos, unused;
    g.tracks[p.track].path.positionAt(p.dist - 32_fx, behind, unused);
    g.tracks[p.track].path.positionAt(p.dist + 32_fx, ahead, unused);
    c.ahead = squared(at, ahead) < squared(at, behind);
    const int side = c.ahead ? p.next : p.prev;
    int run = 1;
    int through = kNoPearl;
    if (p.colour == shot.colour) {
        through = c.hit;
    } else if (touching(g, c.hit, side) && g.pearls[side].colour == shot.colour) {
        through = side;
    }
    if (through >= 0) run += runThrough(g, through);
    c.quick = run >= 3 ? 100 * run + kTargetValue * targetsBeside(g, through, targets) : 10 * run;
}

int firstFree(const GameState& g) {
    for (int p = 0; p < kPearlPool; ++p)
        if (g.pearls[p].state == kPearlFree) return p;
    return kNoPearl;
}

// How far along its track a chain's front is, 0 at the start to 1 at the hole.
float frontOf(const GameState& g, int t) {
    const int length = g.tracks[t].path.trackLength();
    if (length <= 0) return 0;
    float front = 0;
    for (int p = g.tracks[t].head; p >= 0; p = g.pearls[p].next) front = std::max(front, g.pearls[p].dist.toFloat());
    return front / float(length);
}

float frontmost(const GameState& g) {
    float most = 0;
    for (int t = 0; t < g.trackCount; ++t) most = std::max(most, frontOf(g, t));
    return most;
}

// The track that passes nearest the point, and how far along it the point lies (0 to 1).
void nearestTrack(const GameState& g, Vec2 at, int& track, float& along) {
    int64_t best = INT64_MAX;
    for (int t = 0; t < g.trackCount; ++t) {
        const TrackPath& path = g.tracks[t].path;
        for (int k = 0; k < path.count; k += 2) {
            const int64_t d = squared(path.points[k], at);
            if (d < best) {
                best = d;
                track = t;
                along = float(k) / float(path.count);
            }
        }
    }
}

// Strategy: how much taking pearls of each track matters. Nothing while its chain has yet to
// reach the furthest target beside the track (but never past kStrategyReach of the way);
// then more and more as it nears its hole. A chain is judged by its own front: taking pearls
// of one that lags only keeps it from its targets.
void strategyUrgency(const GameState& g, const std::vector<BotTarget>& targets, float (&urgency)[kTrackLimit]) {
    float reach[kTrackLimit];
    std::fill(std::begin(reach), std::end(reach), 0.3f);
    for (const BotTarget& target : targets) {
        int t = 0;
        float along = 0;
        nearestTrack(g, target.centre, t, along);
        reach[t] = std::max(reach[t], along + 0.08f);
    }
    for (int t = 0; t < kTrackLimit; ++t) {
        const float r = std::min(reach[t], kStrategyReach);
        urgency[t] = t < g.trackCount ? std::clamp((frontOf(g, t) - r) / std::max(0.05f, 0.95f - r), 0.0f, 1.0f) : 0;
    }
}

// How near the chains are to their holes: small while they are far, steep near the end.
int danger(const GameState& g) {
    int total = 0;
    for (int t = 0; t < g.trackCount; ++t) {
        const float x = frontOf(g, t);
        total += int(400.0f * x * x * x);
    }
    return total;
}

// The trial plays the level as it stands, but for the boss and the creature: the creature never
// turns a shot, and the boss's rings are their own chance, not the shot's.
void startTrial(GameState& trial, const GameState& game) {
    trial.copyForTrial(game);
    trial.boss.reset();
    trial.creature = Aquatik();
    trial.background = nullptr;
}

}  // namespace

Bot::Bot() : copy_(std::make_unique<GameState>(trialProfile_)) {}
Bot::~Bot() = default;

bool Bot::decide(const GameState& game, const std::vector<BotTarget>& targets,
                 const std::function<bool(int x, int y)>& blocked, BotShot& shot) {
    trials_ = 0;
    if (!game.isPlaying()) return false;
    {
        // The gun answers for itself whether it would fire now.
        startTrial(*copy_, game);
        copy_->fireCommand();
        if (copy_->shotTimer.start == game.shotTimer.start) return false;
    }

    const bool canSwap = game.nextPearl.state == kPearlFlying &&
                         (game.nextPearl.colour != game.current.colour || game.nextPearl.kind != game.current.kind);
    std::vector<Candidate> candidates;
    Candidate away;  // a shot that meets nothing and leaves the screen
    auto consider = [&](int x, int y) {
        // A point off the screen or over a button would not aim: take a nearer point of the
        // same line.
        auto refused = [&](int px, int py) {
            return px < 0 || py < 0 || px >= 640 || py >= 480 || (blocked && blocked(px, py));
        };
        const int fx = x, fy = y;
        for (int k = 3; k > 0 && refused(x, y); --k) {
            x = game.gunX + (fx - game.gunX) * k / 4;
            y = game.gunY + (fy - game.gunY) * k / 4;
        }
        if (refused(x, y)) return;
        for (int s = 0; s < (canSwap ? 2 : 1); ++s) {
            Candidate c;
            c.x = x;
            c.y = y;
            c.swap = s == 1;
            quickLook(game, targets, c);
            if (c.hit < 0) {
                if (away.hit == kNoPearl && away.steps == 0 && !c.swap) away = c;
                continue;
            }
            const bool seen = std::any_of(candidates.begin(), candidates.end(), [&](const Candidate& o) {
                return o.hit == c.hit && o.ahead == c.ahead && o.swap == c.swap;
            });
            if (!seen) candidates.push_back(c);
        }
    };
    // Every pearl in view, straight at it, then a sweep round the gun for the gaps between.
    for (int p = 0; p < kPearlPool; ++p)
        if (visiblePearl(game.pearls[p])) consider(roundToInt(game.pearls[p].pos.x), roundToInt(game.pearls[p].pos.y));
    for (int a = 0; a < kAngleSteps; a += kAngleSteps / kSweep) {
        const Vec2 d = dirFromAngle(Fixed::fromInt(a));
        consider(game.gunX + roundToInt(d.x * 60), game.gunY + roundToInt(d.y * 60));
    }
    if (candidates.empty() && away.steps == 0) return false;
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.quick > b.quick; });
    // The best few by the quick look, and the best of the rest for a quieter place: shots that
    // make nothing are better at the back of a chain than near its hole.
    const size_t best = std::min<size_t>(kTrialsPerShot, candidates.size());
    std::vector<Candidate> tried(candidates.begin(), candidates.begin() + long(best));
    if (candidates.size() > best) {
        const auto rear = std::min_element(
            candidates.begin() + long(best), candidates.end(),
            [&](const Candidate& a, const Candidate& b) { return game.pearls[a.hit].dist < game.pearls[b.hit].dist; });
        tried.push_back(*rear);
    }
    // Shots are free outside the puzzle mode: one into open water adds no pearl.
    if (away.steps > 0 && game.mode() != kModePuzzle) tried.push_back(away);
    // Strategy: with the chains far from their holes, a shot that frees no target only keeps
    // them from the targets; better to let them come.
    if (game.mode() == kModeStrategy) {
        strategyUrgency(game, targets, urgency_);
    } else {
        std::fill(std::begin(urgency_), std::end(urgency_), 1.0f);
    }
    const bool holdFire = game.mode() == kModeStrategy &&
                          std::all_of(std::begin(urgency_), std::end(urgency_), [](float u) { return u == 0; });
    bool any = false;
    for (const Candidate& c : tried) {
        const int value = trial(game, targets, c.x, c.y, c.swap, c.steps);
        if (!any || value > shot.value) {
            shot = {c.x, c.y, c.swap, value, popped_};
            any = true;
        }
    }
    // Nothing to free yet: a shot into open water changes the gun's colours and adds nothing.
    if (holdFire && shot.value < kTargetValue / 2) {
        if (away.steps == 0) return false;
        shot = {away.x, away.y, false, 0, 0};
    }
    // Puzzle: a shot that takes nothing is a shot lost; while pearls still come in, and the
    // chains are far from their holes, there is better to wait for.
    if (game.mode() == kModePuzzle && shot.popped == 0 && game.spawned < game.config.nElem &&
        frontmost(game) < kPuzzlePatience)
        return false;
    return any;
}

int Bot::trial(const GameState& game, const std::vector<BotTarget>& targets, int x, int y, bool swap, int flight) {
    trials_ += 1;
    GameState& g = *copy_;
    startTrial(g, game);
    // Nothing of the real game's future: the trial's chance is its own, and so are the colours.
    g.rng.state = kRngSeed ^ game.now;
    g.config.flevel.pos = -1;
    g.config.fgun.pos = -1;
    if (swap) g.swapGunPearls();
    g.aimAt(x, y);
    g.fireCommand();

    const int steps = std::min(kMaxTrialSteps, flight + 2 + kSettleSteps);
    int popped = 0;
    float taken = 0;  // the pearls popped, each weighed by its track's urgency
    int shotIndex = kNoPearl;
    std::vector<bool> freed(targets.size(), false);
    popped_ = 0;
    for (int s = 0; s < steps; ++s) {
        // The gun takes the shot's place in the pool, the first free one, on the step after
        // the fire (it may meet a pearl beside the gun within that same step).
        if (shotIndex < 0 && g.now == int64_t(g.shotTimer.start) + 25) shotIndex = firstFree(g);
        levelStep(g);
        if (g.isLost()) return -1000000;
        if (g.isWon()) return 1000000 - s;
        for (int p = 0; p < kPearlPool; ++p) {
            const Pearl& pearl = g.pearls[p];
            if (pearl.state != kPearlDying || pearl.stamp != g.now - 25) continue;
            popped += 1;
            taken += urgency_[pearl.track];
            for (size_t t = 0; t < targets.size(); ++t)
                if (inTargetBox(pearl.pos, targets[t])) freed[t] = true;
        }
        popped_ = popped;
    }
    // Strategy wants the chains to reach the targets: away from them, pearls are worth
    // taking only once a chain nears its hole.
    int value = int(100.0f * taken) - danger(g);
    value += kTargetValue * int(std::count(freed.begin(), freed.end(), true));
    // A shot that stays makes a pair for a later one.
    if (shotIndex >= 0 && g.pearls[shotIndex].state == kPearlOnTrack) {
        const Pearl& s = g.pearls[shotIndex];
        for (int n : {int(s.prev), int(s.next)})
            if (touching(g, shotIndex, n) && g.pearls[n].colour == s.colour) value += 30;
    }
    return value;
}

}  // namespace nacre

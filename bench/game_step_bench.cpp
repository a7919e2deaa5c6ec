// The update step the game runs (levelStep) on a busy level in play: three tracks carrying
// 240 pearls in segments, ten shots in flight being hit-tested against every pearl, the
// chains and the per-pearl pass. Reports the time per step and the heap allocations per step
// (counted by a replaced operator new). A second case adds a boss firing its rings, bonus
// pearls offered and expiring on the tracks, and an earthquake shaking and ticking throughout.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>

#include "core/trig.h"
#include "game/boss.h"
#include "game/game_state.h"
#include "game/level_step.h"
#include "game/profile.h"

namespace {
std::atomic<long> gAllocations{0};
}  // namespace

// The replacements pair malloc with free; GCC cannot see that through inlining and warns.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace nacre {
namespace {

constexpr int kPearlsPerTrack = 80;
constexpr int kSegment = 10;
constexpr int kShots = 10;

// An outward spiral around (320, 260) sampled every 8 pixels of its length.
void spiralTrack(TrackPath& path, double startRadius) {
    path.step = 8;
    path.count = kTrackPointLimit;
    double angle = 0.0;
    for (int k = 0; k < kTrackPointLimit; ++k) {
        const double radius = startRadius + 3.0 * angle;
        path.points[k] = {Fixed::fromFloat(float(320.0 + radius * std::cos(angle))),
                          Fixed::fromFloat(float(260.0 + radius * std::sin(angle) * 0.9))};
        angle += 8.0 / std::max(radius, 8.0);
    }
    for (int k = 1; k < path.count; ++k) path.dirs[k] = div(path.points[k] - path.points[k - 1], 8_fx);
    path.dirs[0] = path.dirs[1];
}

std::unique_ptr<GameState> busyLevel(int pearlsPerTrack = kPearlsPerTrack) {
    buildTrigTables();
    static Profile player;
    player = Profile();
    player.mode = kModeEndless;
    player.difficulty = 1;
    auto g = std::make_unique<GameState>(player);
    g->config.TimeGamePlay = 1200000;
    g->config.BubbleStart = 4;
    g->config.BubbleFinish = 4;
    g->config.nElem = kTrackLimit * pearlsPerTrack;
    g->spawned = g->config.nElem;
    g->openingTimer.restart(0, kOpeningLength);
    g->now = 10000;
    g->trackCount = kTrackLimit;
    for (int t = 0; t < kTrackLimit; ++t) {
        Track& track = g->tracks[t];
        spiralTrack(track.path, 20.0 + 20.0 * t);
        track.marker.track = uint8_t(t);
        track.tunnels[0] = {600, 700};
        int16_t last = kNoPearl;
        for (int i = 0; i < pearlsPerTrack; ++i) {
            const int index = g->allocPearl();
            Pearl& p = g->pearls[index];
            const int segment = i / kSegment;
            p.state = kPearlOnTrack;
            p.track = uint8_t(t);
            // Alternating pairs of colours: no run of three, and different colours at every gap.
            p.setColour(i % 2 + 2 * (segment % 2));
            p.dist = Fixed::fromInt(40 + 32 * i + 50 * segment);
            track.path.positionAt(p.dist, p.pos, p.dir);
            p.prev = last;
            if (last >= 0) {
                g->pearls[last].next = int16_t(index);
            } else {
                track.head = int16_t(index);
            }
            last = int16_t(index);
        }
    }
    for (int s = 0; s < kShots; ++s) {
        const int index = g->allocPearl();
        Pearl& p = g->pearls[index];
        p.state = kPearlFlying;
        p.pos = {Fixed::fromInt(5 + 60 * s), Fixed::fromInt(s % 2 ? 12 : 24)};
        p.dir = {24_fx, Fixed()};
    }
    return g;
}

void BM_GameStep(benchmark::State& state) {
    auto g = busyLevel();
    levelStep(*g);  // the one-off "bubblestop" of each track
    const long before = gAllocations.load();
    for (auto _ : state) {
        levelStep(*g);
        // Shots that reach the right edge come round again, so the pass always has ten.
        for (Pearl& p : g->pearls)
            if (p.state == kPearlFlying && p.pos.x > 600_fx) p.pos.x = 5_fx;
        benchmark::DoNotOptimize(g->pearls[0].pos);
    }
    const long allocations = gAllocations.load() - before;
    if (g->isWon() || g->isLost()) state.SkipWithError("the level left play; the figure is not of play");
    int live = 0;
    for (const Pearl& p : g->pearls) live += p.state != kPearlFree;
    state.counters["pearls"] = live;
    state.counters["allocs_per_step"] = double(allocations) / double(state.iterations());
}
BENCHMARK(BM_GameStep);

// 180 pearls leave the ring room in the pool. Bonus kinds 0 to 6 are offered every second;
// the colours never touch their own, so the quake ticks search the whole pool and find nothing.
std::unique_ptr<GameState> bossLevel() {
    auto g = busyLevel(60);
    g->config.BonusTrack = 1000;
    g->config.BonusStart = 7;
    g->config.BonusFinish = 7;
    g->boss.emplace();
    Boss& boss = *g->boss;
    boss.track.step = 4;
    boss.track.count = 100;
    for (int k = 0; k < boss.track.count; ++k) {
        boss.track.points[k] = {Fixed::fromInt(120 + 4 * k), 60_fx};
        boss.track.dirs[k] = {1_fx, Fixed()};
    }
    boss.bbx2 = 80;
    boss.bby2 = 60;
    boss.periodAttack = 500;
    boss.target = {320_fx, 400_fx};
    boss.SetMode(kBossMove);
    return g;
}

void BM_GameStepBossQuake(benchmark::State& state) {
    auto g = bossLevel();
    levelStep(*g);
    long allocations = 0;
    int rings = 0, bonuses = 0, levels = 0;
    for (auto _ : state) {
        if (!g->isQuakeRunning()) g->quakeTimer.restart(g->now, 3000);
        const long before = gAllocations.load();
        levelStep(*g);
        allocations += gAllocations.load() - before;
        benchmark::DoNotOptimize(g->pearls[0].pos);
        rings += g->boss->mode == kBossAttack;
        // The rings lengthen the chains; every 10 s of play the level starts afresh, untimed.
        if (g->now % 10000 == 0) {
            state.PauseTiming();
            for (const Pearl& p : g->pearls) bonuses += p.state == kPearlOnTrack && p.kind != kKindPlain;
            ++levels;
            g = bossLevel();
            state.ResumeTiming();
        }
    }
    state.counters["attacks"] = rings;
    state.counters["bonus_pearls_at_10s"] = levels > 0 ? double(bonuses) / levels : 0.0;
    state.counters["allocs_per_step"] = double(allocations) / double(state.iterations());
}
BENCHMARK(BM_GameStepBossQuake);

}  // namespace
}  // namespace nacre

BENCHMARK_MAIN();

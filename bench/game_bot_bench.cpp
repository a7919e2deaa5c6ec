// The bot's decision of one shot on shipped levels in full swing: the chains have rolled in
// without a shot fired until a chain's front is halfway to its hole or 120 pearls are on the
// board. Figures: time per decision on one core, pearls on the board, trials run in full.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "bench_user_dir.h"
#include "core/ini.h"
#include "core/paths.h"
#include "core/trig.h"
#include "game/bot.h"
#include "game/flow.h"
#include "game/level_step.h"
#include "game/profile.h"
#include "platform/message_box.h"

namespace nacre {
namespace {

float frontmost(const GameState& g) {
    float most = 0;
    for (int t = 0; t < g.trackCount; ++t)
        for (int p = g.tracks[t].head; p >= 0; p = g.pearls[p].next)
            most = std::max(most, g.pearls[p].dist.toFloat() / float(g.tracks[t].path.trackLength()));
    return most;
}

std::unique_ptr<GameState> levelInSwing(int mode, int level) {
    static Profile player;
    player = Profile();
    player.difficulty = 1;
    player.mode = mode;
    player.level[mode] = level - 1;
    auto g = std::make_unique<GameState>(player);
    g->shellWidth = g->shellHeight = 64;
    g->loadLevel(false);
    while (g->now < 600000 && frontmost(*g) < 0.5f && pearlsOnTracks(*g) < 120 && !g->isLost()) levelStep(*g);
    return g;
}

void BM_BotDecision(benchmark::State& state) {
    auto g = levelInSwing(int(state.range(0)), int(state.range(1)));
    Bot bot;
    BotShot shot;
    bool decided = false;
    for (auto _ : state) {
        decided = bot.decide(*g, {}, nullptr, shot);
        benchmark::DoNotOptimize(shot);
    }
    if (!decided) state.SkipWithError("the gun was not ready");
    state.counters["pearls"] = pearlsOnTracks(*g);
    state.counters["trials"] = bot.trialsRun();
}
// mode (0 adventure, 1 puzzle, 2 strategy, 3 endless), level from 1
BENCHMARK(BM_BotDecision)
    ->Args({0, 1})
    ->Args({0, 25})
    ->Args({0, 39})
    ->Args({1, 40})
    ->Args({2, 30})
    ->Args({3, 12})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace nacre

int main(int argc, char** argv) {
    using namespace nacre;
    benchmark::Initialize(&argc, argv);
    useShippedDataWithFreshUser("nacre-bot-bench");
    buildTrigTables();
    benchmark::RunSpecifiedBenchmarks();
    iniFreeCache();
    benchmark::Shutdown();
    return 0;
}

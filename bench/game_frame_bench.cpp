// A busy frame of the game screen: three tracks carrying 200 pearls, both effect pools full
// of particles from all six emitters, nine messages sliding, the whole HUD. Figures: the
// whole frame a player pays (opening it, one update step, the drawing, the present and the
// wait for the device to finish) as CPU time of the whole process, so a software
// rasteriser's threads count too (null device: the game and the layer alone), and quads and
// draw calls per frame. The calm cases draw the first adventure level as a player sees it in
// its first minute: its one chain rolling, the HUD, no bursts. OpenGL here is what the
// machine's driver is (Mesa's software rasteriser on a machine without a GPU); Software is the
// game's own.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench_user_dir.h"
#include "core/file.h"
#include "core/ini.h"
#include "core/paths.h"
#include "core/trig.h"
#include "game/game_resources.h"
#include "game/profile.h"
#include "gfx/gfx.h"
#include "gui/fonts.h"
#include "gui/screen_stack.h"
#include "platform/message_box.h"
#include "platform/video.h"
#include "play/game_screen.h"

namespace nacre {
namespace {

// A level of three long tracks (the loop three times) that fills with 200 pearls; the chains
// then creep, so the frame stays busy for the whole run.
constexpr const char* kLevels =
    "[busy]\nback=data\\levels\\field3.jpg\nxgun=320\nygun=240\ntrack0=trk_loop\ntrack1=trk_loop\n"
    "track2=trk_loop\n";
constexpr const char* kMode =
    "[0]\nlevel=busy\nnElem=200\nVelocityStartMin=24\nVelocityStartMax=24\nvMinStart=0.01\nvMaxStart=0.01\n"
    "vMinFinish=0.01\nvMaxFinish=0.01\nBubbleStart=6\nBubbleFinish=6\n";

// The user directory is read first: the busy level sits over the real playfields and the
// first adventure level; without the override the real one plays.
void overrideFirstLevel(bool busy) {
    std::filesystem::remove(resolveForWrite("data/levels.ini"));
    std::filesystem::remove(resolveForWrite("data/adventure.ini"));
    iniFreeCache();
    if (!busy) return;
    std::vector<uint8_t> real;
    fileReadAll("data/levels.ini", real);
    std::string levels = std::string(kLevels) + "\n";
    levels.append(real.begin(), real.end());
    fileWriteAll("data/levels.ini", levels.data(), int(levels.size()));
    fileWriteAll("data/adventure.ini", kMode, int(std::string(kMode).size()));
    iniFreeCache();
}

GameScreen* gScreen = nullptr;

void setSpeeds(LevelConfig& c, Fixed v) { c.vMinStart = c.vMaxStart = c.vMinFinish = c.vMaxFinish = v; }

// The busy level: all 200 pearls in, then creeping, under nine messages.
void fillBusy(GameScreen& screen) {
    setSpeeds(screen.state.config, 3_fx);
    for (int i = 0; i < 2000 && screen.state.spawned < 200; ++i) screen.Update(25);
    setSpeeds(screen.state.config, Fixed::fromRaw(40));
    for (int i = 0; i < 9; ++i)
        screen.messages.show({"data\\gameinterf\\mob.tga",
                              "data\\gameinterf\\mobLastic.tga",
                              u"Combo!",
                              250,
                              {640, 40 + 44 * i},
                              100000000,
                              {400 - 10 * i, 40 + 44 * i},
                              250,
                              {640, 40 + 44 * i}});
}

// Keeps both pools full: every emitter bursts at several places each frame.
void burst(GameScreen& screen, int frame) {
    GameResources& r = gameResources();
    for (int k = 0; k < 4; ++k) {
        for (int e = 0; e < kEmitCount; ++e) {
            r.emitters[e].ex = int16_t((frame * 37 + k * 150 + e * 40) % 640);
            r.emitters[e].ey = int16_t((frame * 23 + k * 110 + e * 30) % 480);
            screen.particles.Emit(r.emitters[e]);
            screen.effects.Emit(r.emitters[e]);
        }
    }
}

void report(benchmark::State& state) {
    const GrFrameStats stats = grLastFrameStats();
    state.counters["quads"] = stats.quads;
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["pearls"] = gScreen->state.spawned;
    state.counters["particles"] = gScreen->particles.liveCount() + gScreen->effects.liveCount();
    state.counters["messages"] = gScreen->messages.shownCount();
}

void BM_WholeFrame(benchmark::State& state, bool busy) {
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (busy) burst(*gScreen, n++);
        state.ResumeTiming();
        grBeginFrame();
        gScreen->Update(25);
        gScreen->Draw();
        grFlip();
        grFinish();
    }
    report(state);
}

enum class Device { Null, OpenGl, Software };

// The first adventure level half a minute in: the opening's markers gone, its chain rolling.
void fillCalm(GameScreen& screen) {
    for (int i = 0; i < 1200; ++i) screen.Update(25);
}

// Builds the level on the device.
bool openLevel(Device device, bool busy) {
    if (gScreen) {
        SwitchToScreen(nullptr);
        collectClosedScreens();
        releaseGameResources();
        releaseFonts();
        grFreeSpriteLibrary("data/bubbles/bubbles.ini");
        grDone();
        gScreen = nullptr;
    }
    if (device != Device::Null) {
        grSetRenderer(device == Device::Software ? GrRenderer::Software : GrRenderer::Gl);
        if (!platform::videoInit()) return false;
        if (!platform::windowExists() && !platform::windowCreate("nacre bench", 0, 0, 640, 480)) return false;
        grInit(640, 480, 16, 0);
        if (!grHasDevice()) return false;
    }
    overrideFirstLevel(busy);
    grLoadSpriteLibrary("data/bubbles/bubbles.ini");
    loadFonts();
    gProfile = Profile();
    gProfile.difficulty = 1;
    gProfile.lives[0] = 3;
    PushScreen(createGameScreen(false));
    collectClosedScreens();
    gScreen = currentGame;
    if (!gScreen) return false;
    if (busy)
        fillBusy(*gScreen);
    else
        fillCalm(*gScreen);
    return true;
}

void run(benchmark::State& state, Device device, bool busy) {
    if (!openLevel(device, busy))
        state.SkipWithError("the device did not start");
    else
        BM_WholeFrame(state, busy);
}

// The same frame drawn the plain way: offscreen, blended and filtered as the modes say.
void runPlain(benchmark::State& state, Device device) {
    grUseShortcuts(false);
    run(state, device, true);
    grUseShortcuts(true);
}

}  // namespace
}  // namespace nacre

int main(int argc, char** argv) {
    using namespace nacre;
    benchmark::Initialize(&argc, argv);
    useShippedDataWithFreshUser("nacre-game-frame-bench");
    buildTrigTables();
    createRootWindow();
    const auto add = [](const char* name, auto&& body) {
        benchmark::RegisterBenchmark(name, body)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
    };
    add("GameFrame/NullDevice", [](benchmark::State& s) { run(s, Device::Null, true); });
    add("GameFrame/OpenGL", [](benchmark::State& s) { run(s, Device::OpenGl, true); });
    add("GameFrame/OpenGLPlain", [](benchmark::State& s) { runPlain(s, Device::OpenGl); });
    add("GameFrame/OpenGLCalm", [](benchmark::State& s) { run(s, Device::OpenGl, false); });
    add("GameFrame/Software", [](benchmark::State& s) { run(s, Device::Software, true); });
    add("GameFrame/SoftwarePlain", [](benchmark::State& s) { runPlain(s, Device::Software); });
    add("GameFrame/SoftwareCalm", [](benchmark::State& s) { run(s, Device::Software, false); });
    benchmark::RunSpecifiedBenchmarks();
    destroyRootWindow();
    releaseGameResources();
    grDone();
    if (platform::windowExists()) platform::windowDestroy();
    platform::videoQuit();
    iniFreeCache();
    benchmark::Shutdown();
    return 0;
}

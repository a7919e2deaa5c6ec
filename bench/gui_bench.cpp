// The GUI's per-step costs on a full screen of the shipped pictures and fonts (the menu's
// sea behind 39 elements: captioned buttons, switches, a slider, text): routing a pointer
// move, one update step, and one frame's walk on the null device, whose figure counts the
// quads and draw calls the walk submits.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "core/file.h"
#include "core/ini.h"
#include "core/paths.h"
#include "gfx/gfx.h"
#include "gui/fonts.h"
#include "gui/screen.h"

namespace nacre {
namespace {

// The user directory is read first: the bench screen sits beside the shipped screens.
constexpr const char* kScreen =
    "[main]\nxs=640\nys=480\nnormal=data/menu/back.jpg\n"
    "[e0]\ntype=ieButton\nx=20\ny=20\nxs=180\nys=36\nname=Play\nnormal=data/menu/pill180_normal.tga\n"
    "active=data/menu/pill180_active.tga\npress=data/menu/pill180_press.tga\n"
    "[e1]\ntype=switch\nx=220\ny=20\nxs=200\nys=36\n0=off\n1=on\nnormal=data/menu/pill200_normal.tga\n"
    "active=data/menu/pill200_active.tga\n"
    "[off]\nx=230\ny=26\nignore=data/menu/field.tga\n[on]\nx=230\ny=26\nignore=data/menu/check.tga\n"
    "[e2]\ntype=progress\nx=20\ny=80\nxs=400\nys=40\n0=empty\n1=full\n2=knob\n"
    "[empty]\nx=20\ny=80\nignore=data/first/bar_empty.tga\n[full]\nx=20\ny=80\nignore=data/first/bar_full.tga\n"
    "[knob]\nx=20\ny=80\nignore=data/first/knob.tga\n"
    "[e3]\ntype=text\nx=20\ny=140\nxs=600\nys=300\n"
    "name=The tide turns at the reef, and every pearl on the string rolls a little closer to the shell.\n";

class FullScreen : public Screen {
public:
    FullScreen() : Screen("data/bench.ini") {
        for (int i = 0; i < kMaxChildren - 1; ++i) addElement(("e" + std::to_string(i % 4)).c_str(), kStateNormal);
        focusElement("e0");
    }
};

FullScreen& screen() {
    static FullScreen* made = [] {
        const auto user = std::filesystem::temp_directory_path() / "nacre_gui_bench";
        std::filesystem::remove_all(user);
        std::filesystem::create_directories(user / "data");
        setDataDir(NACRE_BENCH_DATA_DIR);
        setUserDir(user);
        iniFreeCache();
        fileWriteAll("data/bench.ini", kScreen, int(std::string(kScreen).size()));
        loadFonts();
        static FullScreen s;
        s.Update(25);
        return &s;
    }();
    return *made;
}

void BM_PointerMove(benchmark::State& state) {
    FullScreen& s = screen();
    int x = 0;
    for (auto _ : state) {
        x = (x + 7) % 640;
        benchmark::DoNotOptimize(s.OnMouseMove(0, packPosition(x, 15)));
    }
}
BENCHMARK(BM_PointerMove);

void BM_UpdateStep(benchmark::State& state) {
    FullScreen& s = screen();
    for (auto _ : state) benchmark::DoNotOptimize(s.Update(25));
}
BENCHMARK(BM_UpdateStep);

void BM_DrawWalk(benchmark::State& state) {
    FullScreen& s = screen();
    for (auto _ : state) {
        grBeginFrame();
        benchmark::DoNotOptimize(s.Draw());
        grFlip();
    }
    state.counters["quads"] = grLastFrameStats().quads;
    state.counters["drawCalls"] = grLastFrameStats().drawCalls;
}
BENCHMARK(BM_DrawWalk);

}  // namespace
}  // namespace nacre

BENCHMARK_MAIN();

// The GUI's per-step costs on a full screen (39 elements: buttons, switches, a slider, text):
// routing a pointer move, one update step, and one frame's walk on the null device.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/ini.h"
#include "core/paths.h"
#include "screens/screen.h"

namespace nacre {
namespace {

class FullScreen : public Screen {
public:
    FullScreen() : Screen("data/bench.ini") {
        for (int i = 0; i < kMaxChildren - 1; ++i) addElement(("e" + std::to_string(i % 4)).c_str(), kStateNormal);
        focusElement("e0");
    }
};

FullScreen& screen() {
    static FullScreen* made = [] {
        const auto dir = std::filesystem::temp_directory_path() / "nacre_gui_bench";
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "bench.ini") << "[main]\nxs=640\nys=480\n"
                                            "[e0]\ntype=ieButton\nx=10\ny=10\nxs=100\nys=20\nname=Play\n"
                                            "[e1]\ntype=switch\nx=10\ny=40\nxs=100\nys=20\n0=o\n1=o\n[o]\n"
                                            "[e2]\ntype=progress\nx=10\ny=70\nxs=100\nys=20\n0=o\n1=o\n2=o\n"
                                            "[e3]\ntype=text\nx=10\ny=100\nxs=100\nys=60\nname=a b c d e f\n";
        setDataDir(dir);
        setUserDir(dir);
        iniFreeCache();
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
    for (auto _ : state) benchmark::DoNotOptimize(s.Draw());
}
BENCHMARK(BM_DrawWalk);

}  // namespace
}  // namespace nacre

BENCHMARK_MAIN();

// A busy frame: 3000 quads over 6 atlas pages, drawn as the game draws them (runs of
// alpha-blended pictures, then additive sparks, page after page, with some rotated quads).
// Figures: CPU time per frame for building and submitting the quads (null device: the layer
// alone; OpenGL: with the driver's work on this thread, which for Mesa's software rasteriser
// includes vertex processing), then the whole frame including present and glFinish, on OpenGL
// and on the software device (which draws every pixel while the quads are submitted); quads
// and draw calls per frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/file.h"
#include "core/paths.h"
#include "gfx/gfx.h"
#include "platform/message_box.h"
#include "platform/video.h"

namespace nacre {
namespace {

constexpr int kPages = 6;
constexpr int kGroups = 30;
constexpr int kAlphaRun = 80;
constexpr int kAdditiveRun = 20;

// An uncompressed 32-bit TGA of one colour whose alpha falls off toward the rim.
std::vector<uint8_t> roundPicture(int size, uint32_t rgb) {
    std::vector<uint8_t> out(18, 0);
    out[2] = 2;
    out[12] = uint8_t(size);
    out[14] = uint8_t(size);
    out[16] = 32;
    out[17] = 32;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(x - size / 2.0f, y - size / 2.0f) / (size / 2.0f);
            out.insert(out.end(),
                       {uint8_t(rgb), uint8_t(rgb >> 8), uint8_t(rgb >> 16), uint8_t(d < 1 ? 255 * (1 - d) : 0)});
        }
    }
    return out;
}

struct Frame {
    // Each sprite fills most of a page, so the six live on six pages.
    std::vector<Sprite*> sprites;

    void load() {
        for (int i = 0; i < kPages; ++i) {
            const std::string name = "bench" + std::to_string(i) + ".tga";
            const auto picture = roundPicture(240, 0x204060u * uint32_t(i + 1));
            fileWriteAll(name.c_str(), picture.data(), int(picture.size()));
            sprites.push_back(grLoadSprite(name.c_str()));
        }
    }

    void draw(int frame) const {
        const uint32_t white[4] = {~0u, ~0u, ~0u, ~0u}, none[4] = {0, 0, 0, 0};
        const GrPoint source[4] = {{0, 0}, {32, 0}, {32, 32}, {0, 32}};
        for (int g = 0; g < kGroups; ++g) {
            Sprite* body = sprites[size_t(g % kPages)];
            Sprite* spark = sprites[size_t((g + 3) % kPages)];
            for (int i = 0; i < kAlphaRun; ++i) {
                const int x = (g * 37 + i * 13 + frame) % 620, y = (g * 17 + i * 7) % 460;
                if (i % 4 == 0) {
                    const float a = float(i + frame) * 0.05f, c = 16 * std::cos(a), s = 16 * std::sin(a);
                    const GrPoint corners[4] = {
                        {x - c + s, y - s - c}, {x + c + s, y + s - c}, {x + c - s, y + s + c}, {x - c - s, y - s + c}};
                    grDrawQuad(kModeAlphaBlend, corners, body, source, white, none, 0);
                } else {
                    grDrawSpriteRect(x, y, 32, 32, body, 0, 0, 0);
                }
            }
            for (int i = 0; i < kAdditiveRun; ++i) {
                grDrawSpriteStretchColor(kModeAdditive, (g * 51 + i * 29) % 630, (i * 23 + g) % 470, 12, 12, spark, 0,
                                         0, 240, 240, 0xFFFFFFFF, 0);
            }
        }
    }
};

Frame& frame() {
    static Frame f;
    return f;
}

void report(benchmark::State& state) {
    const GrFrameStats stats = grLastFrameStats();
    state.counters["quads"] = stats.quads;
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["quadsPerCall"] = stats.drawCalls ? double(stats.quads) / stats.drawCalls : 0;
}

// The runs on a device start the offscreen window on first use (after the null run), and the
// device asked for (1 OpenGL, 2 software) when another runs.
bool startDevice(int64_t device) {
    const GrRenderer renderer = device == 2 ? GrRenderer::Software : GrRenderer::Gl;
    if (grHasDevice() && grRenderer() == renderer) return true;
    if (!platform::windowExists() && (!platform::videoInit() || !platform::windowCreate("nacre bench", 0, 0, 640, 480)))
        return false;
    grSetRenderer(renderer);
    grInit(640, 480, 32, 0);
    return grHasDevice();
}

void BM_SubmitFrame(benchmark::State& state) {
    if (state.range(0) && !startDevice(state.range(0))) {
        state.SkipWithError("the device did not start");
        return;
    }
    // Only building and submitting the quads is timed; opening and presenting the frame is not.
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        grBeginFrame();
        state.ResumeTiming();
        frame().draw(n++);
        state.PauseTiming();
        grFlip();
        state.ResumeTiming();
    }
    report(state);
}

void BM_SubmitFrameAndFinish(benchmark::State& state) {
    if (!startDevice(state.range(0))) {
        state.SkipWithError("the device did not start");
        return;
    }
    int n = 0;
    for (auto _ : state) {
        grBeginFrame();
        frame().draw(n++);
        grFlip();
        grFinish();
    }
    report(state);
}

}  // namespace
}  // namespace nacre

int main(int argc, char** argv) {
    using namespace nacre;
    benchmark::Initialize(&argc, argv);
    const auto dir = std::filesystem::temp_directory_path() / "nacre-gfx-bench";
    std::filesystem::create_directories(dir);
    setDataDir(dir);
    setUserDir(dir);
    platform::setMessageBoxesHeadless(true);

    // The layer alone: the null device builds the same batches and draws nothing. It runs
    // first; the OpenGL runs then start the device.
    frame().load();
    benchmark::RegisterBenchmark("NullDevice/SubmitFrame", BM_SubmitFrame)->Arg(0)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("OpenGL/SubmitFrame", BM_SubmitFrame)->Arg(1)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("OpenGL/SubmitFrameAndFinish", BM_SubmitFrameAndFinish)
        ->Arg(1)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Software/SubmitFrameAndFinish", BM_SubmitFrameAndFinish)
        ->Arg(2)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RunSpecifiedBenchmarks();
    if (grHasDevice()) {
        grDone();
        platform::windowDestroy();
        platform::videoQuit();
    }
    benchmark::Shutdown();
    std::filesystem::remove_all(dir);
    return 0;
}

// A frame of a main-menu-like screen: the undersea background, the logo as a background piece,
// nine captioned buttons, ten fish of the shipped kinds swimming between them, and the hero at
// the main menu's offset commenting on one item after another (cloud and phrase showing).
// Figures: CPU time of one update step plus the submission of one frame through the shell's
// own client on the null device, and quads and draw calls per frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/gui_client.h"
#include "bench_user_dir.h"
#include "core/file.h"
#include "core/ini.h"
#include "core/paths.h"
#include "gfx/gfx.h"
#include "gui/fonts.h"
#include "gui/hero.h"
#include "gui/menu_fish_school.h"
#include "gui/screen.h"
#include "gui/screen_stack.h"
#include "platform/message_box.h"
#include "screens/hero_load.h"
#include "snd/sound.h"

namespace nacre {
namespace {

constexpr const char* kButtons[] = {"adventure", "strategy", "puzzle", "endless", "player",
                                    "options",   "scores",   "help",   "exit"};

class MenuLike : public Screen {
public:
    MenuLike() : Screen("data/benchmenu.ini") {
        addElement("menu", kStateIgnore);
        for (const char* name : kButtons) addElement(name, kStateNormal);
        focusElement("adventure");
    }
};

// Written through the game's own files into the user directory, read from there first.
void writeLayout() {
    std::ostringstream ini;
    ini << "[main]\nxs=640\nys=480\nnormal=data/first/back.jpg\n"
           "[menu]\ntype=sprite\nx=170\ny=20\nignore=data/exit/logo.tga\n";
    int y = 150;
    for (const char* name : kButtons) {
        ini << "[" << name << "]\ntype=sprite\nx=40\ny=" << y << "\nxs=160\nys=26\nname=" << name
            << "\nnormal=data/first/bar_empty.tga\nactive=data/first/bar_full.tga\n";
        y += 32;
    }
    const std::string text = ini.str();
    fileWriteAll("data/benchmenu.ini", text.data(), int(text.size()));
}

// The comments a player meets moving down the menu, one after another.
constexpr int kComments[] = {15, 12, 13, 14, 41, 6, 7, 16, 8};

void BM_MenuFrame(benchmark::State& state) {
    GuiClient client;
    int next = 0;
    for (auto _ : state) {
        if (hero().event == kHeroEventIdle) HeroSay(kComments[next++ % std::size(kComments)]);
        client.update(25);
        grBeginFrame();
        client.draw();
        state.PauseTiming();
        grFlip();
        state.ResumeTiming();
    }
    const GrFrameStats stats = grLastFrameStats();
    state.counters["quads"] = stats.quads;
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["fish"] = menuFishSchool()->count;
}

}  // namespace
}  // namespace nacre

int main(int argc, char** argv) {
    using namespace nacre;
    benchmark::Initialize(&argc, argv);
    useShippedDataWithFreshUser("nacre-menu-frame-bench");
    writeLayout();
    iniFreeCache();
    createRootWindow();
    loadFonts();
    createMenuFishSchool(640, 480);
    sndInit();
    sndLoadLibrary("data/snd/snd1.ini");
    HeroLoad();
    MenuFishSetEnabled(true);
    PushScreen(std::make_unique<MenuLike>());
    HeroSetOffset(-204, -4);
    {
        GuiClient client;
        for (int i = 0; i < 400; ++i) client.update(25);  // the school fills up
    }
    benchmark::RegisterBenchmark("MenuFrame/NullDevice", BM_MenuFrame)->Unit(benchmark::kMicrosecond);
    benchmark::RunSpecifiedBenchmarks();
    destroyMenuFishSchool();
    destroyRootWindow();
    HeroRelease();
    sndUnloadLibrary("data/snd/snd1.ini");
    sndDone();
    releaseFonts();
    grDone();
    benchmark::Shutdown();
    return 0;
}

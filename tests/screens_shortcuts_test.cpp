// The device's shortcuts (drawing straight into a 640x480 window, opaque textures without
// blending, pixel-exact quads without filtering) against the plain way, on the real device
// with the shipped data, and the software device against GL's plain way: every screen must
// come out the same picture within rounding. With NACRE_TEST_FIGURES naming a folder, each
// screen's pictures and their differences (amplified 16 times) are kept there.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/game_resources.h"
#include "game/profile.h"
#include "game_data_fixture.h"
#include "gfx/gfx.h"
#include "gfx/screenshot.h"
#include "gui/fonts.h"
#include "gui/screen_stack.h"
#include "platform/video.h"
#include "play/game_screen.h"
#include "screens/dialogs.h"
#include "screens/endless_select.h"
#include "screens/help_page.h"
#include "screens/level_up.h"
#include "screens/loading_screen.h"
#include "screens/main_menu.h"
#include "screens/map_screen.h"
#include "screens/name_entry.h"
#include "screens/options_screen.h"
#include "screens/pause_menu.h"
#include "screens/profile_screen.h"
#include "screens/resume_screen.h"
#include "screens/scores_screen.h"
#include "screens/shop_screen.h"
#include "screens/stage_picture.h"

namespace nacre {
namespace {

// A channel may differ by the rounding of one 8-bit step through a 16-bit back buffer;
// a changed picture (a missing blend, a shifted or smeared texel) differs by far more, or
// over many pixels.
constexpr int kChannelTolerance = 8;
constexpr int kPixelsBeyondTolerance = 0;

class ShortcutsTest : public test::GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        ASSERT_TRUE(platform::videoInit());
        ASSERT_TRUE(platform::windowCreate("shortcuts test", 0, 0, 640, 480));
        grInit(640, 480, 16, 0);
        ASSERT_TRUE(grHasDevice());
        grLoadSpriteLibrary("data/bubbles/bubbles.ini");
        loadFonts();
        createRootWindow();
        gProfile = Profile();
        gProfile.mode = kModeAdventure;
        for (int& lives : gProfile.lives) lives = 3;
        gProfile.difficulty = 1;
    }
    void TearDown() override {
        grUseShortcuts(true);
        grSetRenderer(GrRenderer::Gl);
        SwitchToScreen(nullptr);
        collectClosedScreens();
        destroyRootWindow();
        releaseGameResources();
        releaseFonts();
        grFreeSpriteLibrary("data/bubbles/bubbles.ini");
        GameDataTest::TearDown();
        platform::windowDestroy();
        platform::videoQuit();
    }

    // The same screens on the other device (the window stays; the device restarts).
    void switchDevice(GrRenderer renderer) {
        grSetRenderer(renderer);
        grInit(640, 480, 16, 0);
    }

    std::vector<uint32_t> frame(bool shortcuts) {
        grUseShortcuts(shortcuts);
        grBeginFrame();
        rootWindow()->Draw();
        std::vector<uint32_t> argb;
        int w = 0, h = 0;
        EXPECT_TRUE(grReadFrame(argb, w, h));
        grFlip();
        return argb;
    }

    void compare(const char* name, const char* what, const std::vector<uint32_t>& drawn,
                 const std::vector<uint32_t>& reference);

    void keep(const std::string& name, const std::vector<uint32_t>& argb) {
        const char* folder = std::getenv("NACRE_TEST_FIGURES");
        if (!folder || !writeScreenshotPng(name.c_str(), argb, 640, 480)) return;
        std::filesystem::create_directories(folder);
        std::filesystem::copy_file(user.path() / name, std::filesystem::path(folder) / name,
                                   std::filesystem::copy_options::overwrite_existing);
    }
};

// Two pictures of a screen within the tolerance; their difference is kept as NAME_WHAT_difference.png.
void ShortcutsTest::compare(const char* name, const char* what, const std::vector<uint32_t>& drawn,
                            const std::vector<uint32_t>& reference) {
    ASSERT_EQ(drawn.size(), reference.size());
    std::vector<uint32_t> difference(drawn.size());
    int beyond = 0, worst = 0;
    for (size_t i = 0; i < drawn.size(); ++i) {
        uint32_t d = 0xFF000000u;
        for (int shift = 0; shift < 24; shift += 8) {
            const int a = int((drawn[i] >> shift) & 0xFF), b = int((reference[i] >> shift) & 0xFF);
            const int delta = a > b ? a - b : b - a;
            worst = std::max(worst, delta);
            if (delta > kChannelTolerance) ++beyond;
            d |= uint32_t(std::min(255, delta * 16)) << shift;
        }
        difference[i] = d;
    }
    EXPECT_LE(beyond, kPixelsBeyondTolerance) << what << ": largest channel difference " << worst;
    if (std::getenv("NACRE_TEST_FIGURES")) std::printf("%s %s: largest channel difference %d\n", name, what, worst);
    keep(std::string(name) + "_" + what + "_difference.png", difference);
}

TEST_F(ShortcutsTest, EveryScreenLooksTheSameDrawnThePlainWay) {
    const struct {
        const char* name;
        std::function<std::unique_ptr<Screen>()> make;
        int steps;                        // update steps before the picture: the opening animations run
        std::function<void()> then = {};  // what happens after them
    } screens[] = {
        {"game", [] { return createGameScreen(false); }, 200},
        // Both pools full of every kind of particle, each frame of each picture on screen.
        {"game_particles", [] { return createGameScreen(false); }, 200,
         [] {
             GameResources& r = gameResources();
             for (int burst = 0; burst < 30; ++burst) {
                 for (Emitter& e : r.emitters) {
                     e.ex = int16_t(40 + burst * 19 % 560);
                     e.ey = int16_t(60 + burst * 53 % 360);
                     currentGame->particles.Emit(e);
                     currentGame->effects.Emit(e);
                 }
                 rootWindow()->Update(25);
             }
         }},
        // Message bars of every length, the stretch of each widened to where it slid in from.
        {"game_messages", [] { return createGameScreen(false); }, 200,
         [] {
             for (int i = 0; i < 9; ++i)
                 currentGame->messages.show({"data\\gameinterf\\mob.tga",
                                             "data\\gameinterf\\mobLastic.tga",
                                             u"Combo!",
                                             250,
                                             {640, 40 + 44 * i},
                                             100000000,
                                             {400 - 37 * i, 40 + 44 * i},
                                             250,
                                             {640, 40 + 44 * i}});
             for (int i = 0; i < 20; ++i) rootWindow()->Update(25);
         }},
        {"game_later", [] { return createGameScreen(false); }, 700},
        // The device restarts under loaded pictures: the layers made from them are made again.
        {"game_after_restart",
         [] {
             grInit(640, 480, 16, 0);
             return createGameScreen(false);
         },
         300},
        {"main_menu", [] { return CreateMainMenu(false); }, 40},
        {"pause_menu", [] { return CreatePauseMenu(false); }, 40},
        {"profiles", [] { return CreateProfileScreen(); }, 40},
        {"name_entry", [] { return CreateNameEntry(); }, 40},
        {"help", [] { return CreateHelpPage(0, 0); }, 40},
        {"options", [] { return CreateOptionsScreen(); }, 40},
        {"scores", [] { return CreateScoresScreen(kModeAdventure, -1); }, 40},
        {"map", [] { return CreateMapScreen(); }, 40},
        {"stage_picture", [] { return CreateStagePicture(1); }, 40},
        {"level_up", [] { return CreateLevelUpScreen(60000, 5); }, 40},
        {"shop", [] { return CreateShopScreen(); }, 40},
        {"endless_select", [] { return CreateEndlessSelect(false); }, 40},
        {"resume", [] { return CreateResumeScreen(); }, 40},
        {"exit_confirmation", [] { return CreateExitConfirmation(); }, 40},
        {"loading", [] { return CreateLoadingScreen(); }, 4},
    };
    for (const auto& s : screens) {
        SCOPED_TRACE(s.name);
        SwitchToScreen(s.make());
        collectClosedScreens();
        for (int i = 0; i < s.steps; ++i) rootWindow()->Update(25);
        if (s.then) s.then();
        // Each device starts afresh, so that every picture has the same neighbours on its atlas
        // page (filtering at a picture's edge reads them). The first fast frame may keep a
        // screen's lowest layers; the second copies them.
        switchDevice(GrRenderer::Gl);
        frame(true);
        const std::vector<uint32_t> fast = frame(true), plain = frame(false);
        switchDevice(GrRenderer::Software);
        frame(true);
        const std::vector<uint32_t> software = frame(true), softwarePlain = frame(false);
        switchDevice(GrRenderer::Gl);
        int lit = 0;
        for (uint32_t pixel : plain) lit += (pixel & 0xFFFFFF) != 0;
        compare(s.name, "fast", fast, plain);
        compare(s.name, "software", software, plain);
        compare(s.name, "software_fast", software, softwarePlain);
        keep(std::string(s.name) + "_software.png", software);
        EXPECT_GT(lit, 640 * 480 / 4) << "the screen drew next to nothing";
        keep(std::string(s.name) + "_fast.png", fast);
        keep(std::string(s.name) + "_plain.png", plain);
    }
}

}  // namespace
}  // namespace nacre

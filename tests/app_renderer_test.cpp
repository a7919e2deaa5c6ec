// The choice of the graphics device: the command line over game.ini's "renderer", auto using
// what an earlier start found; the real game starting on auto where the GL driver is Mesa's
// software rasteriser, remembering it and loading no GL the next time, and where no GL
// context can be had at all.
#include <gtest/gtest.h>

#include <optional>

#include "app/options.h"
#include "app/renderer_choice.h"
#include "core/ini.h"
#include "core/paths.h"
#include "gfx/screenshot.h"
#include "support/run_game.h"
#include "support/temp_dir.h"

namespace nacre {
namespace {

TEST(RendererChoice, CommandLineOverGameIniAndAutoTakesWhatWasFound) {
    const struct {
        const char* name;
        const char* ini;  // the [main] lines
        std::optional<GrRenderer> commandLine;
        GrRenderer expected;
    } cases[] = {
        {"nothing said", "", std::nullopt, GrRenderer::Auto},
        {"game.ini says gl", "renderer=gl\n", std::nullopt, GrRenderer::Gl},
        {"game.ini says software", "renderer=software\n", std::nullopt, GrRenderer::Software},
        {"an unknown name is auto", "renderer=vulkan\n", std::nullopt, GrRenderer::Auto},
        {"auto after software was found", "rendererFound=software\n", std::nullopt, GrRenderer::Software},
        {"auto after gl was found", "renderer=auto\nrendererFound=gl\n", std::nullopt, GrRenderer::Auto},
        {"gl chosen keeps gl whatever was found", "renderer=gl\nrendererFound=software\n", std::nullopt,
         GrRenderer::Gl},
        {"the command line wins", "renderer=software\n", GrRenderer::Gl, GrRenderer::Gl},
        {"auto on the command line asks again", "rendererFound=software\n", GrRenderer::Auto, GrRenderer::Auto},
    };
    for (const auto& c : cases) {
        test::TempDir user;
        user.write("game.ini", std::string("[main]\n") + c.ini);
        setUserDir(user.path());
        iniFreeCache();
        EXPECT_EQ(chooseRenderer(c.commandLine), c.expected) << c.name;
    }
    iniFreeCache();
}

TEST(RendererChoice, TheOptionTakesTheThreeNamesOnly) {
    std::string error;
    for (const auto& [name, renderer] :
         {std::pair{"gl", GrRenderer::Gl}, {"software", GrRenderer::Software}, {"auto", GrRenderer::Auto}}) {
        const auto options = parseOptions({"--renderer", name}, error);
        ASSERT_TRUE(options) << error;
        EXPECT_EQ(options->renderer, renderer) << name;
    }
    EXPECT_FALSE(parseOptions({"--renderer", "d3d"}, error));
    EXPECT_EQ(error, "unknown renderer 'd3d' (gl, software or auto)");
    EXPECT_FALSE(parseOptions({"--renderer"}, error));
}

// The menu as a player sees it: mostly drawn, not black.
int litPixels(const test::TempDir& user) {
    std::vector<uint32_t> shot;
    int w = 0, h = 0;
    setUserDir(user.path());
    if (!readPng("shot.png", shot, w, h)) return 0;
    int lit = 0;
    for (uint32_t pixel : shot) lit += (pixel & 0xFFFFFF) != 0;
    return lit;
}

TEST(RendererChoice, AutoOnTheSoftwareRasteriserDrawsWithoutGlAndRemembersIt) {
    test::TempDir user;
    const std::string script = "30 screenshot shot.png\n40 quit\n";
    auto run = test::runScript(user, script, {}, "LIBGL_ALWAYS_SOFTWARE=1");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_NE(user.read("game.ini").find("rendererFound=software"), std::string::npos) << user.read("game.ini");
    EXPECT_GT(litPixels(user), 640 * 480 / 2);
    // The next start goes straight to the software device: the GL library is never opened.
    std::filesystem::remove(user / "shot.png");
    run = test::runScript(user, script, {}, "LD_DEBUG=files");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.errors.find("file=libGL.so"), std::string::npos);
    EXPECT_GT(litPixels(user), 640 * 480 / 2);
    run = test::runScript(user, "5 quit\n", {"--renderer", "gl"}, "LD_DEBUG=files");
    EXPECT_NE(run.errors.find("file=libGL"), std::string::npos) << "the check above would see GL being loaded";
}

// Where no GL context can be had (SDL's dummy video driver has none), auto draws anyway.
TEST(RendererChoice, AutoWithoutOpenGlDrawsWithTheSoftwareDevice) {
    test::TempDir user;
    const auto run =
        test::runScript(user, "30 screenshot shot.png\n40 quit\n", {"--renderer", "auto"}, "SDL_VIDEODRIVER=dummy");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_NE(user.read("gerr.log").find("The software device draws instead."), std::string::npos)
        << user.read("gerr.log");
    EXPECT_GT(litPixels(user), 640 * 480 / 2);
}

}  // namespace
}  // namespace nacre

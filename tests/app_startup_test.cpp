// The publisher's overrides from registry.ini and the display mode they choose.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/publisher_settings.h"
#include "core/ini.h"
#include "core/paths.h"
#include "support/run_game.h"
#include "support/temp_dir.h"

namespace nacre {
namespace {

// Writes settings files into a temporary user directory and checks which display mode and link
// text result. The table test reads the overrides directly, with iniFullScreen as the mode that
// stands when the registry gives no valid one. The last test runs the game itself on such a
// directory and looks at the game.ini it leaves behind.
struct RegistryCase {
    const char* name;
    const char* registry;  // the settings file, or null for none
    int iniFullScreen;
    int expectedMode;
    const char* linkText;
};

TEST(PublisherSettings, OverrideTheDisplayModeOnlyWhenValid) {
    const RegistryCase cases[] = {
        {"no file", nullptr, 1, 1, ""},
        {"forces a window", "[Software\\Quillmont\\Vostrell]\nFullScreen=dword:0\n", 1, 0, ""},
        {"forces full screen", "[Software\\Quillmont\\Vostrell]\nFullScreen=dword:1\n", 0, 1, ""},
        {"text is ignored", "[Software\\Quillmont\\Vostrell]\nFullScreen=sz:0\n", 1, 1, ""},
        {"other numbers are ignored", "[Software\\Quillmont\\Vostrell]\nFullScreen=dword:2\n", 1, 1, ""},
        {"link shown", "[Software\\Quillmont\\Vostrell]\nShowLink=dword:1\nIlink=sz:More games\nVisitURL=sz:x\n", 0, 0,
         "More games"},
        {"ShowLink 2 hides the link", "[Software\\Quillmont\\Vostrell]\nShowLink=dword:2\nIlink=sz:More games\n", 0, 0,
         ""},
    };
    for (const auto& c : cases) {
        // A new directory for each case keeps one case's registry.ini from reaching the next,
        // above all the case that has none.
        test::TempDir user;
        if (c.registry) user.write("registry.ini", c.registry);
        setUserDir(user.path());
        setDataDir(user / "data");
        // Cached settings could still hold the previous case's values, so they are dropped after
        // the directories change and before anything is read.
        iniFreeCache();
        const PublisherSettings settings = readPublisherSettings();
        EXPECT_EQ(settings.displayMode(c.iniFullScreen), c.expectedMode) << c.name;
        EXPECT_EQ(settings.linkText, c.linkText) << c.name;
    }
    // Leaves no cached values from the deleted directories to later tests.
    iniFreeCache();
}

TEST(StartUp, TheModeActuallySetIsWrittenBackToGameIni) {
    test::TempDir user;
    user.write("registry.ini", "[Software\\Quillmont\\Vostrell]\r\nFullScreen=dword:0\r\n");
    user.write("game.ini", "[main]\r\nname=Nacre\r\nFullScreen=1\r\nxs=640\r\nys=480\r\n");
    const auto run = test::runScript(user, "20 quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // game.ini started with FullScreen=1 and the registry forces 0, so finding 0 here shows that
    // the game rewrote the line.
    EXPECT_NE(user.read("game.ini").find("FullScreen=0\r\n"), std::string::npos) << user.read("game.ini");
}

// A real X display of 1920x1080: the first window, and the one after leaving full screen, is the
// largest whole multiple of the picture within nine tenths of it; the size is what the game
// writes back on quitting. The user folder is fresh, so only the shipped game.ini is read.
TEST(StartUp, TheFirstWindowOnA1080pDesktopIs1280x960AlsoAfterFullScreen) {
    if (std::system("command -v xvfb-run >/dev/null") != 0) GTEST_SKIP() << "xvfb-run is missing";
    const char* const xvfb = "SDL_VIDEODRIVER=x11 xvfb-run -a -s '-screen 0 1920x1080x24'";
    for (const char* script : {"20 quit\n", "20 alt-enter\n40 alt-enter\n60 quit\n"}) {
        test::TempDir user;
        const auto run = test::runScript(user, script, {}, xvfb);
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        const std::string ini = user.read("game.ini");
        EXPECT_NE(ini.find("xs=1280\r\n"), std::string::npos) << script << ini;
        EXPECT_NE(ini.find("ys=960\r\n"), std::string::npos) << script << ini;
    }
}

}  // namespace
}  // namespace nacre

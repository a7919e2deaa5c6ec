// The hero and the menu fish on the real binary, headless and fast, from a fresh user directory:
// a first start greets the new player by name after the name entry, on screen as well as in the
// probe; moving the pointer over the menu items changes what he says.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/paths.h"
#include "gfx/screenshot.h"
#include "support/run_game.h"
#include "support/temp_dir.h"

namespace nacre {
namespace {

using test::TempDir;

// The loading screen leads on at a key; the greeting lasts its clip (3.6 s = 144 steps), during
// which the focus comments wait.
constexpr int kLoaded = 20;
constexpr int kMenu = kLoaded + 30;
constexpr int kGreetingOver = kMenu + 150;

std::string probeLine(const TempDir& user, const char* probe, const char* key) {
    if (!std::filesystem::exists(user / probe)) return "(no probe)";
    const std::string text = user.read(probe), start = std::string(key) + " ";
    const size_t at = text.find(start);
    if (at == std::string::npos) return "(no " + std::string(key) + ")";
    return text.substr(at + start.size(), text.find('\n', at) - at - start.size());
}

// A first start: past the loading screen to the name entry (a probe there if asked), the name
// typed, then the main menu.
std::string firstStart(const char* name, const std::string& atEntry = "") {
    std::string s = std::to_string(kLoaded) + " down enter\n" + std::to_string(kLoaded) + " up enter\n";
    if (!atEntry.empty()) s += std::to_string(kLoaded + 5) + " " + atEntry + "\n";
    return s + std::to_string(kLoaded + 10) + " type " + name + "\n" + std::to_string(kLoaded + 12) + " down enter\n" +
           std::to_string(kLoaded + 12) + " up enter\n";
}

// The cloud of the main menu (the hero's offset there is (-204, -4)), as shot.
std::vector<uint32_t> cloudOf(const TempDir& user, const char* png) {
    std::vector<uint32_t> pixels, cloud;
    int w = 0, h = 0;
    setUserDir(user.path());
    if (!readPng(png, pixels, w, h) || w != 640 || h != 480) return cloud;
    for (int y = 150; y < 254; ++y) {
        for (int x = 280; x < 420; ++x) cloud.push_back(pixels[size_t(y) * 640 + size_t(x)] & 0xFFFFFF);
    }
    return cloud;
}

TEST(Hero, AFirstStartGreetsThePlayerByNameAfterTheNameEntry) {
    std::vector<std::vector<uint32_t>> clouds;
    for (const char* name : {"Marina", "Bo"}) {
        SCOPED_TRACE(name);
        TempDir user;
        const std::string script = firstStart(name, "probe entry.txt") + std::to_string(kMenu) + " probe menu.txt\n" +
                                   std::to_string(kMenu) + " screenshot menu.png\n" + std::to_string(kMenu + 5) +
                                   " quit\n";
        const auto run = test::runScript(user, script);
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        EXPECT_EQ(probeLine(user, "entry.txt", "screen"), "data/name.ini");
        EXPECT_EQ(probeLine(user, "entry.txt", "says"), "");  // no greeting before the name
        EXPECT_EQ(probeLine(user, "menu.txt", "screen"), "data/main.ini");
        EXPECT_EQ(probeLine(user, "menu.txt", "hero"), "2");
        EXPECT_EQ(probeLine(user, "menu.txt", "says"), "Hello there,|" + std::string(name) + "|Let's play!");
        clouds.push_back(cloudOf(user, "menu.png"));
        ASSERT_FALSE(clouds.back().empty());
        // The cloud is light: most of its middle is bright.
        int bright = 0;
        for (const uint32_t c : clouds.back()) bright += (c & 0xFF) > 0xC0 && ((c >> 8) & 0xFF) > 0xC0;
        EXPECT_GT(bright, int(clouds.back().size()) / 2);
    }
    EXPECT_NE(clouds[0], clouds[1]);  // the name is written in it
}

TEST(Hero, MovingOverTheMenuItemsChangesWhatHeSays) {
    TempDir user;
    struct Item {
        const char* where;
        const char* says;
    } items[] = {
        {"535 222", "Options: sound,|music, screen|and mouse speed."},  // after his cog pops up
        {"535 354", "Leaving already?|Come back soon,|I'll wait here!"},
        {"71 199", "Adventure: 40|levels, lives, a|map and a shop!"},
    };
    std::string script = firstStart("Marina");
    int step = kGreetingOver;
    for (size_t i = 0; i < std::size(items); ++i) {
        script += std::to_string(step) + " mouse " + items[i].where + "\n";
        script += std::to_string(step + 40) + " probe item" + std::to_string(i) + ".txt\n";
        step += 60;
    }
    script += std::to_string(step) + " quit\n";
    const auto run = test::runScript(user, script);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    for (size_t i = 0; i < std::size(items); ++i) {
        EXPECT_EQ(probeLine(user, ("item" + std::to_string(i) + ".txt").c_str(), "says"), items[i].says) << i;
    }
}

}  // namespace
}  // namespace nacre

// The real game binary, headless, with a fresh user directory each time.
#include <gtest/gtest.h>

#include <filesystem>

#include "gfx/screenshot.h"
#include "platform/video.h"
#include "support/run_game.h"
#include "support/temp_dir.h"

namespace nacre {
namespace {

using test::runGame;
using test::runScript;
using test::TempDir;

// The picture asked for at step 2000 is the witness: a program still running then would leave the
// file. The exit code alone could not tell, since the quit at step 2100 ends a run that did not
// stop by itself.
TEST(GameBinary, WhenTheLastScreenLeavesTheGameEndsAndWritesTheWindowSettings) {
    TempDir user;
    // A new player, then Escape on the main menu, Left to "yes" on the exit confirmation and a key on
    // the exit screen: the stack empties and the program ends by itself, long before the
    // screenshot that would show it still running.
    const auto run = runScript(
        user,
        "20 down enter\n20 up enter\n310 type Ann\n312 down enter\n312 up enter\n"
        "330 down escape\n330 up escape\n336 down left\n336 up left\n340 down enter\n340 up enter\n360 down space\n"
        "2000 screenshot still_running.png\n2100 quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_FALSE(std::filesystem::exists(user / "still_running.png"));
    const std::string ini = user.read("game.ini");
    for (const char* key : {"FullScreen=", "x=", "y=", "xs=640", "ys=480", "name=Nacre"}) {
        EXPECT_NE(ini.find(key), std::string::npos) << key << " missing from\n" << ini;
    }
}

TEST(GameBinary, TheWindowKeepsTheSizeThePlayerGaveIt) {
    TempDir user;
    // 1000 x 700 differs from the default 640 x 480 in both numbers, so finding it at the end
    // shows that the size was read and written back.
    user.write("game.ini", "[main]\r\nname=Nacre\r\nxs=1000\r\nys=700\r\n");
    const auto run = runScript(user, "5 quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const std::string ini = user.read("game.ini");
    EXPECT_NE(ini.find("xs=1000"), std::string::npos) << ini;
    EXPECT_NE(ini.find("ys=700"), std::string::npos) << ini;
}

// Near-white pixels in the strip at the foot of the picture where the confirmation shows.
int brightPixelsAtTheFoot(const std::string& png) {
    std::vector<uint32_t> argb;
    int width = 0, height = 0;
    // A picture that cannot be read or is not 640 x 480 gives -1, which keeps it apart from a
    // count of 0. The size check has to come before the loop, whose index takes 640 pixels a row.
    if (!readPng(png.c_str(), argb, width, height) || width != 640 || height != 480) return -1;
    int bright = 0;
    for (int y = 446; y < 474; ++y)
        for (int x = 100; x < 540; ++x) {
            const uint32_t p = argb[size_t(y) * 640 + size_t(x)];
            // The comparison adds 1 or 0. All three colours must exceed 200: 0xFFC9C9C9 (201 each)
            // counts, 0xFFC8C8C8 (200 each) does not. Alpha is ignored.
            bright += ((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) > 200 && (p & 0xFF) > 200;
        }
    return bright;
}

TEST(GameBinary, F12SavesThePictureIntoThePicturesFolderAndSaysSo) {
    TempDir home;
    // The desktop's list of user folders, looked up through XDG_CONFIG_HOME, sends pictures to
    // Shots under the temporary home. The test does not create Shots, so the game has to.
    home.write("config/user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Shots\"\n");
    home.write("script.txt", "60 down 123\n60 up 123\n64 screenshot after.png\n65 quit\n");
    const auto run = test::runProgram({NACRE_GAME_BINARY, "",
                                       "HOME=" + test::shellQuoted(home.path().string()) +
                                           " XDG_CONFIG_HOME=" + test::shellQuoted((home / "config").string())},
                                      {"--data", NACRE_BUILD_DATA_DIR, "--user", (home / "user").string(), "--fast",
                                       "--script", (home / "script.txt").string(), "--play", "adventure", "1"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    std::vector<std::filesystem::path> saved;
    // The iterator throws when Shots does not exist, which fails the test too. The script's
    // after.png goes into the user folder and is not counted here.
    for (const auto& entry : std::filesystem::directory_iterator(home / "Shots")) saved.push_back(entry.path());
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].filename().string().rfind("nacre-", 0), 0u) << saved[0];
    EXPECT_EQ(saved[0].extension(), ".png");
    // The saved picture is the game's own; the frames after it carry the confirmation.
    const int inShot = brightPixelsAtTheFoot(saved[0].string());
    const int after = brightPixelsAtTheFoot((home / "user/after.png").string());
    // This rules out -1 first: an unreadable picture would otherwise pass the last comparison,
    // because -4 is below the later count.
    ASSERT_GE(inShot, 0);
    EXPECT_GT(after, 200);
    // The level may have near-white pixels of its own in the strip, so the two counts are compared
    // by ratio: with 400 in the later picture the saved one must have fewer than 100.
    EXPECT_LT(inShot * 4, after);
}

TEST(GameBinary, BadCommandLinesAndScriptsExitWithCodeTwo) {
    TempDir user;
    user.write("bad.txt", "0 mouse 1 2\nnonsense here\n");
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--frobnicate"}, "unknown option '--frobnicate'"},
        {{"--user"}, "option --user needs a value"},
        {{"--script", (user / "missing.txt").string()}, "cannot read the script"},
        {{"--script", (user / "bad.txt").string()}, "line 2: expected a step number"},
    };
    for (const auto& c : cases) {
        auto args = c.args;
        // The bare --user has to stay without a value, so that case gets no folder. In the others
        // the folder goes in front and the faulty arguments stay at the end.
        if (args[0] != "--user") args.insert(args.begin(), {"--user", user.path().string()});
        const auto run = runGame(args);
        EXPECT_EQ(run.exitCode, 2) << c.message;
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
    }
}

TEST(GameBinary, DamagedGameIniFallsBackToDefaults) {
    const struct {
        const char* name;
        // A std::string built with a length, since the binary case holds zero bytes, at which a C
        // string would end.
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"binary", std::string("\x00\xff\x13[main]\x00name\x01=\x02", 16)},
        {"no name", "[main]\r\nx=5\r\ny=7\r\nxs=640\r\nys=480\r\n"},
    };
    for (const auto& c : cases) {
        TempDir user;
        user.write("game.ini", c.bytes);
        const auto run = runScript(user, "20 quit\n");
        EXPECT_EQ(run.exitCode, 0) << c.name << ": " << run.errors;
        EXPECT_NE(run.errors.find("using \"Nacre\""), std::string::npos) << c.name << ": " << run.errors;
        // The empty and the binary file hold no xs=640, so there it can only come from the
        // settings written during the run.
        EXPECT_NE(user.read("game.ini").find("xs=640"), std::string::npos) << c.name;
    }
}

TEST(GameBinary, ARecordedSessionReplaysToTheSameRecording) {
    TempDir user;
    user.write("in.txt", "0 mouse 100 200\n0 click 5 6\n0 type hi\n0 down escape\n0 up escape\n0 quit\n");
    const auto first = runGame({"--user", user.path().string(), "--fast", "--script", (user / "in.txt").string(),
                                "--record", (user / "one.txt").string()});
    ASSERT_EQ(first.exitCode, 0) << first.errors;
    const auto second = runGame({"--user", user.path().string(), "--fast", "--script", (user / "one.txt").string(),
                                 "--record", (user / "two.txt").string()});
    ASSERT_EQ(second.exitCode, 0) << second.errors;
    const std::string recording = user.read("one.txt");
    // A click is recorded as a move, a press and a release, and a typed word letter by letter.
    EXPECT_NE(recording.find("0 mouse 5 6\n0 down lbutton\n0 up lbutton\n0 type h\n0 type i\n0 down escape\n"),
              std::string::npos)
        << recording;
    // The second run was fed the recording, already in this expanded form, so recording it again
    // must change nothing.
    EXPECT_EQ(recording, user.read("two.txt"));
}

}  // namespace
}  // namespace nacre

namespace nacre {
namespace {

// Windowed, the device centres the window and its place at the end is written back; a game that
// ends in full screen writes the position read at start.
TEST(GameBinary, AltEnterSwitchesToFullScreenWhichIsWrittenBackWithThePositionReadAtStart) {
    ASSERT_TRUE(platform::videoInit());
    const platform::Size display = platform::displaySize();
    platform::videoQuit();
    // On a 1920 x 1080 display this gives x=640 and y=300. Both lines are matched as one text, so
    // y must follow x directly in the file.
    const std::string centred = "x=" + std::to_string((display.width - 640) / 2) +
                                "\r\ny=" + std::to_string((display.height - 480) / 2) + "\r\n";
    for (const bool toggle : {false, true}) {
        test::TempDir user;
        user.write("game.ini", "[main]\r\nname=Nacre\r\nx=5\r\ny=7\r\nxs=640\r\nys=480\r\nFullScreen=0\r\n");
        user.write("in.txt", std::string(toggle ? "5 alt-enter\n" : "") + "20 quit\n");
        const auto run =
            test::runGame({"--user", user.path().string(), "--fast", "--script", (user / "in.txt").string()});
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        const std::string ini = user.read("game.ini");
        EXPECT_NE(ini.find(toggle ? "FullScreen=1" : "FullScreen=0"), std::string::npos) << ini;
        EXPECT_NE(ini.find(toggle ? "x=5\r\ny=7\r\n" : centred), std::string::npos) << ini;
    }
}

}  // namespace
}  // namespace nacre

namespace nacre {
namespace {

TEST(GameBinary, TypedDeveloperWordsDumpTheAtlasAndTheSoundList) {
    test::TempDir user;
    // The words are typed in mixed case, so they have to be recognised whatever the case of their
    // letters.
    user.write("in.txt", "10 type xGrDbGoUt\n12 type SNDdbgout\n20 quit\n");
    const auto run = test::runGame({"--user", user.path().string(), "--fast", "--script", (user / "in.txt").string()});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_TRUE(std::filesystem::exists(user / "000.tga"));
    EXPECT_FALSE(user.read("gerr.log").empty());
}

}  // namespace
}  // namespace nacre

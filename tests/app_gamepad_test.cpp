// The game controller: what each button and stick move means on a screen and in play, and the
// real binary played with SDL's virtual controller plugged in while a level runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "app/gamepad_input.h"
#include "core/keys.h"
#include "gfx/screenshot.h"
#include "platform/gamepad.h"
#include "support/run_game.h"
#include "support/temp_dir.h"

namespace nacre {
namespace {

using platform::EventType;
using platform::PadButton;

struct Pad {
    GamepadInput input;
    std::vector<std::string> sent;
    void feed(const platform::Event& event, bool inPlay) {
        input.handle(
            event, {inPlay, 300, 200},
            [&](bool down, int key) { sent.push_back((down ? "down " : "up ") + std::to_string(key)); },
            [&](int x, int y) { sent.push_back("move " + std::to_string(x) + "," + std::to_string(y)); });
    }
    void press(PadButton b, bool inPlay) {
        feed({EventType::PadButtonDown, int(b), 0}, inPlay);
        feed({EventType::PadButtonUp, int(b), 0}, inPlay);
    }
    void stick(int x, int y, bool inPlay) { feed({EventType::PadStick, 0, platform::packPosition(x, y)}, inPlay); }
};

std::string keys(std::initializer_list<int> downUp) {
    std::string out;
    for (const int key : downUp) out += "down " + std::to_string(key) + "|up " + std::to_string(key) + "|";
    return out;
}

std::string joined(const std::vector<std::string>& sent) {
    std::string out;
    for (const auto& s : sent) out += s + "|";
    return out;
}

TEST(GamepadInput, ButtonsAreTheKeysOfTheScreenTheyArePressedOn) {
    const struct {
        PadButton button;
        int inPlay, onScreen;
    } cases[] = {
        {PadButton::A, kKeyEnter, kKeyEnter},        // fires; presses the focused entry
        {PadButton::B, kKeyA, kKeyEscape},           // swaps; goes back
        {PadButton::Start, kKeyEscape, kKeyEscape},  // the pause menu's route; back
        {PadButton::Up, kKeyUp, kKeyUp},
        {PadButton::Left, kKeyLeft, kKeyLeft},  // turns the gun; the previous entry
    };
    for (const auto& c : cases) {
        Pad play, screen;
        play.press(c.button, true);
        screen.press(c.button, false);
        EXPECT_EQ(joined(play.sent), keys({c.inPlay})) << int(c.button);
        EXPECT_EQ(joined(screen.sent), keys({c.onScreen})) << int(c.button);
    }
    // A release goes out as the key its press went out as, though the screen changed between.
    Pad pad;
    pad.feed({EventType::PadButtonDown, int(PadButton::B), 0}, true);
    pad.feed({EventType::PadButtonUp, int(PadButton::B), 0}, false);
    EXPECT_EQ(joined(pad.sent), keys({kKeyA}));
}

TEST(GamepadInput, InPlayTheStickPutsThePointerOnItsLineFromTheGunOutsideTheDeadZone) {
    Pad pad;
    const int r = GamepadInput::kAimReach;
    pad.stick(32767, 0, true);
    pad.stick(0, -32768, true);
    pad.stick(20000, 20000, true);
    pad.stick(GamepadInput::kDeadZone - 1, 0, true);  // resting: the gun stays where it points
    pad.stick(-3000, -3000, true);
    const int d = int(std::lround(r / std::sqrt(2.0)));
    EXPECT_EQ(joined(pad.sent), "move " + std::to_string(300 + r) + ",200|move 300," + std::to_string(200 - r) +
                                    "|move " + std::to_string(300 + d) + "," + std::to_string(200 + d) + "|");
}

TEST(GamepadInput, OnAScreenTheStickHoldsOneArrowKeyAtATime) {
    Pad pad;
    pad.stick(0, 30000, false);      // down
    pad.stick(1000, 31000, false);   // still down
    pad.stick(-30000, 5000, false);  // left, down let go first
    pad.stick(0, 0, false);          // back to rest
    EXPECT_EQ(joined(pad.sent), "down 40|up 40|down 37|up 37|");
}

// Aims right, down, right again; fires; opens the pause menu with Start, walks its entries with
// the d-pad, resumes with A on "Back to the game"; pauses again and goes back with B. The
// controller is plugged in while the level runs, after its opening.
TEST(GamepadInput, AVirtualControllerAimsFiresAndPausesARealGame) {
    test::TempDir user;
    user.write("script.txt",
               "340 pad stick 32767 0\n"
               "350 pad stick 0 32767\n"
               "355 pad stick 0 0\n"
               "358 pad stick 32767 0\n"
               "360 screenshot before.png\n"
               "362 pad down a\n363 pad up a\n"
               "366 screenshot fired.png\n"
               "370 pad down start\n371 pad up start\n"
               "380 probe paused.txt\n"
               "382 pad down down\n383 pad up down\n384 pad down up\n385 pad up up\n"
               "386 pad down a\n387 pad up a\n"
               "396 probe resumed.txt\n"
               "400 pad down start\n401 pad up start\n"
               "405 probe paused_again.txt\n410 pad down b\n411 pad up b\n"
               "420 probe back.txt\n421 quit\n");
    const auto run =
        test::runGame({"--user", user.path().string(), "--fast", "--script", (user / "script.txt").string(), "--record",
                       (user / "rec.txt").string(), "--play", "adventure", "1"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;

    // The recording holds what the controller became: pointer moves and keys.
    std::istringstream recording(user.read("rec.txt"));
    std::vector<std::pair<int, int>> moves;
    std::string keys;
    for (std::string line; std::getline(recording, line);) {
        int step = 0, x = 0, y = 0;
        if (std::sscanf(line.c_str(), "%d mouse %d %d", &step, &x, &y) == 3) moves.push_back({x, y});
        if (line.find(" down ") != std::string::npos) keys += line.substr(line.find(' ') + 6) + " ";
    }
    ASSERT_EQ(moves.size(), 3u) << user.read("rec.txt");
    const int r = GamepadInput::kAimReach;
    const int gunX = moves[0].first - r, gunY = moves[0].second;
    EXPECT_EQ(moves[1], std::make_pair(gunX, gunY + r));
    EXPECT_EQ(moves[2], moves[0]);
    EXPECT_EQ(keys, "enter escape down up enter escape escape ");

    // The top screen after each step: the pause menu over the game, then the game again.
    const auto screen = [&](const char* probe) {
        const std::string text = user.read(probe);
        return text.substr(0, text.find('\n'));
    };
    EXPECT_EQ(screen("paused.txt"), "screen data/menu.ini");
    EXPECT_EQ(screen("resumed.txt"), "screen data\\interface.ini");
    EXPECT_EQ(screen("paused_again.txt"), "screen data/menu.ini");
    EXPECT_EQ(screen("back.txt"), "screen data\\interface.ini");

    std::vector<uint32_t> before, fired;
    int w = 0, h = 0;
    ASSERT_TRUE(readPng((user / "before.png").c_str(), before, w, h));
    ASSERT_TRUE(readPng((user / "fired.png").c_str(), fired, w, h));
    const auto changed = [&](const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int x0, int y0, int x1,
                             int y1) {
        int n = 0;
        for (int y = std::max(y0, 0); y < std::min(y1, h); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, w); ++x) {
                const size_t at = size_t(y) * size_t(w) + size_t(x);
                const uint32_t p = a[at], q = b[at];
                int diff = 0;
                for (int shift : {0, 8, 16}) diff += std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF));
                n += diff > 90;
            }
        return n;
    };
    // The shot flies right of the gun, along the line the stick chose.
    EXPECT_GT(changed(before, fired, gunX + 40, gunY - 16, gunX + 200, gunY + 16), 150);
}

}  // namespace
}  // namespace nacre

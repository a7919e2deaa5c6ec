// The shell's pure parts: the tick accumulator, input routing, the joystick poll, the window
// position rule and the typed debug words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/dispatch.h"
#include "app/joystick_poll.h"
#include "app/tick_clock.h"
#include "app/window_settings.h"
#include "core/keys.h"
#include "core/typed_words.h"
#include "platform/events.h"

namespace nacre {
namespace {

// Drives the shell's logic without a real window or device, using made-up ticks, messages,
// joystick states and display sizes. Input and joystick results are collected as strings in order
// of arrival, so one comparison covers content, order and the absence of extra calls. The clock is
// fed with add and then drained with takeStep, which grants an update while the accumulator is at
// least 0 and takes 25 ms off for each. The typed words sit in a buffer that outlives a single
// call, so that test clears it first.
TEST(TickClock, TenMillisecondTicksRunAnUpdateEveryOtherTick) {
    TickClock clock;
    std::vector<int> updates;
    for (int tick = 0; tick < 6; ++tick) {
        clock.add(10.0f);
        int steps = 0;
        while (clock.takeStep()) ++steps;
        updates.push_back(steps);
    }
    // 10 -> update -> -15; -5 -> none; 5 -> update -> -20; -10; 0 -> update -> -25; -15.
    EXPECT_EQ(updates, (std::vector<int>{1, 0, 1, 0, 1, 0}));
}

TEST(TickClock, AStallBetweenTwoTicksIsCappedAtTwelveUpdates) {
    TickClock clock;
    // Adding nothing still grants one update, as 0 is enough for a step. Draining it here leaves
    // -25, so the count below belongs to the stall alone.
    clock.add(0.0f);
    while (clock.takeStep()) {
    }
    // Without a cap this would reach 975 and give 40 updates, at 975, 950 and so on down to 0.
    clock.add(1000.0f);
    int steps = 0;
    while (clock.takeStep()) ++steps;
    EXPECT_EQ(steps, 12);
    EXPECT_GE(clock.accumulator(), -25.0f);
    EXPECT_LT(clock.accumulator(), 0.0f);
}

// A real second in ticks of 10 ms: 40 steps at full speed (and the one due at once), fewer as
// the speed assist slows the game.
TEST(TickClock, TheGameSpeedRunsFewerStepsARealSecond) {
    for (const auto& [speed, expected] : {std::pair{100, 41}, {85, 35}, {70, 29}}) {
        TickClock clock;
        int steps = 0;
        for (int tick = 0; tick < 100; ++tick) {
            clock.add(10.0f, speed);
            while (clock.takeStep()) ++steps;
        }
        EXPECT_EQ(steps, expected) << speed << " %";
    }
}

// Records what reaches the root of the GUI.
class RecordingClient : public ShellClient {
public:
    std::vector<std::string> seen;
    void keyDown(int key, uint32_t) override { seen.push_back("down " + std::to_string(key)); }
    void keyUp(int key, uint32_t) override { seen.push_back("up " + std::to_string(key)); }
    void character(int c, uint32_t) override { seen.push_back("char " + std::to_string(c)); }
    // Both coordinates travel packed in one 32-bit value; unpacking them here shows that the sign
    // of a negative x survives the trip.
    void mouseMove(int, uint32_t position) override {
        seen.push_back("move " + std::to_string(platform::packedX(position)) + "," +
                       std::to_string(platform::packedY(position)));
    }
    void update(int) override {}
    bool hasScreens() const override { return true; }
    void draw() override {}
};

TEST(DispatchInput, AltEnterAndF12ActInTheShellAndNeverReachTheRoot) {
    RecordingClient client;
    int toggles = 0, screenshots = 0;
    // The lambdas count by reference, so the shell's own actions are tallied apart from what the
    // client sees.
    InputRouting routing{&client, [&] { ++toggles; }, [&] { ++screenshots; }};
    dispatchInput(routing, InputMessage::KeyDown, kKeyEnter, platform::kKeyFlagAlt | 1);
    dispatchInput(routing, InputMessage::KeyDown, kKeyEnter, 1);
    dispatchInput(routing, InputMessage::KeyDown, kKeyF12, 1);
    dispatchInput(routing, InputMessage::KeyDown, kKeyF12, platform::kKeyFlagRepeat | 1);  // held: one picture
    dispatchInput(routing, InputMessage::KeyUp, kKeyF12, 0xC0000001u);
    EXPECT_EQ(toggles, 1);
    EXPECT_EQ(screenshots, 1);
    // Of the five messages just the Enter without Alt gets through; the release of F12 is held
    // back like its press.
    EXPECT_EQ(client.seen, (std::vector<std::string>{"down 13"}));
}

TEST(DispatchInput, MouseMovesCarrySignedPositionsAndNothingGoesWithoutARoot) {
    RecordingClient client;
    InputRouting routing{&client, nullptr, nullptr};
    dispatchInput(routing, InputMessage::MouseMove, 0, platform::packPosition(-5, 470));
    EXPECT_EQ(routing.mouseX, -5);
    EXPECT_EQ(routing.mouseY, 470);
    // The wheel message leaves no entry in the list compared below.
    dispatchInput(routing, InputMessage::Wheel, 120, 0);
    // This routing has no client, so the key press must be dropped rather than passed through a
    // null pointer.
    InputRouting empty;
    dispatchInput(empty, InputMessage::KeyDown, 65, 0);
    EXPECT_EQ(client.seen, (std::vector<std::string>{"move -5,470"}));
}

struct AxisCase {
    int32_t before, after;  // offsets from the centre
    std::vector<std::string> sent;
};

TEST(JoystickPoll, AxisZonesAndReleaseBeforePress) {
    const platform::JoystickRange range{0, 65535, 0, 65535};
    const uint32_t centre = 65535 >> 1;
    const AxisCase cases[] = {
        {0, -1, {"down 59"}},             // -1 already counts as left
        {0, 31, {}},                      // still neutral
        {0, 32, {"down 58"}},             // right
        {40, -40, {"up 58", "down 59"}},  // a jump releases the old side first
        {-40, 0, {"up 59"}},
    };
    for (const auto& c : cases) {
        JoystickPoll poll;
        // start sets the state that poll compares with, so the first poll reports changes alone. A
        // negative offset wraps as unsigned and the sum wraps back: 32767 + uint32_t(-1) is 32766.
        poll.start({centre + uint32_t(c.before), centre, 0, 0}, range);
        std::vector<std::string> sent;
        poll.poll({centre + uint32_t(c.after), centre, 0, 0}, [&](bool down, int key, uint32_t) {
            sent.push_back((down ? "down " : "up ") + std::to_string(key));
        });
        EXPECT_EQ(sent, c.sent) << "offset " << c.before << " -> " << c.after;
    }
}

TEST(JoystickPoll, ButtonsPressAndReleaseTheirKeys) {
    JoystickPoll poll;
    const uint32_t centre = 65535 >> 1;
    // Button bit 0 is already held at the start. The poll then finds it up and bits 2 and 3 down,
    // so key 10 is released before keys 14 and 15 are pressed.
    poll.start({centre, centre, 0, 0b0001}, {0, 65535, 0, 65535});
    std::vector<std::string> sent;
    poll.poll({centre, centre, 0, 0b1100}, [&](bool down, int key, uint32_t param) {
        sent.push_back((down ? "down " : "up ") + std::to_string(key) + "/" + std::to_string(param));
    });
    EXPECT_EQ(sent, (std::vector<std::string>{"up 10/15", "down 14/15", "down 15/15"}));
}

TEST(WindowSettings, OnlyACornerOffTheDisplayIsCentred) {
    // Both -1 and 1024 lie outside 0 to 1023, so the window is centred: (1024 - 640) / 2 = 192. A
    // corner at 1023 is kept, though nearly all of the window is then off the display.
    EXPECT_EQ(centredCoordinate(-1, 1024, 640), 192);
    EXPECT_EQ(centredCoordinate(1024, 1024, 640), 192);
    EXPECT_EQ(centredCoordinate(1023, 1024, 640), 1023);
    EXPECT_EQ(centredCoordinate(0, 1024, 640), 0);
    EXPECT_EQ(centredCoordinate(-1, 600, 641), -20);  // (600 - 641) / 2 truncates toward zero
}

TEST(WindowSettings, TheFirstWindowIsTheLargestWholeMultipleThatFitsComfortably) {
    const struct {
        platform::Size usable, window;
    } cases[] = {
        {{1024, 768}, {640, 480}},     // 1280 would not fit at all
        {{1440, 1080}, {1280, 960}},   // 960 is just under nine tenths of 1080
        {{1920, 1040}, {640, 480}},    // a 1080p desktop less its panel: 960 > 936
        {{2560, 1400}, {1280, 960}},   // 1920x1440 too tall
        {{3840, 2100}, {1920, 1440}},  // 4K less its panel: 2560x1920 too tall
        {{3840, 2160}, {2560, 1920}},  // the whole 4K display: 1920 <= 1944
        {{320, 200}, {640, 480}},      // never below the picture itself
    };
    for (const auto& c : cases) {
        // Nine tenths of the usable height is the limit for enlarging: 1400 allows 1260, which
        // takes 960 but not 1440. The 640x480 minimum holds even where it does not fit.
        const platform::Size first = firstWindowSize(c.usable);
        EXPECT_EQ(first.width, c.window.width) << c.usable.width << "x" << c.usable.height;
        EXPECT_EQ(first.height, c.window.height) << c.usable.width << "x" << c.usable.height;
    }
}

TEST(TypedWords, MatchInAnyCaseAtTheEndOfTheBuffer) {
    typedCharsClear();
    // The leading "xx" shows that a word need not fill the buffer, just end it; one more
    // character, as below, breaks the match.
    for (const char c : std::string("xxGrDbGoUt")) typedCharPush(c);
    EXPECT_TRUE(typedWordMatch("grdbgout"));
    EXPECT_FALSE(typedWordMatch(""));
    EXPECT_FALSE(typedWordMatch(nullptr));
    typedCharPush('x');
    EXPECT_FALSE(typedWordMatch("grdbgout"));
    // Only letters fold: "[" is not "{".
    typedCharPush('[');
    EXPECT_FALSE(typedWordMatch("{"));
    // Thirty-one characters fit; older ones drop out at the front.
    for (int i = 0; i < 40; ++i) typedCharPush('a' + i % 26);
    // The last push is i = 39, an 'n', and the 31 kept characters begin at i = 9, a 'j'. The next
    // check asks for one more at the front, the 'i' that has dropped out.
    EXPECT_TRUE(typedWordMatch("jklmnopqrstuvwxyzabcdefghijklmn"));
    EXPECT_FALSE(typedWordMatch("ijklmnopqrstuvwxyzabcdefghijklmn"));
}

}  // namespace
}  // namespace nacre

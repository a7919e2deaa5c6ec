// The script format that tests and replays rely on.
#include <gtest/gtest.h>

#include "app/script.h"

namespace nacre {
namespace {

// Feeds short scripts to parseScript and checks the events it fills in, or the message it leaves
// when it returns false. Each event carries a step number, a kind and the x, y, key or text its
// command needs. Key codes are also turned into names and back, since a script may give a key
// either way.
TEST(Script, ParsesEveryCommand) {
    const char* text =
        "# a comment line\n"
        "\n"
        "0 mouse 10 20   # pointer\n"
        "0 down lbutton\n"
        "1 up 1\n"
        "2 click 300 -4\n"
        "2 type Hello #world\r\n"
        "3 down z\n"
        "3 up down\n"
        "4 alt-enter\n"
        "5 screenshot shot.png\n"
        "9 quit\n";
    std::vector<ScriptEvent> events;
    std::string error;
    ASSERT_TRUE(parseScript(text, events, error)) << error;
    // Twelve lines go in and ten events come out: the comment and the blank line add none, so the
    // mouse command is index 0.
    ASSERT_EQ(events.size(), 10u);
    EXPECT_EQ(events[0].kind, ScriptEvent::Kind::Mouse);
    EXPECT_EQ(events[0].x, 10);
    EXPECT_EQ(events[1].key, 1);
    EXPECT_EQ(events[3].kind, ScriptEvent::Kind::Click);
    EXPECT_EQ(events[3].y, -4);
    EXPECT_EQ(events[4].text, "Hello #world");  // typed text is taken as it stands
    EXPECT_EQ(events[5].key, 'Z');
    // In "up down" the second word is a key name, code 40, although down is also a command.
    EXPECT_EQ(events[6].key, 40);
    EXPECT_EQ(events[7].kind, ScriptEvent::Kind::AltEnter);
    EXPECT_EQ(events[8].text, "shot.png");
    EXPECT_EQ(events[9].step, 9);
}

TEST(Script, BadLinesNameTheirLine) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"x mouse 1 2\n", "line 1: expected a step number"},
        {"0 mouse 1\n", "line 1: mouse needs X and Y"},
        {"0 quit\n\n3 jump\n", "line 3: unknown command 'jump'"},
        {"5 quit\n4 quit\n", "line 2: steps must not decrease"},
        {"0 down banana\n", "line 1: unknown key 'banana'"},
        {"0 down 300\n", "line 1: unknown key '300'"},
        {"0 type\n", "line 1: type needs a text"},
        {"-1 quit\n", "line 1: expected a step number"},
        {"\x01\x02\xff garbage\n", "line 1: expected a step number"},
    };
    for (const auto& c : cases) {
        std::vector<ScriptEvent> events;
        std::string error;
        EXPECT_FALSE(parseScript(c.text, events, error)) << c.text;
        // rfind from position 0 can match only at the start, so a message may run on after the
        // expected text.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
}

TEST(Script, KeyNamesRoundTrip) {
    for (const int key :
         {1, 2, 3, 4, 8, 9, 10, 13, 27, 32, 35, 36, 37, 40, 46, int('A'), int('Z'), int('0'), int('9'), 112}) {
        EXPECT_EQ(scriptKeyCode(scriptKeyName(key)), key) << key;
    }
}

}  // namespace
}  // namespace nacre

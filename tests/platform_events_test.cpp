// The SDL seam: real SDL events, pushed into SDL's queue, come out in the game's terms.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/keys.h"
#include "platform/events.h"
#include "platform/sdl_window.h"
#include "platform/single_instance.h"
#include "platform/touch.h"
#include "platform/video.h"
#include "support/run_game.h"
#include "support/temp_dir.h"

namespace nacre::platform {
namespace {

class PlatformEvents : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(videoInit());
        ASSERT_TRUE(windowCreate("test", 0, 0, 640, 480));
    }
    static void TearDownTestSuite() {
        windowDestroy();
        videoQuit();
    }
    // Creating or resizing the window can queue events of its own, and an earlier test may leave
    // some behind. Polling until pollEvent returns false gives each test an empty queue to start
    // from.
    void SetUp() override {
        Event ignored;
        while (pollEvent(ignored)) {
        }
    }

    static std::vector<std::string> drain() {
        std::vector<std::string> out;
        Event e;
        while (pollEvent(e)) {
            switch (e.type) {
                case EventType::ButtonDown: out.push_back("down " + std::to_string(e.first)); break;
                case EventType::ButtonUp: out.push_back("up " + std::to_string(e.first)); break;
                case EventType::KeyDown:
                    out.push_back("key " + std::to_string(e.first) + ((e.second & kKeyFlagAlt) ? "+alt" : ""));
                    break;
                case EventType::KeyUp: out.push_back("keyup " + std::to_string(e.first)); break;
                case EventType::Char: out.push_back("char " + std::to_string(e.first)); break;
                case EventType::MouseMove:
                    out.push_back("move " + std::to_string(packedX(e.second)) + "," +
                                  std::to_string(packedY(e.second)) + ((e.first & kMouseFlagLeft) ? "+left" : ""));
                    break;
                case EventType::RaiseRequest: out.push_back("raise"); break;
                default: break;
            }
        }
        return out;
    }

    static void pushButton(Uint32 type, Uint8 button, Uint8 clicks, int x, int y) {
        // Fields not set here stay zero. SDL_PushEvent copies the event into the queue, so a local
        // variable is enough.
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.clicks = clicks;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
    // Only the keycode and the modifiers are filled in. The scancode stays zero, so the
    // translation has to work from the keycode.
    static void pushKey(Uint32 type, SDL_Keycode key, Uint16 mod) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        e.key.keysym.mod = mod;
        SDL_PushEvent(&e);
    }
};

// The second press carries a click count of 2 and must still come out as a plain "down 1". The
// game's button numbers are 1, 2 and 4 for left, right and middle, whereas SDL counts the middle
// button as 2 and the right one as 3.
TEST_F(PlatformEvents, ADoubleClickIsASecondKeyDown) {
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 10, 20);
    pushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 1, 10, 20);
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 2, 10, 20);
    pushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 2, 10, 20);
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 10, 20);
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 1, 10, 20);
    EXPECT_EQ(drain(), (std::vector<std::string>{"down 1", "up 1", "down 1", "up 1", "down 2", "down 4"}));
}

// The letter a gives 65, the code of the capital, and no character, while Backspace gives both a
// key and character 8. F24 must leave no entry at all.
TEST_F(PlatformEvents, KeysBecomeVirtualKeysAndControlKeysAlsoTypeACharacter) {
    pushKey(SDL_KEYDOWN, SDLK_a, 0);
    pushKey(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT);
    pushKey(SDL_KEYDOWN, SDLK_BACKSPACE, 0);
    pushKey(SDL_KEYUP, SDLK_LEFT, 0);
    pushKey(SDL_KEYDOWN, SDLK_F24, 0);  // a key the game has no code for
    EXPECT_EQ(drain(), (std::vector<std::string>{"key 65", "key 13+alt", "key 8", "char 8", "keyup 37"}));
}

TEST_F(PlatformEvents, TextInputArrivesAsLatin1Characters) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // One SDL event holds several UTF-8 characters and yields one Char event for each that fits in
    // a byte: U+00E9 becomes 233, while the euro sign, U+20AC, is dropped. The final ! shows that
    // decoding goes on after it.
    std::snprintf(e.text.text, sizeof e.text.text, "a\xC3\xA9\xE2\x82\xAC!");  // a, e-acute, euro sign, !
    SDL_PushEvent(&e);
    EXPECT_EQ(drain(), (std::vector<std::string>{"char 97", "char 233", "char 33"}));
}

TEST_F(PlatformEvents, MousePositionsArePacked) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 639;
    e.motion.y = 479;
    SDL_PushEvent(&e);
    EXPECT_EQ(drain(), (std::vector<std::string>{"move 639,479"}));
}

// The picture keeps its aspect in any window: the pointer maps back to 640x480 through the
// letterbox, and a pointer over the bars counts as the picture's nearest edge.
TEST_F(PlatformEvents, ThePointerMapsToTheGameAtEveryWindowSizeAndInFullScreen) {
    // Drains the whole queue after the push, so a case passes only if exactly one move came out.
    const auto moveTo = [](int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        SDL_PushEvent(&e);
        return drain();
    };
    // For 800x900 the scale is 800/640 = 1.25, so the picture is 600 high with bars of 150. Then y
    // = 450 maps to (450 - 150) / 1.25 = 240, and y = 75 lies above the picture and clamps to 0.
    const struct {
        Size window;
        int x, y;
        const char* game;
    } cases[] = {
        {{640, 480}, 320, 240, "move 320,240"},
        {{1280, 960}, 640, 480, "move 320,240"},  // twice the size
        {{1280, 960}, 1279, 959, "move 639,479"},
        {{1000, 480}, 180, 0, "move 0,0"},  // bars left and right: the picture starts at 180
        {{1000, 480}, 819, 479, "move 639,479"},
        {{1000, 480}, 20, 100, "move 0,100"},  // over the left bar
        {{800, 900}, 400, 75, "move 320,0"},   // bars above and below: 800x600 from y = 150
        {{800, 900}, 400, 450, "move 320,240"},
        {{800, 900}, 400, 890, "move 320,479"},  // over the lower bar
    };
    for (const auto& c : cases) {
        windowResize(c.window.width, c.window.height);
        EXPECT_EQ(moveTo(c.x, c.y), std::vector<std::string>{c.game}) << c.window.width << "x" << c.window.height;
    }

    windowSetFullScreen(true);
    int width = 0, height = 0;
    // The points below are derived from the real size, so the checks hold on any display shape.
    SDL_GetWindowSize(detail::window(), &width, &height);
    const Size display = displaySize();
    EXPECT_EQ(width, display.width);
    EXPECT_EQ(height, display.height);
    EXPECT_EQ(moveTo(width / 2, height / 2), std::vector<std::string>{"move 320,240"});
    EXPECT_EQ(moveTo(0, 0), std::vector<std::string>{"move 0,0"});
    EXPECT_EQ(moveTo(width - 1, height - 1), std::vector<std::string>{"move 639,479"});
    // Back in a window, the size the player last gave it returns.
    windowSetFullScreen(false);
    EXPECT_EQ(windowedSize().width, 800);
    EXPECT_EQ(windowedSize().height, 900);
    // Later tests use the same window and expect positions to map one to one.
    windowResize(640, 480);
}

// A finger at (x, y) in the window's 0..1 coordinates, as SDL reports touches.
void pushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
}

// Touches become the pointer: over a level's playfield (gun at 320,240) a drag aims and the
// lift clicks, a tap on the gun is a right click; elsewhere a touch holds the left button.
// SDL's mouse made from the same touch and a second finger change nothing.
TEST_F(PlatformEvents, TouchesBecomeThePointer) {
    struct Case {
        const char* what;
        bool playfield;
        std::vector<std::pair<Uint32, std::pair<float, float>>> fingers;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"a drag in a menu",
         false,
         {{SDL_FINGERDOWN, {0.5f, 0.5f}}, {SDL_FINGERMOTION, {0.25f, 0.5f}}, {SDL_FINGERUP, {0.25f, 0.5f}}},
         {"move 320,240", "down 1", "move 160,240+left", "move 160,240", "up 1"}},
        {"a drag over the playfield",
         true,
         {{SDL_FINGERDOWN, {0.25f, 0.25f}}, {SDL_FINGERMOTION, {0.75f, 0.25f}}, {SDL_FINGERUP, {0.75f, 0.25f}}},
         {"move 160,120", "move 480,120", "move 480,120", "down 1", "up 1"}},
        {"a tap on the gun", true, {{SDL_FINGERDOWN, {0.5f, 0.5f}}, {SDL_FINGERUP, {0.51f, 0.5f}}}, {"down 2", "up 2"}},
        {"a drag from the gun",
         true,
         {{SDL_FINGERDOWN, {0.5f, 0.5f}}, {SDL_FINGERMOTION, {0.5f, 0.1f}}, {SDL_FINGERUP, {0.5f, 0.5f}}},
         {"move 320,48", "move 320,240", "down 1", "up 1"}},
    };
    for (const Case& c : cases) {
        touchPlayfield(c.playfield, 320, 240);
        for (const auto& [type, at] : c.fingers) {
            pushFinger(type, 7, at.first, at.second);
            pushFinger(type, 8, 0.9f, 0.9f);  // a second finger
            SDL_Event mouse{};
            mouse.type = SDL_MOUSEBUTTONDOWN;
            mouse.button.which = SDL_TOUCH_MOUSEID;
            mouse.button.button = SDL_BUTTON_LEFT;
            SDL_PushEvent(&mouse);
        }
        EXPECT_EQ(drain(), c.expected) << c.what;
    }
    touchPlayfield(false);
}

TEST_F(PlatformEvents, ASecondCopyExitsAtOnceAndRaisesTheFirst) {
    test::TempDir user;
    auto first = SingleInstance::acquire(user.path());
    ASSERT_NE(first, nullptr);
    const auto run = test::runGame({"--user", user.path().string(), "--fast"});
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_FALSE(std::filesystem::exists(user / "game.ini"));  // the second copy wrote nothing
    std::vector<std::string> seen;
    // The request comes from another process and may arrive late, so the queue is polled for up to
    // 100 times 10 ms, about a second.
    for (int wait = 0; wait < 100 && seen.empty(); ++wait) {
        SDL_Delay(10);
        seen = drain();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"raise"}));
    // Letting go of the first instance must free the directory for a new one.
    first.reset();
    EXPECT_NE(SingleInstance::acquire(user.path()), nullptr);
}

}  // namespace
}  // namespace nacre::platform

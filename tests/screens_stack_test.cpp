// Screens and the screen stack: input before the first update, the armed Escape, focus walks
// and pointer focus, pushing, switching and closing, closing from inside a handler, and the
// frozen screens below the top.
#include <gtest/gtest.h>

#include "screens_fixture.h"

namespace nacre {
namespace {

using test::RecordingScreen;

// The tests aim the pointer by these rectangles: (110, 110) lies in "play", (150, 160) in "logo"
// and (150, 210) in "help". "quit" spells its type in capitals and must still become a button,
// while the type of "ghost" builds no widget.
constexpr const char* kMenu =
    "[main]\r\nxs=640\r\nys=480\r\n"
    "[title]\r\ntype=sprite\r\nx=0\r\ny=0\r\nxs=640\r\nys=40\r\n"
    "[play]\r\ntype=ieButton\r\nx=100\r\ny=100\r\nxs=100\r\nys=30\r\n"
    "[logo]\r\ntype=sprite\r\nx=100\r\ny=150\r\nxs=100\r\nys=30\r\n"
    "[help]\r\ntype=ieButton\r\nx=100\r\ny=200\r\nxs=100\r\nys=30\r\n"
    "[quit]\r\ntype=IEBUTTON\r\nx=100\r\ny=250\r\nxs=100\r\nys=30\r\n"
    "[ghost]\r\ntype=nothing\r\n";

class StackTest : public test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        data.write("menu.ini", kMenu);
    }
    // The number beside each section tells whether it can be selected: 1 for the buttons, 0 for
    // the decorations. The stack owns the screen after the push, so the returned pointer is good
    // only until the screen is closed and collected. A counter passed as destroyed has to outlive
    // the screen.
    RecordingScreen* pushMenu(const char* focusName = "play", int* destroyed = nullptr) {
        auto screen = std::make_unique<RecordingScreen>(
            "data/menu.ini",
            std::initializer_list<std::pair<const char*, int>>{
                {"title", 0}, {"play", 1}, {"logo", 0}, {"help", 1}, {"quit", 1}, {"ghost", 1}},
            focusName, destroyed);
        RecordingScreen* raw = screen.get();
        PushScreen(std::move(screen));
        return raw;
    }
    // An empty string means that nothing has the focus.
    static std::string focusedName(Window* screen) {
        Window* f = screen->focusedChild();
        return f ? f->id : "";
    }
};

TEST_F(StackTest, InputBeforeTheFirstUpdateIsSwallowed) {
    RecordingScreen* menu = pushMenu();
    ASSERT_EQ(focusedName(menu), "play");
    // Enter, a click inside "play" and a step down would each leave a trace, in the commands or in
    // the focus, if they were let through. The same Enter works after a single update.
    tap(kKeyEnter);
    tap(kKeyLeftButton, packPosition(110, 110));
    tap(kKeyDown);
    EXPECT_TRUE(menu->commands.empty());
    EXPECT_EQ(focusedName(menu), "play");
    step();
    tap(kKeyEnter);
    EXPECT_EQ(menu->commands, std::vector<std::string>{"play"});
}

TEST_F(StackTest, EscapeHeldWhileADialogOpensDoesNotCloseIt) {
    RecordingScreen* menu = pushMenu();
    step();
    // The press reaches the menu and the release reaches the dialog, so neither screen sees a
    // whole keystroke. Only the full tap afterwards, with the dialog on top throughout, counts as
    // its Escape.
    keyDown(kKeyEscape);
    RecordingScreen* dialog = pushMenu("quit");
    step();
    keyUp(kKeyEscape);
    EXPECT_TRUE(dialog->commands.empty());
    EXPECT_TRUE(menu->commands.empty());
    tap(kKeyEscape);
    EXPECT_EQ(dialog->commands, std::vector<std::string>{"escape"});
}

TEST_F(StackTest, KeysWalkTheSelectableElementsWithWrapAround) {
    RecordingScreen* menu = pushMenu();
    step();
    // Each entry starts from the focus the one before it left, beginning at "play", so the order
    // matters. Up from the first button wraps to "quit", and Down from "play" passes over "logo"
    // to "help".
    const std::vector<std::pair<int, std::string>> walk = {
        {kKeyUp, "quit"},   {kKeyDown, "play"}, {kKeyDown, "help"}, {kKeyDown, "quit"},
        {kKeyDown, "play"}, {kKeyEnd, "quit"},  {kKeyHome, "play"},
    };
    for (const auto& [key, expected] : walk) {
        tap(key);
        EXPECT_EQ(focusedName(menu), expected) << "key " << key;
    }
    // Being listed as selectable does not help a section whose type builds nothing.
    EXPECT_EQ(menu->FindChild("ghost"), nullptr);
    // The pointer focuses what it hovers, never a decoration.
    mouseMove(150, 210);
    EXPECT_EQ(focusedName(menu), "help");
    mouseMove(150, 160);
    EXPECT_EQ(focusedName(menu), "help");
    EXPECT_EQ(menu->FindChild("logo")->state, kStateIgnore);
    // A focus named but not selectable walks back to the nearest selectable element.
    RecordingScreen* other = pushMenu("logo");
    EXPECT_EQ(focusedName(other), "play");
}

TEST_F(StackTest, ClosingTheTopScreenShowsTheOneBelowAsItWas) {
    RecordingScreen* menu = pushMenu("help");
    // Each step adds 25 to the age of the top screen: 4 steps make 100 here, and the dialog's 10
    // make 250 while the menu stays at 100.
    step(4);
    RecordingScreen* dialog = pushMenu();
    step(10);
    EXPECT_EQ(menu->age, 100);  // frozen below the dialog
    EXPECT_EQ(dialog->age, 250);
    const int announced = menu->focusAnnouncements;
    CloseScreen(dialog);
    collectClosedScreens();
    EXPECT_EQ(top(), menu);
    EXPECT_EQ(focusedName(menu), "help");
    // Coming back to the top counts as one activation and announces the kept focus once more. The
    // first push added nothing to this count.
    EXPECT_EQ(menu->activations, 1);
    EXPECT_EQ(menu->focusAnnouncements, announced + 1);
    step();
    EXPECT_EQ(menu->age, 125);
}

TEST_F(StackTest, RemovingAScreenBelowKeepsTheTopFocused) {
    RecordingScreen* bottom = pushMenu();
    RecordingScreen* middle = pushMenu();
    RecordingScreen* upper = pushMenu();
    // The top screen does not change when one beneath it goes, so its focus must not be announced
    // a second time.
    const int announced = upper->focusAnnouncements;
    CloseScreen(middle);
    collectClosedScreens();
    EXPECT_EQ(root().childCount(), 2);
    EXPECT_EQ(top(), upper);
    EXPECT_EQ(upper->focusAnnouncements, announced);
    EXPECT_EQ(root().child(0), bottom);
}

TEST_F(StackTest, SwitchLeavesExactlyOneScreenOrNone) {
    pushMenu();
    pushMenu();
    pushMenu();
    auto alone = std::make_unique<RecordingScreen>(
        "data/menu.ini", std::initializer_list<std::pair<const char*, int>>{{"play", 1}}, "play");
    RecordingScreen* kept = alone.get();
    SwitchToScreen(std::move(alone));
    // Closed screens stay until they are collected, so the children can be counted only after this
    // call.
    collectClosedScreens();
    EXPECT_EQ(root().childCount(), 1);
    EXPECT_EQ(top(), kept);
    SwitchToScreen(nullptr);
    collectClosedScreens();
    EXPECT_EQ(root().childCount(), 0);
}

TEST_F(StackTest, AScreenMayCloseItselfFromInsideItsOwnHandler) {
    int destroyed = 0;
    RecordingScreen* below = pushMenu();
    // This update lets the lower screen accept input. Without it, the last Enter of the test would
    // be swallowed.
    step();
    RecordingScreen* dialog = pushMenu("play", &destroyed);
    step();
    bool finished = false;
    dialog->onCommand = [&](RecordingScreen& self, Window*) {
        CloseScreen(&self);
        // Still alive here: the handler may finish what it was doing.
        EXPECT_EQ(destroyed, 0);
        // Writes to the closed screen on purpose: the object has to stay usable until its handler
        // returns.
        self.escapeArmed = false;
        finished = true;
    };
    tap(kKeyEnter);
    EXPECT_TRUE(finished);
    // The test does not collect here itself; the old screen is gone by the time the key has been
    // handled.
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(top(), below);
    // The very next input reaches the screen below.
    tap(kKeyEnter);
    EXPECT_EQ(below->commands, std::vector<std::string>{"play"});
}

TEST_F(StackTest, ReplacingAScreenPushesTheNextOneBeforeTheOldOneGoes) {
    int destroyed = 0;
    RecordingScreen* page = pushMenu("play", &destroyed);
    step();
    RecordingScreen* next = nullptr;
    page->onCommand = [&](RecordingScreen& self, Window*) {
        auto replacement = std::make_unique<RecordingScreen>(
            "data/menu.ini", std::initializer_list<std::pair<const char*, int>>{{"help", 1}}, "help");
        // The pointer is taken before the move, which leaves replacement empty.
        next = replacement.get();
        CloseScreen(&self, std::move(replacement));
    };
    tap(kKeyEnter);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(root().childCount(), 1);
    EXPECT_EQ(top(), next);
    // The new screen was pushed, not uncovered, so it counts no activation, unlike a screen that
    // returns to the top when the one above it closes.
    EXPECT_EQ(next->activations, 0);
}

}  // namespace
}  // namespace nacre

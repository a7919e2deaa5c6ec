// The window tree: focus moves with wrap-around and skipping, the focus rules of adding and
// removing children, routing of keys down the focus chain, the click path of a panel, update
// order, and hit tests with negative sizes.
#include <gtest/gtest.h>

#include "gui/button.h"
#include "gui_fixture.h"

namespace nacre {
namespace {

using test::CommandLog;

class FocusCounter : public CommandLog {
public:
    void OnFocusChanged() override {
        ++focusChanges;
        CommandLog::OnFocusChanged();
    }
    int focusChanges = 0;
};

// Adds one bare panel per state, named "c0", "c1", ...
void addChildren(Window& parent, std::initializer_list<int> states) {
    int i = 0;
    for (int s : states) {
        const std::string name = "c" + std::to_string(i++);
        AddWidget(&parent, std::make_unique<Panel>(), nullptr, name.c_str(), s, -1);
    }
}

class WindowTest : public test::GuiTest {};

TEST_F(WindowTest, SetFocusWrapsAndSkipsWhatIsNotNormal) {
    struct Case {
        const char* name;
        std::initializer_list<int> states;
        int startFocus;
        int index, direction;
        int expected;
    };
    const Case cases[] = {
        {"forwards over ignore", {0, 0, 1, 0}, -1, 0, 1, 2},
        {"index wraps, direction from the comparison", {0, 0, 1, 0}, -1, 5, 0, 2},
        {"negative index wraps backwards", {1, 0, 0, 0}, -1, -3, -1, 0},
        {"children left active are skipped", {2, 1, 0}, -1, 0, 1, 1},
        {"nothing selectable", {0, 3, 0}, -1, 0, 1, -1},
        {"backwards wrap to the last", {1, 0, 0, 1}, 0, -1, -1, 3},
    };
    for (const Case& c : cases) {
        FocusCounter parent;
        addChildren(parent, c.states);
        parent.focus = int8_t(c.startFocus);
        parent.SetFocus(c.index, c.direction);
        EXPECT_EQ(parent.focus, c.expected) << c.name;
        if (c.expected >= 0) {
            EXPECT_EQ(parent.child(c.expected)->state, kStateActive) << c.name;
            EXPECT_EQ(parent.focusChanges, 1) << c.name;
        }
    }
}

TEST_F(WindowTest, SetFocusOnTheFocusedChildOnlyActivatesIt) {
    FocusCounter parent;
    addChildren(parent, {1, 1, 1});
    ASSERT_EQ(parent.focus, 2);  // AddChild gives the focus index without activating
    EXPECT_EQ(parent.child(2)->state, kStateNormal);
    parent.SetFocus(2, 1);
    EXPECT_EQ(parent.child(2)->state, kStateActive);
    EXPECT_EQ(parent.focusChanges, 0);
    parent.child(2)->state = kStatePress;
    parent.SetFocus(2, 1);
    EXPECT_EQ(parent.child(2)->state, kStatePress);
    parent.SetFocus(0, 0);  // moving away turns the pressed child back to normal
    EXPECT_EQ(parent.child(2)->state, kStateNormal);
    EXPECT_EQ(parent.focus, 0);
}

TEST_F(WindowTest, RemovingChildrenKeepsOrClampsTheFocus) {
    FocusCounter parent;
    addChildren(parent, {1, 1, 1, 1});
    Window* third = parent.child(2);
    // Removing the focused top child moves the focus down and announces it.
    parent.RemoveChild(parent.child(3));
    EXPECT_EQ(parent.focus, 2);
    EXPECT_EQ(parent.focusedChild(), third);
    EXPECT_EQ(parent.focusChanges, 1);
    // Removing a child below keeps the number, which then names the next child up.
    parent.focus = 1;
    Window* second = parent.child(1);
    parent.RemoveChild(parent.child(0));
    EXPECT_EQ(parent.focus, 1);
    EXPECT_EQ(parent.focusedChild(), third);
    EXPECT_NE(parent.focusedChild(), second);
    EXPECT_EQ(parent.focusChanges, 1);
    // A window that is not a child only re-checks the focus.
    Panel stranger;
    parent.RemoveChild(&stranger);
    EXPECT_EQ(parent.childCount(), 2);
    // Disabling the focused child leaves the parent without focus.
    parent.focusedChild()->SetState(kStateIgnore);
    EXPECT_EQ(parent.focus, -1);
    EXPECT_EQ(parent.OnKeyDown(kKeyEnter, 0), 0);
}

TEST_F(WindowTest, TheChildListHoldsThirtyNineAndSaysSoWhenFull) {
    Panel parent;
    parent.setId("crowded");
    for (int i = 0; i < kMaxChildren; ++i) ASSERT_NE(parent.AddChild(std::make_unique<Panel>()), nullptr);
    EXPECT_EQ(parent.AddChild(std::make_unique<Panel>()), nullptr);
    EXPECT_EQ(parent.childCount(), kMaxChildren);
    EXPECT_EQ(parent.AddChild(nullptr), nullptr);
    EXPECT_EQ(test::linesWith(logText(), "crowded"), 1);
}

TEST_F(WindowTest, ClicksPressOnTheWayDownAndReportOnTheWayUpInside) {
    data.write("ui.ini", "[ok]\r\ntype=ieButton\r\nx=100\r\ny=50\r\nxs=80\r\nys=20\r\n");
    CommandLog screen;
    addChildren(screen, {0});
    Window* ok = CreateWidgetFromSection(&screen, "data/ui.ini", "ok", kStateNormal, -1);
    ASSERT_NE(ok, nullptr);
    const uint32_t inside = packPosition(120, 60), outside = packPosition(300, 60);

    screen.FocusChildAt(inside);
    EXPECT_EQ(ok->state, kStateActive);
    EXPECT_EQ(screen.OnKeyDown(kKeyLeftButton, outside), 0);  // a press needs the pointer inside
    EXPECT_EQ(screen.OnKeyDown(kKeyLeftButton, inside), 1);
    EXPECT_EQ(ok->state, kStatePress);
    EXPECT_EQ(screen.OnKeyUp(kKeyLeftButton, inside), 1);
    EXPECT_EQ(ok->state, kStateActive);
    EXPECT_EQ(screen.commands, std::vector<std::string>{"ok"});

    // Pressed, released outside: no command, and it stays pressed until the focus moves.
    screen.OnKeyDown(kKeyLeftButton, inside);
    EXPECT_EQ(screen.OnKeyUp(kKeyLeftButton, outside), 0);
    EXPECT_EQ(ok->state, kStatePress);
    EXPECT_EQ(screen.commands.size(), 1u);
    screen.child(0)->state = kStateNormal;
    screen.SetFocus(0, 0);
    EXPECT_EQ(ok->state, kStateNormal);

    // Enter works without a position.
    screen.SetFocus(1, 0);
    screen.OnKeyDown(kKeyEnter, 0);
    screen.OnKeyUp(kKeyEnter, 0);
    EXPECT_EQ(screen.commands.size(), 2u);
}

TEST_F(WindowTest, AnIgnoredWindowNeitherPressesNorPassesKeysOn) {
    CommandLog screen;
    Window* box = AddWidget(&screen, std::make_unique<Panel>(), nullptr, "box", kStateIgnore, -1);
    Window* inner = AddWidget(box, std::make_unique<Panel>(), nullptr, "inner", kStateNormal, -1);
    box->SetFocus(0, 0);
    ASSERT_EQ(inner->state, kStateActive);
    EXPECT_EQ(screen.OnKeyDown(kKeyEnter, 0), 0);
    EXPECT_EQ(inner->state, kStateActive);  // the key never reached it
    box->state = kStateNormal;
    EXPECT_EQ(screen.OnKeyDown(kKeyEnter, 0), 1);
    EXPECT_EQ(inner->state, kStatePress);
}

class Stepper : public Window {
public:
    explicit Stepper(int result) : result_(result) {}
    int Update(int ms) override {
        Window::Update(ms);
        return result_;
    }

private:
    int result_;
};

TEST_F(WindowTest, UpdateRunsFromTheTopAndStopsAtAChildThatAsksIt) {
    Panel parent;
    Window* bottom = parent.AddChild(std::make_unique<Stepper>(0));
    Window* middle = parent.AddChild(std::make_unique<Stepper>(1));
    Window* top = parent.AddChild(std::make_unique<Stepper>(0));
    EXPECT_EQ(parent.Update(25), 1);
    EXPECT_EQ(top->age, 25);
    EXPECT_EQ(middle->age, 25);
    EXPECT_EQ(bottom->age, 0);
    EXPECT_EQ(parent.age, 25);
}

TEST_F(WindowTest, HitTestsUseTheMagnitudeOfNegativeSizes) {
    Panel w;
    w.x = 10;
    w.y = 20;
    w.width = -30;
    w.height = -5;
    EXPECT_TRUE(w.HitTest(10, 20));
    EXPECT_TRUE(w.HitTest(39, 24));
    EXPECT_FALSE(w.HitTest(40, 24));
    EXPECT_FALSE(w.HitTest(9, 20));
    EXPECT_FALSE(w.HitTest(20, 25));
}

TEST_F(WindowTest, TextsAreBytesWidenedAndNamesFoundIgnoringCase) {
    Panel parent;
    Window* named = AddWidget(&parent, std::make_unique<Panel>(), nullptr, "Resume", kStateNormal, -1);
    EXPECT_EQ(parent.FindChild("rESUME"), named);
    EXPECT_EQ(parent.IndexOfChild("resume2"), -1);
    named->SetTextF("%d pearls \xE9", 12);
    EXPECT_EQ(named->text[10], char16_t(0xE9));
    EXPECT_EQ(test::text8(*named), "12 pearls \xE9");
    std::string longText(400, 'x');
    named->SetText(longText.c_str());
    EXPECT_EQ(named->textLength(), kWindowTextSize - 1);
}

}  // namespace
}  // namespace nacre

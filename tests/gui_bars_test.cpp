// Switches, bars and the scroll bar: wrap-around of options, slider snapping, dragging and
// key repeat, the gauge's arrival, and the scroll bar's limits and track clicks.
#include <gtest/gtest.h>

#include "gui/progress.h"
#include "gui/scroll_bar.h"
#include "gui_fixture.h"

namespace nacre {
namespace {

using test::CommandLog;

// Each test loads one section of a shared layout into a recording parent, drives it with raw key,
// pointer and time events, and checks the widget's public fields and the ids in screen.commands.
class BarsTest : public test::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        // Places in the tests are worked out from these numbers. Sections [a], [b] and [c] serve
        // both the switch and the slider as options, and [mode] gives no x or y, so it sits at 0,
        // 0.
        data.write("ui.ini",
                   "[mode]\r\ntype=switch\r\nxs=50\r\nys=20\r\n0=a\r\n1=b\r\n2=c\r\n[a]\r\n[b]\r\n[c]\r\n"
                   "[volume]\r\ntype=progress\r\nx=100\r\ny=100\r\nxs=200\r\nys=20\r\n0=a\r\n1=b\r\n2=c\r\n"
                   "[gauge]\r\ntype=progressVert\r\nxs=20\r\nys=100\r\n"
                   "[list]\r\ntype=scrollbar\r\nx=600\r\ny=100\r\nxs=20\r\nys=200\r\nbegin=120\r\nfinish=280\r\n"
                   "[up]\r\nxs=20\r\nys=20\r\n[down]\r\nxs=20\r\nys=20\r\n[center]\r\nxs=16\r\nys=20\r\n");
    }
    // Builds one section as the newest child of screen and gives it the focus, because the tests
    // send their keys to the parent and not to the widget.
    template <typename T>
    T* load(const char* section) {
        auto* w = dynamic_cast<T*>(CreateWidgetFromSection(&screen, "data/ui.ini", section, kStateNormal, -1));
        EXPECT_NE(w, nullptr) << section;
        screen.SetFocus(screen.childCount() - 1, 0);
        return w;
    }
    // Sends both halves of a press with the same data: a packed pointer position for the mouse
    // button, 0 for keys.
    void press(int key, uint32_t data = 0) {
        screen.OnKeyDown(key, data);
        screen.OnKeyUp(key, data);
    }

    CommandLog screen;
};

// The last option loaded, index 2, is the one shown at first. Right goes from 2 round to 0, Left
// from 0 back to 2, and Enter steps forward like Right.
TEST_F(BarsTest, SwitchWrapsBothWaysAndReportsEachChange) {
    auto* mode = load<Switch>("mode");
    ASSERT_EQ(mode->focus, 2);
    press(kKeyRight);
    EXPECT_EQ(mode->focus, 0);
    EXPECT_EQ(mode->child(0)->state, kStateActive);
    EXPECT_EQ(mode->state, kStateActive);
    press(kKeyLeft);
    EXPECT_EQ(mode->focus, 2);
    press(kKeyEnter);
    EXPECT_EQ(mode->focus, 0);
    EXPECT_EQ(screen.commands, (std::vector<std::string>{"mode", "mode", "mode"}));
    // A key-up without the key-down that pressed it moves nothing.
    screen.OnKeyUp(kKeyRight, 0);
    EXPECT_EQ(mode->focus, 0);
}

TEST_F(BarsTest, SliderSnapsNearItsEndsAndFollowsTheDraggingPointer) {
    auto* volume = load<Progress>("volume");
    struct Case {
        float start;
        int key;
        uint32_t data;
        float expected;
    };
    // An arrow moves the value by 0.1, so 0.95 would pass 1 and 0.07 would pass 0, and both stop
    // at the end. A click gives (x - 100) / 200: x 150 makes 0.25, while x 102 makes 0.01 and x
    // 298 makes 0.99, near enough to snap to the ends.
    const Case cases[] = {
        {0.95f, kKeyRight, 0, 1.0f},
        {0.07f, kKeyLeft, 0, 0.0f},
        {0.5f, kKeyLeftButton, packPosition(102, 110), 0.0f},  // 1% of the width
        {0.5f, kKeyLeftButton, packPosition(150, 110), 0.25f},
        {0.5f, kKeyLeftButton, packPosition(298, 110), 1.0f},
        {0.5f, kKeyRight, 0, 0.6f},
    };
    for (const Case& c : cases) {
        volume->SetValue(c.start);
        // Cleared after SetValue, so that what is counted below comes from the press alone.
        screen.commands.clear();
        press(c.key, c.data);
        EXPECT_FLOAT_EQ(volume->GetValue(), c.expected) << c.start << " key " << c.key;
        EXPECT_GE(screen.commands.size(), 1u);
        EXPECT_EQ(volume->state, kStateActive);
    }
    // Row 300 is far below the bar, which ends at 120: a drag follows x wherever the pointer's y
    // is. Here (200 - 100) / 200 gives 0.5, and x 900 further down would give 4 and is held at 1.
    screen.OnMouseMove(1, packPosition(200, 300));
    EXPECT_FLOAT_EQ(volume->GetValue(), 0.5f);
    screen.OnMouseMove(0, packPosition(120, 300));  // without the button only reports
    EXPECT_FLOAT_EQ(volume->GetValue(), 0.5f);
    screen.OnMouseMove(1, packPosition(900, 300));
    EXPECT_FLOAT_EQ(volume->GetValue(), 1.0f);
    volume->SetValue(-3.0f);
    EXPECT_FLOAT_EQ(volume->GetValue(), 0.0f);
}

// The key-down itself makes the first step, and the repeats come from Update while the key is
// held.
TEST_F(BarsTest, HoldingAnArrowRepeatsEveryTwoHundredMilliseconds) {
    auto* volume = load<Progress>("volume");
    for (int i = 0; i < 4; ++i) screen.Update(25);
    volume->SetValue(0.3f);
    screen.OnKeyDown(kKeyRight, 0);
    EXPECT_FLOAT_EQ(volume->GetValue(), 0.4f);
    screen.commands.clear();
    // 26 updates of 25 ms make 650 ms, room for repeats at 200, 400 and 600: 0.4 + 3 * 0.1 = 0.7,
    // with one report each.
    for (int t = 0; t < 650; t += 25) screen.Update(25);
    EXPECT_NEAR(volume->GetValue(), 0.7f, 1e-5);
    EXPECT_EQ(screen.commands.size(), 3u);
    screen.OnKeyUp(kKeyRight, 0);
    for (int t = 0; t < 1000; t += 25) screen.Update(25);
    EXPECT_NEAR(volume->GetValue(), 0.7f, 1e-5);
    // Left repeats downwards.
    screen.OnKeyDown(kKeyLeft, 0);
    // 17 updates make 425 ms: one step from the key-down and two repeats take 0.7 down to 0.4.
    for (int t = 0; t < 425; t += 25) screen.Update(25);
    EXPECT_NEAR(volume->GetValue(), 0.4f, 1e-5);
}

TEST_F(BarsTest, GaugeArrivesOnItsHundredAndThirtySecondUpdate) {
    auto* gauge = load<ProgressVert>("gauge");
    EXPECT_EQ(gauge->Update(25), 0);  // at rest it only counts
    // The target is limited to 1, and GetValue gives that limit before the first update of the
    // move.
    gauge->SetTarget(1.5f);
    EXPECT_FLOAT_EQ(gauge->GetValue(), 1.0f);
    int updates = 0, aboveEdge = 0;
    // The bound of 1000 ends the loop if the gauge fails to arrive, so the test fails instead of
    // hanging.
    while (gauge->moving && updates < 1000) {
        EXPECT_EQ(gauge->Update(25), 25);
        ++updates;
        if (gauge->moving && gauge->level > 0.92f) ++aboveEdge;
    }
    EXPECT_EQ(updates, 132);
    EXPECT_FLOAT_EQ(gauge->level, 1.0f);
    EXPECT_FLOAT_EQ(gauge->speed, 0.001f);
    EXPECT_EQ(gauge->edgeCount, aboveEdge + 1);  // the arriving update ends above 0.92 too
    // The 132 moving updates and the one made at rest.
    EXPECT_EQ(gauge->tickCount, 133);
}

TEST_F(BarsTest, ScrollBarStopsAtItsEndsAndClicksInTheTrackStep) {
    auto* list = load<ScrollBar>("list");
    // The down arrow is set against the bar's lower end: 100 + 200 - 20 = 280.
    EXPECT_EQ(list->downArrow->y, 280);
    EXPECT_EQ(list->thumb->x, 600 + (20 - 16) / 2 - 1);
    EXPECT_EQ(list->ScrollDown(), 1);  // count 0: no move, no report
    EXPECT_TRUE(screen.commands.empty());
    list->SetCount(5);
    for (int i = 0; i < 5; ++i) list->ScrollDown();
    EXPECT_EQ(list->position, 5);
    EXPECT_EQ(list->lastStep, -1);
    EXPECT_EQ(screen.commands.size(), 5u);
    EXPECT_EQ(list->ScrollDown(), 1);
    EXPECT_EQ(screen.commands.size(), 5u);
    // The division comes first and drops its remainder: 137 / 5 = 27 rows a step, so position 5
    // puts the thumb at 27 * 5 + 120 = 255.
    EXPECT_EQ(list->thumb->y, (280 - 20 - 120 - 3) / 5 * 5 + 120);
    list->SetCount(5);
    // Setting the count again holds the position to count - 1, one less than the 5 that ScrollDown
    // reaches.
    EXPECT_EQ(list->position, 4);

    // Beside the bar, above the thumb, inside the track rows: one step up.
    screen.commands.clear();
    // At position 3 the thumb's top is at 27 * 3 + 120 = 201, so row 130 is above it.
    list->SetPosition(3);
    screen.OnKeyDown(kKeyLeftButton, packPosition(10, 130));
    EXPECT_EQ(list->position, 2);
    EXPECT_EQ(list->lastStep, 1);
    EXPECT_EQ(screen.commands, std::vector<std::string>{"list"});
    // The Up key steps too, and the up arrow pressed by a click reports itself first.
    press(kKeyUp);
    EXPECT_EQ(list->position, 1);
    // The pointer goes over the arrow first to make it active. Row 105 lies above the track's
    // first row, 120, so the click belongs to the arrow.
    screen.OnMouseMove(0, packPosition(605, 105));
    EXPECT_EQ(list->upArrow->state, kStateActive);
    screen.commands.clear();
    press(kKeyLeftButton, packPosition(605, 105));
    EXPECT_EQ(list->position, 0);
    EXPECT_EQ(screen.commands, (std::vector<std::string>{"up", "list"}));
    EXPECT_EQ(list->ScrollUp(), 1);
    // A bar set to be ignored takes no keys, and the parent returns 0 for unhandled.
    list->SetState(kStateIgnore);
    EXPECT_EQ(screen.OnKeyDown(kKeyDown, 0), 0);
}

}  // namespace
}  // namespace nacre

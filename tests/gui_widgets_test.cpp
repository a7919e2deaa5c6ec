// The widgets driven as the shell drives them: word wrap, the edit field, the check button's
// write-back, key-frame movement, prompts following the focus, and switch-select arrows.
#include <gtest/gtest.h>

#include "gui/anim.h"
#include "gui/check_button.h"
#include "gui/edit.h"
#include "gui/switch_select.h"
#include "gui/text_window.h"
#include "gui_fixture.h"

namespace nacre {
namespace {

using test::CommandLog;

// Adds a way to read wrapped text to the shared fixture. The tests send keys, characters and
// clicks to a parent panel, which passes them on to its widgets.
class WidgetTest : public test::GuiTest {
protected:
    // Gathers the lines as the window breaks them, copying each text so that nothing depends on
    // the callback's pointer afterwards. The two numbers passed with a line are not used.
    std::vector<std::u16string> lines(const TextWindow& w) {
        std::vector<std::u16string> out;
        w.forEachLine([&](const char16_t* line, int, int) { out.emplace_back(line); });
        return out;
    }
};

TEST_F(WidgetTest, TextWindowBreaksAfterTheWordThatOverflows) {
    // Needed before AddWidget, which hands the menu font to the new window. Its 10-pixel letters
    // make the widths below easy to add up.
    fontMenu = tenPixelFont();
    CommandLog screen;
    auto* box = dynamic_cast<TextWindow*>(AddWidget(&screen, std::make_unique<TextWindow>(), nullptr, "t", 0, -1));
    box->width = 100;
    box->SetText("abcd efghijk lm");  // 40 wide, then 40 + 10 + 70 = 120 with the second word
    // The second word passes the limit of 100 but stays on its line: the break comes after it, so
    // a line can be wider than the box.
    EXPECT_EQ(lines(*box), (std::vector<std::u16string>{u"abcd efghijk", u"lm"}));
    box->SetText("abcdefghijklmno pq rs");  // a word wider than the box gets a line of its own
    // 15 letters are 150 wide, so the break follows at once, and "pq rs" needs 20 + 10 + 20 = 50.
    EXPECT_EQ(lines(*box), (std::vector<std::u16string>{u"abcdefghijklmno", u"pq rs"}));
    box->SetText("ab");
    EXPECT_EQ(lines(*box), std::vector<std::u16string>{u"ab"});
    box->SetText("");
    // Empty text gives no lines at all, not one empty line.
    EXPECT_TRUE(lines(*box).empty());
}

// The caret is an index between letters: typing inserts there and moves it on, Backspace removes
// the letter before it and Delete the one after it.
TEST_F(WidgetTest, EditInsertsAtTheCaretAndKeepsWithinItsLimits) {
    fontMenu = tenPixelFont();
    data.write("ui.ini", "[name]\r\ntype=ieEdit\r\nxs=65\r\nys=20\r\n");
    CommandLog screen;
    auto* edit = dynamic_cast<Edit*>(CreateWidgetFromSection(&screen, "data/ui.ini", "name", kStateNormal, -1));
    ASSERT_NE(edit, nullptr);
    screen.SetFocus(0, 0);
    auto type = [&](const char* s) {
        // The cast keeps characters above 127 from turning negative where char is signed.
        for (; *s; ++s) screen.OnChar(static_cast<unsigned char>(*s), 0);
    };
    auto key = [&](int k) { return screen.OnKeyDown(k, 0); };
    type("ace");
    EXPECT_EQ(test::text8(*edit), "ace");
    key(kKeyLeft);
    key(kKeyLeft);
    // Two steps left from 3 put the caret at 1, so b goes between a and c and the caret moves to
    // 2.
    type("b");
    EXPECT_EQ(test::text8(*edit), "abce");
    EXPECT_EQ(edit->caret, 2);
    EXPECT_EQ(key(kKeyBackspace), 1);
    EXPECT_EQ(test::text8(*edit), "ace");
    EXPECT_EQ(key(kKeyDelete), 1);
    EXPECT_EQ(test::text8(*edit), "ae");
    EXPECT_EQ(screen.OnChar(' ', 0), 1);  // a space is refused but counts as handled
    EXPECT_EQ(test::text8(*edit), "ae");
    key(kKeyHome);
    // At the ends Backspace and Delete have nothing to remove and return 0, while Right at the end
    // returns 1 though the caret stays at 2.
    EXPECT_EQ(key(kKeyBackspace), 0);
    key(kKeyEnd);
    EXPECT_EQ(edit->caret, 2);
    EXPECT_EQ(key(kKeyDelete), 0);
    EXPECT_EQ(key(kKeyRight), 1);
    EXPECT_EQ(edit->caret, 2);
    // 65 pixels hold six letters: the seventh does not fit.
    type("bcdz");
    // Six letters take 60 of the 65 pixels and a seventh would need 70.
    EXPECT_EQ(test::text8(*edit), "aebcdz");
    EXPECT_EQ(screen.OnChar('q', 0), 0);
    EXPECT_EQ(test::text8(*edit), "aebcdz");
    // The length limit counts too.
    edit->maxLength = 4;
    edit->SetText("abc");
    // Put at the end by hand, so that the next letter would be appended.
    edit->caret = 3;
    // A maxLength of 4 lets in three letters. Width is not the reason here, as four letters would
    // need just 40 pixels.
    EXPECT_EQ(screen.OnChar('d', 0), 0);
    EXPECT_EQ(test::text8(*edit), "abc");
    // Enter released reports; the field never presses.
    EXPECT_EQ(screen.OnKeyDown(kKeyEnter, 0), 0);
    screen.OnKeyUp(kKeyEnter, 0);
    EXPECT_EQ(screen.commands, std::vector<std::string>{"name"});
    // SetValue moves the caret: 2.5 becomes 3, and 900 is held at 256, not at the text's length of
    // 3.
    edit->SetValue(2.5f);
    EXPECT_EQ(edit->caret, 3);
    edit->SetValue(900.0f);
    EXPECT_EQ(edit->caret, 256);
}

// The layout starts with check=0. Each change goes to a copy of the layout in the user directory,
// which is preferred when the layout is loaded again.
TEST_F(WidgetTest, CheckButtonWritesEveryToggleIntoTheLayout) {
    data.write("ui.ini",
               "[music]\r\ntype=checkbutton\r\nx=10\r\ny=10\r\nxs=20\r\nys=20\r\ncheck=0\r\n"
               "[check]\r\nx=300\r\n[uncheck]\r\n[checkname]\r\nx=40\r\nname=Music\r\n");
    const uint32_t at = packPosition(15, 15);
    {
        // This scope destroys the first screen before the second one loads, so the value can come
        // back through the file alone.
        CommandLog screen;
        auto* box = dynamic_cast<CheckButton*>(CreateWidgetFromSection(&screen, "data/ui.ini", "music", 1, -1));
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(box->checkValue);
        // [check] asks for x 300 but is moved to the button's 10, while the label keeps its own
        // 40.
        EXPECT_EQ(box->checkMark->x, 10);  // the marks sit on the button
        EXPECT_EQ(box->label->x, 40);
        EXPECT_TRUE(box->checkMark->hidden);
        // Puts the focus on the button under the pointer before the click is sent through the
        // parent.
        screen.FocusChildAt(at);
        screen.OnKeyDown(kKeyLeftButton, at);
        screen.OnKeyUp(kKeyLeftButton, at);
        EXPECT_TRUE(box->checkValue);
        EXPECT_FALSE(box->checkMark->hidden);
        EXPECT_TRUE(box->uncheckMark->hidden);
        EXPECT_NE(user.read("ui.ini").find("check=1"), std::string::npos);
        screen.OnKeyDown(kKeyLeftButton, at);
        screen.OnKeyUp(kKeyLeftButton, at);
        EXPECT_FALSE(box->checkValue);
        EXPECT_NE(user.read("ui.ini").find("check=0"), std::string::npos);
        EXPECT_EQ(screen.commands, (std::vector<std::string>{"music", "music"}));
        // The last click left 0 in the file, so the true found after reloading shows that
        // SetChecked writes as well.
        box->SetChecked(true);
    }
    // Without this the second load could be answered from the cached file instead of the one on
    // disk.
    iniFreeCache();
    CommandLog again;
    auto* box = dynamic_cast<CheckButton*>(CreateWidgetFromSection(&again, "data/ui.ini", "music", 1, -1));
    EXPECT_TRUE(box->checkValue);
    // The data copy is untouched; the player's value lives in the user directory.
    EXPECT_NE(data.read("ui.ini").find("check=0"), std::string::npos);
}

// The frames at 0, 1000 and 2000 ms make a loop of 2000 ms. Frame 3's time of 0 ends the list, so
// frame 4 is not used and keyCount is 3.
TEST_F(WidgetTest, AnimWndGlidesBetweenKeyFramesInALoop) {
    data.write("keys.ini",
               "[0]\r\ntime=0\r\nx=0\r\ny=10\r\nvisible=1\r\n[1]\r\ntime=1000\r\nx=100\r\ny=-10\r\nvisible=0\r\n"
               "[2]\r\ntime=2000\r\nx=0\r\ny=10\r\nvisible=1\r\n[3]\r\ntime=0\r\n[4]\r\ntime=5000\r\n");
    data.write("ui.ini", "[fish]\r\ntype=AnimWnd\r\nx=333\r\nanimkey=data/keys.ini\r\n");
    CommandLog screen;
    auto* fish = dynamic_cast<AnimWnd*>(CreateWidgetFromSection(&screen, "data/ui.ini", "fish", 0, -1));
    ASSERT_NE(fish, nullptr);
    EXPECT_EQ(fish->keyCount, 3);
    // The layout's x stands until the first update.
    EXPECT_EQ(fish->x, 333);
    std::vector<std::pair<int, int>> seen;  // (age before the update, x after it)
    for (int step = 0; step <= 140; ++step) {
        // Taken first because Update places the window by the age it had before the call and then
        // adds the 25 ms.
        const int before = fish->age;
        screen.Update(25);
        if (before == 500 || before == 1500 || before == 2500 || before == 3500) seen.emplace_back(before, fish->x);
        // Halfway from frame 0 to frame 1, y goes from 10 to -10 and is 0. Visibility is not
        // blended: it is that of the frame being left, so at 1500 frame 1's visible=0 hides the
        // window.
        if (before == 500) {
            EXPECT_FALSE(fish->hidden);
            EXPECT_EQ(fish->y, 0);
        }
        if (before == 1500) {
            EXPECT_TRUE(fish->hidden);
        }
    }
    // The age itself runs on past 2000; just the place repeats, so 2500 matches 500 and 3500
    // matches 1500. Each is halfway between x 0 and x 100, which is 50.
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{500, 50}, {1500, 50}, {2500, 50}, {3500, 50}}));
}

// The prompt belongs to its button and does not count as a child of the screen, so b has index 1.
// It is in the ignore state and takes no input.
TEST_F(WidgetTest, APromptShowsOnlyWhileItsButtonIsFocused) {
    data.write(
        "ui.ini",
        "[a]\r\ntype=ieButton\r\nxs=10\r\nys=10\r\nprompt=tip\r\n[b]\r\ntype=ieButton\r\nx=20\r\nxs=10\r\nys=10\r\n"
        "[tip]\r\nname=Hint\r\n");
    CommandLog screen;
    auto* a = dynamic_cast<Button*>(CreateWidgetFromSection(&screen, "data/ui.ini", "a", 1, -1));
    CreateWidgetFromSection(&screen, "data/ui.ini", "b", 1, -1);
    ASSERT_TRUE(a && a->prompt);
    EXPECT_EQ(a->prompt->state, kStateIgnore);
    EXPECT_EQ(test::text8(*a->prompt), "Hint");
    screen.SetFocus(0, 0);
    EXPECT_FALSE(a->prompt->hidden);
    screen.SetFocus(1, 0);
    EXPECT_TRUE(a->prompt->hidden);
    // Focus given by the pointer shows the prompt just as focus given by index does: 5, 5 lies
    // inside a, which covers 0 to 10.
    screen.FocusChildAt(packPosition(5, 5));
    EXPECT_FALSE(a->prompt->hidden);
}

TEST_F(WidgetTest, ASwitchSelectArrowReportsBeforeTheSwitchSelect) {
    data.write("arrow.tga", test::solidTga(16, 20, 0x808080));
    data.write("ui.ini",
               "[level]\r\ntype=switchselect\r\nx=100\r\ny=200\r\nxs=120\r\nys=20\r\n0=one\r\n1=two\r\n2=three\r\n"
               "[left]\r\nnormal=data/arrow.tga\r\nactive=data/arrow.tga\r\npress=data/arrow.tga\r\n"
               "[right]\r\nnormal=data/arrow.tga\r\nactive=data/arrow.tga\r\npress=data/arrow.tga\r\n"
               "[one]\r\n[two]\r\n[three]\r\n");
    CommandLog screen;
    auto* level = dynamic_cast<SwitchSelect*>(CreateWidgetFromSection(&screen, "data/ui.ini", "level", 1, -1));
    ASSERT_NE(level, nullptr);
    // Loading leaves the last option shown, so the test starts from the first by hand.
    level->focus = 0;
    screen.SetFocus(0, 0);
    EXPECT_EQ(level->rightArrow->state, kStateActive);
    // The right arrow covers x 204 to 220 (100 + 120 - 16 onwards) and the left one 100 to 116,
    // both from row 200 to 220.
    const uint32_t onRight = packPosition(210, 205), onLeft = packPosition(105, 205);
    screen.OnKeyDown(kKeyLeftButton, onRight);
    EXPECT_EQ(level->rightArrow->state, kStatePress);
    screen.OnKeyUp(kKeyLeftButton, onRight);
    // One click makes two reports: the arrow's own id first, then the id of the switch it belongs
    // to.
    EXPECT_EQ(screen.commands, (std::vector<std::string>{"right", "level"}));
    EXPECT_EQ(level->focus, 1);
    screen.OnKeyDown(kKeyLeftButton, onLeft);
    screen.OnKeyUp(kKeyLeftButton, onLeft);
    screen.OnKeyDown(kKeyLeftButton, onLeft);
    screen.OnKeyUp(kKeyLeftButton, onLeft);
    // Two clicks on the left arrow: 1 to 0, then 0 round to 2.
    EXPECT_EQ(level->focus, 2);  // wrapped from 0 to the last option
    EXPECT_EQ(screen.commands.back(), "level");
}

}  // namespace
}  // namespace nacre

// Layout files and the widget factory: type names, the common keys with their defaults and
// the size taken from the first image, translated captions, option lists, shared part
// sections, and layouts with broken pieces that still build.
#include <gtest/gtest.h>

#include "gui/anim.h"
#include "gui/check_button.h"
#include "gui/edit.h"
#include "gui/progress.h"
#include "gui/scroll_bar.h"
#include "gui/sprite_resize.h"
#include "gui/switch_select.h"
#include "gui/text_window.h"
#include "gui_fixture.h"

namespace nacre {
namespace {

// Adds nothing to the shared fixture. Each test writes its own files before it builds a widget
// from them, after SetUp has emptied the ini cache.
class LayoutTest : public test::GuiTest {};

// True for T and for classes derived from it, and false for null. The widget passed in is usually
// a temporary, which is freed at the end of the statement.
template <typename T>
bool is(const std::unique_ptr<Window>& w) {
    return dynamic_cast<T*>(w.get()) != nullptr;
}

TEST_F(LayoutTest, TypeNamesIgnoreLetterCaseButNothingElse) {
    EXPECT_TRUE(is<Panel>(CreateWidget("SPRITE")));
    EXPECT_TRUE(is<Button>(CreateWidget("iebutton")));
    EXPECT_TRUE(is<TextWindow>(CreateWidget("Text")));
    EXPECT_TRUE(is<Progress>(CreateWidget("PROGRESS")));
    EXPECT_TRUE(is<ProgressVert>(CreateWidget("progressvert")));
    EXPECT_TRUE(is<SwitchSelect>(CreateWidget("SwitchSelect")));
    EXPECT_TRUE(is<Edit>(CreateWidget("IEEDIT")));
    EXPECT_TRUE(is<ScrollBar>(CreateWidget("ScrollBar")));
    EXPECT_TRUE(is<AnimWnd>(CreateWidget("animwnd")));
    EXPECT_TRUE(is<Anim>(CreateWidget("ANIM")));
    EXPECT_TRUE(is<CheckButton>(CreateWidget("CheckButton")));
    EXPECT_TRUE(is<SpriteResize>(CreateWidget("spriteresize")));
    // The shorter name must not pick the vertical gauge, whose name begins with the same letters.
    EXPECT_FALSE(is<ProgressVert>(CreateWidget("progress")));
    // Near misses: a letter too many, a trailing space, nothing at all, a letter too few, and a
    // name without its "ie".
    for (const char* bad : {"spritex", "sprite ", "", "sprit", "button"}) EXPECT_EQ(CreateWidget(bad), nullptr) << bad;
    EXPECT_EQ(CreateWidget(nullptr), nullptr);
}

TEST_F(LayoutTest, CommonKeysFillTheWindowAndTheFirstImageGivesItsSize) {
    data.write("translation.ini", "#Play=Jouer\r\n");
    data.write("pics/press.tga", test::solidTga(30, 12, 0x102030));
    data.write("pics/wide.tga", test::solidTga(50, 40, 0x102030));
    // [play] gives no size and just a press picture, [sized] gives a width but no height and has
    // two pictures, and [hash] asks for a translation that does not exist.
    data.write("ui.ini",
               "[play]\r\ntype=sprite\r\nx=-5\r\ny=7\r\nname=#Play\r\nselect=2\r\nxalign=-1\r\n"
               "sndNormalActive=a_very_long_sound_name\r\nsndActivePress=click\r\npress=data/pics/press.tga\r\n"
               "[sized]\r\ntype=sprite\r\nxs=8\r\nnormal=data/pics/wide.tga\r\npress=data/pics/press.tga\r\n"
               "name=Play\r\n[hash]\r\ntype=sprite\r\nname=#Nothing\r\n");
    Panel screen;
    // The last argument, -1, leaves the layout's select=2 in place. The call for "sized" passes 1
    // instead, and its widget gets 1.
    Window* play = CreateWidgetFromSection(&screen, "data/ui.ini", "play", kStateNormal, -1);
    ASSERT_NE(play, nullptr);
    EXPECT_STREQ(play->id, "play");
    EXPECT_EQ(play->x, -5);
    EXPECT_EQ(play->y, 7);
    EXPECT_EQ(play->width, 30);  // only the press image loaded: its size
    EXPECT_EQ(play->height, 12);
    EXPECT_EQ(test::text8(*play), "Jouer");
    EXPECT_EQ(play->select, 2);
    EXPECT_EQ(play->xalign, -1);
    // Sound names are cut to 15 characters.
    EXPECT_STREQ(play->sndNormalActive, "a_very_long_sou");
    EXPECT_STREQ(play->sndActivePress, "click");
    EXPECT_EQ(play->images[kStateNormal], nullptr);
    EXPECT_NE(play->images[kStatePress], nullptr);

    Window* sized = CreateWidgetFromSection(&screen, "data/ui.ini", "sized", kStateIgnore, 1);
    // Both pictures load, and "normal" (50 by 40) comes before "press" (30 by 12), so the missing
    // height is 40 and not 12.
    EXPECT_EQ(sized->width, 8);  // given sizes stay; the missing height comes from "normal"
    EXPECT_EQ(sized->height, 40);
    EXPECT_EQ(sized->state, kStateIgnore);
    EXPECT_EQ(sized->select, 1);
    // Without the leading # the name is shown as written, although a translation for #Play exists.
    EXPECT_EQ(test::text8(*sized), "Play");
    // A # name that the translation file lacks gives an empty caption, not the key itself.
    EXPECT_EQ(test::text8(*CreateWidgetFromSection(&screen, "data/ui.ini", "hash", 1, -1)), "");
}

TEST_F(LayoutTest, AddWidgetGivesTheMenuFontAndTheAskedState) {
    // Set before the widget is made, since the widget takes the font when it is added. TearDown
    // releases it, after the local screen is gone.
    fontMenu = tenPixelFont();
    Panel screen;
    // With no layout file there is nothing to read: the widget gets an id, a font and a state, but
    // no pictures and no size.
    Window* bare =
        AddWidget(&screen, std::make_unique<Button>(), nullptr, "a name longer than fifteen", kStateIgnore, -1);
    EXPECT_STREQ(bare->id, "a name longer t");
    EXPECT_EQ(bare->font, fontMenu);
    EXPECT_EQ(bare->state, kStateIgnore);
    EXPECT_EQ(bare->images[kStateNormal], nullptr);
    EXPECT_EQ(bare->width, 0);
}

// Option keys are read from 0 upwards until one is missing. [mode] has 0, 1 and 3, so the gap at 2
// ends the list and "insane" is left out even though its section exists.
TEST_F(LayoutTest, OptionListsStopAtTheFirstMissingKeyAndPartsAreShared) {
    data.write("arrow.tga", test::solidTga(16, 20, 0x808080));
    data.write("ui.ini",
               "[mode]\r\ntype=switch\r\nx=40\r\ny=50\r\nxs=90\r\nys=30\r\n0=easy\r\n1=hard\r\n3=insane\r\n"
               "[easy]\r\n[hard]\r\nx=7\r\n[insane]\r\n"
               "[left]\r\nnormal=data/arrow.tga\r\n[right]\r\nnormal=data/arrow.tga\r\n"
               "[sel1]\r\ntype=switchselect\r\nx=100\r\ny=200\r\nxs=120\r\nys=20\r\n0=easy\r\n"
               "[sel2]\r\ntype=switchselect\r\nx=300\r\ny=10\r\nxs=120\r\nys=20\r\n0=easy\r\n");
    Panel screen;
    auto* mode = dynamic_cast<Switch*>(CreateWidgetFromSection(&screen, "data/ui.ini", "mode", kStateNormal, -1));
    ASSERT_NE(mode, nullptr);
    ASSERT_EQ(mode->childCount(), 2);
    EXPECT_EQ(mode->focus, 1);  // the last option loaded is shown
    const Window* easy = mode->child(0);
    EXPECT_EQ(easy->x, 40);  // zero fields take the switch's
    EXPECT_EQ(easy->width, 90);
    // A field the option's section does set is kept: 7 and not the switch's 40.
    EXPECT_EQ(mode->child(1)->x, 7);
    EXPECT_EQ(easy->state, kStateNormal);

    auto* sel1 = dynamic_cast<SwitchSelect*>(CreateWidgetFromSection(&screen, "data/ui.ini", "sel1", 1, -1));
    auto* sel2 = dynamic_cast<SwitchSelect*>(CreateWidgetFromSection(&screen, "data/ui.ini", "sel2", 1, -1));
    ASSERT_TRUE(sel1 && sel2);
    // Both widgets read the same [left] section and end up with the same picture object, but each
    // has its own arrow window, placed by its own x and y.
    EXPECT_EQ(sel1->leftArrow->images[kStateNormal], sel2->leftArrow->images[kStateNormal]);
    EXPECT_EQ(sel1->leftArrow->x, 100);
    // The right arrow is set against the far end by its picture's width of 16: x 204.
    EXPECT_EQ(sel1->rightArrow->x, 100 + 120 - 16);
    EXPECT_EQ(sel2->rightArrow->y, 10);
    // The option sits between the arrows.
    EXPECT_EQ(sel1->child(0)->x, 116);
    // The option loses one arrow's width on each side: 120 - 32 = 88.
    EXPECT_EQ(sel1->child(0)->width, 120 - 32);
}

// Two kinds of damage: without a usable type or section there is no widget at all, while a bad
// picture, font, prompt or key file costs just that piece.
TEST_F(LayoutTest, BrokenPiecesAreLeftOutWithOneLineEach) {
    data.write("ui.ini",
               "[odd]\r\ntype=gizmo\r\n[notype]\r\nx=3\r\n"
               "[pic]\r\ntype=sprite\r\nnormal=data/nowhere.tga\r\nfont=data/nofont.tga\r\nname=hi\r\n"
               "[loop]\r\ntype=ieButton\r\nprompt=loop\r\n"
               "[walker]\r\ntype=AnimWnd\r\nanimkey=data/keys.ini\r\n"
               "[lost]\r\ntype=AnimWnd\r\nx=12\r\nanimkey=data/none.ini\r\n");
    data.write("keys.ini", "[0]\r\ntime=0\r\nx=5\r\n[1]\r\ntime=900\r\nx=9\r\n[2]\r\ntime=300\r\nx=zz\r\n");
    Panel screen;
    // These four calls return null and add no child, which the count of 4 near the end confirms.
    EXPECT_EQ(CreateWidgetFromSection(&screen, "data/ui.ini", "odd", 1, -1), nullptr);
    EXPECT_EQ(CreateWidgetFromSection(&screen, "data/ui.ini", "notype", 1, -1), nullptr);
    EXPECT_EQ(CreateWidgetFromSection(&screen, "data/ui.ini", "absent", 1, -1), nullptr);
    EXPECT_EQ(CreateWidgetFromSection(&screen, "data/missing.ini", "main", 1, -1), nullptr);
    Window* pic = CreateWidgetFromSection(&screen, "data/ui.ini", "pic", 1, -1);
    ASSERT_NE(pic, nullptr);
    // With no picture loaded and no xs in the section, the width stays 0.
    EXPECT_EQ(pic->width, 0);
    auto* loop = dynamic_cast<Button*>(CreateWidgetFromSection(&screen, "data/ui.ini", "loop", 1, -1));
    ASSERT_NE(loop, nullptr);
    int depth = 0;
    // [loop] names itself as its prompt, so the chain would have no end. Walking the links counts
    // how many were built before the limit stopped it.
    for (const PromptWindow* p = loop; p->prompt; p = p->prompt.get()) ++depth;
    EXPECT_EQ(depth, kMaxPromptDepth);
    auto* walker = dynamic_cast<AnimWnd*>(CreateWidgetFromSection(&screen, "data/ui.ini", "walker", 1, -1));
    auto* lost = dynamic_cast<AnimWnd*>(CreateWidgetFromSection(&screen, "data/ui.ini", "lost", 1, -1));
    ASSERT_TRUE(walker && lost);
    // Frame 2's time of 300 comes after 900, and this gives up the good frames before it too. The
    // count is then 1, the same as for a missing file.
    EXPECT_EQ(walker->keyCount, 1);
    EXPECT_EQ(lost->keyCount, 1);
    // 40 updates make 1000 ms, more than the 900 of frame 1, so a walker that still used its
    // frames would have left x 0.
    for (int i = 0; i < 40; ++i) screen.Update(25);
    EXPECT_EQ(walker->x, 0);  // stays where the layout put it
    EXPECT_EQ(lost->x, 12);
    EXPECT_EQ(screen.childCount(), 4);

    // Read once, after the last update, because logText closes the log before it reads the file.
    const std::string log = logText();
    EXPECT_EQ(test::linesWith(log, "unknown type \"gizmo\""), 1) << log;
    EXPECT_EQ(test::linesWith(log, "[notype]: unknown type \"\""), 1) << log;
    EXPECT_EQ(test::linesWith(log, "no section [absent]"), 1) << log;
    EXPECT_EQ(test::linesWith(log, "data/missing.ini: no section [main]"), 1) << log;
    // One line for the whole chain, not one for each level.
    EXPECT_EQ(test::linesWith(log, "prompt chain through [loop]"), 1) << log;
    EXPECT_EQ(test::linesWith(log, "keys.ini: frame 2 goes back in time"), 1) << log;
    EXPECT_EQ(test::linesWith(log, "data/none.ini is missing"), 1) << log;
}

}  // namespace
}  // namespace nacre

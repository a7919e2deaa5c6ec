// Where the menu fish swim in a screen's frame, on the real device: over the screen's background,
// under its panels, its selectable elements and its texts, and not at all while the school is
// off.
#include <gmock/gmock.h>

#include "core/player_settings.h"
#include "gfx_fixtures.h"
#include "gfx_pictures.h"
#include "gui/fonts.h"
#include "gui/menu_fish_school.h"
#include "gui/screen.h"
#include "gui/screen_stack.h"
#include "screens/help_page.h"
#include "screens/scores_screen.h"

namespace nacre {
namespace {

using test::NearColour;

class Menu : public Screen {
public:
    Menu() : Screen("data/fishmenu.ini") {
        addElement("panel", kStateIgnore);
        addElement("button", kStateNormal);
        addElement("label", kStateIgnore);
    }
};

class MenuFishDrawTest : public test::GlDevice {
protected:
    void TearDown() override {
        destroyRootWindow();
        destroyMenuFishSchool();
        test::GlDevice::TearDown();
    }
};

TEST_F(MenuFishDrawTest, FishSwimOverTheBackgroundAndUnderEveryPiece) {
    data.write("back.tga", test::solidTga(640, 480, 0x000040));
    data.write("grey.tga", test::solidTga(60, 60, 0x404040));
    data.write("red.tga", test::solidTga(60, 60, 0xFF0000));
    data.write("white.tga", test::solidTga(60, 60, 0xFFFFFF));
    data.write("fish.tga", test::solidTga(20, 200, 0x00FF00));
    data.write("fishmenu.ini",
               "[main]\nxs=640\nys=480\nnormal=data/back.tga\n"
               "[panel]\ntype=sprite\nx=90\ny=90\nignore=data/grey.tga\n"
               "[button]\ntype=sprite\nx=290\ny=290\nnormal=data/red.tga\nactive=data/red.tga\n"
               "[label]\ntype=sprite\nx=490\ny=90\nignore=data/white.tga\n");
    data.write("beerka/beerka.ini", "[main]\nnumber=1\n[0]\nname=data/fish.tga\ntime=100\nlenght=10\n");
    iniFreeCache();
    createMenuFishSchool(640, 480);
    MenuFishSchool& school = *menuFishSchool();
    school.count = 4;
    const Vec2 places[] = {{100_fx, 100_fx}, {300_fx, 300_fx}, {500_fx, 100_fx}, {20_fx, 400_fx}};
    for (int i = 0; i < 4; ++i) {
        school.pos[i] = places[i];
        school.fishSprites[i] = school.kindSprites[0];
    }
    createRootWindow();
    PushScreen(std::make_unique<Menu>());
    auto drawFrame = [&] {
        grBeginFrame();
        rootWindow()->Draw();
        readFrame();
        grFlip();
    };

    MenuFishSetEnabled(true);
    drawFrame();
    EXPECT_THAT(at(50, 50), NearColour(0x000040, 8));    // the background
    EXPECT_THAT(at(25, 405), NearColour(0x00FF00, 8));   // a fish over it
    EXPECT_THAT(at(105, 105), NearColour(0x404040, 8));  // a fish under the panel before the buttons
    EXPECT_THAT(at(305, 305), NearColour(0xFF0000, 8));  // a fish under the button
    EXPECT_THAT(at(505, 105), NearColour(0xFFFFFF, 8));  // and under what follows it

    MenuFishSetEnabled(false);
    drawFrame();
    EXPECT_THAT(at(25, 405), NearColour(0x000040, 8));
}

// The shipped screens: a fish right under a help paragraph and under the top score leaves every
// pixel of their letters as it was without him.
class ShippedScreenFishTest : public MenuFishDrawTest {
protected:
    void SetUp() override {
        MenuFishDrawTest::SetUp();
        setDataDir(NACRE_BUILD_DATA_DIR);
        iniFreeCache();
        loadFonts();
        createMenuFishSchool(640, 480);
        createRootWindow();
    }
    void TearDown() override {
        SwitchToScreen(nullptr);
        collectClosedScreens();
        releaseFonts();
        MenuFishDrawTest::TearDown();
    }
    void drawFrame() {
        grBeginFrame();
        rootWindow()->Draw();
        readFrame();
        grFlip();
    }
};

TEST_F(ShippedScreenFishTest, AFishSwimsUnderTheHelpTextAndTheScores) {
    const struct {
        const char* name;
        std::unique_ptr<Screen> (*make)();
        const char* text;  // the element the fish swims under
    } cases[] = {
        {"help", [] { return CreateHelpPage(0, kHelpBrowser); }, "line0"},
        {"high scores", [] { return CreateScoresScreen(0, -1); }, "scores"},
    };
    for (int r = 0; r < 10; ++r) {
        playerSetInt("0", std::to_string(r).c_str(), 9999999 - r);
        playerSetString("0", (std::to_string(r) + "s").c_str(), "Marina");
    }
    for (const auto& c : cases) {
        SwitchToScreen(c.make());
        collectClosedScreens();
        const Window* text = rootWindow()->focusedChild()->FindChild(c.text);
        ASSERT_NE(text, nullptr) << c.name;
        MenuFishSchool& school = *menuFishSchool();
        school.count = 1;
        school.fishSprites[0] = school.kindSprites[0];
        // The 80 pixels where the text begins (left-aligned) or ends (right-aligned, the scores).
        const int left = text->xalign < 0 ? text->x : text->x + text->width / 2 - 80;
        school.pos[0] = {Fixed::fromInt(left), Fixed::fromInt(text->y - 10)};
        MenuFishSetEnabled(false);
        drawFrame();
        const std::vector<uint32_t> alone = frame;
        MenuFishSetEnabled(true);
        drawFrame();
        int letters = 0, covered = 0, changed = 0;
        for (int y = std::max(0, text->y - 20); y < text->y + 30; ++y)
            for (int x = left; x < left + 80; ++x) {
                const uint32_t before = alone[size_t(y) * 640 + size_t(x)] & 0xFFFFFF, now = at(x, y);
                changed += before != now;
                const bool letter = channel(before, 16) > 190 && channel(before, 8) > 160;
                letters += letter;
                // The letters' soft edges let a little of what lies below show through.
                const bool differs = std::abs(channel(before, 16) - channel(now, 16)) > 24 ||
                                     std::abs(channel(before, 8) - channel(now, 8)) > 24 ||
                                     std::abs(channel(before, 0) - channel(now, 0)) > 24;
                covered += letter && differs;
            }
        EXPECT_GT(changed, 50) << c.name << ": the fish is not there";
        EXPECT_GT(letters, 20) << c.name << ": no letters where the fish swims";
        EXPECT_EQ(covered, 0) << c.name << ": the fish swims over " << covered << " pixels of the letters";
    }
}

}  // namespace
}  // namespace nacre

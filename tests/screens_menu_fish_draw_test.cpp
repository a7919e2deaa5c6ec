// Where the menu fish swim in a screen's frame, on the real device: over the screen's background,
// under its panels, its selectable elements and its texts, and not at all while the school is
// off.
#include <gmock/gmock.h>

#include "gfx_fixtures.h"
#include "gfx_pictures.h"
#include "gui/menu_fish_school.h"
#include "gui/screen.h"
#include "gui/screen_stack.h"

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

}  // namespace
}  // namespace nacre

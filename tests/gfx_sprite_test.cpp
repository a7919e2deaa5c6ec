// The sprite store on the null device: sizes from the files, sharing by name, atlas
// placement in cells and tiles, releasing cells and pages, animation, libraries, fonts.
#include <gtest/gtest.h>

#include "core/ini.h"
#include "core/paths.h"
#include "gfx/atlas.h"
#include "gfx/gfx.h"
#include "gfx_pictures.h"
#include "platform/message_box.h"
#include "support/temp_dir.h"

namespace nacre {
namespace {

class SpriteStore : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setMessageBoxesHeadless(true);
        setDataDir(data.path());
        setUserDir(user.path());
    }
    void TearDown() override {
        grDone();
        iniFreeCache();
    }
    test::TempDir data;
    test::TempDir user;
};

TEST_F(SpriteStore, LoadsSizesFromTheFileAndSharesByName) {
    data.write("pic.tga", test::solidTga(40, 30, 0x336699));
    Sprite* first = grLoadSprite("data/pic.tga");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->width, 40);
    EXPECT_EQ(first->frameHeight, 30);
    EXPECT_EQ(first->frameCount, 1);
    EXPECT_EQ(first->cycleTime, 1);
    EXPECT_TRUE(first->hasPieces());
    EXPECT_EQ(first->alphaFile, "data/_pic.tga");

    Sprite* second = grLoadSprite("DATA/PIC.TGA", "data/other.tga");
    EXPECT_EQ(second, first);
    EXPECT_EQ(first->refCount, 2);
    EXPECT_EQ(grLoadSprite(""), nullptr);
    EXPECT_EQ(grLoadSprite(nullptr), nullptr);
}

}  // namespace
}  // namespace nacre

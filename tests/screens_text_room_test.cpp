// Room for the shipped texts in the shipped menu font. A help page's line breaks after the word
// that makes it too wide, so every paragraph must leave room for that word inside the page's
// panel and clear of the page's picture, and end above the next one. A question's lines stand
// clear of the hero's speech cloud, which comments on its focused answer beside it. Both
// languages get the same room.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/ini.h"
#include "core/text.h"
#include "game/profile.h"
#include "game_data_fixture.h"
#include "gfx/font.h"
#include "gfx/sprite.h"
#include "gui/fonts.h"
#include "gui/screen_stack.h"
#include "gui/text_window.h"
#include "screens/help_page.h"

namespace nacre {
namespace {

class TextRoomTest : public test::GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        loadFonts();
        ASSERT_GT(grFontHeight(fontMenu), 0);
        createRootWindow();
        gProfile = Profile();
    }
    void TearDown() override {
        setTextLanguage("en");
        SwitchToScreen(nullptr);
        collectClosedScreens();
        destroyRootWindow();
        releaseFonts();
        GameDataTest::TearDown();
    }
};

TEST_F(TextRoomTest, EveryParagraphStaysInsideThePanelAndClearOfThePicture) {
    constexpr int kMargin = 12;   // the panel's rim
    constexpr int kCellRoom = 4;  // glyph cells carry 2 pixels of outline room above and below
    for (const char* language : {"en", "de"})
        for (int page = 0; page < 6; ++page) {
            ASSERT_TRUE(setTextLanguage(language));
            SCOPED_TRACE(language);
            std::unique_ptr<Screen> made = CreateHelpPage(page, kHelpBrowser);
            const Screen* screen = made.get();
            ASSERT_NE(screen, nullptr);
            PushScreen(std::move(made));
            collectClosedScreens();
            const Window* panel = screen->FindChild("menu");
            ASSERT_TRUE(panel && panel->images[0]) << page;
            const int panelRight = panel->x + panel->images[0]->width - kMargin;
            const Window* picture = screen->FindChild("img1");
            int above = 0;  // the bottom of the paragraph before
            for (int n = 0; n < 10; ++n) {
                const std::string name = "line" + std::to_string(n);
                const auto* line = dynamic_cast<const TextWindow*>(screen->FindChild(name.c_str()));
                if (!line || line->font != fontMenu) continue;  // the picture's small captions belong on it
                const int height = grFontHeight(line->font);
                EXPECT_GE(line->y - height / 2 + kCellRoom, above)
                    << "page " << page << " " << name << " overlaps the one above";
                line->forEachLine([&](const char16_t* text, int length, int index) {
                    const int right = line->x + grTextWidth(line->font, text, length);
                    const int top = line->y + index * height - height / 2, bottom = top + height;
                    EXPECT_LE(right, panelRight) << "page " << page << " " << name << " line " << index;
                    if (picture && picture->images[0]) {
                        const Sprite* p = picture->images[0];
                        const bool beside = bottom <= picture->y || top >= picture->y + p->frameHeight;
                        EXPECT_TRUE(beside || right + 4 <= picture->x)
                            << "page " << page << " " << name << " line " << index << " runs into the picture";
                    }
                    above = bottom;
                });
            }
            SwitchToScreen(nullptr);
            collectClosedScreens();
        }
}

TEST_F(TextRoomTest, TheQuestionsLinesStandClearOfTheHerosCloud) {
    constexpr int kCloudLeft = 470;  // where the hero draws his cloud on the menus
    for (const char* language : {"en", "de"})
        for (const char* layout :
             {"data\\dlgabort.ini", "data\\dlgclear.ini", "data\\dlgdel.ini", "data\\dlgexit.ini"}) {
            ASSERT_TRUE(setTextLanguage(language));
            for (const char* line : {"line1", "line2", "line3"}) {
                const std::u16string text = iniGetText(layout, line, "name");
                const int centre = iniGetInt(layout, line, "x") + iniGetInt(layout, line, "xs") / 2;
                const int w = grTextWidth(fontMenu, text.c_str(), int(text.size()));
                EXPECT_LE(centre + w - w / 2, kCloudLeft) << language << " " << layout << " " << line;
            }
        }
}

}  // namespace
}  // namespace nacre

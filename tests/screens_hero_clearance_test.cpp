// The hero stands in his corner of the menus and his cloud beside him. Every screen is built by
// its own code (the real widget factory, the real texts, full tables and lists)
// in both languages, and nothing a player reads or works may lie under his body or his cloud:
// no caption, value, list row, selector arrow, slider or button. Screens that send him away
// (the help pages) are passed over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/player_settings.h"
#include "core/text.h"
#include "gfx/font.h"
#include "gfx/sprite.h"
#include "gui/fonts.h"
#include "gui/hero.h"
#include "gui/panel.h"
#include "gui/switch_select.h"
#include "gui/text_window.h"
#include "screens/access_screen.h"
#include "screens/controls_screen.h"
#include "screens/dialogs.h"
#include "screens/endless_select.h"
#include "screens/help_page.h"
#include "screens/hero_load.h"
#include "screens/high_scores.h"
#include "screens/level_up.h"
#include "screens/loading_screen.h"
#include "screens/main_menu.h"
#include "screens/name_entry.h"
#include "screens/options_screen.h"
#include "screens/pause_menu.h"
#include "screens/profile_screen.h"
#include "screens/resume_screen.h"
#include "screens/scores_screen.h"
#include "screens/shop_screen.h"
#include "screens/upgrade_row.h"
#include "screens_between_fixture.h"

namespace nacre {
namespace {

struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool empty() const { return right <= left || bottom <= top; }
    bool meets(const Box& o) const {
        return !empty() && !o.empty() && left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};

std::string describe(const Box& b) {
    return "(" + std::to_string(b.left) + "," + std::to_string(b.top) + ")-(" + std::to_string(b.right) + "," +
           std::to_string(b.bottom) + ")";
}

// Where a caption's glyphs stand: a line of the font's height around the anchor, aligned as the
// widget draws it.
Box textBox(const Font* font, int ax, int ay, const char16_t* text, int length, int align) {
    const int w = grTextWidth(font, text, length), h = grFontHeight(font);
    const int left = align < 0 ? ax : align > 0 ? ax - w : ax - w / 2;
    return {left, ay - h / 2, left + w, ay + h - h / 2};
}

struct ScreenCase {
    const char* name;
    std::function<std::unique_ptr<Screen>()> make;
    int heroX = 0, heroY = 0;  // the display offset the screen gives the hero
    // Rows of places the screen draws itself from an element: its picture, then again one
    // element width further on, this many times.
    std::vector<std::pair<const char*, int>> drawnRows = {};
};

class HeroClearanceTest : public test::BetweenScreensTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        BetweenScreensTest::SetUp();
        ASSERT_TRUE(setTextLanguage(GetParam()));
        loadFonts();
        HeroLoad();
        fillTablesAndPlayers();
    }
    void TearDown() override {
        SwitchToScreen(nullptr);
        collectClosedScreens();
        HeroRelease();
        releaseFonts();
        gProfiles = ProfileTable();
        setTextLanguage("en");
        BetweenScreensTest::TearDown();
    }

    // Every score table full of wide rows, and every player's place taken by a long name.
    static void fillTablesAndPlayers() {
        for (int m = 0; m < kModeCount; ++m) {
            const std::string section = std::to_string(m);
            for (int r = 0; r < kHighScoreRows; ++r) {
                playerSetInt(section.c_str(), std::to_string(r).c_str(), 9999999 - r);
                playerSetString(section.c_str(), (std::to_string(r) + "s").c_str(), "WWWWWWWWWWWW");
            }
        }
        for (int s = 0; s < kProfileSlots; ++s)
            copyName(gProfiles.slots[s].name, sizeof gProfiles.slots[s].name, "WWWWWWWWWWWW");
        gProfiles.profileCount = kProfileSlots;
        gProfiles.currentSlot = 0;
    }

    // The hero's body: the largest of his clips' frames (less the rows he never shows), and the
    // cloud's picture, both where the screen's offset puts them.
    Box body(int ox, int oy) const {
        Box b{640, 480, 0, 0};
        for (const HeroClip& c : hero().clips) {
            if (!c.sprite) continue;
            b.left = std::min(b.left, ox + c.x);
            b.top = std::min(b.top, oy + c.y);
            b.right = std::max(b.right, ox + c.x + c.sprite->width);
            b.bottom = std::max(b.bottom, oy + c.y + c.sprite->frameHeight - 3);
        }
        return b;
    }
    Box cloud(int ox, int oy) const {
        const Sprite* c = hero().cloud;
        return {ox + kCloudX, oy + kCloudY, ox + kCloudX + c->width, oy + kCloudY + c->frameHeight};
    }

    // Fails for every shown element under either rectangle: one that takes input by its whole
    // rectangle, one that only shows text by the glyphs of its text.
    void expectClear(const std::string& screen, const Window& w, const Box& reserved, const char* what) {
        const auto* selector = dynamic_cast<const Switch*>(&w);
        for (int i = 0; i < w.childCount(); ++i) {
            // A switch shows only its chosen option.
            if (!selector || i == w.focus) expectElementClear(screen, *w.child(i), reserved, what);
        }
        if (const auto* arrows = dynamic_cast<const SwitchSelect*>(&w)) {
            for (const Panel* arrow : {arrows->leftArrow.get(), arrows->rightArrow.get()})
                if (arrow) expectElementClear(screen + " " + w.id, *arrow, reserved, what);
        }
    }
    void expectElementClear(const std::string& screen, const Window& e, const Box& reserved, const char* what) {
        if (e.hidden) return;
        const std::string where = screen + " " + e.id + " \"" + encodeUtf8(e.text) + "\"";
        if (e.state != kStateIgnore) {
            const int left = std::min<int>(e.x, e.x + e.width), top = std::min<int>(e.y, e.y + e.height);
            const Box r{left, top, left + std::abs(e.width), top + std::abs(e.height)};
            EXPECT_FALSE(r.meets(reserved)) << where << " at " << describe(r) << " lies under the " << what;
        } else if (e.text[0] && e.font) {
            forEachTextBox(e, [&](const Box& r) {
                EXPECT_FALSE(r.meets(reserved)) << where << " at " << describe(r) << " lies under the " << what;
            });
        }
        expectClear(screen, e, reserved, what);
    }

    template <typename Fn>
    static void forEachTextBox(const Window& e, Fn&& each) {
        if (const auto* wrapped = dynamic_cast<const TextWindow*>(&e)) {
            const int ax = e.xalign < 0 ? e.x : e.x + e.width / 2, h = grFontHeight(e.font);
            wrapped->forEachLine([&](const char16_t* line, int n, int index) {
                each(textBox(e.font, ax, e.y + index * h, line, n, e.xalign));
            });
            return;
        }
        const int ax = e.xalign < 0 ? e.x : e.x + std::abs(e.width) / 2, ay = e.y + std::abs(e.height) / 2;
        each(textBox(e.font, ax, ay, e.text, e.textLength(), e.xalign));
    }
};

TEST_P(HeroClearanceTest, NothingAPlayerReadsOrWorksLiesUnderTheHeroOrHisCloud) {
    std::vector<ScreenCase> cases = {
        {"main menu", [] { return CreateMainMenu(false); }, -204, -4},
        {"main menu with the publisher's link",
         [] {
             SetPublisherLink("More games", "https://example.org");
             auto menu = CreateMainMenu(false);
             SetPublisherLink("", "");
             return menu;
         },
         -204, -4},
        {"pause menu", [] { return CreatePauseMenu(false); }},
        {"options", [] { return CreateOptionsScreen(); }},
        {"assists", [] { return CreateAccessScreen(); }},
        {"controls", [] { return CreateControlsScreen(); }},
        {"players", [] { return CreateProfileScreen(); }},
        {"delete a player", [] { return CreateDeleteConfirmation(0); }},
        {"new player", [] { return CreateNameEntry(); }},
        {"resume", [] { return CreateResumeScreen(); }},
        {"endless levels", [] { return CreateEndlessSelect(false); }},
        {"level up",
         [] { return CreateLevelUpScreen(3599000, 999); },
         0,
         0,
         {{"bubbles", kLevelUpColourPlaces}, {"bonuses", kLevelUpBonusPlaces}}},
        {"shop", [] { return CreateShopScreen(); }},
        // A purchase shows the row's give-back button beside its buy button.
        {"shop after a purchase in every row",
         [] {
             gProfile.stars() = 999;
             auto shop = std::make_unique<ShopScreen>();
             for (UpgradeRow* row : shop->rows)
                 if (row) row->buy();
             return shop;
         }},
        {"leave the game", [] { return CreateAbortConfirmation(); }},
        {"exit", [] { return CreateExitConfirmation(); }},
    };
    for (int m = 0; m < kModeCount; ++m) {
        cases.push_back({"high scores", [m] { return CreateScoresScreen(m, -1); }});
        cases.push_back({"clear a table", [m] { return CreateClearConfirmation(m); }});
        cases.push_back({"mode help", [m] { return CreateHelpPage(m, m); }});
    }
    for (int page = 0; page < 6; ++page)
        cases.push_back({"help", [page] { return CreateHelpPage(page, kHelpBrowser); }});
    cases.push_back({"credits", [] { return CreateExitScreen(); }});

    for (const ScreenCase& c : cases) {
        HeroSay(kHeroEventIdle);  // so that a screen that sends him away says so
        SwitchToScreen(c.make());
        step();
        ASSERT_NE(top(), nullptr) << c.name;
        if (hero().event == kHeroEventHide) continue;  // the help pages leave the room to their texts
        const std::string name = std::string(c.name) + " (" + top()->layoutFile() + ")";
        expectClear(name, *top(), body(c.heroX, c.heroY), "hero");
        expectClear(name, *top(), cloud(c.heroX, c.heroY), "cloud");
        for (const auto& [element, places] : c.drawnRows) {
            const Window* first = top()->FindChild(element);
            ASSERT_TRUE(first && first->images[kStateNormal]) << name << " " << element;
            const Box row{first->x, first->y,
                          first->x + first->width * (places - 1) + first->images[kStateNormal]->width,
                          first->y + first->images[kStateNormal]->frameHeight};
            for (const Box& reserved : {body(c.heroX, c.heroY), cloud(c.heroX, c.heroY)})
                EXPECT_FALSE(row.meets(reserved)) << name << " the row of " << element << " at " << describe(row);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, HeroClearanceTest, ::testing::Values("en", "de"));

}  // namespace
}  // namespace nacre

// The bonus shop.
#include "screens/shop_screen.h"

#include <cstdio>
#include <cstring>

#include "core/ini.h"
#include "game/level_config.h"
#include "game/profile.h"
#include "gui/hero.h"
#include "gui/screen_stack.h"
#include "screens/map_screen.h"

namespace nacre {

namespace {

// Sells adventure upgrades against the profile's own star count. The constructor gives each row a
// reference to that count and the level already owned, so a purchase takes effect on the balance
// at once. Rows report back through OnCommand, which then refreshes the counter and every row,
// since one purchase can put the others out of reach. Levels reach the profile only through "ok",
// while "cancel" first has the rows return what they took.
constexpr int kLastAdventureLevel = 39;
constexpr int kAllKinds = 11;

// The caption's first "%d" stands for the number; the rest of the text is shown as it is
// (it comes from a data file, so it is never handed to printf).
void fillStars(Window* w, const char* format, int stars) {
    char number[16];
    std::snprintf(number, sizeof number, "%d", stars);
    const char* mark = std::strstr(format, "%d");
    if (!mark) {
        w->SetText(number);
        return;
    }
    char text[kWindowTextSize];
    // The mark's two characters are replaced: "Have %d left" with 12 becomes "Have 12 left". A
    // longer result is cut to the buffer.
    std::snprintf(text, sizeof text, "%.*s%s%s", int(mark - format), format, number, mark + 2);
    w->SetText(text);
}

}  // namespace

int shopAvailableCount() {
    const int level = gProfile.level[kModeAdventure];
    if (level == kLastAdventureLevel) return kAllKinds;
    char section[12];
    // The profile already holds the next level, so level 20 reads section "19", the level just
    // won.
    std::snprintf(section, sizeof section, "%d", level - 1);
    return iniGetInt(kModeFiles[kModeAdventure], section, "BonusStart");
}

ShopScreen::ShopScreen() : Screen(kShopLayout) {
    for (const char* decoration : {"menu", "title", "pearl", "podl_star", "small_star"}) {
        addElement(decoration, kStateIgnore);
    }
    addElement("cancel", kStateNormal);
    addElement("ok", kStateNormal);
    numbStars = addElement("numb_stars", kStateNormal);
    if (numbStars) {
        char caption[kWindowTextSize];
        numbStars->GetText(caption);
        // The caption is kept as the pattern, because the first refresh overwrites it with a
        // number.
        copyName(starsFormat, sizeof starsFormat, caption);
    }
    HeroSay(1);
    const int available = shopAvailableCount();
    for (int i = 0; i < kShopRows; ++i) {
        const ShopRowKind& kind = kShopRowKinds[i];
        auto* row = static_cast<UpgradeRow*>(addElement(std::make_unique<UpgradeRow>(), kind.section, kStateNormal));
        rows[size_t(i)] = row;
        if (!row) continue;
        row->SetBalance(gProfile.stars());
        row->SetLevel(UpgradeLevel(gProfile, kind.bonusType));
        // With 8 kinds available, the rows that need 5, 7 and 8 are open, and those that need 9
        // and 11 are disabled.
        if (available < kind.openFromCount) row->Disable();
    }
    focusElement("ok");
    refresh();
}

void ShopScreen::refresh() {
    if (numbStars) fillStars(numbStars, starsFormat, gProfile.stars());
    for (UpgradeRow* row : rows) {
        if (row) row->RefreshAffordability();
    }
}

int ShopScreen::OnCommand(Window* source) {
    if (isElement(source, "ok")) {
        for (int i = 0; i < kShopRows; ++i) {
            // A row without a purchase reports the level it was given, so all rows can be written
            // alike.
            if (rows[size_t(i)]) SetUpgradeLevel(gProfile, kShopRowKinds[i].bonusType, rows[size_t(i)]->Level());
        }
        SaveProfiles();
        SwitchToScreen(CreateMapScreen());
        return 1;
    }
    if (isElement(source, "cancel")) {
        // Nothing is stored, so nothing may stay paid for.
        for (UpgradeRow* row : rows) {
            if (row) row->giveBack();
        }
        SwitchToScreen(CreateMapScreen());
        return 1;
    }
    refresh();
    return 1;
}

void ShopScreen::OnFocusChanged() {
    Screen::OnFocusChanged();
    const Window* focused = focusedChild();
    for (UpgradeRow* row : rows) {
        // Only the focused row may keep a highlighted or pressed button. Disabled rows are passed
        // over so that they keep their ignore look.
        if (!row || row == focused || row->disabled) continue;
        for (Window* part : {row->apply, row->refresh}) {
            if (part) part->state = kStateNormal;
        }
    }
}

std::unique_ptr<Screen> CreateShopScreen() { return std::make_unique<ShopScreen>(); }

}  // namespace nacre

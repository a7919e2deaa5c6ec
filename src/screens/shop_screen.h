// The bonus shop of adventure: five upgrade rows paid with the profile's stars. A row is open
// once the adventure has brought its bonus kind ("BonusStart" of the level just won; all of
// them before the last level). "ok" stores the levels bought, "cancel" does not, but the stars
// spent stay spent either way; both lead to the map.
#pragma once

#include <array>
#include <memory>

#include "gui/screen.h"
#include "screens/upgrade_row.h"

namespace nacre {

constexpr const char* kShopLayout = "data\\shop.ini";
constexpr int kShopRows = 5;

struct ShopRowKind {
    const char* section;
    int bonusType;      // upgrade table entry
    int openFromCount;  // the row is open when the available count is at least this
};
inline constexpr ShopRowKind kShopRowKinds[kShopRows] = {
    {"bonus_rocket", 8, 9}, {"bonus_quake", 10, 11}, {"bonus_stop", 4, 5}, {"bonus_bomb", 7, 8}, {"bonus_back", 6, 7},
};

class ShopScreen : public Screen {
public:
    ShopScreen();
    int OnCommand(Window* source) override;
    void OnFocusChanged() override;

    std::array<UpgradeRow*, kShopRows> rows{};
    Window* numbStars = nullptr;
    char starsFormat[32] = {};

private:
    void refresh();
};

// The bonus kinds the adventure has brought so far.
int shopAvailableCount();

std::unique_ptr<Screen> CreateShopScreen();

}  // namespace nacre

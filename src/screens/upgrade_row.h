// One row of the bonus shop: the bonus kind's icon, a star per upgrade level with its price in
// stars, "apply" to buy the next level and "refresh" to give back what this visit bought.
// Star k costs nStart + (k - 1) * nDelta; one level a visit. Purchases change the balance (the profile's stars)
// at once; the level reaches the profile only when the shop stores it. Every purchase and
// undo is reported to the shop with OnCommand.
#pragma once

#include <cstdint>
#include <vector>

#include "gui/panel.h"

namespace nacre {

class UpgradeRow : public Panel {
public:
    UpgradeRow();
    ~UpgradeRow() override;
    // The row's own keys, then its children from the shared sections "star", "apply" and
    // "refresh" of the same file.
    void Load(const char* file, const char* section) override;
    int OnKeyDown(int key, uint32_t data) override;
    int OnKeyUp(int key, uint32_t data) override;
    int OnMouseMove(int buttons, uint32_t pos) override;
    int Draw() override;

    void SetBalance(int32_t& stars) { balance = &stars; }
    // nextStar and entryStar := level + 1 (clamped to what can be bought).
    void SetLevel(int level);
    int Level() const { return nextStar - 1; }
    void Disable();
    void RefreshAffordability();
    // Star k's price, from its caption; 0 beyond the last star.
    int price(int k) const;

    // Buys the next level unless this visit bought one already.
    void buy();
    // Gives back this visit's purchase, reporting it to the shop.
    void undo();
    // Gives back this visit's purchase quietly (the shop is being left).
    void giveBack();

    int maxStars = 0;
    int firstPrice = 0, priceStep = 0;
    int nextStar = 1;
    int entryStar = 1;
    int32_t* balance = nullptr;
    bool cantAfford = false;
    bool disabled = false;
    Sprite* glowImage = nullptr;
    Sprite* boughtImage = nullptr;

    Window* icon = nullptr;
    std::vector<Window*> stars;  // stars[k - 1] is star k
    Window* apply = nullptr;
    Window* refresh = nullptr;

private:
    void showStars();
    bool over(const Window* w, uint32_t data) const {
        return w && !w->hidden && w->HitTest(packedX(data), packedY(data));
    }
    // The keys the shop keeps for moving between its elements.
    static bool isNavigationKey(int key);
};

}  // namespace nacre

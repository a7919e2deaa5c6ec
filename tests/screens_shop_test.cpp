// The bonus shop on the shipped layout: which rows are open, buying and giving back, what a
// row that cannot be afforded refuses, and what "ok" and "cancel" keep.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/ini.h"
#include "game/level_config.h"
#include "screens/map_screen.h"
#include "screens/shop_screen.h"
#include "screens_between_fixture.h"

namespace nacre {
namespace {

// Bonus kinds, used as the index into the profile's upgrade levels. Their rows are found by
// section name instead, "bonus_rocket" and "bonus_quake".
constexpr int kRocket = 8, kQuake = 10;

class ShopTest : public test::BetweenScreensTest {
protected:
    // The profile is filled in before the screen is built, so the new shop starts from this level
    // and this many stars. Upgrade levels are left as they are, which lets a test set one
    // beforehand or carry it over from an earlier visit.
    ShopScreen& open(int stars, int level = 39) {
        gProfile.mode = kModeAdventure;
        gProfile.level[kModeAdventure] = level;
        gProfile.stars() = stars;
        return show(std::make_unique<ShopScreen>());
    }
    // The cast is unchecked, so the section must name a child that really is an UpgradeRow.
    UpgradeRow& row(ShopScreen& shop, const char* section) {
        auto* r = static_cast<UpgradeRow*>(shop.FindChild(section));
        EXPECT_NE(r, nullptr) << section;
        return *r;
    }
    // Clicks the middle of the part, in the coordinates its own x and y use. A null part fails the
    // test but only leaves this helper; the calling test runs on.
    void clickPart(Window* part) {
        ASSERT_NE(part, nullptr);
        click(part->x + part->width / 2, part->y + part->height / 2);
    }
};

TEST_F(ShopTest, RowsOpenAsTheAdventureBringsTheirBonuses) {
    ShopScreen& last = open(0, 39);
    for (UpgradeRow* r : last.rows) {
        ASSERT_NE(r, nullptr);
        EXPECT_FALSE(r->disabled) << r->id << ": every row is open before the last level";
        EXPECT_EQ(r->maxStars, 5);
    }
    ShopScreen& early = open(0, 5);
    // Asked after open() has put level 5 into the profile, so that the count and the rows describe
    // the same progress.
    const int available = shopAvailableCount();
    for (int i = 0; i < kShopRows; ++i) {
        EXPECT_EQ(early.rows[size_t(i)]->disabled, available < kShopRowKinds[i].openFromCount)
            << kShopRowKinds[i].section;
    }
}

// The shipped adventure against the shop's thresholds: something to buy at the first visit,
// most rows by the second and all from the third, and every open row a bonus that the levels
// still to come place.
TEST_F(ShopTest, TheShippedAdventureOpensTheRowsAsItGoesAndPlacesWhatTheyUpgrade) {
    // The row counts are minimums, so a layout that opens rows sooner still passes.
    const struct { int level, openRows; } visits[] = {{10, 1}, {20, 3}, {30, 5}, {31, 5}, {35, 5}, {39, 5}};
    for (const auto& v : visits) {
        ShopScreen& shop = open(0, v.level);
        // From here the counter hides the fixture's open(), so the visit has to be opened above
        // it.
        int open = 0;
        for (int i = 0; i < kShopRows; ++i) {
            if (shop.rows[size_t(i)]->disabled) continue;
            ++open;
            const int kind = kShopRowKinds[i].bonusType;
            bool placedLater = false;
            // The search begins at the visit's own level, which is still to be played. BonusStart
            // acts as an exclusive upper bound on the kinds: kind 8 needs a level with a value of
            // 9 or more.
            for (int later = v.level; later < 40; ++later)
                placedLater = placedLater ||
                              iniGetInt(kModeFiles[kModeAdventure], std::to_string(later).c_str(), "BonusStart") > kind;
            EXPECT_TRUE(placedLater) << kShopRowKinds[i].section << " open at level " << v.level;
        }
        EXPECT_GE(open, v.openRows) << "rows open at level " << v.level;
    }
}

TEST_F(ShopTest, ARowThatCannotBeAffordedRefusesUntilAnUndoElsewherePaysBack) {
    // Six stars pay for either first star, 3 or 5, but not for both. Buying the rocket leaves 3,
    // too few for the quake; undoing it restores 6, and the quake then leaves 1.
    ShopScreen& shop = open(6);
    UpgradeRow& rocket = row(shop, "bonus_rocket");
    UpgradeRow& quake = row(shop, "bonus_quake");
    ASSERT_EQ(rocket.price(1), 3);
    ASSERT_EQ(quake.price(1), 5);
    EXPECT_FALSE(quake.cantAfford);

    clickPart(rocket.apply);
    EXPECT_EQ(gProfile.stars(), 3);
    EXPECT_TRUE(quake.cantAfford);
    clickPart(quake.apply);
    EXPECT_EQ(gProfile.stars(), 3) << "the purchase is refused";
    EXPECT_EQ(quake.Level(), 0);

    clickPart(rocket.refresh);
    EXPECT_EQ(gProfile.stars(), 6);
    EXPECT_FALSE(quake.cantAfford);
    clickPart(quake.apply);
    EXPECT_EQ(gProfile.stars(), 1);
    EXPECT_EQ(quake.Level(), 1);
}

// One level of a row per visit, by the pointer as by the keys; giving it back buys again.
TEST_F(ShopTest, ARowSellsOneLevelAVisitAndGivingItBackLeavesOkTheVisitsStart) {
    // Starting at level 1 rather than 0 shows that giving back returns to the visit's start and
    // does not empty the row.
    SetUpgradeLevel(gProfile, kRocket, 1);
    ShopScreen& shop = open(20);
    UpgradeRow& rocket = row(shop, "bonus_rocket");
    ASSERT_EQ(rocket.Level(), 1);
    clickPart(rocket.apply);
    clickPart(rocket.apply);
    EXPECT_EQ(rocket.Level(), 2) << "the second click buys nothing";
    EXPECT_TRUE(rocket.apply->hidden) << "the row shows that it sells no more this visit";
    EXPECT_EQ(gProfile.stars(), 20 - 5) << "star 2 costs 5";
    EXPECT_TRUE(shows("numb_stars"));
    EXPECT_EQ(test::text8(*shop.FindChild("numb_stars")), "15");
    clickPart(rocket.refresh);
    EXPECT_EQ(gProfile.stars(), 20);
    EXPECT_TRUE(rocket.refresh->hidden);
    EXPECT_FALSE(rocket.apply->hidden);

    clickOn("ok");
    EXPECT_EQ(UpgradeLevel(gProfile, kRocket), 1);
    EXPECT_EQ(topLayout(), kMapLayout);
    EXPECT_TRUE(std::filesystem::exists(user / "profile.dat")) << "ok saves the profiles";
}

TEST_F(ShopTest, OkStoresWhatWasBoughtAndCancelGivesTheStarsBack) {
    ShopScreen& shop = open(20);
    clickPart(row(shop, "bonus_rocket").apply);
    clickOn("ok");
    EXPECT_EQ(UpgradeLevel(gProfile, kRocket), 1);
    EXPECT_EQ(gProfile.stars(), 17);

    ShopScreen& again = open(17);
    clickPart(row(again, "bonus_quake").apply);
    // The first visit's "ok" kept rocket level 1, so this click buys its second star for 5, not
    // the first for 3.
    clickPart(row(again, "bonus_rocket").apply);
    EXPECT_EQ(gProfile.stars(), 17 - 5 - 5);
    clickOn("cancel");
    EXPECT_EQ(topLayout(), kMapLayout);
    // Stars leave the profile at the click, but levels reach it only through "ok", so cancelling
    // has to refund the stars and has no level to undo.
    EXPECT_EQ(UpgradeLevel(gProfile, kQuake), 0) << "cancel stores no level";
    EXPECT_EQ(UpgradeLevel(gProfile, kRocket), 1);
    EXPECT_EQ(gProfile.stars(), 17) << "and gives back what the visit spent";
}

TEST_F(ShopTest, TheKeyboardBuysOneLevelPerVisitAndCanLeaveTheRow) {
    ShopScreen& shop = open(30);
    UpgradeRow& rocket = row(shop, "bonus_rocket");
    shop.SetFocus(shop.IndexOfChild("bonus_rocket"), 0);
    // Only one of the three presses may buy: 30 - 3 leaves 27, while a second star would leave 22.
    for (int i = 0; i < 3; ++i) tap(kKeyRight);
    EXPECT_EQ(rocket.Level(), 1);
    EXPECT_EQ(gProfile.stars(), 27);
    tap(kKeyDown);
    EXPECT_EQ(shop.focusedChild(), shop.FindChild("bonus_quake"));
}

TEST_F(ShopTest, AFullRowHidesItsApply) {
    // One star short of the full five. The rocket's prices start at 3 and 5, and the fifth star
    // costs 11; with 100 stars the balance cannot be what hides the button.
    SetUpgradeLevel(gProfile, kRocket, 4);
    ShopScreen& shop = open(100);
    UpgradeRow& rocket = row(shop, "bonus_rocket");
    clickPart(rocket.apply);
    EXPECT_EQ(rocket.Level(), 5);
    EXPECT_TRUE(rocket.apply->hidden);
    EXPECT_EQ(gProfile.stars(), 100 - 11);
}

}  // namespace
}  // namespace nacre

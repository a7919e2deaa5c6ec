// The shop's upgrade row: its parts, buying and giving back, and its look.
#include "screens/upgrade_row.h"

#include <algorithm>
#include <cstdlib>

#include "core/ini.h"
#include "gfx/draw.h"
#include "gfx/sprite.h"
#include "gui/widget_factory.h"

namespace nacre {

namespace {

// Runs a purchase that can be undone, tracked by two numbers: entryStar is the star on offer when
// the visit began, nextStar the one on offer now. While they are equal nothing has been bought;
// after a purchase nextStar is one ahead. Load has to run before SetLevel, which clamps to the
// stars that Load created. buy and undo move stars between the balance and the row and then report
// through OnCommand, so that the owner can refresh the affordability of its rows.
constexpr int kStarGap = 10;
constexpr int kRefreshGap = 10;
constexpr int kGlowFrames = 7;
constexpr int kGlowCycleMs = 7 * 80;

}  // namespace

UpgradeRow::UpgradeRow() {
    glowImage = grLoadSprite("data\\menuupgrade\\starglow.tga");
    grSetSpriteAnimation(glowImage, kGlowCycleMs, kGlowFrames);
    boughtImage = grLoadSprite("data\\menuupgrade\\star1tr.tga");
}

UpgradeRow::~UpgradeRow() {
    for (Sprite* image : {glowImage, boughtImage}) {
        if (image) grReleaseSprite(image);
    }
}

void UpgradeRow::Load(const char* file, const char* section) {
    Panel::Load(file, section);
    // Three child places stay reserved for the icon, "apply" and "refresh".
    maxStars = std::clamp(iniGetInt(file, section, "NumbStar"), 0, kMaxChildren - 3);
    firstPrice = iniGetInt(file, section, "nStart");
    priceStep = iniGetInt(file, section, "nDelta");

    auto icon_ = std::make_unique<Panel>();
    icon = AddWidget(this, std::move(icon_), nullptr, "icon", kStateNormal, -1);
    if (icon) {
        icon->x = x;
        icon->y = y;
        char normal[kIniValueLimit], ignore[kIniValueLimit];
        copyName(normal, sizeof normal, iniGetString(file, section, "sprBonus"));
        copyName(ignore, sizeof ignore, iniGetString(file, section, "sprBonusIgnore"));
        if (normal[0]) icon->setImage(kStateNormal, grLoadSprite(normal));
        if (ignore[0]) icon->setImage(kStateIgnore, grLoadSprite(ignore));
        // The icon is added without a layout file, so its size comes from its normal image.
        if (Sprite* image = icon->images[kStateNormal]) {
            icon->width = image->width;
            icon->height = image->frameHeight;
        }
    }
    const int rowRight = x + width;
    stars.clear();
    for (int k = 1; k <= maxStars; ++k) {
        Window* star = AddWidget(this, std::make_unique<Panel>(), file, "star", kStateNormal, -1);
        if (!star) break;
        // With stars 30 wide, star 1 stands 40 right of the row's edge and star 2 stands 80. The
        // space before star 1 is where "refresh" goes.
        star->x = int16_t((star->width + kStarGap) * k + rowRight);
        star->y = y;
        // The caption is also the price that price() reads back later, so it has to begin with the
        // number.
        star->SetTextF("%d", firstPrice + (k - 1) * priceStep);
        stars.push_back(star);
    }
    // Adding a star may have failed, so the limit becomes the number of stars that exist.
    maxStars = int(stars.size());
    const int iconHeight = icon ? icon->height : height;
    apply = AddWidget(this, std::make_unique<Panel>(), file, "apply", kStateNormal, -1);
    if (apply) apply->y = int16_t(y + (iconHeight - apply->height) / 2);
    refresh = AddWidget(this, std::make_unique<Panel>(), file, "refresh", kStateNormal, -1);
    if (refresh) {
        // In the gap between the icon and the first star: right of "apply" the row would run
        // under the hero's cloud.
        const int firstStar = stars.empty() ? rowRight + kRefreshGap : stars.front()->x;
        // Centred in the gap: with the edge at 200, the first star at 240 and a width of 24, it
        // lands at 208.
        refresh->x = int16_t(rowRight + (firstStar - rowRight - refresh->width) / 2);
        refresh->y = apply ? apply->y : y;
        refresh->hidden = true;
    }
    // The row reaches its rightmost part, "apply".
    if (apply) width = int16_t(std::max<int>(width, apply->x + apply->width - x));
    focus = -1;
    showStars();
}

void UpgradeRow::SetLevel(int level) {
    // Level 2 of 5 offers star 3. Level 5 gives 6, one past the last star, which means that
    // nothing is left to buy.
    nextStar = entryStar = std::clamp(level, 0, maxStars) + 1;
    showStars();
}

void UpgradeRow::Disable() {
    disabled = true;
    state = kStateIgnore;
    for (int i = 0; Window* c = child(i); ++i) c->state = kStateIgnore;
}

int UpgradeRow::price(int k) const {
    if (k < 1 || k > int(stars.size())) return 0;
    char caption[kWindowTextSize];
    stars[size_t(k - 1)]->GetText(caption);
    return std::atoi(caption);
}

void UpgradeRow::RefreshAffordability() {
    // A full row never counts as unaffordable, as it has no next price. A row without a balance
    // does, as long as it has a star to sell.
    cantAfford = nextStar <= maxStars && (!balance || *balance < price(nextStar));
}

void UpgradeRow::showStars() {
    if (disabled) return;
    for (int k = 1; k <= int(stars.size()); ++k) {
        stars[size_t(k - 1)]->state = int8_t(k < nextStar ? kStateActive : k == nextStar ? kStatePress : kStateNormal);
    }
    // A row sells one level a visit: after it, only "refresh" is left to press.
    if (apply) apply->hidden = nextStar > maxStars || nextStar != entryStar;
}

void UpgradeRow::buy() {
    if (apply) apply->state = kStateActive;
    // The conditions are checked again here because the Right key calls buy even while "apply" is
    // hidden or the price is too high.
    if (nextStar != entryStar || nextStar > maxStars || !balance || *balance < price(nextStar)) return;
    *balance -= price(nextStar);
    // This comes after the payment, since price(nextStar) has to mean the star being bought.
    ++nextStar;
    showStars();
    if (refresh) refresh->hidden = false;
    OnCommand(this);
}

void UpgradeRow::giveBack() {
    if (balance) {
        // With entryStar 3 and nextStar 4, the price of star 3 goes back. Without a purchase the
        // loop does not run.
        for (int k = entryStar; k < nextStar; ++k) *balance += price(k);
    }
    // Resetting this makes a second call return nothing more.
    nextStar = entryStar;
}

void UpgradeRow::undo() {
    giveBack();
    if (refresh) refresh->state = kStateActive;
    showStars();
    if (refresh) refresh->hidden = true;
    OnCommand(this);
}

bool UpgradeRow::isNavigationKey(int key) {
    // The key handlers answer 0 for these, leaving them to the screen for moving the focus and for
    // Escape.
    return key == kKeyUp || key == kKeyDown || key == kKeyHome || key == kKeyEnd || key == kKeyEscape;
}

int UpgradeRow::OnKeyDown(int key, uint32_t data) {
    if (disabled || isNavigationKey(key)) return 0;
    const bool right = key == kKeyRight, click = key == kKeyLeftButton;
    if (refresh && !refresh->hidden && (right || (click && over(refresh, data)))) {
        focus = int8_t(IndexOfChild("refresh"));
        refresh->state = kStatePress;
    }
    if (apply && !apply->hidden && (right || (click && over(apply, data)))) {
        focus = int8_t(IndexOfChild("apply"));
        apply->state = kStatePress;
    }
    return 1;
}

int UpgradeRow::OnKeyUp(int key, uint32_t data) {
    if (disabled || isNavigationKey(key)) return 0;
    if (key == kKeyRight) {
        buy();
    } else if (key == kKeyLeftButton) {
        // over() is false for a hidden part, so a click can only reach a button that is on show.
        if (over(refresh, data)) {
            undo();
        } else if (over(apply, data)) {
            buy();
        }
    }
    return 1;
}

int UpgradeRow::OnMouseMove(int, uint32_t pos) {
    if (disabled) return 0;
    for (Window* part : {apply, refresh}) {
        if (!part || part->hidden) continue;
        const bool inside = over(part, pos);
        // Only the normal and active looks are swapped, so a pressed button keeps its look while
        // the pointer moves.
        if (inside && part->state == kStateNormal) part->state = kStateActive;
        if (!inside && part->state == kStateActive) part->state = kStateNormal;
    }
    return 1;
}

int UpgradeRow::Draw() {
    if (hidden) return 0;
    if (icon) icon->Draw();
    for (int k = 1; k <= int(stars.size()); ++k) {
        Window* star = stars[size_t(k - 1)];
        // Stars bought in this visit get their own image. With entryStar 2 and nextStar 3, star 1
        // keeps its active look and star 2 is drawn here.
        if (star->state == kStateActive && k >= entryStar && boughtImage) {
            grDrawSpriteStretch(star->x, star->y, star->width, star->height, boughtImage, 0, 0, boughtImage->width,
                                boughtImage->frameHeight, age);
            // The star's own Draw is skipped, so its price has to be drawn separately.
            star->DrawCaption();
            continue;
        }
        // The glow offers the next star: not when it cannot be paid or the visit bought one.
        if (star->state == kStatePress && !cantAfford && nextStar == entryStar && glowImage) {
            grDrawSprite(star->x + (star->width - glowImage->width) / 2,
                         star->y + (star->height - glowImage->frameHeight) / 2, glowImage, age);
        }
        star->Draw();
    }
    if (refresh) refresh->Draw();
    if (apply) {
        // Even a hidden "apply" is drawn, in its ignore look, so its place does not go empty.
        if (apply->hidden || cantAfford) {
            if (Sprite* look = apply->images[kStateIgnore]) grDrawSprite(apply->x, apply->y, look, age);
        } else {
            apply->Draw();
        }
    }
    return 1;
}

}  // namespace nacre

// ProfileList: its rows, markers and scroll bar, filling and scrolling, keys and commands.
#include "screens/profile_list.h"

#include <cstdio>

#include "core/ini.h"
#include "game/profile.h"
#include "gfx/draw.h"
#include "gfx/font.h"
#include "gfx/sprite.h"
#include "gui/button.h"
#include "gui/fonts.h"
#include "gui/scroll_bar.h"
#include "gui/widget_factory.h"

namespace nacre {

namespace {
// The rows are a window onto the profile slots: row i shows slot topSlot + i. selectSlot sets the
// selection, the markers and the scroll bar, scrollBy moves topSlot within its range, and both end
// by refilling the rows. Focus is a child index, so it is converted through firstRow_ before it
// means a row. Choosing a row stores selectedSlot and then passes the command to the parent, which
// reads it from there.
constexpr int kOutOfSight = -40;
}  // namespace

ProfileList::ProfileList(const char* file) : Screen(file, "list") {
    setFont(fontMenu);
    // The cap leaves three child places free of rows, one of them for the scroll bar; a negative
    // setting becomes 0 rows.
    maxShow = std::max(0, std::min(iniGetInt(file, "list", "iMaxShow"), kMaxChildren - 3));
    rowSpacing = iniGetInt(file, "list", "iDifference");
    markerX = iniGetInt(file, "list", "xInter");
    rowOffsetY = iniGetInt(file, "list", "yInter");
    // The bar goes before the rows, so that where a row runs under it the pointer finds the bar.
    scrollBar = dynamic_cast<ScrollBar*>(
        AddWidget(this, std::make_unique<ScrollBar>(), file, "list_scrollbar", kStateNormal, -1));
    // Counted after the bar is added, so the row indexes are right whether or not the bar could be
    // made.
    firstRow_ = childCount();
    for (int i = 0; i < maxShow; ++i) {
        Window* r = AddWidget(this, std::make_unique<Button>(), file, "list_row", kStateNormal, -1);
        // Stopping at the first failure keeps the rows consecutive, which row() relies on.
        if (!r) break;
        char name[kWindowIdSize];
        std::snprintf(name, sizeof name, "item%d", i);
        r->setId(name);
        r->SetText("");
        r->x = int16_t(markerX);
        r->y = int16_t(rowY(i));
        // Each row is as wide as the list, so the pointer finds it beside a short name too.
        r->width = width;
        r->height = int16_t(r->font ? r->font->glyphHeight : 0);
    }
    char picture[kIniValueLimit];
    copyName(picture, sizeof picture, iniGetString(file, "list", "selector"));
    if (picture[0]) selector = grLoadSprite(picture, nullptr);
    listCount = gProfiles.profileCount;
}

ProfileList::~ProfileList() {
    if (selector) grReleaseSprite(selector);
}

// The null outside the range ends the loop in fillRows and tells the callers that a slot is
// scrolled out of view.
Window* ProfileList::row(int i) const { return i >= 0 && i < maxShow ? child(firstRow_ + i) : nullptr; }

int ProfileList::focusedRow() const {
    const int r = focus - firstRow_;
    return r >= 0 && r < maxShow ? r : -1;
}

// With glyphs 20 high, a spacing of 4 and an offset of 10, row 2 lies at 24 * 2 + 10 = 58.
int ProfileList::rowY(int i) const {
    const int rowHeight = font ? font->glyphHeight : 0;
    return (rowHeight + rowSpacing) * i + rowOffsetY;
}

bool ProfileList::slotHasName(int slot) const {
    // The range checks come first, so the slot table is not read outside its bounds.
    return slot >= 0 && slot < kProfileSlots && slot < listCount && gProfiles.slots[slot].name[0] != 0;
}

void ProfileList::fillRows() {
    for (int i = 0; Window* r = row(i); ++i) {
        const int slot = topSlot + i;
        const bool named = slotHasName(slot);
        r->SetText(named ? gProfiles.slots[slot].name : "");
        // Rows without a player cannot be chosen, by the keys or the pointer.
        if (!named) {
            r->SetState(kStateIgnore);
        } else if (r->state == kStateIgnore) {
            // Only a row that was ignored is set to normal. Other named rows keep their state, so
            // a refill does not disturb the focused one.
            r->state = kStateNormal;
        }
    }
}

void ProfileList::selectSlot(int s) {
    listCount = gProfiles.profileCount;
    selectedSlot = s;
    // A slot beyond the first page goes to the bottom row: with 5 rows, slot 7 gives topSlot 3,
    // while slot 2 leaves it at 0.
    topSlot = s < maxShow ? 0 : s - maxShow + 1;
    selectedHidden = false;
    // A negative slot means no selection, and its marker is parked above the screen.
    selectedMarkerY = s >= 0 ? rowY(s - topSlot) : kOutOfSight;
    hoverMarkerY = kOutOfSight;
    if (scrollBar) {
        const bool needed = listCount > maxShow;
        scrollBar->hidden = !needed;
        scrollBar->SetState(needed ? kStateNormal : kStateIgnore);
        // The bar counts scroll steps, not players: 16 players in 10 rows give 6.
        scrollBar->SetCount(needed ? listCount - maxShow : 0);
        scrollBar->SetPosition(std::max(0, s - maxShow + 1));
    }
    fillRows();
}

bool ProfileList::scrollBy(int delta) {
    const int top = topSlot + delta;
    // The first shown slot may run from 0 to listCount - maxShow. Beyond that nothing changes and
    // the caller gets false; a delta of 0 is accepted.
    if (top < 0 || top > std::max(0, listCount - maxShow)) return false;
    topSlot = top;
    const int shownRow = selectedSlot - topSlot;
    // Scrolling moves the marker, not the selection: it is hidden while its slot is out of view
    // and placed again when the slot returns.
    selectedHidden = shownRow < 0 || shownRow >= maxShow;
    if (!selectedHidden) selectedMarkerY = rowY(shownRow);
    if (scrollBar) scrollBar->SetPosition(topSlot);
    fillRows();
    return true;
}

void ProfileList::SetState(int newState) {
    Screen::SetState(newState);
    // A row that already has the focus keeps it. Otherwise the selected player's row is tried,
    // then the top row if the selection is scrolled out or has no name.
    if (newState != kStateActive || focusedRow() >= 0) return;
    const int r = selectedSlot - topSlot;
    if (slotHasName(selectedSlot) && row(r)) {
        SetFocus(firstRow_ + r, 1);
    } else if (slotHasName(topSlot)) {
        SetFocus(firstRow_, 1);
    }
}

int ProfileList::OnKeyUp(int key, uint32_t data) {
    if (age != 0 && (key == kKeyHome || key == kKeyEnd)) return toListEnd(key == kKeyHome ? -1 : 1);
    if (age == 0 || (key != kKeyUp && key != kKeyDown)) return Screen::OnKeyUp(key, data);
    const int step = key == kKeyDown ? 1 : -1;
    const int r = focusedRow();
    if (r < 0) return Screen::OnKeyUp(key, data);  // the scroll bar has the keys
    if (slotHasName(topSlot + r + step) && row(r + step)) {
        SetFocus(firstRow_ + r + step, step);
        return 1;
    }
    // At the edge of the shown rows: scroll while there are players beyond, else leave.
    if (!slotHasName(topSlot + r + step) || !scrollBy(step)) return 0;
    // The focus stays on the same row while the names move past it, so the handler is called by
    // hand.
    OnFocusChanged();
    return 1;
}

int ProfileList::toListEnd(int end) {
    if (listCount <= 0) return 0;
    const int firstShown = end < 0 ? 0 : std::max(0, listCount - maxShow);
    scrollBy(firstShown - topSlot);
    // Home counts up from the first row and End down from the last, past rows without a name: with
    // 3 players in 5 rows, End skips rows 4 and 3 and stops at 2.
    for (int r = end < 0 ? 0 : maxShow - 1; r >= 0 && r < maxShow; r -= end) {
        if (!slotHasName(topSlot + r) || !row(r)) continue;
        SetFocus(firstRow_ + r, -end);
        return 1;
    }
    return 0;
}

int ProfileList::OnCommand(Window* source) {
    if (source && source == scrollBar) {
        // The bar records the direction of its last step: 1 up, -1 down.
        scrollBy(scrollBar->lastStep > 0 ? -1 : 1);
        return 1;
    }
    const int r = focusedRow();
    if (r < 0 || source != row(r)) return 1;
    if (slotHasName(topSlot + r)) {
        selectedMarkerY = rowY(r);
        selectedHidden = false;
    }
    // Set before the parent is called, because the parent reads selectedSlot in its own OnCommand.
    selectedSlot = topSlot + r;
    return parent ? parent->OnCommand(this) : 0;
}

void ProfileList::OnFocusChanged() {
    Screen::OnFocusChanged();
    const int r = focusedRow();
    // When the focus goes to the bar or out of the list, the marker stays at the last named row.
    if (r >= 0 && slotHasName(topSlot + r)) hoverMarkerY = rowY(r);
}

int ProfileList::Update(int ms) {
    Screen::Update(ms);
    return 0;
}

int ProfileList::Draw() {
    if (hidden) return 0;
    if (images[kStateIgnore]) grDrawSprite(x, y, images[kStateIgnore], age);
    if (selector) {
        const int half = selector->frameHeight / 2;
        // The picture holds two frames, one above the other: the upper marks the selected slot,
        // the lower the hovered row. Both are drawn before the children, so the names lie on top.
        if (!selectedHidden) grDrawSpriteRect(markerX, selectedMarkerY, selector->width, half, selector, 0, 0, 0);
        grDrawSpriteRect(markerX, hoverMarkerY, selector->width, half, selector, 0, half, 0);
    }
    drawChildren();
    return 0;
}

}  // namespace nacre

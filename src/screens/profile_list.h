// ProfileList: the profile screen's list of players, itself a screen used as an element so the
// keys walk its rows. It shows "iMaxShow" rows from the slot topSlot on, marks the selected
// slot and the hovered row with the two frames of its selector picture, and scrolls with its
// scroll bar (shown only when there are more players than rows) or with Up and Down at its
// ends. Up above the first player and Down below the last leave the list for the buttons;
// Home and End go to the first and the last player.
#pragma once

#include "gui/screen.h"

namespace nacre {

class ScrollBar;
class Sprite;

class ProfileList : public Screen {
public:
    // Built from the section "list" of file, with the scroll bar from "list_scrollbar".
    explicit ProfileList(const char* file);
    ~ProfileList() override;

    int OnKeyUp(int key, uint32_t data) override;
    // Taking the focus from the screen, the list puts it on the selected player's row.
    void SetState(int newState) override;
    int OnCommand(Window* source) override;
    void OnFocusChanged() override;
    // Ages the rows but lets the screen go on updating the elements before the list.
    int Update(int ms) override;
    int Draw() override;

    // Shows the rows around slot s and marks it selected.
    void selectSlot(int s);

    int maxShow = 0;
    int selectedSlot = 0;
    int listCount = 0;
    int rowSpacing = 0;
    int topSlot = 0;
    Sprite* selector = nullptr;
    ScrollBar* scrollBar = nullptr;
    int selectedMarkerY = -40;
    int hoverMarkerY = -40;
    int markerX = 0;
    int rowOffsetY = 0;
    bool selectedHidden = false;

private:
    Window* row(int i) const;
    // The row index of the focused child, or -1.
    int focusedRow() const;
    int rowY(int i) const;
    bool slotHasName(int slot) const;
    void fillRows();
    // Moves the first shown slot by delta; false when it would leave the list.
    bool scrollBy(int delta);
    // Home (end -1) and End (+1): the first or last player, scrolled into view, takes the focus.
    int toListEnd(int end);

    int firstRow_ = 0;  // the child index of the first row
};

}  // namespace nacre

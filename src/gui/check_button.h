// CheckButton ("checkbutton"): a value of 0 or 1 shown by one of two marks beside a label.
// The value lives in the layout file: every change is written into the key "check" of the
// button's own section, so the next load of that section starts with what the player left.
#pragma once

#include <memory>

#include "gui/panel.h"

namespace nacre {

class CheckButton : public Panel {
public:
    CheckButton();
    ~CheckButton() override;
    void Load(const char* file, const char* section) override;
    // A click toggles, saves, then reports this button to the parent whatever the source.
    int OnCommand(Window* source) override;
    int Draw() override;

    void SetChecked(bool value);

    bool checkValue = false;
    char layoutFile[64] = {};
    char layoutSection[64] = {};
    std::unique_ptr<Panel> checkMark, uncheckMark, label;
};

}  // namespace nacre

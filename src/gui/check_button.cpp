// CheckButton: its three parts, the toggle and the write-back into the layout file.
#include "gui/check_button.h"

#include "core/ini.h"

namespace nacre {

CheckButton::CheckButton() = default;

CheckButton::~CheckButton() {
    checkMark.reset();
    uncheckMark.reset();
    label.reset();
}

void CheckButton::Load(const char* file, const char* section) {
    Window::Load(file, section);
    copyName(layoutFile, sizeof layoutFile, file);
    copyName(layoutSection, sizeof layoutSection, section);
    auto part = [&](const char* partSection, bool moveHere) {
        auto p = std::make_unique<Panel>();
        p->Load(file, partSection);
        if (moveHere) {
            p->x = x;
            p->y = y;
        }
        p->parent = this;
        if (!p->font) p->setFont(font);  // the label's caption needs a font
        return p;
    };
    checkMark = part("check", true);
    uncheckMark = part("uncheck", true);
    label = part("checkname", false);
    SetChecked(iniGetInt(file, section, "check") != 0);
}

void CheckButton::SetChecked(bool value) {
    if (uncheckMark) uncheckMark->hidden = value;
    if (checkMark) checkMark->hidden = !value;
    // Rewriting an unchanged value would only copy the whole layout into the user directory.
    if (layoutFile[0] && (iniGetInt(layoutFile, layoutSection, "check") != 0) != value) {
        iniSetInt(layoutFile, layoutSection, "check", value ? 1 : 0);
    }
    checkValue = value;
}

int CheckButton::OnCommand(Window*) {
    SetChecked(!checkValue);
    return parent ? parent->OnCommand(this) : 0;
}

int CheckButton::Draw() {
    if (hidden) return 0;
    for (Panel* p : {checkMark.get(), uncheckMark.get(), label.get()}) {
        if (p) p->Draw();
    }
    return Panel::Draw();
}

}  // namespace nacre

// Screen: building from the layout, the key rules (age-0 swallow, armed Escape, focus walk)
// and pointer focus.
#include "gui/screen.h"

#include "core/file.h"
#include "core/ini.h"
#include "gui/hero.h"
#include "gui/menu_fish_school.h"
#include "gui/widget_factory.h"

namespace nacre {

// Builds a screen from its layout and decides which input it handles itself and which goes on to
// its elements. The layout name is stored first because the addElement calls read their sections
// from it, and the escape element goes in before the screen loads itself. Keys reach the Panel
// base only after the age and Escape checks, and the focus walk uses what is left over. Update and
// Draw wrap the elements with the particle hooks that derived screens may fill in.
Screen::Screen(const char* layoutFile) : Screen(layoutFile, "main") {}

Screen::Screen(const char* layoutFile, const char* section) {
    copyName(layout_, sizeof layout_, layoutFile);
    AddWidget(this, std::make_unique<Window>(), nullptr, kEscapeElement, kStateIgnore, 0);
    Load(layout_, section);
}

bool isElement(const Window* source, const char* name) { return source && strCompareNoCase(source->id, name) == 0; }

void Screen::sayFocusPhrase(std::span<const FocusPhrase> phrases) const {
    const Window* focused = focusedChild();
    for (const FocusPhrase& p : phrases) {
        // The first matching entry wins, so a second one for the same element is never said. With
        // nothing focused no entry matches.
        if (isElement(focused, p.element)) {
            HeroSay(p.event);
            return;
        }
    }
}

Window* Screen::addElement(const char* section, int state, int select) {
    return CreateWidgetFromSection(this, layout_, section, state, select);
}

Window* Screen::addOptionalElement(const char* section, int state) {
    if (!iniGetString(layout_, section, "type")[0]) return nullptr;
    return addElement(section, state);
}

Window* Screen::addElement(std::unique_ptr<Window> widget, const char* section, int state, int select) {
    return AddWidget(this, std::move(widget), layout_, section, state, select);
}

void Screen::focusElement(const char* name) { SetFocus(IndexOfChild(name), 0); }

int Screen::OnKeyDown(int key, uint32_t data) {
    if (age == 0) return 1;
    // Elements never see Escape go down; the screen only remembers it for the release.
    if (key == kKeyEscape) {
        escapeArmed = true;
        return 1;
    }
    return Panel::OnKeyDown(key, data);
}

int Screen::OnKeyUp(int key, uint32_t data) {
    if (age == 0) return 1;
    if (key == kKeyEscape && escapeArmed) {
        // Disarmed before the command runs, so one press gives one command even if the handler
        // leaves the screen open.
        escapeArmed = false;
        return OnCommand(FindChild(kEscapeElement));
    }
    // Elements come first, so one that handles an arrow or Tab itself keeps the focus where it is.
    // Walking on the release moves one step per press, however long the key is held.
    if (const int handled = Panel::OnKeyUp(key, data)) return handled;
    switch (key) {
        case kKeyUp: SetFocus(focus - 1, -1); return 1;
        case kKeyDown:
        case kKeyTab: SetFocus(focus + 1, 1); return 1;
        case kKeyHome: SetFocus(0, 1); return 1;
        case kKeyEnd: SetFocus(childCount() - 1, -1); return 1;
        default: return 0;
    }
}

int Screen::OnChar(int code, uint32_t data) {
    // The character of the key that opened the screen is swallowed with that key.
    if (age == 0) return 1;
    return Panel::OnChar(code, data);
}

int Screen::OnMouseMove(int buttons, uint32_t pos) {
    // Focus moves before the event is passed on, so the handlers already see the element under the
    // pointer as focused.
    FocusChildAt(pos);
    Window::OnMouseMove(buttons, pos);
    return 1;
}

int Screen::Update(int ms) {
    updateParticles(ms);
    Window::Update(ms);
    return 1;
}

int Screen::Draw() {
    // Replaces the order of Panel::Draw in order to slip the fish in behind the caption. Hiding
    // the screen does not stop its particles, which are drawn outside this block.
    if (!hidden) {
        DrawStateImage();
        drawFish();
        DrawCaption();
        drawElements();
    }
    drawParticles();
    return 1;
}

void Screen::drawFish() {
    if (const MenuFishSchool* school = menuFishSchool()) school->Draw();
}

void Screen::drawElements() {
    // Runs in child order, so later elements cover earlier ones where they overlap.
    for (int i = 0; child(i); ++i) child(i)->Draw();
}

}  // namespace nacre

// Switch: its options, the press on key-down and the move on key-up.
#include "gui/switch.h"

#include "gui/option_sections.h"

namespace nacre {

// Keeps a list of option children of which the focused one alone is updated and drawn. Load builds
// the options and lets them inherit size, place and font from the switch. A key-down moves the
// state from active to press, and the matching key-up changes the focus and calls showSelected,
// which returns the state to active and reports to the parents.
void Switch::Load(const char* file, const char* section) {
    PromptWindow::Load(file, section);
    forEachOptionSection(file, section, 9, [&](const char* optionSection) {
        // AddChild also sets focus to the new option, so the last one added is the one shown after
        // loading.
        Window* option = Window::AddChild(std::make_unique<Panel>());
        if (!option) return;
        option->Load(file, optionSection);
        // Sizes flow both ways: with a switch width of 0 and options 80 and 0 wide, the first sets
        // the switch to 80 and the switch then sets the second to 80.
        if (width == 0) width = option->width;
        if (height == 0) height = option->height;
        if (option->width == 0) option->width = width;
        if (option->height == 0) option->height = height;
        if (option->x == 0) option->x = x;
        if (option->y == 0) option->y = y;
        if (!option->font) option->setFont(font);
        option->state = kStateNormal;
    });
}

bool Switch::isSwitchKey(int key, uint32_t data) const {
    return key == kKeyEnter || key == kKeyLeft || key == kKeyRight ||
           (key == kKeyLeftButton && HitTest(packedX(data), packedY(data)));
}

int Switch::OnKeyDown(int key, uint32_t data) {
    if (hidden || state != kStateActive || !isSwitchKey(key, data)) return 0;
    state = kStatePress;
    PlayStateSound(kStateActive, kStatePress);
    if (Window* option = focusedChild()) option->state = kStatePress;
    return 1;
}

int Switch::OnKeyUp(int key, uint32_t data) {
    // Requiring the press state means a key-up counts only after an accepted key-down, and a
    // second key-up does nothing because showSelected has made the switch active again.
    if (hidden || state != kStatePress || !isSwitchKey(key, data)) return 0;
    return key == kKeyLeft ? SelectPrevious() : SelectNext();
}

int Switch::showSelected() {
    state = kStateActive;
    PlayStateSound(kStatePress, kStateActive);
    if (Window* option = focusedChild()) option->state = kStateActive;
    return OnCommand(this);
}

int Switch::SelectNext() {
    const int n = childCount();
    // Wraps at the end: with 3 options, focus 2 goes to 0.
    focus = int8_t(focus + 1 >= n ? 0 : focus + 1);
    return showSelected();
}

int Switch::SelectPrevious() {
    const int n = childCount();
    // Wraps at the start: with 3 options, focus 0 or -1 goes to 2.
    focus = int8_t(focus <= 0 ? n - 1 : focus - 1);
    return showSelected();
}

int Switch::Update(int ms) {
    if (hidden) return 0;
    age += ms;
    Window* option = focusedChild();
    return option ? option->Update(ms) : 0;
}

int Switch::Draw() {
    if (hidden) return 0;
    Window* option = focusedChild();
    return option ? option->Draw() : 0;
}

}  // namespace nacre

// SwitchSelect: the arrows, the placing of options between them and the routing of keys.
#include "gui/switch_select.h"

#include "gui/option_sections.h"

namespace nacre {

// Extends the switch with two arrow panels that are owned outside the child list, so the children
// are the options alone and the focus index stays the value. Because of that, state, signals, keys
// and drawing are passed to the arrows by hand. Load makes the arrows first and then the options,
// which AddChild fits into the space left between them. A key-down presses an arrow and the switch
// together; the key-up releases the arrow and then moves the selection.
SwitchSelect::SwitchSelect() = default;

SwitchSelect::~SwitchSelect() {
    leftArrow.reset();
    rightArrow.reset();
}

void SwitchSelect::Load(const char* file, const char* section) {
    // Loaded as a button (common keys, prompt, caps); its options follow its own rules.
    PromptWindow::Load(file, section);  // NOLINT(bugprone-parent-virtual-call)
    loadCaps(file, section);
    auto arrow = [&](const char* arrowSection) {
        auto a = std::make_unique<Panel>();
        a->Load(file, arrowSection);
        // Set by hand because the arrow never goes through AddChild; without a parent its reports
        // could not climb to the screen.
        a->parent = this;
        if (!a->font) a->setFont(font);
        a->state = kStateNormal;
        return a;
    };
    // Both arrows must exist before the options are added, since AddChild reads their widths.
    leftArrow = arrow("left");
    leftArrow->x = int16_t(leftArrow->x + x);
    leftArrow->y = int16_t(leftArrow->y + y);
    rightArrow = arrow("right");
    // The arrow's own x counts from the place where it touches the right side: with x 100, width
    // 200 and an arrow 20 wide, an own x of 0 gives 280.
    rightArrow->x = int16_t(rightArrow->x + x + width - rightArrow->width);
    rightArrow->y = int16_t(rightArrow->y + y);
    forEachOptionSection(file, section, 14, [&](const char* optionSection) {
        auto option = std::make_unique<Panel>();
        option->Load(file, optionSection);
        AddChild(std::move(option));
    });
}

Window* SwitchSelect::AddChild(std::unique_ptr<Window> option) {
    Window* added = Window::AddChild(std::move(option));
    if (!added) return nullptr;
    const int lw = leftArrow ? leftArrow->width : 0;
    const int rw = rightArrow ? rightArrow->width : 0;
    // Replaces whatever size the option's section gave. With width 200 and arrows 20 wide, the
    // option is 160 wide and starts 20 pixels in; a missing arrow counts as 0.
    added->width = int16_t(width - rw - lw);
    added->height = height;
    added->x = int16_t(x + lw);
    added->y = y;
    added->setFont(font);
    added->state = kStateNormal;
    return added;
}

void SwitchSelect::SetState(int newState) {
    Window::SetState(newState);
    // The parts follow without sounds of their own.
    if (Window* option = focusedChild()) option->state = int8_t(newState);
    if (leftArrow) leftArrow->state = int8_t(newState);
    if (rightArrow) rightArrow->state = int8_t(newState);
}

int SwitchSelect::OnKeyDown(int key, uint32_t data) {
    if (state != kStateActive) return 0;
    const bool onRight = inside(rightArrow.get(), key, data);
    if ((key == kKeyRight || onRight) && rightArrow) {
        // The arrow is handed Enter whichever key or click chose it. The original key still goes
        // to Switch::OnKeyDown below, which puts the switch itself into the press state.
        rightArrow->OnKeyDown(kKeyEnter, data);
    } else if ((key == kKeyLeft || inside(leftArrow.get(), key, data)) && leftArrow) {
        leftArrow->OnKeyDown(kKeyEnter, data);
    }
    return Switch::OnKeyDown(key, data);
}

int SwitchSelect::OnKeyUp(int key, uint32_t data) {
    if (state != kStatePress) return 0;
    if ((key == kKeyRight || inside(rightArrow.get(), key, data)) && rightArrow) {
        // The arrow comes before SelectNext so that a report of its own goes out while the old
        // option is still selected. Returning afterwards keeps one key-up from being handled
        // twice. Enter, or a click inside but off the arrows, falls through to Switch::OnKeyUp and
        // selects the next option.
        rightArrow->OnKeyUp(kKeyEnter, data);
        return SelectNext();
    }
    if ((key == kKeyLeft || inside(leftArrow.get(), key, data)) && leftArrow) {
        leftArrow->OnKeyUp(kKeyEnter, data);
        return SelectPrevious();
    }
    return Switch::OnKeyUp(key, data);
}

int SwitchSelect::OnSignal(int a, int b) {
    // The base loop reaches list children only, so the arrows need their own calls.
    if (leftArrow) leftArrow->OnSignal(a, b);
    if (rightArrow) rightArrow->OnSignal(a, b);
    return Window::OnSignal(a, b);
}

int SwitchSelect::Draw() {
    if (hidden) return 0;
    // The button goes first so that arrows, prompt and option are painted over it.
    drawButton();
    if (leftArrow) leftArrow->Draw();
    if (rightArrow) rightArrow->Draw();
    if (prompt) prompt->Draw();
    Window* option = focusedChild();
    return option ? option->Draw() : 0;
}

}  // namespace nacre

// PromptWindow's prompt (loaded, shown with its owner's focus, drawn under it) and the
// Button's caps.
#include "gui/button.h"

#include <cstdlib>

#include "core/ini.h"
#include "core/log.h"
#include "gfx/gfx.h"

namespace nacre {

namespace {
// How deep the prompt chain being loaded is; a prompt section that names itself (directly or
// through others) stops here instead of recursing without end.
int gPromptDepth = 0;
}  // namespace

PromptWindow::PromptWindow() = default;
// The prompt goes first, while the rest of this window is still whole. The destructor stands here
// because unique_ptr needs the complete Button type to delete it.
PromptWindow::~PromptWindow() { prompt.reset(); }

void PromptWindow::Load(const char* file, const char* section) {
    Window::Load(file, section);
    char promptSection[kIniValueLimit];
    copyName(promptSection, sizeof promptSection, iniGetString(file, section, "prompt"));
    if (!promptSection[0]) return;
    // The outermost load sees depth 0, so eight prompts can nest; the eighth loads at depth 8 and
    // its own prompt is refused.
    if (gPromptDepth >= kMaxPromptDepth) {
        logWarn("layout %s: prompt chain through [%s] is deeper than %d; the rest is left out", file, section,
                kMaxPromptDepth);
        return;
    }
    // The depth is raised only around the nested Load, so sections loaded one after another start
    // from the same depth.
    ++gPromptDepth;
    auto made = std::make_unique<Button>();
    made->Load(file, promptSection);
    --gPromptDepth;
    // Set after Load so that nothing read from the section can override it; a Panel in this state
    // turns every key away.
    made->state = kStateIgnore;
    made->setFont(font);
    prompt = std::move(made);
}

void PromptWindow::OnFocusChanged() {
    if (prompt) prompt->hidden = !(state == kStateActive || state == kStatePress);
}

int PromptWindow::Draw() {
    // Drawn first, so this window's own picture covers the prompt; drawButton draws it last, over
    // the button.
    if (prompt) prompt->Draw();
    return Panel::Draw();
}

void PromptWindow::loadCaps(const char* file, const char* section) {
    static const char* const kCapKeys[8] = {"leftignore",  "leftnormal",  "leftactive",  "leftpress",
                                            "rightignore", "rightnormal", "rightactive", "rightpress"};
    // The key order must match the state values: "rightactive" is entry 6 and lands in slot 10,
    // which is kRightCapSlot plus state 2.
    for (int i = 0; i < 8; ++i) loadImage(kLeftCapSlot + i, file, section, kCapKeys[i], nullptr);
}

void Button::Load(const char* file, const char* section) {
    PromptWindow::Load(file, section);
    loadCaps(file, section);
}

int Button::Draw() {
    if (!hidden) drawButton();
    return 0;
}

void PromptWindow::drawButton() {
    const int s = state >= 0 && state < 4 ? state : kStateIgnore;
    Sprite* left = images[kLeftCapSlot + s];
    Sprite* right = images[kRightCapSlot + s];
    Sprite* middle = images[s];
    const int lw = left ? left->width : 0;
    const int rw = right ? right->width : 0;
    const int w = std::abs(width);
    // The middle fills what the caps leave: with width 100 and caps of 12 and 8 it is 80 wide from
    // x + 12, and the right cap starts at x + 92. A missing cap counts as 0 wide.
    if (middle)
        grDrawSpriteStretch(x + lw, y, w - lw - rw, middle->frameHeight, middle, 0, 0, middle->width,
                            middle->frameHeight, 0);
    if (left) grDrawSprite(x, y, left, 0);
    if (right) grDrawSprite(x + w - rw, y, right, 0);
    DrawCaption();
    if (prompt) prompt->Draw();
}

}  // namespace nacre

// Window: ownership of children, images and font, input routing down the focus chain, focus
// moves, state changes with their sounds, update and the drawing of state image and caption.
#include "gui/window.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "core/file.h"
#include "core/ini.h"
#include "core/log.h"
#include "core/text.h"
#include "gfx/gfx.h"
#include "snd/sound.h"

namespace nacre {

// Implements the tree that widgets build on. Load fills a window from a layout section, AddChild
// hands it to a parent, and focus then picks the one child that keys, characters and messages are
// passed to, while signals, updates and drawing go through the child list. Reports travel the
// other way, through OnCommand and the parent pointers. Focus and state are tied together:
// SetFocus picks a child in the normal state and makes it active, and SetState on a focused child
// can clear the parent's focus. Children stay packed from slot 0, which counting and looping rely
// on.
void copyName(char* dest, int size, const char* source) {
    int i = 0;
    for (; source && i < size - 1 && source[i]; ++i) dest[i] = source[i];
    dest[i] = 0;
}

Window::Window() = default;

Window::~Window() {
    if (addSprite) grReleaseSprite(addSprite);
    for (Sprite*& image : images) {
        if (image) grReleaseSprite(image);
        image = nullptr;
    }
    // First child first, as the tree is torn down from the bottom of each list.
    for (auto& c : children_) c.reset();
    // Children hold font references of their own, so this gives up just this window's share.
    if (font) grReleaseFont(font);
}

int Window::childCount() const {
    // Counting stops at the first empty slot, so the list may have no gaps.
    int n = 0;
    while (n < kMaxChildren && children_[n]) ++n;
    return n;
}

int Window::textLength() const {
    int n = 0;
    while (n < kWindowTextSize && text[n]) ++n;
    return n;
}

void Window::setId(const char* name) { copyName(id, kWindowIdSize, name); }

void Window::setFont(Font* newFont) {
    // The new reference is taken before the old one is dropped; with the same font passed in
    // again, the other order could free it in between.
    if (newFont) grAddFontRef(newFont);
    if (font) grReleaseFont(font);
    font = newFont;
}

void Window::setImage(int slot, Sprite* image) {
    // The slot must lie from 0 to 11. The window takes over the image and releases it later, so
    // the caller must not.
    if (images[slot]) grReleaseSprite(images[slot]);
    images[slot] = image;
}

void Window::loadImage(int slot, const char* file, const char* section, const char* key, const char* alphaKey) {
    char alpha[128] = {};
    if (alphaKey) copyName(alpha, sizeof alpha, iniGetString(file, section, alphaKey));
    char picture[kIniValueLimit];
    copyName(picture, sizeof picture, iniGetString(file, section, key));
    // An empty key returns before setImage, so a picture already in the slot stays.
    if (!picture[0]) return;
    setImage(slot, grLoadSprite(picture, alpha));
}

void Window::Load(const char* file, const char* section) {
    setId(section);
    x = int16_t(iniGetInt(file, section, "x"));
    y = int16_t(iniGetInt(file, section, "y"));
    width = int16_t(iniGetInt(file, section, "xs"));
    height = int16_t(iniGetInt(file, section, "ys"));
    SetText16(iniGetText(file, section, "name"));
    select = int8_t(iniGetInt(file, section, "select"));
    xalign = int8_t(iniGetInt(file, section, "xalign"));
    copyName(sndNormalActive, kSoundNameLimit, iniGetString(file, section, "sndNormalActive"));
    copyName(sndActivePress, kSoundNameLimit, iniGetString(file, section, "sndActivePress"));
    const char* fontFile = iniGetString(file, section, "font");
    if (fontFile[0]) {
        char name[kIniValueLimit];
        copyName(name, sizeof name, fontFile);
        Font* loaded = grLoadFont(name, nullptr);
        // The reference that comes with the loaded font becomes this window's own, so none is
        // added here, unlike in setFont.
        if (font) grReleaseFont(font);
        font = loaded;
    }
    // The row number is both the image slot and the state number, which DrawStateImage uses as its
    // index.
    static const char* const kImageKeys[4][2] = {
        {"ignore", "aignore"}, {"normal", "anormal"}, {"active", "aactive"}, {"press", "apress"}};
    for (int s = 0; s < 4; ++s) {
        loadImage(s, file, section, kImageKeys[s][0], kImageKeys[s][1]);
        // The first image that loads gives the size the layout left at 0.
        if (width == 0 && images[s]) width = images[s]->width;
        if (height == 0 && images[s]) height = images[s]->frameHeight;
    }
    char add[kIniValueLimit];
    copyName(add, sizeof add, iniGetString(file, section, "addSprite"));
    if (add[0]) {
        if (addSprite) grReleaseSprite(addSprite);
        addSprite = grLoadSprite(add, nullptr);
    }
}

int Window::OnKeyDown(int key, uint32_t data) {
    // With focus at -1 this is null, and the key goes back as unhandled.
    Window* c = focusedChild();
    return c ? c->OnKeyDown(key, data) : 0;
}

int Window::OnKeyUp(int key, uint32_t data) {
    Window* c = focusedChild();
    return c ? c->OnKeyUp(key, data) : 0;
}

int Window::OnChar(int code, uint32_t data) {
    Window* c = focusedChild();
    return c ? c->OnChar(code, data) : 0;
}

int Window::OnSignal(int a, int b) {
    // Signals go to every child, focused or not, and the results are dropped.
    for (int i = 0; Window* c = child(i); ++i) c->OnSignal(a, b);
    return 0;
}

int Window::OnMouseMove(int buttons, uint32_t pos) {
    if (Window* c = focusedChild()) c->OnMouseMove(buttons, pos);
    return 0;
}

int Window::OnMessage(int a, int b, int c) {
    Window* f = focusedChild();
    return f ? f->OnMessage(a, b, c) : 0;
}

int Window::OnCommand(Window* source) { return parent ? parent->OnCommand(source) : 0; }

void Window::OnFocusChanged() {
    for (int i = 0; Window* c = child(i); ++i) c->OnFocusChanged();
}

int Window::Update(int ms) {
    age += ms;
    // A child may close windows from inside its update: re-read the slot each time.
    for (int i = childCount() - 1; i >= 0; --i) {
        Window* c = child(i);
        // Nonzero stops the loop, so children earlier in the list are not updated, and it passes
        // up to stop the parent's loop as well.
        if (c && c->Update(ms)) return 1;
    }
    return 0;
}

int Window::Draw() {
    // Runs last to first and stops at a nonzero result, whereas drawChildren runs first to last
    // and ignores results.
    for (int i = childCount() - 1; i >= 0; --i) {
        Window* c = child(i);
        if (c && c->Draw()) return 1;
    }
    return 0;
}

void Window::drawChildren() {
    for (int i = 0; Window* c = child(i); ++i) c->Draw();
}

Window* Window::AddChild(std::unique_ptr<Window> newChild) {
    if (!newChild) return nullptr;
    const int n = childCount();
    if (n >= kMaxChildren) {
        logWarn("window \"%s\" already holds %d children; \"%s\" left out", id, kMaxChildren, newChild->id);
        return nullptr;
    }
    // Only the index moves here: no state changes and OnFocusChanged is not called.
    focus = int8_t(n);
    newChild->parent = this;
    // Replaces any font the child already had, so a font meant for the child must be set after it
    // is added.
    newChild->setFont(font);
    children_[n] = std::move(newChild);
    return children_[n].get();
}

std::unique_ptr<Window> Window::detachChild(Window* removed) {
    Window* remembered = focusedChild();
    std::unique_ptr<Window> taken;
    const int n = childCount();
    for (int i = 0; i < n; ++i) {
        if (children_[i].get() != removed) continue;
        taken = std::move(children_[i]);
        // Closes the gap so that childCount still finds the children behind the removed one.
        for (int j = i; j < n - 1; ++j) children_[j] = std::move(children_[j + 1]);
        break;
    }
    const int left = childCount();
    // Focus is an index, so it changes only when it falls off the end. With A, B, C and focus 2,
    // removing A leaves focus 1, which is still C, and nothing is announced; removing C leaves
    // focus 1 on B, and OnFocusChanged runs. An emptied list gives -1.
    if (focus >= left) {
        focus = int8_t(left - 1);
        if (focus >= 0 && child(focus) != remembered) OnFocusChanged();
    }
    return taken;
}

// The returned pointer is not kept, which destroys the child here.
void Window::RemoveChild(Window* removed) { detachChild(removed); }

void Window::Activate() {
    if (Window* c = focusedChild()) c->Activate();
}

void Window::SetValue(float) {}

float Window::GetValue() { return 0.0f; }

void Window::SetState(int newState) {
    // A focused child that becomes ignored takes the parent's focus to -1, so passed-down input
    // stops at the parent until a focus is set again.
    if (parent && newState == kStateIgnore && parent->focusedChild() == this) parent->focus = -1;
    // Must precede the assignment, as the sound depends on the old state.
    PlayStateSound(state, newState);
    state = int8_t(newState);
}

void Window::SetFocus(int index, int direction) {
    const int n = childCount();
    if (n == 0) {
        focus = -1;
        return;
    }
    if (Window* c = focusedChild()) {
        // Choosing the focused child again only wakes it from normal; a pressed one stays pressed
        // and OnFocusChanged is not called.
        if (index == focus) {
            if (c->state == kStateNormal) c->SetState(kStateActive);
            return;
        }
        // The old child is back to normal before the search starts, so the search can return to it
        // when no other child qualifies.
        if (c->state == kStateActive || c->state == kStatePress) c->SetState(kStateNormal);
    }
    if (direction == 0) direction = index > focus ? 1 : -1;
    for (int tries = 0; tries < n; ++tries) {
        // Wraps at both ends, also for negative numbers: with 4 children, -1 gives (-1 + 4) % 4 =
        // 3 and 4 gives 0.
        const int i = ((index % n) + n) % n;
        Window* c = child(i);
        if (c->state == kStateNormal) {
            focus = int8_t(i);
            c->SetState(kStateActive);
            OnFocusChanged();
            return;
        }
        index = i + direction;
    }
    // No child was in the normal state, so nothing has focus.
    focus = -1;
}

void Window::FocusChildAt(uint32_t pos) {
    const int px = packedX(pos), py = packedY(pos);
    for (int i = 0; Window* c = child(i); ++i) {
        // Where children overlap, the first in the list wins. SetFocus may still move on to a
        // later child if the one hit is not in the normal state.
        if (c->state != kStateIgnore && c->HitTest(px, py)) {
            SetFocus(i, 1);
            return;
        }
    }
}

bool Window::HitTest(int px, int py) const {
    // The far sides are excluded: x 10 and width 20 accept 10 to 29. A mirrored window with width
    // -20 accepts the same range.
    return px >= x && px < x + std::abs(width) && py >= y && py < y + std::abs(height);
}

Window* Window::FindChild(const char* name) const { return child(IndexOfChild(name)); }

int Window::IndexOfChild(const char* name) const {
    if (!name) return -1;
    for (int i = 0; Window* c = child(i); ++i) {
        if (strCompareNoCase(c->id, name) == 0) return i;
    }
    return -1;
}

void Window::SetText(const char* source) {
    int i = 0;
    // The cast keeps bytes above 127 positive: 0xE9 becomes 0x00E9, where a signed char would give
    // 0xFFE9.
    for (; source && i < kWindowTextSize - 1 && source[i]; ++i)
        text[i] = char16_t(static_cast<unsigned char>(source[i]));
    text[i] = 0;
}

void Window::SetTextF(const char* format, ...) {
    char buffer[kWindowTextSize];
    va_list args;
    va_start(args, format);
    // Longer results are cut to 255 characters and a closing zero.
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    SetText(buffer);
}

void Window::SetText16(const char16_t* source) {
    int i = 0;
    // Just the low byte is stored, so 0x0141 becomes 0x41.
    for (; source && i < kWindowTextSize - 1 && source[i]; ++i) text[i] = char16_t(source[i] & 0xFF);
    text[i] = 0;
}

void Window::GetText(char* buffer) const {
    int i = 0;
    // The caller's buffer needs room for kWindowTextSize bytes, since up to 255 characters and a
    // zero are written.
    for (; i < kWindowTextSize - 1 && text[i]; ++i) buffer[i] = char(text[i] & 0xFF);
    buffer[i] = 0;
}

void Window::PlayStateSound(int from, int to) {
    if (from == to) return;
    const char* name = nullptr;
    // Two transitions have a sound; others, such as press back to active, are silent.
    if (from == kStateNormal && to == kStateActive) name = sndNormalActive;
    if (from == kStateActive && to == kStatePress) name = sndActivePress;
    if (name && name[0]) sndPlay(name, SNDTYPE_SOUND);
}

void Window::DrawStateImage() {
    Sprite* img = state >= 0 && state < 4 ? images[state] : nullptr;
    if (img) {
        if (width >= 0 && height >= 0) {
            grDrawSprite(x, y, img, age);
        } else {
            // Negative sizes mirror the picture.
            grDrawSpriteStretch(x, y, width, height, img, 0, 0, img->width, img->frameHeight, 0);
        }
    }
    if (addSprite && (state == kStateActive || state == kStatePress)) {
        // Centres the extra picture on the window: with x 100, width 40 and a picture 60 wide, ax
        // is 100 - 10 = 90, leaving 10 pixels over on each side.
        const int ax = x - (addSprite->width - width) / 2;
        const int ay = y - (addSprite->frameHeight - height) / 2;
        grDrawSpriteRectColor(kModeAdditive, ax, ay, addSprite->width, addSprite->frameHeight, addSprite, 0, 0, 0, 0);
    }
}

void Window::DrawCaption() {
    if (!text[0] || !font) return;
    // Select shifts the style that belongs to the state, wrapping after 3: press (3) with select 2
    // gives 5 % 4 = 1.
    const int style = (state + select) % 4;
    // A negative xalign anchors the text at the left side, other values at the middle; the
    // absolute size keeps the anchor inside a mirrored window.
    const int ax = xalign < 0 ? x : x + std::abs(width) / 2;
    const int ay = y + std::abs(height) / 2;
    grDrawText(font, ax, ay, text, style, xalign, 0);
}

}  // namespace nacre

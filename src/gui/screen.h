// Screen: one entry of the screen stack, built from a layout file. Its first child is the
// hidden "escape" element, through which a released Escape reaches OnCommand like a button;
// Up, Down, Home and End walk the focus over the selectable elements; the pointer focuses what
// it hovers. Input that arrives before the first update is swallowed, and only an Escape that
// went down on this screen counts when it comes up.
#pragma once

#include <bitset>
#include <memory>
#include <span>

#include "gui/panel.h"

namespace nacre {

// A hero phrase about an element while it has the focus.
struct FocusPhrase {
    const char* element;
    int event;
};

class Screen : public Panel {
public:
    // Adds the escape element and loads the screen itself from section "main" of the layout.
    explicit Screen(const char* layoutFile);
    // A screen used as an element of another: loaded from its own section of that layout.
    Screen(const char* layoutFile, const char* section);

    int OnKeyDown(int key, uint32_t data) override;
    int OnKeyUp(int key, uint32_t data) override;
    int OnChar(int code, uint32_t data) override;
    int OnMouseMove(int buttons, uint32_t pos) override;
    // Particles, then age and elements; returns 1 so nothing below the screen runs.
    int Update(int ms) override;
    // Background, the menu fish, caption and elements, then the particles; returns 1 so
    // nothing below shows.
    int Draw() override;

    const char* layoutFile() const { return layout_; }

    // The keys that went down on this screen and are not up yet (the root window keeps them).
    void notePress(int key) {
        if (key >= 0 && key < int(pressed_.size())) pressed_.set(size_t(key));
    }
    // True once for a key noted down; keys beyond the table always count as seen.
    bool takePress(int key) {
        if (key < 0 || key >= int(pressed_.size())) return true;
        const bool seen = pressed_.test(size_t(key));
        pressed_.reset(size_t(key));
        return seen;
    }

    bool escapeArmed = false;

protected:
    // One element from its section, built by the type its "type" key names; null when the
    // section is missing or its type unknown (the screen goes on without it).
    Window* addElement(const char* section, int state, int select = -1);
    // An element that a layout may leave out: without a "type" in its section nothing is added
    // and nothing logged.
    Window* addOptionalElement(const char* section, int state);
    // An element of a class the factory does not know, loaded from its section.
    Window* addElement(std::unique_ptr<Window> widget, const char* section, int state, int select = -1);
    // Focuses the named element, or the nearest selectable one before it (wrapping around).
    void focusElement(const char* name);
    // The menu fish school, while a screen has it on: drawn right after the background, so
    // that the fish swim under every panel, button and text of the screen.
    static void drawFish();
    // The elements first to last.
    void drawElements();
    // The hero says the phrase the table gives the focused element, if any.
    void sayFocusPhrase(std::span<const FocusPhrase> phrases) const;

    // The screen's particle effects; only screens that emit particles own a pool and draw it.
    virtual void updateParticles(int) {}
    virtual void drawParticles() {}

private:
    char layout_[64] = {};
    std::bitset<256> pressed_;
};

constexpr const char* kEscapeElement = "escape";

// The element is the one of that name (letter case aside); false for none.
bool isElement(const Window* source, const char* name);

}  // namespace nacre

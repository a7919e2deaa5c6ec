// Screen: one entry of the screen stack, built from a layout file. Its first child is the
// hidden "escape" element, through which a released Escape reaches OnCommand like a button;
// Up, Down, Home and End walk the focus over the selectable elements; the pointer focuses what
// it hovers. Input that arrives before the first update is swallowed, and only an Escape that
// went down on this screen counts when it comes up.
#pragma once

#include <memory>

#include "gui/panel.h"

namespace nacre {

class Screen : public Panel {
public:
    // Adds the escape element and loads the screen itself from section "main" of the layout.
    explicit Screen(const char* layoutFile);

    int OnKeyDown(int key, uint32_t data) override;
    int OnKeyUp(int key, uint32_t data) override;
    int OnChar(int code, uint32_t data) override;
    int OnMouseMove(int buttons, uint32_t pos) override;
    // Particles, then age and elements; returns 1 so nothing below the screen runs.
    int Update(int ms) override;
    // Background, caption and elements (with the menu fish among them, see drawElements),
    // then the particles; returns 1 so nothing below shows.
    int Draw() override;

    const char* layoutFile() const { return layout_; }

    bool escapeArmed = false;

protected:
    // One element from its section, built by the type its "type" key names; null when the
    // section is missing or its type unknown (the screen goes on without it).
    Window* addElement(const char* section, int state, int select = -1);
    // An element of a class the factory does not know, loaded from its section.
    Window* addElement(std::unique_ptr<Window> widget, const char* section, int state, int select = -1);
    // Focuses the named element, or the nearest selectable one before it (wrapping around).
    void focusElement(const char* name);
    // The elements first to last. The menu fish school, while a screen has it on, swims over
    // the background pieces (the decorations added before the first selectable element) and
    // under the panels, buttons and texts that follow them.
    void drawElements();

    // The screen's particle effects; only screens that emit particles own a pool and draw it.
    virtual void updateParticles(int) {}
    virtual void drawParticles() {}

private:
    char layout_[64] = {};
};

constexpr const char* kEscapeElement = "escape";

}  // namespace nacre

// The table of layout type names and the element-building helpers.
#include "gui/widget_factory.h"

#include <cstring>
#include <vector>

#include "core/file.h"
#include "core/ini.h"
#include "core/log.h"
#include "gui/anim.h"
#include "gui/check_button.h"
#include "gui/edit.h"
#include "gui/progress.h"
#include "gui/scroll_bar.h"
#include "gui/sprite_resize.h"
#include "gui/switch_select.h"
#include "gui/text_window.h"

namespace nacre {

namespace {

// Turns a layout section into a live widget inside a parent. The section's type is looked up in a
// table that pairs each name with an instance of this template, and the new object is then handed
// to AddWidget, which adds, fonts, loads and sets its state in that order. Ownership passes to the
// parent on the way, so callers get a plain pointer that lasts only as long as the parent keeps
// the child.
template <typename T>
std::unique_ptr<Window> make() {
    return std::make_unique<T>();
}

struct WidgetType {
    const char* name;
    std::unique_ptr<Window> (*create)();
};

constexpr WidgetType kWidgetTypes[] = {
    {"sprite", make<Panel>},
    {"ieButton", make<Button>},
    {"text", make<TextWindow>},
    {"switch", make<Switch>},
    {"progress", make<Progress>},
    {"progressVert", make<ProgressVert>},
    {"switchselect", make<SwitchSelect>},
    {"ieEdit", make<Edit>},
    {"scrollbar", make<ScrollBar>},
    {"AnimWnd", make<AnimWnd>},
    {"anim", make<Anim>},
    {"checkbutton", make<CheckButton>},
    {"spriteResize", make<SpriteResize>},
};

bool sectionExists(const char* file, const char* section) {
    std::vector<char> names(64 * 1024);
    iniListSections(file, names.data(), int(names.size()));
    // The names lie one after another, each ended by a zero, and an empty name ends the list. For
    // "ab" and "c" the bytes are a, b, 0, c, 0, 0, so the step from "ab" is 2 + 1 = 3. The buffer
    // starts zeroed, so a listing that writes nothing ends the loop at once.
    for (const char* p = names.data(); *p; p += std::strlen(p) + 1) {
        if (strCompareNoCase(p, section) == 0) return true;
    }
    return false;
}

}  // namespace

std::unique_ptr<Window> CreateWidget(const char* typeName) {
    if (!typeName || !typeName[0]) return nullptr;
    for (const WidgetType& type : kWidgetTypes) {
        if (strCompareNoCase(type.name, typeName) == 0) return type.create();
    }
    return nullptr;
}

Window* AddWidget(Window* parent, std::unique_ptr<Window> widget, const char* file, const char* section, int state,
                  int select) {
    if (!parent || !widget) return nullptr;
    Window* added = parent->AddChild(std::move(widget));
    if (!added) return nullptr;
    // Must stand between AddChild, where the base class gives the child its parent's font, and
    // Load, where a "font" key may replace the menu font.
    added->setFont(fontMenu);
    if (file) {
        added->Load(file, section);
    } else {
        added->setId(section);
    }
    // Assigned directly instead of through SetState, so no state sound plays and the parent's
    // focus is left alone.
    added->state = int8_t(state);
    // Load has just read select from the section, so the caller's value has to come later to win;
    // a negative one keeps the section's.
    if (select >= 0) added->select = int8_t(select);
    return added;
}

Window* CreateWidgetFromSection(Window* parent, const char* file, const char* section, int state, int select) {
    char typeName[kIniValueLimit];
    copyName(typeName, sizeof typeName, iniGetString(file, section, "type"));
    std::unique_ptr<Window> widget = CreateWidget(typeName);
    if (!widget) {
        // The sections are listed only after a failure, to let the log tell a missing section from
        // a type that is absent or unknown.
        if (!sectionExists(file, section)) {
            logWarn("layout %s: no section [%s]; element left out", file, section);
        } else {
            logWarn("layout %s [%s]: unknown type \"%s\"; element left out", file, section, typeName);
        }
        return nullptr;
    }
    return AddWidget(parent, std::move(widget), file, section, state, select);
}

}  // namespace nacre

// The endless level selection.
#include "screens/endless_select.h"

#include <cstdio>

#include "game/profile.h"
#include "gui/menu_fish_school.h"
#include "screens/hero.h"
#include "screens/routes.h"
#include "screens/screen_elements.h"
#include "screens/screen_stack.h"

namespace nacre {

EndlessSelect::EndlessSelect(bool focusLevel) : Screen(kEndlessSelectLayout) {
    addElement("menu", kStateIgnore);
    Window* level = addElement("level", kStateNormal);
    addElement("start", kStateNormal);
    addElement("back", kStateNormal);
    for (const char* decoration : {"select", "cexit", "pearl"}) addElement(decoration, kStateIgnore);
    char icon[16];
    std::snprintf(icon, sizeof icon, "ico%d", int(gProfile.level[kModeEndless]));
    addElement(icon, kStateIgnore);
    selectEntry(level, gProfile.level[kModeEndless]);
    focusElement(focusLevel ? "level" : "start");
    HeroSay(1);
}

int EndlessSelect::OnCommand(Window* source) {
    if (isElement(source, "start")) {
        if (StartSelectedMode()) MenuFishSetEnabled(false);
        return 1;
    }
    if (isElement(source, "level")) {
        gProfile.level[kModeEndless] = selectedEntry(source);
        CloseScreen(this, CreateEndlessSelect(true));
        return 1;
    }
    if (isElement(source, "back") || isElement(source, kEscapeElement)) {
        CloseScreen(this);
        return 1;
    }
    return 0;
}

void EndlessSelect::OnFocusChanged() {
    Screen::OnFocusChanged();
    static constexpr FocusPhrase kPhrases[] = {{"start", 4}, {"level", 49}, {"back", 21}};
    sayFocusPhrase(kPhrases);
}

std::unique_ptr<Screen> CreateEndlessSelect(bool focusLevel) { return std::make_unique<EndlessSelect>(focusLevel); }

}  // namespace nacre

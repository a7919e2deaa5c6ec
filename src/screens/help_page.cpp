// Help pages: their elements, the browser's paging and the single page's "show" and "ok".
#include "screens/help_page.h"

#include <cstdio>
#include <string>

#include "core/key_map.h"
#include "core/key_names.h"
#include "game/profile.h"
#include "gui/check_button.h"
#include "gui/hero.h"
#include "gui/screen_stack.h"
#include "play/game_screen.h"
#include "screens/main_menu.h"

namespace nacre {

namespace {

constexpr int kBrowserOkShift = 300;  // the browser's "ok" stands left, clear of the selector
constexpr int kHeroIdle = 0;

// "data/help<n>.ini", with the characters after '9' for pages above 9. The screen copies the
// name before the next page is built.
const char* layoutFor(int page, int pageMode) {
    static char name[20];
    std::snprintf(name, sizeof name, "data/help%c.ini", char('0' + (pageMode < 0 ? page : pageMode)));
    return name;
}

// The controls page names the player's own keys: "[fire]", "[left]" and the other actions'
// names in brackets stand for the keys the player gave them.
void nameKeys(Window& line) {
    std::u16string text = line.text;
    for (int a = 0; a < kKeyActionCount; ++a) {
        const std::string token = std::string("[") + keyActionInfo(a).name + "]";
        const std::string shown = keyShownName(keyMap().key(a));
        const std::u16string token16(token.begin(), token.end()), shown16(shown.begin(), shown.end());
        for (size_t at; (at = text.find(token16)) != std::u16string::npos;) text.replace(at, token16.size(), shown16);
    }
    line.SetText16(text.c_str());
}

}  // namespace

HelpPage::HelpPage(int page, int mode)
    : Screen(layoutFor(page, mode)), pageMode(int8_t(mode < 0 ? kHelpBrowser : mode)) {
    addElement("menu", kStateIgnore);
    addElement("title", kStateIgnore);
    Window* ok = addElement("ok", kStateNormal);
    // A page has as many pictures and lines as it needs.
    for (int i = 1; i <= 6; ++i) addOptionalElement(("img" + std::to_string(i)).c_str(), kStateIgnore);
    for (int i = 0; i <= 12; ++i) {
        if (Window* line = addOptionalElement(("line" + std::to_string(i)).c_str(), kStateIgnore)) nameKeys(*line);
    }
    if (pageMode == kHelpBrowser) {
        if (Window* pages = addElement("nhelp", kStateNormal)) {
            if (page >= 0 && page < pages->childCount()) pages->focus = int8_t(page);
        }
        if (ok) ok->x = int16_t(ok->x - kBrowserOkShift);
        focusElement("nhelp");
    } else {
        if (auto* show = dynamic_cast<CheckButton*>(addElement("show", kStateNormal))) show->SetChecked(false);
        focusElement("ok");
    }
    HeroSay(kHeroIdle);
}

int HelpPage::OnCommand(Window* source) {
    if (pageMode == kHelpBrowser) {
        if (isElement(source, "nhelp")) {
            CloseScreen(this, CreateHelpPage(source->focus, kHelpBrowser));
        } else if (isElement(source, "ok") || isElement(source, kEscapeElement)) {
            CloseScreen(this);
        }
        return 1;
    }
    if (isElement(source, "show")) {
        const auto* show = dynamic_cast<const CheckButton*>(source);
        if (show && pageMode < kModeCount) gProfile.helpPending[pageMode] = show->checkValue ? 0 : 1;
    } else if (isElement(source, "ok")) {
        SwitchToScreen(createGameScreen(false));
    } else if (isElement(source, kEscapeElement)) {
        SwitchToScreen(CreateMainMenu(false));  // the level waits, saved as it starts
    }
    return 1;
}

std::unique_ptr<Screen> CreateHelpPage(int page, int pageMode) { return std::make_unique<HelpPage>(page, pageMode); }

}  // namespace nacre

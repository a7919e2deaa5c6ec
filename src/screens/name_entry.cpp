// The name entry's field and the creation of the new profile.
#include "screens/name_entry.h"

#include <string>

#include "core/log.h"
#include "core/text.h"
#include "game/profile.h"
#include "gui/edit.h"
#include "gui/screen_stack.h"
#include "platform/message_box.h"
#include "platform/touch.h"
#include "screens/main_menu.h"
#include "screens/profile_screen.h"

namespace nacre {

namespace {
constexpr int kNameField = 13;  // characters plus the end: names of at most 12
}

NameEntry::NameEntry() : Screen(kNameLayout) {
    addElement("menu", kStateIgnore);
    addElement("ok", kStateNormal);
    if (auto* edit = dynamic_cast<Edit*>(addElement("edit", kStateNormal))) {
        edit->maxLength = kNameField;
        // A touch screen may have no keyboard: the field then holds a name that OK takes as it is.
        if (platform::touchScreen()) {
            std::u16string name = iniTranslate("#name_default");
            for (const char digit : " " + std::to_string(gProfiles.profileCount + 1)) name += char16_t(digit);
            edit->SetText16(name.c_str());
            edit->caret = int16_t(std::char_traits<char16_t>::length(edit->text));
        }
    }
    for (const char* line : {"line1", "line2"}) addElement(line, kStateIgnore);
    focusElement("edit");
}

int NameEntry::OnChar(int code, uint32_t data) {
    if (!profileNameCharKept(code)) return 1;
    return Screen::OnChar(code, data);
}

int NameEntry::OnCommand(Window* source) {
    // Escape goes back to the players, when there are any to go back to.
    if (isElement(source, kEscapeElement)) {
        if (gProfiles.profileCount > 0) CloseScreen(this, CreateProfileScreen());
        return 1;
    }
    const Window* edit = FindChild("edit");
    if (!edit) return 1;
    char typed[kWindowTextSize];
    edit->GetText(typed);
    if (!typed[0]) return 1;
    if (!isElement(source, "ok") && !isElement(source, "edit")) return 1;
    Profile before = gProfile;
    copyName(gProfile.name, kNameField, typed);
    if (!CreateProfile()) {
        gProfile = before;  // the table is full: nobody is renamed
        return 1;
    }
    if (!ProfilesSaved()) {
        // The player was told at start-up; a new name is where they would expect a save.
        logWarn("the new player \"%s\" is not saved: profile.dat could not be read", gProfile.name);
        platform::messageBox(iniTranslateUtf8("#msg_players", "Players").c_str(),
                             iniTranslateUtf8("#msg_players_unsaved", "This player is not saved.").c_str());
    }
    SwitchToScreen(CreateMainMenu(true));
    return 1;
}

std::unique_ptr<Screen> CreateNameEntry() { return std::make_unique<NameEntry>(); }

}  // namespace nacre

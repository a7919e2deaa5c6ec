// The profile screen's commands and the delete confirmation.
#include "screens/profile_screen.h"

#include <cstring>

#include "game/profile.h"
#include "gui/hero.h"
#include "gui/screen_stack.h"
#include "gui/widget_factory.h"
#include "screens/main_menu.h"
#include "screens/name_entry.h"
#include "screens/profile_list.h"

namespace nacre {

namespace {
// The list reports a chosen slot, and choose() copies that slot into gProfile, the working copy of
// the current player. Choosing the player who is already current, "ok" or Escape leads to the main
// menu, provided there is a current player. Deleting and creating replace this screen with
// another, and the delete dialog always builds a new one, so the list is filled afresh from the
// table.
constexpr FocusPhrase kPhrases[] = {{"ok", 21}, {"new", 48}, {"delete", 47}};
constexpr int kHeroPaused = 1;

bool validSlot(int slot) { return slot >= 0 && slot < kProfileSlots; }
}  // namespace

ProfileScreen::ProfileScreen() : Screen(kProfileLayout) {
    addElement("beerka", kStateIgnore);
    addElement("menu", kStateIgnore);
    addElement("title", kStateIgnore);
    // An empty list takes neither the keys nor the focus: "new" is the way on.
    const bool anyPlayer = gProfiles.profileCount > 0;
    // The screen owns the list and list_ only points to it. It may be null if the widget could not
    // be added, hence the checks.
    list_ = static_cast<ProfileList*>(AddWidget(this, std::make_unique<ProfileList>(kProfileLayout), nullptr, "list",
                                                anyPlayer ? kStateNormal : kStateIgnore, -1));
    for (const char* name : {"ok", "delete", "new"}) addElement(name, kStateNormal);
    HeroSay(kHeroPaused);
    // This fills the rows, so it must come before the focus is set: the list looks for a named row
    // to pass the focus to.
    if (list_) list_->selectSlot(gProfiles.currentSlot);
    focusElement(anyPlayer ? "list" : "new");
}

void ProfileScreen::OnFocusChanged() {
    Screen::OnFocusChanged();
    sayFocusPhrase(kPhrases);
}

void ProfileScreen::choose(int slot) {
    if (!validSlot(slot) || gProfiles.slots[slot].name[0] == 0) return;
    // Saving has to come before the copy below, which overwrites gProfile and whatever the
    // previous player had changed in it.
    if (validSlot(gProfiles.currentSlot) && gProfile.name[0]) SaveProfiles();
    gProfile = gProfiles.slots[slot];
    gProfiles.currentSlot = slot;
}

void ProfileScreen::leaveForMainMenu() {
    if (list_) choose(list_->selectedSlot);
    SaveProfiles();
    SwitchToScreen(CreateMainMenu(false));
}

int ProfileScreen::OnCommand(Window* source) {
    // Read once at the top, so the branches go by the player who was current when the command
    // arrived.
    const bool named = gProfile.name[0] != 0;
    if (source && source == list_) {
        const int slot = list_->selectedSlot;
        if (!validSlot(slot)) return 1;
        // The first choice of a player makes it current; choosing it again leaves for the menu.
        if (named && std::strcmp(gProfiles.slots[slot].name, gProfile.name) == 0) {
            leaveForMainMenu();
        } else {
            choose(slot);
        }
    } else if (isElement(source, "ok") || (named && isElement(source, kEscapeElement))) {
        if (named) leaveForMainMenu();
    } else if (isElement(source, "delete")) {
        // The slot number is handed over by value, as the list goes away with this screen.
        if (named && list_) CloseScreen(this, CreateDeleteConfirmation(list_->selectedSlot));
    } else if (isElement(source, "new") || (!named && isElement(source, kEscapeElement))) {
        // With no player chosen there is no menu to go back to: Escape makes one.
        // A full table takes no one more: the button does nothing.
        if (gProfiles.profileCount < kProfileSlots && gProfiles.currentSlot != kProfileSlots - 1) {
            if (named) SaveProfiles();
            CloseScreen(this, CreateNameEntry());
        }
    }
    return 1;
}

int DeleteConfirmation::OnCommand(Window* source) {
    // The deletion comes first because the new screen reads the player count and the current slot
    // as it is built.
    if (isElement(source, "yes")) DeleteProfile(slot);
    CloseScreen(this, CreateProfileScreen());
    return 1;
}

std::unique_ptr<Screen> CreateProfileScreen() { return std::make_unique<ProfileScreen>(); }
std::unique_ptr<Screen> CreateDeleteConfirmation(int slot) { return std::make_unique<DeleteConfirmation>(slot); }

}  // namespace nacre

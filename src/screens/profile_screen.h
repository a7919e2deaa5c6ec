// The profile screen, pushed over the main menu: choose a player from the list, make a new one
// (up to the 16 the table holds) or delete the chosen one after a confirmation.
#pragma once

#include <memory>

#include "gui/screen.h"
#include "screens/dialogs.h"

namespace nacre {

constexpr const char* kProfileLayout = "data\\profile.ini";
constexpr const char* kDeleteLayout = "data/dlgdel.ini";

class ProfileList;

class ProfileScreen : public Screen {
public:
    ProfileScreen();
    void OnFocusChanged() override;
    int OnCommand(Window* source) override;

private:
    // Makes the slot the current profile; what the previous one held is saved first.
    void choose(int slot);
    void leaveForMainMenu();

    ProfileList* list_ = nullptr;
};

// Any answer goes back to a new profile screen; "yes" deletes the slot first.
class DeleteConfirmation : public ConfirmDialog {
public:
    explicit DeleteConfirmation(int slot) : ConfirmDialog(kDeleteLayout), slot(slot) {}
    int OnCommand(Window* source) override;

    int slot;
};

std::unique_ptr<Screen> CreateProfileScreen();
std::unique_ptr<Screen> CreateDeleteConfirmation(int slot);

}  // namespace nacre

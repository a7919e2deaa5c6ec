// Yes/no confirmations. ConfirmDialog is the shared frame: a panel, "yes" and "no", three lines
// of text, the focus on "no", Left and Right moving between the two buttons, and Escape
// answering "no". The abort
// and exit confirmations are built on it here; the others live beside the screens they serve.
#pragma once

#include <memory>

#include "gui/screen.h"

namespace nacre {

constexpr const char* kAbortLayout = "data/dlgabort.ini";
constexpr const char* kExitConfirmLayout = "data\\dlgexit.ini";

class ConfirmDialog : public Screen {
public:
    explicit ConfirmDialog(const char* layoutFile);
    int OnKeyUp(int key, uint32_t data) override;

protected:
    // "no", or Escape.
    static bool answersNo(Window* source);
};

// "yes" leaves the game for a new main menu, with the profile as it was when the level
// began; "no" (or Escape) closes.
class AbortConfirmation : public ConfirmDialog {
public:
    AbortConfirmation() : ConfirmDialog(kAbortLayout) {}
    int OnCommand(Window* source) override;
};

// "yes" goes to the exit screen; "no" (or Escape) closes.
class ExitConfirmation : public ConfirmDialog {
public:
    ExitConfirmation() : ConfirmDialog(kExitConfirmLayout) {}
    int OnCommand(Window* source) override;
};

std::unique_ptr<Screen> CreateAbortConfirmation();
std::unique_ptr<Screen> CreateExitConfirmation();

}  // namespace nacre

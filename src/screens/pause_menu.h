// The pause menu, pushed over a game (which stands frozen below it) or over a screen between
// levels: resume, abort, options, scores, help and exit. It draws its full-screen picture from
// the top-left corner, then its elements, and nothing else.
#pragma once

#include <memory>

#include "gui/screen.h"

namespace nacre {

constexpr const char* kPauseLayout = "data/menu.ini";

class PauseMenu : public Screen {
public:
    // overGame: opened from a game, which is told to pause.
    explicit PauseMenu(bool overGame);
    void OnFocusChanged() override;
    int OnCommand(Window* source) override;
    int Draw() override;
};

std::unique_ptr<Screen> CreatePauseMenu(bool overGame);

}  // namespace nacre

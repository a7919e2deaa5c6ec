// The main menu: the four modes, the player, options, scores, help and exit, the swaying
// creatures and the best score. It is always alone on the stack; what it opens is pushed over
// it, and every way back to it builds a new one.
#pragma once

#include <memory>
#include <string>

#include "gui/screen.h"

namespace nacre {

constexpr const char* kMainLayout = "data/main.ini";
// The same sections, laid out around the publisher's link.
constexpr const char* kMainLinkLayout = "data/main_real.ini";

class MainMenu : public Screen {
public:
    explicit MainMenu(bool greet);
    void OnFocusChanged() override;
    int OnCommand(Window* source) override;
    int Draw() override;
};

// greet: the hero welcomes the player.
std::unique_ptr<Screen> CreateMainMenu(bool greet);

// The publisher's link, read at start-up; either text makes the menu use its link layout.
void SetPublisherLink(const std::string& text, const std::string& url);

}  // namespace nacre

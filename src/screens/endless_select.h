// The endless level selection, pushed over the main menu: a selector of the level with the
// level's icon beside it ("ico<level>"), "start" and "back". Choosing another level rebuilds
// the screen, so that the new level's icon is the one shown. Levels the player made in the
// editor follow: "mine" plays the one it names (beside the endless progress), "minenext"
// names the next.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gui/screen.h"

namespace nacre {

constexpr const char* kEndlessSelectLayout = "data/select.ini";

class EndlessSelect : public Screen {
public:
    explicit EndlessSelect(bool focusLevel);
    int OnCommand(Window* source) override;
    void OnFocusChanged() override;

private:
    void addCustomLevels();

    std::vector<std::string> custom_;
    // Which of the player's own levels "mine" names; kept while the screen is rebuilt.
    static int chosenCustom_;
};

std::unique_ptr<Screen> CreateEndlessSelect(bool focusLevel);

}  // namespace nacre

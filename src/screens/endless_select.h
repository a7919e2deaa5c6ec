// The endless level selection, pushed over the main menu: a selector of the level with the
// level's icon beside it ("ico<level>"), "start" and "back". Choosing another level rebuilds
// the screen, so that the new level's icon is the one shown.
#pragma once

#include <memory>

#include "screens/screen.h"

namespace nacre {

constexpr const char* kEndlessSelectLayout = "data/select.ini";

class EndlessSelect : public Screen {
public:
    explicit EndlessSelect(bool focusLevel);
    int OnCommand(Window* source) override;
    void OnFocusChanged() override;
};

std::unique_ptr<Screen> CreateEndlessSelect(bool focusLevel);

}  // namespace nacre

// The stage picture: a full-screen illustration with a few lines of story, shown at the start
// of adventure (code 0), when a stage of ten levels is reached (10, 20, 30, 40), when a game is
// lost (50) and at the end (60). Its layout is "data/image<code / 10>.ini". Any key or click
// that no element takes leads on like "ok"; Escape opens the pause menu.
#pragma once

#include <memory>

#include "gui/screen.h"

namespace nacre {

constexpr int kStageStart = 0;
constexpr int kStageLost = 50;
constexpr int kStageEnd = 60;

class StagePicture : public Screen {
public:
    explicit StagePicture(int code);
    int OnKeyUp(int key, uint32_t data) override;
    int OnCommand(Window* source) override;

    int levelCode = 0;
    int stageValue = 0;

private:
    void goOn();
};

std::unique_ptr<Screen> CreateStagePicture(int levelCode);

}  // namespace nacre

// ScrollBar ("scrollbar"): up and down arrows and a thumb that runs between the screen rows
// "begin" and "finish". Its position runs from 0 to count; clicks on the arrows, in the track
// above or below the thumb, and the Up and Down keys step it and report.
#pragma once

#include <memory>

#include "gui/panel.h"

namespace nacre {

class ScrollBar : public Window {
public:
    ScrollBar();
    ~ScrollBar() override;
    void Load(const char* file, const char* section) override;
    int OnKeyDown(int key, uint32_t data) override;
    int OnKeyUp(int key, uint32_t data) override;
    int OnMouseMove(int buttons, uint32_t pos) override;
    int Draw() override;
    void SetState(int newState) override;

    int ScrollUp();
    int ScrollDown();
    void SetCount(int n);
    void SetPosition(int n);
    void UpdateHover(int px, int py);

    std::unique_ptr<Panel> upArrow, downArrow, thumb;
    int32_t position = 0;
    int32_t count = 0;
    int32_t trackTop = 0, trackBottom = 0;
    int8_t lastStep = 0;

private:
    void placeThumb();
    // The rows between the arrows, where the thumb runs.
    bool inTrack(int py) const;
};

}  // namespace nacre

// The bars. Progress ("progress"): a horizontal slider from 0 at the left to 1 at the right,
// moved by clicks, by dragging with the left button and by Left and Right (repeating every
// 200 ms while held); children 0, 1 and 2 are the empty bar, the full bar and the knob, which
// is lit while the slider has the focus.
// ProgressVert ("progressVert"): a glass gauge whose level glides towards a target set by the
// game, accelerating as it goes; child 0 is the glass, child 1 the filling.
#pragma once

#include "gui/switch.h"

namespace nacre {

class Progress : public Switch {
public:
    int OnKeyDown(int key, uint32_t data) override;
    int OnKeyUp(int key, uint32_t data) override;
    int OnMouseMove(int buttons, uint32_t pos) override;
    int Update(int ms) override;
    int Draw() override;
    void SetValue(float v) override;
    float GetValue() override;

    float value = 0.0f;
    // 0 while no arrow is held; else the age of the last step, negated for Left.
    int32_t repeatMark = 0;

private:
    // The value under the pointer; the old value when the bar has no width.
    float valueAt(uint32_t pos) const;
    void reportToParent();
};

class ProgressVert : public Switch {
public:
    int Update(int ms) override;
    int Draw() override;
    float GetValue() override;
    void SetTarget(float v);

    bool moving = false;
    bool startAnimation = true;
    int32_t tickCount = 0;
    int32_t edgeCount = 0;
    float speed = 0.001f;
    float target = 0.0f;
    float level = 0.0f;
};

}  // namespace nacre

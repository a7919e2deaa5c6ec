// Edit ("ieEdit"): a one-line text field over a Button. The typed text is the caption; the
// caret moves with Left, Right, Home and End, Backspace and Delete remove, and the field never
// holds more than maxLength - 1 characters nor more text than fits its width. Enter released
// reports OnCommand.
#pragma once

#include "gui/button.h"

namespace nacre {

class Edit : public Button {
public:
    int OnKeyDown(int key, uint32_t data) override;
    int OnKeyUp(int key, uint32_t data) override;
    int OnChar(int code, uint32_t data) override;
    int Draw() override;
    void SetValue(float value) override;  // moves the caret

    int16_t caret = 0;
    int16_t maxLength = 256;

private:
    void playKeySound();
};

}  // namespace nacre

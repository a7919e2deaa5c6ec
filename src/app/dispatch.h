// Routes translated input to the shell's client: keys, characters and mouse moves. Alt+Enter
// toggles the display mode and F12 takes a screenshot; neither goes anywhere else.
#pragma once

#include <cstdint>
#include <functional>

#include "app/shell_client.h"

namespace nacre {

enum class InputMessage { KeyDown, KeyUp, Character, MouseMove, Wheel, Activate };

struct InputRouting {
    ShellClient* client = nullptr;
    std::function<void()> toggleDisplayMode;
    std::function<void()> takeScreenshot;
    int mouseX = 0;
    int mouseY = 0;
};

void dispatchInput(InputRouting& routing, InputMessage message, int first, uint32_t second);

}  // namespace nacre

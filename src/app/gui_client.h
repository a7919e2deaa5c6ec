// The shell's client over the GUI: input, update steps and frames go to the root window and
// its screens. Screens closed during a call are destroyed when the call returns.
#pragma once

#include "app/shell_client.h"

namespace nacre {

class GuiClient : public ShellClient {
public:
    void keyDown(int key, uint32_t param) override;
    void keyUp(int key, uint32_t param) override;
    void character(int character, uint32_t param) override;
    void mouseMove(int first, uint32_t position) override;
    void update(int stepMs) override;
    bool hasScreens() const override;
    void draw() override;
};

}  // namespace nacre

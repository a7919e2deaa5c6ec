// What the shell drives: the root window of the GUI and the decorations drawn around it (the
// menu fish school, the hero, the cursor). Start-up installs the client; before that and
// after shut-down the shell has none and input goes nowhere.
#pragma once

#include <cstdint>

namespace nacre {

class ShellClient {
public:
    virtual ~ShellClient() = default;
    virtual void keyDown(int key, uint32_t param) = 0;
    virtual void keyUp(int key, uint32_t param) = 0;
    virtual void character(int character, uint32_t param) = 0;
    virtual void mouseMove(int first, uint32_t position) = 0;
    // One update step of stepMs milliseconds.
    virtual void update(int stepMs) = 0;
    // False once the last screen has left the root window: the program then ends.
    virtual bool hasScreens() const = 0;
    // Draws the frame's content (the screens, then the hero); the shell adds the cursor.
    virtual void draw() = 0;
};

}  // namespace nacre

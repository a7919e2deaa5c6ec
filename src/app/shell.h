// The shell: owns the window and the main loop. It reads the window settings, refuses a
// second copy, creates the window, runs start-up, then alternates between waiting events and
// game ticks (fixed 25 ms update steps, one frame drawn per tick) until the window closes,
// and at the end shuts down and writes the settings back to game.ini. The loop's passes run
// through platform/main_loop.h, which a browser page drives from its frame callback.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/dispatch.h"
#include "app/frame_rate_overlay.h"
#include "app/gamepad_input.h"
#include "app/joystick_poll.h"
#include "app/options.h"
#include "app/recorder.h"
#include "app/screenshot_notice.h"
#include "app/script.h"
#include "app/tick_clock.h"
#include "app/window_settings.h"
#include "platform/events.h"

namespace nacre {

class Autoplay;
class StartUp;

class Shell {
public:
    Shell(Options options, std::vector<ScriptEvent> script);
    ~Shell();
    // The whole life of the program; the process exit code. In a browser it does not return
    // (see platform/main_loop.h), so the shell must outlive the call.
    int run();

private:
    // One pass of the main loop: the waiting events, then a tick while the window is active;
    // an inactive window waits for its next event. False once the window is closed.
    bool loopPass();
    // After the loop: shut-down, the settings written back; the exit code.
    int shutDown();
    void handleEvent(const platform::Event& event);  // the window procedure
    void handleCharacter(const platform::Event& event);
    void closeWindow();
    void startJoystick();
    void pollJoystick();
    // One tick: update steps, then a frame. True when the program should close.
    bool gameTick();
    // Dispatches the scripted events due before the next update step.
    void feedScript();
    void dispatchScripted(const ScriptEvent& event);
    // A key as real input brings it: mouse buttons at the pointer, keys with their flags and,
    // for the control keys, their character.
    void sendKey(bool down, int key, uint32_t flags);
    void handlePad(const platform::Event& event);
    bool gameOnTop() const;
    void setVirtualPad(const ScriptEvent& event);
    // --autoplay: the bot's input for the coming step, and the end of the game after its level.
    void feedAutoplay();
    void toggleDisplayMode();

    Options options_;
    std::vector<ScriptEvent> script_;
    size_t nextScripted_ = 0;
    std::unique_ptr<Recorder> recorder_;
    std::unique_ptr<StartUp> startUp_;
    std::unique_ptr<Autoplay> autoplay_;

    WindowSettings settings_;
    bool active_ = true;
    bool quit_ = false;
    InputRouting routing_;
    TickClock tick_;
    int stepsRun_ = 0;
    // A scripted screenshot is due: the tick draws right after the step that asked for it, so
    // the picture shows the same step on a real clock as on the virtual one.
    bool screenshotDue_ = false;
    static constexpr int kBotTicksPerFrame = 8;
    int ticksUndrawn_ = 0;  // ticks since the last frame drawn (the bot on the virtual clock)
    uint32_t pointer_ = 0;  // last pointer position, packed; scripted button presses happen there
    int joystickId_ = -1;
    JoystickPoll joystick_;
    GamepadInput gamepad_;
    bool padSending_ = false;  // the controller's keys are on their way
    FrameRateOverlay frameRate_;
    ScreenshotNotice screenshotNotice_;
};

}  // namespace nacre

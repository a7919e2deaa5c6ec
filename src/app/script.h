// Scripted input: one event a line, "STEP command args", STEP being the number of update
// steps run before the event is dispatched. "#" starts a comment (the text of "type" is taken
// as it stands). Commands: mouse X Y, down KEY, up KEY, click X Y, type TEXT, alt-enter,
// screenshot FILE, probe FILE, quit; pad down BUTTON, pad up BUTTON, pad stick X Y set the
// virtual game controller (plugged in by the first of them). KEY is a virtual-key number or a
// name (lbutton, enter, a..z, joy1, ...); BUTTON is a, b, start, up, down, left or right (the
// d-pad); X and Y are the left stick's axes, -32768..32767.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/key_names.h"

namespace nacre {

struct ScriptEvent {
    enum class Kind { Mouse, Down, Up, Click, Type, AltEnter, Screenshot, Probe, Quit, PadDown, PadUp, PadStick };
    int step = 0;
    Kind kind = Kind::Quit;
    int x = 0, y = 0;  // Mouse, Click, PadStick
    int key = 0;       // Down, Up; PadDown, PadUp: a platform::PadButton
    std::string text;  // Type, Screenshot, Probe
};

// The longest script the game reads, in bytes and in lines.
constexpr size_t kScriptByteLimit = size_t(4) << 20;
constexpr int kScriptLineLimit = 200000;

// Parses a whole script. On a bad line, returns false with "line N: what is wrong" in error;
// so for a script of more than kScriptLineLimit lines.
bool parseScript(std::string_view text, std::vector<ScriptEvent>& events, std::string& error);

}  // namespace nacre

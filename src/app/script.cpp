/*
 * Parses a script line by line into events that carry the update step they belong to. Each line is
 * cut into words without copying: nextWord takes the step and the command off the front, and the
 * command decides how the rest is read. The words are views into the caller's text, so whatever an
 * event keeps is copied into it. Steps may repeat but not go back, which leaves the events in the
 * order they are to be played. The first bad line ends the parse with a message that names it.
 */
#include "app/script.h"

#include <charconv>
#include <cstdint>
#include <utility>

#include "core/key_names.h"
#include "core/keys.h"
#include "platform/gamepad.h"

namespace nacre {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Carriage returns are dropped along with blanks, so files with CRLF line ends parse the same way.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (isBlank(s.front()) || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (isBlank(s.back()) || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Splits off the next blank-separated word.
std::string_view nextWord(std::string_view& rest) {
    // Trimming first means that several blanks in a row count as one separator. An empty result
    // tells the caller that no word is left.
    rest = trim(rest);
    size_t end = 0;
    while (end < rest.size() && !isBlank(rest[end])) ++end;
    std::string_view word = rest.substr(0, end);
    rest.remove_prefix(end);
    return word;
}

std::optional<int> parseInt(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole word must be a number that fits an int: "12a", "+5" and an empty word give
    // nothing, while "-3" is accepted and left to the caller's range check.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string_view withoutComment(std::string_view line) {
    const size_t hash = line.find('#');
    return hash == std::string_view::npos ? line : line.substr(0, hash);
}

// The button names a script may use after "pad down" and "pad up"; the match is exact, including
// case.
constexpr std::pair<const char*, platform::PadButton> kPadButtons[] = {
    {"a", platform::PadButton::A},        {"b", platform::PadButton::B},       {"start", platform::PadButton::Start},
    {"up", platform::PadButton::Up},      {"down", platform::PadButton::Down}, {"left", platform::PadButton::Left},
    {"right", platform::PadButton::Right}};

// "down BUTTON", "up BUTTON" or "stick X Y", after "pad".
bool parsePad(const std::vector<std::string_view>& args, ScriptEvent& event) {
    // The event is changed only once the arguments have proved good. On false the caller reports
    // one message for all the pad forms.
    if (args.size() == 2 && (args[0] == "down" || args[0] == "up")) {
        for (const auto& [name, button] : kPadButtons) {
            if (args[1] != name) continue;
            event.kind = args[0] == "down" ? ScriptEvent::Kind::PadDown : ScriptEvent::Kind::PadUp;
            event.key = int(button);
            return true;
        }
        return false;
    }
    if (args.size() != 3 || args[0] != "stick") return false;
    const auto x = parseInt(args[1]);
    const auto y = parseInt(args[2]);
    // Both stick values must fit a signed 16-bit number: 32767 is accepted and 32768 is refused.
    if (!x || !y || *x < -32768 || *x > 32767 || *y < -32768 || *y > 32767) return false;
    event.kind = ScriptEvent::Kind::PadStick;
    event.x = *x;
    event.y = *y;
    return true;
}

}  // namespace

// On false, events still holds what was parsed before the bad line, so the caller must not use it.
// An empty text is a valid script with no events.
bool parseScript(std::string_view text, std::vector<ScriptEvent>& events, std::string& error) {
    int lineNumber = 0;
    int lastStep = 0;
    while (!text.empty()) {
        const size_t newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        // The last line may lack its newline, in which case the rest of the text is used up. A
        // closing newline does not start another line.
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
        ++lineNumber;
        auto fail = [&](const std::string& what) {
            error = "line " + std::to_string(lineNumber) + ": " + what;
            return false;
        };
        // Blank and comment lines count towards the limit as well, because the number is the
        // line's place in the file.
        if (lineNumber > kScriptLineLimit)
            return fail("a script holds at most " + std::to_string(kScriptLineLimit) + " lines");

        std::string_view rest = line;
        const std::string_view stepWord = nextWord(rest);
        // Only a "#" at the start of the first word makes the line a comment. "12#x" is not
        // skipped and fails below as a bad step number.
        if (trim(withoutComment(stepWord)).empty()) continue;  // blank or comment line
        const auto step = parseInt(stepWord);
        if (!step || *step < 0) return fail("expected a step number, found '" + std::string(stepWord) + "'");
        // Equal steps are allowed, so several events can share one update step: 5, 5, 9 passes and
        // 5, 9, 8 fails.
        if (*step < lastStep) return fail("steps must not decrease");
        lastStep = *step;

        ScriptEvent event;
        event.step = *step;
        const std::string_view command = nextWord(rest);
        // Handled before comments are cut off, so a "#" belongs to the typed text: "5 type #1"
        // types "#1". Of several blanks after the command only the first is dropped.
        if (command == "type") {
            // The text is everything after one separating blank, taken as it stands.
            if (!rest.empty() && isBlank(rest.front())) rest.remove_prefix(1);
            while (!rest.empty() && rest.back() == '\r') rest.remove_suffix(1);
            if (rest.empty()) return fail("type needs a text");
            event.kind = ScriptEvent::Kind::Type;
            event.text = std::string(rest);
            events.push_back(event);
            continue;
        }

        // From here on a "#" ends the line, so "5 quit # done" leaves quit without arguments.
        rest = withoutComment(rest);
        std::vector<std::string_view> args;
        // Collects every remaining word, so that surplus arguments are noticed by the counts below
        // and not silently ignored.
        for (auto word = nextWord(rest); !word.empty(); word = nextWord(rest)) args.push_back(word);
        auto wantArgs = [&](size_t count) { return args.size() == count; };

        if (command == "mouse" || command == "click") {
            if (!wantArgs(2)) return fail(std::string(command) + " needs X and Y");
            const auto x = parseInt(args[0]);
            const auto y = parseInt(args[1]);
            if (!x || !y || *x < -32768 || *x > 32767 || *y < -32768 || *y > 32767) {
                return fail("bad position");
            }
            event.kind = command == "mouse" ? ScriptEvent::Kind::Mouse : ScriptEvent::Kind::Click;
            event.x = *x;
            event.y = *y;
        } else if (command == "down" || command == "up") {
            if (!wantArgs(1)) return fail(std::string(command) + " needs a key");
            const auto key = scriptKeyCode(args[0]);
            // The key name is turned into its code while parsing, so a misspelt key is reported
            // before the game starts.
            if (!key) return fail("unknown key '" + std::string(args[0]) + "'");
            event.kind = command == "down" ? ScriptEvent::Kind::Down : ScriptEvent::Kind::Up;
            event.key = *key;
        } else if (command == "pad") {
            if (!parsePad(args, event)) return fail("pad needs down BUTTON, up BUTTON or stick X Y");
        } else if (command == "alt-enter" || command == "quit") {
            if (!wantArgs(0)) return fail(std::string(command) + " takes no arguments");
            event.kind = command == "quit" ? ScriptEvent::Kind::Quit : ScriptEvent::Kind::AltEnter;
        } else if (command == "screenshot" || command == "probe") {
            if (!wantArgs(1)) return fail(std::string(command) + " needs a file name");
            event.kind = command == "probe" ? ScriptEvent::Kind::Probe : ScriptEvent::Kind::Screenshot;
            event.text = std::string(args[0]);
        } else {
            return fail("unknown command '" + std::string(command) + "'");
        }
        // Reached only by a complete event, since each failing branch above has returned. The type
        // command adds its own event and skips this.
        events.push_back(event);
    }
    return true;
}

}  // namespace nacre

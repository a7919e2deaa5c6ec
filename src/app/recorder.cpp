/*
 * Writes input events as lines of step, command and arguments in the format parseScript reads.
 * record() picks the command by event type, moveTo() drops repeated positions and line() does the
 * writing. The recorder owns the file from open() until its destructor closes it. parseScript
 * refuses steps that decrease, so callers must record in step order.
 */
#include "app/recorder.h"

#include "app/script.h"
#include "core/keys.h"
#include "core/log.h"

namespace nacre {

namespace {
bool isAltEnter(const platform::Event& event) {
    return event.first == kKeyEnter && (event.second & platform::kKeyFlagAlt);
}
}  // namespace

std::unique_ptr<Recorder> Recorder::open(const std::string& path) {
    // Mode "wb" empties an existing file of that name.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        logWarn("cannot write the recording %s", path.c_str());
        return nullptr;
    }
    std::fputs("# Nacre input recording: STEP command arguments\n", file);
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<Recorder>(new Recorder(file));
}

Recorder::~Recorder() { std::fclose(file_); }

void Recorder::line(int step, const std::string& text) {
    std::fprintf(file_, "%d %s\n", step, text.c_str());
    // Flushed line by line, so a session that crashes still leaves the input recorded so far.
    std::fflush(file_);
}

void Recorder::moveTo(int step, uint32_t position) {
    if (position == lastPosition_) return;
    lastPosition_ = position;
    line(step,
         "mouse " + std::to_string(platform::packedX(position)) + " " + std::to_string(platform::packedY(position)));
}

void Recorder::record(int step, const platform::Event& event) {
    using platform::EventType;
    switch (event.type) {
        case EventType::MouseMove: moveTo(step, event.second); break;
        case EventType::ButtonDown:
        case EventType::ButtonUp:
            // The position goes first, so that the replayed press or release happens where it was
            // made; an unchanged position adds no line.
            moveTo(step, event.second);
            line(step, std::string(event.type == EventType::ButtonDown ? "down " : "up ") + scriptKeyName(event.first));
            break;
        case EventType::KeyDown:
            if (isAltEnter(event)) {
                line(step, "alt-enter");
            } else {
                line(step, "down " + scriptKeyName(event.first));
            }
            break;
        case EventType::KeyUp:
            // The release of Alt+Enter is part of "alt-enter".
            if (!(isAltEnter(event))) {
                line(step, "up " + scriptKeyName(event.first));
            }
            break;
        case EventType::Char:
            // Control characters come with their key press, which replays them.
            if (event.first >= kKeySpace) line(step, "type " + std::string(1, char(event.first)));
            break;
        default: break;
    }
}

void Recorder::recordQuit(int step) { line(step, "quit"); }

}  // namespace nacre

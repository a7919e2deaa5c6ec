// Fuzzes the script reader, which also reads recordings: any text either parses into events
// or fails with a line number. Parsed key events name a key that writes back under a name
// that reads as the same code, so a recording of them replays the same keys.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace nacre;
    std::vector<ScriptEvent> events;
    std::string error;
    if (!parseScript(std::string_view(reinterpret_cast<const char*>(data), size), events, error)) {
        if (error.compare(0, 5, "line ") != 0) std::abort();
        return 0;
    }
    int step = 0;
    for (const ScriptEvent& event : events) {
        if (event.step < step) std::abort();  // steps never go back
        step = event.step;
        if (event.kind != ScriptEvent::Kind::Down && event.kind != ScriptEvent::Kind::Up) continue;
        const auto code = scriptKeyCode(scriptKeyName(event.key));
        if (!code || *code != event.key) std::abort();
    }
    return 0;
}

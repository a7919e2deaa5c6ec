// Fuzzes the share codes players paste: any text decodes or is refused without a crash, never
// yields more than a level's payload, and whatever decodes encodes back to a code that decodes
// to the same level.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "editor/share_code.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view code(reinterpret_cast<const char*>(data), size);
    nacre::SharedLevel level;
    std::string error;
    if (!nacre::decodeShareCode(code, level, error)) {
        if (error.empty()) std::abort();
        return 0;
    }
    if (level.curveText.size() > nacre::kSharePayloadMax) std::abort();
    nacre::SharedLevel again;
    if (!nacre::decodeShareCode(nacre::encodeShareCode(level), again, error)) std::abort();
    if (again.curveText != level.curveText || again.mode != level.mode || again.levelIndex != level.levelIndex)
        std::abort();
    return 0;
}

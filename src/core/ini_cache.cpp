// The two-slot image cache and the shared result buffer of the INI store.
#include "core/ini_cache.h"

#include <array>
#include <cstring>
#include <vector>

#include "core/file.h"
#include "core/ini.h"
#include "core/log.h"

namespace nacre {

const char kIniEmptyText[] = "";

namespace {

// Slot 0 holds the older load, slot 1 the newest. Eviction follows loading order: a hit never
// moves a slot.
std::array<IniSlot, 2> gSlots;
char gResult[kIniValueLimit];

// Names longer than a slot holds are cut to 255 characters; the cut name is then the one
// read, compared and written, so a long name still hits its slot.
std::string slotName(const char* file) { return std::string(file, strnlen(file, kIniValueLimit - 1)); }

IniSlot& load(std::string name) {
    gSlots[0] = std::move(gSlots[1]);
    gSlots[1] = IniSlot{};
    IniSlot& slot = gSlots[1];
    slot.name = std::move(name);
    std::vector<uint8_t> bytes;
    if (fileReadAll(slot.name.c_str(), bytes) > 0) slot.image.assign(bytes.begin(), bytes.end());
    return slot;
}

}  // namespace

IniSlot* iniFindImage(const char* file) {
    if (!file || !*file) return nullptr;
    std::string name = slotName(file);
    for (IniSlot& slot : gSlots) {
        if (strCompareNoCase(name.c_str(), slot.name.c_str()) == 0) return &slot;
    }
    return &load(std::move(name));
}

IniSlot* iniReloadImage(const char* file) {
    if (!file || !*file) return nullptr;
    IniSlot& fresh = load(slotName(file));
    if (strCompareNoCase(gSlots[0].name.c_str(), fresh.name.c_str()) == 0) gSlots[0] = IniSlot{};
    return &fresh;
}

void iniWriteBack(const IniSlot& slot) {
    const int size = int(slot.image.size());
    // The edited image stays in the cache either way, so the run goes on with the new value.
    if (fileWriteAll(slot.name.c_str(), slot.image.data(), size) != size) {
        logWarn("could not write the settings file %s", slot.name.c_str());
    }
}

void iniClearCache() {
    for (IniSlot& slot : gSlots) slot = IniSlot{};
}

const char* iniStoreResult(std::string_view text) {
    // Values longer than the shared buffer holds are cut to its 255 characters.
    const size_t length = text.size() < sizeof gResult - 1 ? text.size() : sizeof gResult - 1;
    std::memcpy(gResult, text.data(), length);
    gResult[length] = 0;
    return gResult;
}

}  // namespace nacre

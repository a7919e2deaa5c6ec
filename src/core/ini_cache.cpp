// The two-slot image cache and the shared result buffer of the INI store.
#include "core/ini_cache.h"

#include <array>
#include <cstring>
#include <system_error>
#include <vector>

#include "core/file.h"
#include "core/file_notice.h"
#include "core/ini.h"
#include "core/log.h"
#include "core/paths.h"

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

// What this run learnt of a file beyond its image, kept while the cache forgets images.
struct FileRecord {
    std::string name;
    bool locked = false;    // could not be read whole: never read again, never written
    bool backedUp = false;  // its damaged original is kept as NAME.bak
};
std::vector<FileRecord> gRecords;

FileRecord* recordOf(const std::string& name) {
    for (FileRecord& r : gRecords)
        if (strCompareNoCase(r.name.c_str(), name.c_str()) == 0) return &r;
    return nullptr;
}

FileRecord& record(const std::string& name) {
    if (FileRecord* r = recordOf(name)) return *r;
    return gRecords.emplace_back(FileRecord{name});
}

// The data directory's copy, for a file of the user's that cannot be read.
void readShipped(IniSlot& slot) {
    std::vector<uint8_t> bytes;
    const auto shipped = resolveShipped(slot.name);
    if (!shipped.empty() && fileReadWhole(shipped.c_str(), bytes, kSettingsReadLimit) == WholeRead::Read)
        slot.image.assign(bytes.begin(), bytes.end());
}

// ownCopy: what could not be read is the user directory's, not the data directory's.
void lock(IniSlot& slot, bool ownCopy) {
    slot.locked = true;
    if (ownCopy) readShipped(slot);
    FileRecord& r = record(slot.name);
    if (r.locked) return;
    r.locked = true;
    logWarn("%s cannot be read; the game goes on with its own values and leaves the file as it is", slot.name.c_str());
    noteFileTrouble(FileTrouble::Unreadable, slot.name);
}

IniSlot& load(std::string name) {
    gSlots[0] = std::move(gSlots[1]);
    gSlots[1] = IniSlot{};
    IniSlot& slot = gSlots[1];
    slot.name = std::move(name);
    const FileRecord* known = recordOf(slot.name);
    // Something other than a file at the name in the user directory (a folder, say) is as
    // unreadable as a file that cannot be opened.
    const auto own = existingInUserDir(slot.name);
    std::error_code ec;
    const bool ownFile = !own.empty() && std::filesystem::is_regular_file(own, ec);
    if ((known && known->locked) || (!own.empty() && !ownFile)) {
        lock(slot, !own.empty());
        return slot;
    }
    std::vector<uint8_t> bytes;
    if (fileReadWhole(slot.name.c_str(), bytes, kSettingsReadLimit) == WholeRead::Unreadable) {
        lock(slot, ownFile);
        return slot;
    }
    slot.image.assign(bytes.begin(), bytes.end());
    if (ownFile && !(known && known->backedUp) && iniHasStrayLines(slot.image)) {
        slot.damaged = true;
        slot.original = slot.image;
    }
    return slot;
}

// Before the first write replaces a damaged file, the file as it was goes beside it. False
// when that copy could not be made, so the file is not replaced either.
bool keepDamagedOriginal(IniSlot& slot) {
    if (!slot.damaged) return true;
    const std::string backup = slot.name + ".bak";
    const int size = int(slot.original.size());
    if (fileWriteAll(backup.c_str(), slot.original.data(), size) != size) {
        logWarn("could not keep the damaged %s as %s; not replacing it", slot.name.c_str(), backup.c_str());
        return false;
    }
    logWarn("%s holds lines that are no settings; kept as it was in %s", slot.name.c_str(), backup.c_str());
    record(slot.name).backedUp = true;
    slot.damaged = false;
    slot.original.clear();
    return true;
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

bool iniWriteBack(IniSlot& slot) {
    // The edited image stays in the cache either way, so the run goes on with the new value.
    if (slot.locked) return false;
    const int size = int(slot.image.size());
    if (keepDamagedOriginal(slot) && fileWriteAll(slot.name.c_str(), slot.image.data(), size) == size) return true;
    logWarn("could not write the settings file %s", slot.name.c_str());
    noteFileTrouble(FileTrouble::NotSaved, slot.name);
    return false;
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

// The INI store's operations: reads served from the cached images, writes that edit the
// image and rewrite the whole file, and the list of a file's sections.
#include "core/ini.h"

#include <string>

#include "core/ini_cache.h"

namespace nacre {

namespace {

// Where the first header named section ends in the slot's image, or kIniNotFound.
size_t sectionIn(IniSlot& slot, std::string_view section) {
    if (slot.lastSectionAt == kIniNotFound || slot.lastSection != section) {
        slot.lastSectionAt = iniFindSection(slot.image, section);
        slot.lastSection = section;
    }
    return slot.lastSectionAt;
}

}  // namespace

const char* iniGetString(const char* file, const char* section, const char* key) {
    if (!section || !key) return kIniEmptyText;
    IniSlot* slot = iniFindImage(file);
    if (!slot) return kIniEmptyText;
    size_t p = sectionIn(*slot, section);
    if (p != kIniNotFound) p = iniFindEntry(slot->image, p, key);
    return p == kIniNotFound ? kIniEmptyText : iniStoreResult(iniValueAt(slot->image, p));
}

int iniGetInt(const char* file, const char* section, const char* key) {
    return iniParseInt(iniGetString(file, section, key));
}

float iniGetFloat(const char* file, const char* section, const char* key) {
    return iniParseFloat(iniGetString(file, section, key));
}

void iniSetString(const char* file, const char* section, const char* key, const char* value) {
    if (!section || !key) return;
    // The texts may live in the shared result buffer, which the store overwrites.
    const std::string sectionText(section), keyText(key), valueText(value ? value : "");
    IniSlot* slot = iniFindImage(file);
    if (!slot) return;
    iniEditImage(slot->image, sectionText, keyText, valueText);
    slot->lastSectionAt = kIniNotFound;
    iniWriteBack(*slot);
}

bool iniEditFile(const char* file, const std::function<void(std::string& image)>& edit) {
    IniSlot* slot = iniFindImage(file);
    if (!slot) return false;
    edit(slot->image);
    slot->lastSectionAt = kIniNotFound;
    return iniWriteBack(*slot);
}

void iniSetInt(const char* file, const char* section, const char* key, int value) {
    iniSetString(file, section, key, iniStoreResult(std::to_string(value)));
}

void iniListSections(const char* file, char* buffer, int capacity) {
    const IniSlot* slot = iniReloadImage(file);
    iniListNames(slot ? std::string_view(slot->image) : std::string_view(), buffer, capacity);
}

void iniFreeCache() { iniClearCache(); }

}  // namespace nacre

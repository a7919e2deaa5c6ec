// The INI store's process-wide state: the two cache slots holding the images of the two most
// recently loaded files, and the shared result buffer. Used by the store and the translation
// table; everyone else goes through core/ini.h.
#pragma once

#include <string>
#include <string_view>

#include "core/ini_scan.h"

namespace nacre {

struct IniSlot {
    IniImage image;    // empty for a missing or empty file
    std::string name;  // as the caller spelled it, at most 255 characters
    // Reads mostly come section by section: the section the last read found, as it was spelled,
    // and where its header ends. An edit of the image forgets it.
    std::string lastSection;
    size_t lastSectionAt = kIniNotFound;
    // The file is there but could not be read whole: the image is the data directory's copy
    // (or empty) and the file is never written this run.
    bool locked = false;
    // The file holds lines that are no INI text: before the first write replaces it, it is
    // kept as it was beside itself as NAME.bak.
    bool damaged = false;
    IniImage original;  // the bytes as read, while damaged
};

// The slot holding file, loading it into the newest slot when neither does. Null for a null
// or empty name.
IniSlot* iniFindImage(const char* file);
// Loads file into the newest slot even when it is cached already; the older copy is dropped so
// that reads and writes never go to a stale image. Null for a null or empty name.
IniSlot* iniReloadImage(const char* file);
// Rewrites the slot's file with its whole image, unless it is locked; a failed write is logged
// and told to the player. True when the file now holds the image.
bool iniWriteBack(IniSlot& slot);
void iniClearCache();

// Copies text into the shared result buffer, cut to 255 characters, and returns it.
const char* iniStoreResult(std::string_view text);
// The shared empty text returned when nothing is found.
extern const char kIniEmptyText[];

}  // namespace nacre

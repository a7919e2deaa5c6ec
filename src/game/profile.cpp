// Reading, checking and writing the profile table; creating and deleting players; the
// upgrade table stored in the record.
#include "game/profile.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/file.h"
#include "core/file_notice.h"
#include "core/ini.h"
#include "core/log.h"
#include "core/text.h"
#include "game/game_sound.h"
#include "game/level_config.h"
#include "game/progress_guard.h"
#include "platform/message_box.h"

namespace nacre {

Profile gProfile;
ProfileTable gProfiles;

namespace {

constexpr const char* kTableFile = "profile.dat";
constexpr const char* kBackupFile = "profile.dat.bak";
constexpr const char* kGameIni = "game.ini";

class Writer {
public:
    explicit Writer(uint8_t* out) : at_(out) {}
    void bytes(const void* data, int count) {
        std::memcpy(at_, data, size_t(count));
        at_ += count;
    }
    void i32(int32_t v) {
        const uint32_t u = uint32_t(v);
        for (int i = 0; i < 4; ++i) *at_++ = uint8_t(u >> (8 * i));
    }
    void f32(float v) {
        uint32_t u;
        std::memcpy(&u, &v, 4);
        i32(int32_t(u));
    }

private:
    uint8_t* at_;
};

class Reader {
public:
    explicit Reader(const uint8_t* in) : at_(in) {}
    void bytes(void* data, int count) {
        std::memcpy(data, at_, size_t(count));
        at_ += count;
    }
    int32_t i32() {
        uint32_t u = 0;
        for (int i = 0; i < 4; ++i) u |= uint32_t(*at_++) << (8 * i);
        return int32_t(u);
    }
    float f32() {
        const uint32_t u = uint32_t(i32());
        float v;
        std::memcpy(&v, &u, 4);
        return v;
    }

private:
    const uint8_t* at_;
};

bool validSlot(int slot) { return slot >= 0 && slot < kProfileSlots; }

// The values of a new player; the name stays.
void setNewProfileValues() {
    Profile& p = gProfile;
    for (int m = 0; m < kModeCount; ++m) {
        p.lives[m] = 3;
        p.score[m] = 0;
        p.level[m] = 0;
        p.helpPending[m] = 1;
    }
    p.bestScore = 0;
    p.difficulty = 1;
    p.mode = 0;
    p.bubbleStyle = 0;
    p.sensitivity = 0.7f;
    p.soundVolume = 0.8f;
    p.musicVolume = 0.6f;
    ResetUpgrades(p);
}

// What the load found in the file, for the saves of the rest of the run.
struct TableFile {
    // The file exists but could not be read whole: it is never written this run.
    bool locked = false;
    // The bytes as they were before a repair; written to profile.dat.bak before the first save.
    std::vector<uint8_t> original;
    bool repaired = false;
};
TableFile gTableFile;

// A file this much larger than the table is not a profile table at all.
constexpr size_t kTableReadLimit = 1 << 20;

// A name is text: printable bytes ending in a NUL within the 16 bytes of the field.
bool nameIsText(const Profile& p) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(p.name);
    for (int i = 0; i < 16; ++i) {
        if (bytes[i] == 0) return true;
        if (!profileNameCharKept(bytes[i])) return false;
    }
    return false;
}

// Progress the game can have written: levels 0 to 40 (40: the mode is finished) and help
// flags of 0 or 1. Anything else is not a damaged player but bytes that never were one.
bool progressPossible(const Profile& p) {
    for (int m = 0; m < kModeCount; ++m)
        if (p.level[m] < 0 || p.level[m] > 40 || (p.helpPending[m] != 0 && p.helpPending[m] != 1)) return false;
    return true;
}

void checkSettings(Profile& p);

// Equal as the file stores them, byte for byte: a NaN setting equals itself, -0 differs from 0.
bool sameRecord(const Profile& a, const Profile& b) {
    uint8_t left[kProfileBytes], right[kProfileBytes];
    encodeProfile(a, left);
    encodeProfile(b, right);
    return std::memcmp(left, right, sizeof left) == 0;
}

// The load check of one record: a name that is not text or progress the game never writes
// leaves the slot empty, a free slot holds nothing, settings out of range take their
// new-player values. True when it changed.
bool repairRecord(Profile& p, int slot) {
    static const Profile kFree;
    if (!nameIsText(p)) {
        logWarn("%s: slot %d holds no readable name; left empty", kTableFile, slot);
        p = Profile();
        return true;
    }
    if (p.name[0] != 0 && !progressPossible(p)) {
        logWarn("%s: slot %d (\"%s\") holds levels or help flags the game never writes; left empty", kTableFile, slot,
                p.name);
        p = Profile();
        return true;
    }
    if (p.name[0] == 0) {
        if (sameRecord(p, kFree)) return false;
        logWarn("%s: free slot %d holds data; cleared", kTableFile, slot);
        p = Profile();
        return true;
    }
    const Profile before = p;
    checkSettings(p);
    // The endless run has fewer levels than the record allows: past its last means finished.
    const int endlessLevels = modeLevelCount(kModeEndless);
    if (endlessLevels > 0 && p.level[kModeEndless] >= endlessLevels) p.level[kModeEndless] = endlessLevels - 1;
    if (sameRecord(before, p)) return false;
    logWarn("%s: slot %d (\"%s\") holds settings out of range; repaired", kTableFile, slot, p.name);
    return true;
}

// Reads the file into a zeroed table. A short file gives its bytes, so a cut record keeps its
// name and whatever fields made it to disk; a file that is there but cannot be read whole
// is left as it is for the whole run, and the player is told.
void readTable() {
    constexpr int kTableBytes = kProfileBytes * kProfileSlots;
    gTableFile = TableFile();
    std::vector<uint8_t> bytes;
    const WholeRead result = fileReadWhole(kTableFile, bytes, kTableReadLimit);
    if (result == WholeRead::Unreadable) {
        gTableFile.locked = true;
        logWarn("%s cannot be read; playing without saving the players, the file stays as it is", kTableFile);
        platform::messageBox(iniTranslateUtf8("#msg_players", "Players").c_str(),
                             iniTranslateUtf8("#msg_players_unreadable",
                                              "The players' file profile.dat cannot be read. You can play, but "
                                              "nothing is saved this time, and the file is left as it is.")
                                 .c_str());
    }
    const int size = int(bytes.size());
    bool repaired = false;
    if (result == WholeRead::Read && size != kTableBytes) {
        logWarn("%s holds %d bytes instead of %d; reading the first %d", kTableFile, size, kTableBytes,
                std::min(size, kTableBytes));
        repaired = true;
    }
    if (repaired) gTableFile.original = bytes;
    bytes.resize(kTableBytes, 0);
    for (int i = 0; i < kProfileSlots; ++i) {
        gProfiles.slots[i] = decodeProfile(bytes.data() + size_t(i) * kProfileBytes);
        if (repairRecord(gProfiles.slots[i], i)) repaired = true;
    }
    if (repaired && gTableFile.original.empty()) {
        gTableFile.original = std::move(bytes);
        gTableFile.original.resize(size_t(size));
    }
    gTableFile.repaired = repaired;
}

// Before the first save after a repair the file as it was goes beside it. False when that
// copy could not be made, so the file is not replaced either.
bool keepOriginal() {
    if (!gTableFile.repaired) return true;
    const auto& original = gTableFile.original;
    const int count = int(original.size());
    if (count > 0) {
        if (fileWriteAll(kBackupFile, original.data(), count) != count) {
            logWarn("could not keep the repaired %s as %s; not replacing it", kTableFile, kBackupFile);
            noteFileTrouble(FileTrouble::NotSaved, kTableFile);
            return false;
        }
        logWarn("%s as it was before the repair is kept as %s", kTableFile, kBackupFile);
    }
    gTableFile = TableFile();
    return true;
}

bool named(const Profile& p) { return p.name[0] != 0; }

// The counters agree with the file when the named records are exactly slots 0 to count - 1 and
// the current slot is one of them or the free slot after them (no profile current yet).
bool countersAgree(int slot, int count) {
    if (count < 0 || count > kProfileSlots) return false;
    for (int i = 0; i < kProfileSlots; ++i)
        if (named(gProfiles.slots[i]) != (i < count)) return false;
    return (0 <= slot && slot <= count && slot < kProfileSlots) || (slot == -1 && count == 0);
}

// game.ini lost or out of step with the file: the players on disk are what counts. Named
// records move up over any free slots in between, so that a new player lands in a free slot.
void countNamedRecords() {
    int count = 0;
    for (int i = 0; i < kProfileSlots; ++i)
        if (named(gProfiles.slots[i])) gProfiles.slots[count++] = gProfiles.slots[i];
    for (int i = count; i < kProfileSlots; ++i) gProfiles.slots[i] = Profile();
    gProfiles.profileCount = count;
    gProfiles.currentSlot = count > 0 ? 0 : -1;
}

void checkSettings(Profile& p) {
    if (p.difficulty < 0 || p.difficulty > 3) p.difficulty = 1;
    // Four modes index the per-mode arrays; a fifth would reach into the next field.
    if (p.mode < 0 || p.mode >= kModeCount) p.mode = 0;
    if (p.bubbleStyle < 0 || p.bubbleStyle > 2) p.bubbleStyle = 0;
    if (!(p.sensitivity >= 0.5f && p.sensitivity <= 1.5f)) p.sensitivity = 0.7f;
    // Volumes feed the mixer; keep a garbage record from making it scream or go silent by NaN.
    if (!(p.soundVolume >= 0.0f && p.soundVolume <= 1.0f)) p.soundVolume = 0.8f;
    if (!(p.musicVolume >= 0.0f && p.musicVolume <= 1.0f)) p.musicVolume = 0.6f;
}

}  // namespace

bool profileNameCharKept(int code) { return code >= 32 && code <= 255 && code != 127; }

void encodeProfile(const Profile& p, uint8_t out[kProfileBytes]) {
    Writer w(out);
    w.bytes(p.name, 16);
    for (int32_t v : p.lives) w.i32(v);
    for (int32_t v : p.score) w.i32(v);
    w.i32(p.bestScore);
    for (int32_t v : p.level) w.i32(v);
    w.i32(p.difficulty);
    w.i32(p.mode);
    w.i32(p.bubbleStyle);
    w.f32(p.sensitivity);
    w.f32(p.soundVolume);
    w.f32(p.musicVolume);
    for (int32_t v : p.upgrades) w.i32(v);
    for (int32_t v : p.helpPending) w.i32(v);
}

Profile decodeProfile(const uint8_t in[kProfileBytes]) {
    Profile p;
    Reader r(in);
    r.bytes(p.name, 16);
    for (int32_t& v : p.lives) v = r.i32();
    for (int32_t& v : p.score) v = r.i32();
    p.bestScore = r.i32();
    for (int32_t& v : p.level) v = r.i32();
    p.difficulty = r.i32();
    p.mode = r.i32();
    p.bubbleStyle = r.i32();
    p.sensitivity = r.f32();
    p.soundVolume = r.f32();
    p.musicVolume = r.f32();
    for (int32_t& v : p.upgrades) v = r.i32();
    for (int32_t& v : p.helpPending) v = r.i32();
    return p;
}

void LoadProfiles() {
    const int slot = iniGetInt(kGameIni, "main", "iCurrentUser");
    const int count = iniGetInt(kGameIni, "main", "iAll_Users");
    readTable();
    gProfiles.currentSlot = slot;
    gProfiles.profileCount = count;
    if (!countersAgree(slot, count)) {
        countNamedRecords();
        logWarn("game.ini names profile %d of %d, %s holds %d players; profile %d is current", slot, count, kTableFile,
                gProfiles.profileCount, gProfiles.currentSlot);
    }
    if (validSlot(gProfiles.currentSlot) && named(gProfiles.slots[gProfiles.currentSlot])) {
        gProfile = gProfiles.slots[gProfiles.currentSlot];
        checkSettings(gProfile);
        setSoundVolumes(gProfile.soundVolume, gProfile.musicVolume);
    }
    if (gProfile.upgrades[kKindAquabomb] == 0) ResetUpgrades(gProfile);
}

bool ProfilesSaved() { return !gTableFile.locked; }

void SaveProfiles() {
    // Only a player who was made has a slot: before the first name the current slot is the
    // free one after the players, and it stays free.
    if (validSlot(gProfiles.currentSlot) && gProfiles.currentSlot < gProfiles.profileCount) {
        Profile record = gProfile;
        keepGuardedProgress(gProfiles.currentSlot, gProfiles.slots[gProfiles.currentSlot], record);
        gProfiles.slots[gProfiles.currentSlot] = record;
    }
    // The counters describe the file: neither is written while the file is left alone.
    if (gTableFile.locked || !keepOriginal()) return;
    iniSetInt(kGameIni, "main", "iCurrentUser", gProfiles.currentSlot);
    iniSetInt(kGameIni, "main", "iAll_Users", gProfiles.profileCount);
    uint8_t bytes[kProfileBytes * kProfileSlots];
    for (int i = 0; i < kProfileSlots; ++i) encodeProfile(gProfiles.slots[i], bytes + i * kProfileBytes);
    if (fileWriteAll(kTableFile, bytes, int(sizeof bytes)) != int(sizeof bytes)) {
        logWarn("could not write %s", kTableFile);
        noteFileTrouble(FileTrouble::NotSaved, kTableFile);
    }
}

int CreateProfile() {
    if (!validSlot(gProfiles.profileCount)) return 0;
    gProfile.name[15] = 0;
    gProfiles.slots[gProfiles.profileCount] = gProfile;
    gProfiles.currentSlot = gProfiles.profileCount;
    gProfiles.profileCount += 1;
    setNewProfileValues();
    setSoundVolumes(gProfile.soundVolume, gProfile.musicVolume);
    SaveProfiles();
    return 1;
}

int DeleteProfile(int slot) {
    if (!validSlot(slot) || gProfiles.slots[slot].name[0] == 0) return 0;
    gProfiles.profileCount = std::max(gProfiles.profileCount - 1, 0);
    if (gProfiles.currentSlot >= gProfiles.profileCount) gProfiles.currentSlot = gProfiles.profileCount - 1;
    for (int i = slot; i + 1 < kProfileSlots; ++i) gProfiles.slots[i] = gProfiles.slots[i + 1];
    gProfiles.slots[kProfileSlots - 1] = Profile();
    if (validSlot(gProfiles.currentSlot)) {
        gProfile = gProfiles.slots[gProfiles.currentSlot];
    } else {
        gProfile = Profile();
        ResetUpgrades(gProfile);
    }
    SaveProfiles();
    return 1;
}

namespace {

// What the bonus shop sells, by pearl kind: the value a level of it stores in the profile (base
// plus step a level) and the value that modes without the shop play with.
struct UpgradeRule {
    int kind;
    int32_t base, step, outsideAdventure;
};
constexpr UpgradeRule kUpgradeRules[] = {
    {kKindX2, 2, 1, 2},       {kKindX3, 3, 1, 3},        {kKindPause, 5000, 2000, 5000}, {kKindBack, 3000, 2000, 3000},
    {kKindBomb, 96, 16, 112}, {kKindRocket, 21, 21, 32}, {kKindQuake, 0, 1, 1},          {kKindAquabomb, 144, 16, 160},
};

const UpgradeRule* upgradeRule(int kind) {
    for (const UpgradeRule& r : kUpgradeRules)
        if (r.kind == kind) return &r;
    return nullptr;
}

}  // namespace

void ResetUpgrades(Profile& profile) {
    std::memset(profile.upgrades, 0, sizeof profile.upgrades);
    for (const UpgradeRule& r : kUpgradeRules) SetUpgradeLevel(profile, r.kind, 0);
}

int UpgradeLevel(const Profile& profile, int kind) {
    if (profile.mode != kModeAdventure) return 0;
    const UpgradeRule* r = kind >= 0 && kind < kUpgradeTypes ? upgradeRule(kind) : nullptr;
    return r ? (profile.upgrades[kind] - r->base) / r->step : -1;
}

void SetUpgradeLevel(Profile& profile, int kind, int level) {
    if (const UpgradeRule* r = upgradeRule(kind)) profile.upgrades[kind] = r->base + r->step * level;
}

int BonusValue(const Profile& profile, int kind, int mode) {
    if (kind < 0 || kind >= kUpgradeTypes) return 0;
    const UpgradeRule* r = upgradeRule(kind);
    return mode == kModeAdventure || !r ? profile.upgrades[kind] : r->outsideAdventure;
}

}  // namespace nacre

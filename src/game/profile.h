// The player profile: the 160-byte record of one player's progress and settings, the table of
// 16 slots kept in "profile.dat", and the current profile that the whole game reads and writes.
// "game.ini" remembers the current slot and the number of profiles.
#pragma once

#include <cstdint>

#include "core/content_names.h"

namespace nacre {

constexpr int kProfileBytes = 160;
constexpr int kProfileSlots = 16;
// The upgrade entries, one per pearl kind up to the aquabomb; the star kind's holds the balance.
constexpr int kUpgradeTypes = kKindAquabomb + 1;
constexpr int kStarsEntry = kKindStar;

struct Profile {
    char name[16] = {};
    int32_t lives[kModeCount] = {};
    int32_t score[kModeCount] = {};
    int32_t bestScore = 0;
    int32_t level[kModeCount] = {};
    int32_t difficulty = 0;
    int32_t mode = 0;
    int32_t bubbleStyle = 0;
    float sensitivity = 0.0f;
    float soundVolume = 0.0f;
    float musicVolume = 0.0f;
    int32_t upgrades[kUpgradeTypes] = {};
    int32_t helpPending[kModeCount] = {};

    int32_t& stars() { return upgrades[kStarsEntry]; }
    int32_t stars() const { return upgrades[kStarsEntry]; }
};

// A byte a player's name may hold: printable, neither a control code nor DEL. The loader
// empties a slot whose name holds any other.
bool profileNameCharKept(int code);

// Little-endian, field by field, in the file's order.
void encodeProfile(const Profile& profile, uint8_t out[kProfileBytes]);
Profile decodeProfile(const uint8_t in[kProfileBytes]);

struct ProfileTable {
    Profile slots[kProfileSlots];
    int currentSlot = -1;
    int profileCount = 0;
};

// The current profile (the working copy) and the table it is saved into.
extern Profile gProfile;
extern ProfileTable gProfiles;

// Reads the table and makes the record game.ini names current. When game.ini is missing or out
// of step with the file, the named records count: they fill slots 0 to count - 1 and the first
// is current. Slots from the count on are always free, so no player is overwritten but by
// DeleteProfile.
void LoadProfiles();
void SaveProfiles();
// False for the rest of the run when profile.dat is there but could not be read: saving
// leaves it as it is.
bool ProfilesSaved();
// Appends the current profile (its name already typed) as a new player and makes it current.
// 0 when the table is full.
int CreateProfile();
int DeleteProfile(int slot);

// The bonus shop's upgrades of a profile, by pearl kind. Every upgrade back to level 0 (the
// star balance too).
void ResetUpgrades(Profile& profile);
// The bought level of a kind in the adventure, 0 in the other modes; -1 for a kind the shop
// does not sell.
int UpgradeLevel(const Profile& profile, int kind);
void SetUpgradeLevel(Profile& profile, int kind, int level);
// The value a bonus of the kind plays with in the mode: the bought one in the adventure, the
// shop's first level elsewhere.
int BonusValue(const Profile& profile, int kind, int mode);

}  // namespace nacre

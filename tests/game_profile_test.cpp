// The profile record's byte layout, the load checks and the table operations on real files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/ini.h"
#include "core/paths.h"
#include "game/profile.h"
#include "support/temp_dir.h"

namespace nacre {
namespace {

// Runs the profile functions against real files in two temporary directories, one for data and one
// for the user's files. gProfile is the record in play and gProfiles the table of slots; both are
// globals, so a test that plays a second start has to reset them itself. Most tests write
// profile.dat and game.ini through the helpers, call LoadProfiles and then look at the globals.
// Ini files are cached, so the cache is dropped wherever a test needs the file's present content.
class ProfileTest : public ::testing::Test {
protected:
    // Both globals and the ini cache outlive a test, so each test starts by clearing what the one
    // before it left.
    void SetUp() override {
        setDataDir(data_.path());
        setUserDir(user_.path());
        iniFreeCache();
        gProfile = Profile();
        gProfiles = ProfileTable();
    }
    void TearDown() override { iniFreeCache(); }

    // A record that the load checks pass unchanged: difficulty 1 and sensitivity 0.7 are the
    // values they repair to, and a nonzero entry 12 marks the upgrades as set. The copy stops at
    // 15 characters, which leaves the last byte of the 16-byte name as Profile made it.
    static Profile named(const char* name) {
        Profile p;
        std::strncpy(p.name, name, 15);
        p.difficulty = 1;
        p.sensitivity = 0.7f;
        p.upgrades[12] = 144;
        return p;
    }
    // Packs the records from slot 0 on and leaves the remaining bytes zero, which the loader takes
    // as free slots. A record that would not fit whole within bytes is left out rather than cut.
    void writeTable(const Profile* profiles, int count, int bytes = kProfileBytes * kProfileSlots) {
        std::string file(size_t(bytes), '\0');
        for (int i = 0; i < count && (i + 1) * kProfileBytes <= bytes; ++i)
            encodeProfile(profiles[i], reinterpret_cast<uint8_t*>(file.data()) + i * kProfileBytes);
        user_.write("profile.dat", file);
    }
    // The write bypasses the ini code, so the cache is dropped for the next load to see the new
    // counters.
    void writeGameIni(int current, int count) {
        user_.write("game.ini",
                    "[main]\niCurrentUser=" + std::to_string(current) + "\niAll_Users=" + std::to_string(count) + "\n");
        iniFreeCache();
    }

    test::TempDir data_;
    test::TempDir user_;
};

TEST_F(ProfileTest, RecordLayoutIsLittleEndianFieldByField) {
    // Lives start at offset 16, so lives[3] lies at 16 + 3 * 4 = 28, its low byte 0x04 first and
    // its high byte 0x01 at 31. Upgrades start at 92 and helpPending at 144.
    Profile p = named("Ann");
    p.lives[3] = 0x01020304;
    p.score[0] = -2;
    p.bestScore = 77;
    p.level[1] = 40;
    p.difficulty = 2;
    p.mode = 3;
    p.bubbleStyle = 1;
    p.sensitivity = 1.25f;
    p.musicVolume = 0.5f;
    p.upgrades[11] = 99;
    p.helpPending[3] = 1;
    uint8_t bytes[kProfileBytes];
    encodeProfile(p, bytes);
    // Builds the value by shifts, so the check does not depend on the host's byte order. The top
    // byte is made unsigned first, because -2 is stored as FE FF FF FF and FF shifted by 24 does
    // not fit an int.
    auto i32 = [&](int at) {
        return int32_t(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | uint32_t(bytes[at + 3]) << 24);
    };
    EXPECT_STREQ(reinterpret_cast<const char*>(bytes), "Ann");
    EXPECT_EQ(bytes[28], 0x04);
    EXPECT_EQ(bytes[31], 0x01);
    EXPECT_EQ(i32(32), -2);
    EXPECT_EQ(i32(48), 77);
    EXPECT_EQ(i32(56), 40);
    EXPECT_EQ(i32(68), 2);
    EXPECT_EQ(i32(72), 3);
    EXPECT_EQ(i32(76), 1);
    EXPECT_EQ(uint32_t(i32(80)), 0x3FA00000u);  // 1.25f
    EXPECT_EQ(uint32_t(i32(88)), 0x3F000000u);  // 0.5f
    EXPECT_EQ(i32(92 + 11 * 4), 99);
    EXPECT_EQ(i32(92 + 12 * 4), 144);
    EXPECT_EQ(i32(156), 1);
    // Encoding the decoded record again must give the same bytes; comparing bytes also keeps
    // struct padding out of it.
    const Profile back = decodeProfile(bytes);
    uint8_t again[kProfileBytes];
    encodeProfile(back, again);
    EXPECT_EQ(std::memcmp(bytes, again, kProfileBytes), 0);
}

TEST_F(ProfileTest, FirstStartCreatesSlotZero) {
    LoadProfiles();
    EXPECT_EQ(gProfile.name[0], 0);
    // CreateProfile takes the new player's name from gProfile and fills in the starting values
    // checked below.
    std::strcpy(gProfile.name, "Bo");
    ASSERT_EQ(CreateProfile(), 1);
    iniFreeCache();
    EXPECT_EQ(iniGetInt("game.ini", "main", "iCurrentUser"), 0);
    EXPECT_EQ(iniGetInt("game.ini", "main", "iAll_Users"), 1);
    EXPECT_EQ(user_.read("profile.dat").size(), size_t(kProfileBytes * kProfileSlots));
    EXPECT_STREQ(gProfiles.slots[0].name, "Bo");
    EXPECT_EQ(gProfile.lives[2], 3);
    EXPECT_EQ(gProfile.difficulty, 1);
    EXPECT_FLOAT_EQ(gProfile.sensitivity, 0.7f);
    EXPECT_EQ(gProfile.upgrades[4], 5000);
    EXPECT_EQ(gProfile.helpPending[0], 1);
}

// Quitting before the first name is typed: the shut-down save writes no record for a player
// who was never made, so the next start finds nothing to repair.
TEST_F(ProfileTest, AFirstStartQuitBeforeANameWritesNoRecord) {
    LoadProfiles();
    SaveProfiles();
    const std::string table = user_.read("profile.dat");
    // The counts are equal only if every byte of the table is zero.
    EXPECT_EQ(std::count(table.begin(), table.end(), '\0'), std::ptrdiff_t(table.size()))
        << "slot 0 holds an unnamed record";
    // A second start has no table in memory. A .bak file would show that loading had found
    // something to repair.
    gProfiles = ProfileTable();
    LoadProfiles();
    SaveProfiles();
    EXPECT_FALSE(std::filesystem::exists(user_ / "profile.dat.bak")) << "the second start repaired the table";
}

// The name entry and the loader agree on which bytes a name may hold.
TEST_F(ProfileTest, ANameKeepsExactlyTheBytesTheLoaderKeeps) {
    for (int code = 0; code < 256; ++code) {
        Profile p = named("Ann");
        p.name[1] = char(code);
        writeTable(&p, 1);
        writeGameIni(0, 1);
        gProfile = Profile();
        LoadProfiles();
        // Code 0 ends the name after the A, so the loader's result still matches and kept is true.
        // The name entry must refuse that byte all the same, hence the extra test for 0 below.
        const bool kept = gProfile.name[0] == 'A' && gProfile.name[1] == char(code);
        EXPECT_EQ(profileNameCharKept(code), code != 0 && kept) << "byte " << code;
    }
}

TEST_F(ProfileTest, LoadChecksRepairTheCurrentRecord) {
    Profile bad = named("Cy");
    bad.mode = 7;
    bad.difficulty = 9;
    bad.bubbleStyle = 5;
    bad.sensitivity = 2.0f;
    // A zero entry 12 means the upgrades were not set, so the load resets them all: the 50 stars
    // in entry 11 become 0 and the 999 in entry 7 becomes 96.
    bad.upgrades[12] = 0;
    bad.upgrades[11] = 50;
    bad.upgrades[7] = 999;
    writeTable(&bad, 1);
    writeGameIni(0, 1);
    LoadProfiles();
    EXPECT_STREQ(gProfile.name, "Cy");
    EXPECT_EQ(gProfile.mode, 0);
    EXPECT_EQ(gProfile.difficulty, 1);
    EXPECT_EQ(gProfile.bubbleStyle, 0);
    EXPECT_FLOAT_EQ(gProfile.sensitivity, 0.7f);
    EXPECT_EQ(gProfile.stars(), 0);
    EXPECT_EQ(gProfile.upgrades[7], 96);
    EXPECT_EQ(gProfile.upgrades[12], 144);

    // NaN compares false with both ends of a range, so a check that only looks for values below or
    // above the limits would let it through.
    bad.sensitivity = std::nanf("");
    bad.upgrades[12] = 160;
    writeTable(&bad, 1);
    gProfile = Profile();
    LoadProfiles();
    EXPECT_FLOAT_EQ(gProfile.sensitivity, 0.7f);
    EXPECT_EQ(gProfile.stars(), 50);  // entry 12 set: the upgrades are kept

    // An endless level past the run's last (here the second) is its last.
    data_.write("endless.ini", "[0]\nlevel=a\n[1]\nlevel=b\n");
    iniFreeCache();
    // Levels count from 0, so two sections make 1 the last: 1 is kept, while 2, just past the end,
    // and 12, far past it, both become 1.
    for (const int stored : {1, 2, 12}) {
        bad.level[kModeEndless] = stored;
        writeTable(&bad, 1);
        gProfile = Profile();
        LoadProfiles();
        EXPECT_EQ(gProfile.level[kModeEndless], 1) << stored;
    }
}

TEST_F(ProfileTest, ShortOversizedAndGarbageTablesLoadWhatIsThere) {
    Profile eli = named("Eli");
    eli.lives[0] = 2;     // offset 16: inside the cut record
    eli.bestScore = 900;  // offset 48: also inside
    eli.mode = 3;         // offset 72: beyond the cut
    const Profile players[2] = {named("Dee"), eli};
    writeTable(players, 2);
    // Leaves 70 bytes of the second record. Lives[0] (16 to 19) and bestScore (48 to 51) survive,
    // while mode at 72 is lost and loads as 0 instead of 3.
    user_.write("profile.dat", user_.read("profile.dat").substr(0, kProfileBytes + 70));
    writeGameIni(0, 2);
    LoadProfiles();
    EXPECT_STREQ(gProfile.name, "Dee");
    EXPECT_STREQ(gProfiles.slots[1].name, "Eli");
    EXPECT_EQ(gProfiles.slots[1].lives[0], 2);
    EXPECT_EQ(gProfiles.slots[1].bestScore, 900);
    EXPECT_EQ(gProfiles.slots[1].mode, 0);
    EXPECT_EQ(gProfiles.profileCount, 2);

    // No terminator in the names: no record is a player, every slot is left empty.
    user_.write("profile.dat", std::string(5000, '\xff'));
    // game.ini still claims two players here, yet the count must come out as 0 because no record
    // on disk is one.
    gProfile = Profile();
    LoadProfiles();
    for (const Profile& slot : gProfiles.slots) EXPECT_EQ(slot.name[0], 0);
    EXPECT_EQ(gProfiles.profileCount, 0);
    EXPECT_EQ(gProfiles.currentSlot, -1);
}

// game.ini lost or out of step with profile.dat: the players on disk count, the first is current,
// and a new player joins them instead of overwriting one.
TEST_F(ProfileTest, PlayersOnDiskSurviveAGameIniThatDisagrees) {
    const struct {
        const char* name;
        std::vector<int> namedSlots;  // where "Dee" and "Eli" lie in profile.dat
        // The short file keeps 20 bytes of the second record: the 16-byte name and lives[0],
        // enough for Eli to count as a player.
        int tableBytes;
        const char* gameIni;  // nullptr: no game.ini at all
    } cases[] = {
        {"no game.ini", {0, 1}, kProfileBytes * kProfileSlots, nullptr},
        {"counters 0", {0, 1}, kProfileBytes * kProfileSlots, "[main]\niCurrentUser=0\niAll_Users=0\n"},
        {"count too low", {0, 1}, kProfileBytes * kProfileSlots, "[main]\niCurrentUser=0\niAll_Users=1\n"},
        {"count too high", {0, 1}, kProfileBytes * kProfileSlots, "[main]\niCurrentUser=1\niAll_Users=4\n"},
        {"out of range", {0, 1}, kProfileBytes * kProfileSlots, "[main]\niCurrentUser=3\niAll_Users=99\n"},
        {"free slot between", {0, 2}, kProfileBytes * kProfileSlots, "[main]\niCurrentUser=0\niAll_Users=2\n"},
        {"short file", {0, 1}, kProfileBytes + 20, nullptr},
    };
    // A wrong count discredits the current slot too: with a count of 4 and current 1, Dee in slot
    // 0 is chosen although slot 1 holds Eli. With a free slot between them, Eli ends up in slot 1
    // and the new player gets slot 2.
    for (const auto& c : cases) {
        // A fresh directory for each case, since a game.ini left by an earlier one would spoil the
        // cases that have none.
        test::TempDir user;
        setUserDir(user.path());
        std::string table(size_t(kProfileBytes * kProfileSlots), '\0');
        const char* names[2] = {"Dee", "Eli"};
        for (int k = 0; k < 2; ++k) {
            const size_t at = size_t(c.namedSlots[size_t(k)]) * kProfileBytes;
            encodeProfile(named(names[k]), reinterpret_cast<uint8_t*>(table.data()) + at);
        }
        user.write("profile.dat", table.substr(0, size_t(c.tableBytes)));
        if (c.gameIni) user.write("game.ini", c.gameIni);
        iniFreeCache();
        gProfile = Profile();
        gProfiles = ProfileTable();

        LoadProfiles();
        EXPECT_STREQ(gProfile.name, "Dee") << c.name;
        EXPECT_EQ(gProfiles.currentSlot, 0) << c.name;
        EXPECT_EQ(gProfiles.profileCount, 2) << c.name;
        std::strcpy(gProfile.name, "Cy");
        ASSERT_EQ(CreateProfile(), 1) << c.name;

        // Clears everything in memory, so the checks below see only what CreateProfile put on
        // disk.
        iniFreeCache();
        gProfile = Profile();
        gProfiles = ProfileTable();
        LoadProfiles();
        EXPECT_STREQ(gProfiles.slots[0].name, "Dee") << c.name;
        EXPECT_STREQ(gProfiles.slots[1].name, "Eli") << c.name;
        EXPECT_STREQ(gProfiles.slots[2].name, "Cy") << c.name;
        EXPECT_EQ(gProfiles.slots[3].name[0], 0) << c.name;
        EXPECT_STREQ(gProfile.name, "Cy") << c.name;
        EXPECT_EQ(iniGetInt("game.ini", "main", "iAll_Users"), 3) << c.name;
        EXPECT_EQ(iniGetInt("game.ini", "main", "iCurrentUser"), 2) << c.name;
    }
    // The last case's directory is gone with its scope, so the fixture's own is set again.
    setUserDir(user_.path());
}

TEST_F(ProfileTest, DeleteShiftsLaterSlotsAndPicksTheCurrent) {
    const Profile players[3] = {named("A"), named("B"), named("C")};
    writeTable(players, 3);
    writeGameIni(1, 3);
    LoadProfiles();
    ASSERT_STREQ(gProfile.name, "B");
    // C moves down from slot 2 to slot 1, so the current slot number stays 1 while the player
    // changes.
    EXPECT_EQ(DeleteProfile(1), 1);
    EXPECT_STREQ(gProfile.name, "C");
    EXPECT_EQ(gProfiles.currentSlot, 1);
    EXPECT_EQ(gProfiles.profileCount, 2);
    EXPECT_EQ(gProfiles.slots[2].name[0], 0);

    EXPECT_EQ(DeleteProfile(1), 1);  // the last slot: the previous profile becomes current
    EXPECT_STREQ(gProfile.name, "A");
    EXPECT_EQ(gProfiles.currentSlot, 0);
    // Slot 5 is in the table but empty, 16 is one past its end and -1 is before it; each is
    // refused with 0.
    EXPECT_EQ(DeleteProfile(5), 0);
    EXPECT_EQ(DeleteProfile(16), 0);
    EXPECT_EQ(DeleteProfile(-1), 0);
    EXPECT_EQ(DeleteProfile(0), 1);
    EXPECT_EQ(gProfiles.currentSlot, -1);
    EXPECT_EQ(gProfile.name[0], 0);
    iniFreeCache();
    EXPECT_EQ(iniGetInt("game.ini", "main", "iAll_Users"), 0);
}

TEST_F(ProfileTest, CreateStopsAtSixteenPlayers) {
    for (int i = 0; i < kProfileSlots; ++i) {
        std::snprintf(gProfile.name, sizeof gProfile.name, "P%d", i);
        ASSERT_EQ(CreateProfile(), 1);
    }
    std::strcpy(gProfile.name, "extra");
    EXPECT_EQ(CreateProfile(), 0);
    EXPECT_EQ(gProfiles.profileCount, kProfileSlots);
    gProfiles = ProfileTable();
    LoadProfiles();
    // The player created last is still the current one after a reload.
    EXPECT_STREQ(gProfile.name, "P15");
}

TEST_F(ProfileTest, UpgradeLevelsAndBonusValues) {
    gProfile.mode = kModeAdventure;
    ResetUpgrades(gProfile);
    // stored is what the level puts in the profile and what the bonus is worth in adventure mode;
    // outside is its worth in puzzle mode, whatever the upgrade. That is not always the starting
    // value: type 7 starts at 96 but gives 112 outside.
    struct Case {
        int type;
        int level;
        int stored;
        int outside;
    };
    const Case cases[] = {
        {1, 1, 3, 2},     {2, 2, 5, 3},   {4, 3, 11000, 5000}, {6, 1, 5000, 3000},
        {7, 2, 128, 112}, {8, 3, 84, 32}, {10, 2, 2, 1},       {12, 1, 160, 160},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UpgradeLevel(gProfile, c.type), 0) << c.type;
        SetUpgradeLevel(gProfile, c.type, c.level);
        EXPECT_EQ(gProfile.upgrades[c.type], c.stored) << c.type;
        EXPECT_EQ(UpgradeLevel(gProfile, c.type), c.level) << c.type;
        EXPECT_EQ(BonusValue(gProfile, c.type, kModeAdventure), c.stored) << c.type;
        EXPECT_EQ(BonusValue(gProfile, c.type, kModePuzzle), c.outside) << c.type;
    }
    // Type 3 has no levels: setting one leaves its entry 0, and asking for its level gives -1.
    SetUpgradeLevel(gProfile, 3, 4);
    EXPECT_EQ(gProfile.upgrades[3], 0);
    EXPECT_EQ(UpgradeLevel(gProfile, 3), -1);
    // Type 4 was raised to level 3 above, but in endless mode its level reads as 0.
    gProfile.mode = kModeEndless;
    EXPECT_EQ(UpgradeLevel(gProfile, 4), 0);
}

}  // namespace
}  // namespace nacre

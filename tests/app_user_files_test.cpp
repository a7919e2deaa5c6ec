// Every file of a player's folder that the game rewrites or reads as settings, damaged each way
// a disk or a user damages it, in a folder that holds what a real one holds: three players,
// high scores in three modes, two custom levels, the publisher overrides and a German table of
// the player's own. After a run that saves, nothing that was readable before is lost, the
// damaged file is left as it was (or, still readable, kept beside itself as .bak) and the
// player was told. A file made unreadable by its mode needs a user other than root; the sparse
// file over its cap and the folder in a file's place need no permissions.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "core/rng.h"
#include "game/profile.h"
#include "support/run_game.h"
#include "support/temp_dir.h"

namespace nacre {
namespace {

using test::TempDir;

enum class Damage { Unreadable, Sparse, Folder, Garbage };
// Every run opens a level directly or the editor, and saves the players and game.ini as it ends.
enum class Run { Play, Scores, Edit };

struct FileCase {
    const char* name;  // in the user folder
    Run savingRun;     // the run that would rewrite it (or reads it)
    bool read;         // that run reads the file, so a file it cannot read is told
};

void PrintTo(const FileCase& file, std::ostream* out) { *out << file.name; }

const FileCase kFiles[] = {
    {"game.ini", Run::Play, true},
    {"pro/player.ini", Run::Scores, true},
    {"custom_levels.ini", Run::Edit, true},
    {"registry.ini", Run::Play, true},
    {"translation.de.ini", Run::Play, true},
    {"curves/mylevel1.curve", Run::Edit, false},
    {"tracks/mylevel1.trk", Run::Edit, false},
};

std::string shippedGermanTable() {
    std::ifstream in(std::string(NACRE_BUILD_DATA_DIR) + "/translation.de.ini", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Profile player(const char* name, int adventureLevel) {
    Profile p;
    std::snprintf(p.name, sizeof p.name, "%s", name);
    for (int m = 0; m < kModeCount; ++m) p.lives[m] = 3;
    p.level[kModeAdventure] = adventureLevel;
    p.score[kModeAdventure] = 4321;
    p.difficulty = 1;
    p.sensitivity = 0.7f;
    p.soundVolume = 0.8f;
    p.musicVolume = 0.6f;
    p.upgrades[12] = 144;
    return p;
}

// The populated folder's files besides profile.dat; the texts each must keep after any run.
struct Populated {
    std::string text;
    std::vector<std::string> kept;
};

std::map<std::string, Populated> populated() {
    return {
        {"game.ini",
         {"[main]\nname=Nacre\nxs=1280\nys=960\niCurrentUser=1\niAll_Users=3\nkeep=me\n", {"name=Nacre", "keep=me"}}},
        {"pro/player.ini",
         {"[0]\n0=9000\n0s=Ann\n1=800\n1s=Bob\n[1]\n0=7000\n0s=Cy\n[2]\n0=6000\n0s=Bob\n1=50\n1s=Ann\n",
          {"=9000", "=800", "=7000", "=6000", "=50", "s=Ann", "s=Bob", "s=Cy"}}},
        {"custom_levels.ini",
         {"[one]\nback=data\\levels\\plain_reef.jpg\n[level_one]\nlevel=one\n[two]\nback=x\n[level_two]\nlevel=two\n",
          {"[one]", "[level_one]", "[two]", "[level_two]"}}},
        {"registry.ini", {"[Software\\Quillmont\\Vostrell]\nFullScreen=dword:0\n", {"FullScreen=dword:0"}}},
        {"translation.de.ini", {shippedGermanTable(), {"#msg_files=Deine Dateien"}}},
    };
}

std::string noise(size_t count, int32_t seed) {
    Rng rng{seed};
    std::string bytes(count, 0);
    for (char& c : bytes) c = char(rng.below(256));
    return bytes;
}

std::string firstBytes(const std::filesystem::path& file, size_t count) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes(count, 0);
    in.read(bytes.data(), std::streamsize(count));
    bytes.resize(size_t(in.gcount()));
    return bytes;
}

void populate(const TempDir& user) {
    std::string table(size_t(kProfileBytes * kProfileSlots), '\0');
    const Profile players[] = {player("Ann", 3), player("Bob", 12), player("Cy", 0)};
    for (size_t i = 0; i < 3; ++i)
        encodeProfile(players[i], reinterpret_cast<uint8_t*>(table.data()) + i * kProfileBytes);
    user.write("profile.dat", table);
    for (const auto& [name, file] : populated()) user.write(name, file.text);
}

const std::string kGarbage = noise(3000, 34);
constexpr uintmax_t kSparseSize = 3ull << 30;

// What the file held before the damage: the populated text, or a track's or curve's few bytes.
std::string originalOf(const std::string& name) {
    const auto files = populated();
    const auto found = files.find(name);
    return found == files.end() ? "10 0\n0 0\n" : found->second.text;
}

// Damages the file; what stands there afterwards is what must stand there after the run.
void damage(const TempDir& user, const std::string& name, Damage how) {
    const auto path = user / name;
    user.write(name, originalOf(name));
    switch (how) {
        case Damage::Unreadable: std::filesystem::permissions(path, std::filesystem::perms::none); break;
        case Damage::Sparse: std::filesystem::resize_file(path, kSparseSize); break;
        case Damage::Folder:
            std::filesystem::remove(path);
            user.write(name + "/keep", "mine");
            break;
        case Damage::Garbage: user.write(name, kGarbage); break;
    }
}

test::GameRun runSaving(const TempDir& user, Run run) {
    // Play: a strategy level opened directly. Scores: that level scored, lost and entered into
    // the high-score table. Edit: a new playfield saved as a custom level.
    const char* script = run == Run::Play     ? "40 click 320 100\n50 quit\n"
                         : run == Run::Scores ? "40 click 320 100\n100 type pscore\n110 type pdefeat\n"
                                                "710 down space\n711 up space\n760 quit\n"
                                              : "30 down w\n31 up w\n40 quit\n";
    std::vector<std::string> args = {"--lang", "de"};
    if (run == Run::Edit)
        args.insert(args.end(), {"--edit", "new"});
    else
        args.insert(args.end(), {"--play", "strategy", "3"});
    return test::runScript(user, script, args);
}

const char* damageName(Damage how) {
    switch (how) {
        case Damage::Unreadable: return "unreadable";
        case Damage::Sparse: return "3 GiB sparse";
        case Damage::Folder: return "a folder";
        case Damage::Garbage: return "garbage";
    }
    return "?";
}

class UserFiles : public testing::TestWithParam<FileCase> {};

TEST_P(UserFiles, ADamagedFileLosesNothingThatWasReadableAndThePlayerIsTold) {
    const FileCase& file = GetParam();
    for (Damage how : {Damage::Unreadable, Damage::Sparse, Damage::Folder, Damage::Garbage}) {
        if (how == Damage::Unreadable && geteuid() == 0) continue;  // root reads every file
        SCOPED_TRACE(std::string(file.name) + ", " + damageName(how));
        TempDir user;
        populate(user);
        damage(user, file.name, how);
        const std::string before = how == Damage::Garbage ? user.read(file.name) : "";
        const auto run = runSaving(user, file.savingRun);
        EXPECT_EQ(run.exitCode, 0) << run.errors;

        // The damaged file stands as it stood.
        const auto path = user / file.name;
        switch (how) {
            case Damage::Unreadable:
                std::filesystem::permissions(path, std::filesystem::perms::owner_read);
                EXPECT_EQ(user.read(file.name), originalOf(file.name));
                break;
            case Damage::Sparse:
                EXPECT_EQ(std::filesystem::file_size(path), kSparseSize);
                EXPECT_EQ(firstBytes(path, 8), originalOf(file.name).substr(0, 8));
                break;
            case Damage::Folder: EXPECT_EQ(user.read(std::string(file.name) + "/keep"), "mine"); break;
            case Damage::Garbage:
                if (user.read(file.name) != before) {
                    EXPECT_EQ(user.read(std::string(file.name) + ".bak"), before) << "replaced without its original";
                }
                break;
        }
        if (how != Damage::Garbage && file.read) {
            EXPECT_NE(run.errors.find("Deine Dateien: Diese Datei l\xC3\xA4sst sich nicht lesen."), std::string::npos)
                << run.errors;
            EXPECT_NE(run.errors.find(std::string(file.name)), std::string::npos) << run.errors;
        }

        // Everything else that was readable is still there.
        for (const auto& [name, other] : populated()) {
            if (name == file.name) continue;
            const std::string now = user.read(name);
            for (const std::string& text : other.kept)
                EXPECT_NE(now.find(text), std::string::npos) << name << ": " << text;
        }
        const std::string table = user.read("profile.dat");
        ASSERT_EQ(table.size(), size_t(kProfileBytes * kProfileSlots));
        const Profile bob = decodeProfile(reinterpret_cast<const uint8_t*>(table.data()) + kProfileBytes);
        EXPECT_STREQ(bob.name, "Bob");
        EXPECT_EQ(bob.level[kModeAdventure], 12);
        EXPECT_EQ(bob.score[kModeAdventure], 4321);
        EXPECT_EQ(bob.level[kModeStrategy], 0) << "the level opened directly is not the player's progress";
    }
}

// A folder where profile.dat belongs: every save of the players fails, and the player hears of
// it once, in their language.
TEST(UserFilesSaving, AFailedSaveIsToldOnce) {
    TempDir user;
    populate(user);
    std::filesystem::remove(user / "profile.dat");
    user.write("profile.dat/keep", "mine");
    const auto run = runSaving(user, Run::Play);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    const std::string told = "Deine Dateien: Das lie\xC3\x9F sich nicht speichern";
    const size_t first = run.errors.find(told);
    ASSERT_NE(first, std::string::npos) << run.errors;
    EXPECT_EQ(run.errors.find(told, first + 1), std::string::npos) << "told once: " << run.errors;
    EXPECT_NE(run.errors.find("profile.dat"), std::string::npos) << run.errors;
}

INSTANTIATE_TEST_SUITE_P(EachRewrittenFile, UserFiles, testing::ValuesIn(kFiles),
                         [](const testing::TestParamInfo<FileCase>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

}  // namespace
}  // namespace nacre

// The game binary fed what a tester feeds it: requests it cannot meet, pictures that lie, level
// data that is broken, damaged or unreadable profile files and the leftovers of killed saves.
// Each case runs the real binary headless on a fresh user folder.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/script.h"
#include "core/file.h"
#include "core/paths.h"
#include "core/rng.h"
#include "game/profile.h"
#include "support/run_game.h"
#include "support/temp_dir.h"

namespace nacre {
namespace {

using test::runGame;
using test::TempDir;

// Counts line ends, so a last line without one is left out: "a\nb" gives 1.
int lines(const std::string& text) { return int(std::count(text.begin(), text.end(), '\n')); }

// Bytes from the game's generator with a seed of the test's own, the same every run.
std::string noise(size_t count, int32_t seed) {
    Rng rng{seed};
    std::string bytes(count, 0);
    for (char& c : bytes) c = char(rng.below(256));
    return bytes;
}

// Plays the first adventure level for one step and quits.
test::GameRun playOneStep(const TempDir& user, std::vector<std::string> more = {}) {
    user.write("quit.txt", "1 quit\n");
    std::vector<std::string> args = {"--user",   user.path().string(),        "--fast", "--play", "adventure", "1",
                                     "--script", (user / "quit.txt").string()};
    // The extra options go after the common ones. The exit code is left to the caller, because
    // several tests expect the level to be refused with code 2.
    args.insert(args.end(), more.begin(), more.end());
    return runGame(args);
}

TEST(DamagedInput, ImpossibleRequestsEndWithCodeTwoAndOneLineBeforeTheWindowOpens) {
    TempDir scratch;
    scratch.write("a_file", "x");
    // Writing a file inside it is what makes a_folder exist as a folder, for the case that passes
    // a folder as the script.
    scratch.write("a_folder/keep", "x");
    scratch.write("into_nowhere.txt", "0 screenshot nowhere/shot.png\n1 quit\n");
    scratch.write("into_missing.txt", "0 screenshot missing/deeper/shot.png\n1 quit\n");
    scratch.write("absolute.txt", "0 screenshot " + (scratch / "shot.png").string() + "\n1 quit\n");
    scratch.write("climbing.txt", "0 probe ../../probe.txt\n1 quit\n");
    std::string endless;
    // The loop alone fills the script to its limit; the quit line added below is the one line too
    // many.
    for (int line = 0; line < kScriptLineLimit; ++line) endless += "0 mouse 1 1\n";
    scratch.write("endless.txt", endless + "1 quit\n");
    // The scripts that ask for a picture or a probe are refused for where the output would go,
    // before a step is run. /dev/zero has no end and no line breaks, so it has to be stopped by
    // its length, while endless.txt is stopped by its count of lines.
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--play", "adventure", "1000"}, "adventure level 1000 cannot be played"},
        {{"--play", "puzzle", "77"}, "puzzle level 77 cannot be played"},
        {{"--data", (scratch / "no_data").string()}, "the data folder"},
        {{"--user", (scratch / "a_file").string()}, "is not a folder"},
        {{"--script", (scratch / "a_folder").string()}, "is a folder, not a file"},
        {{"--script", (scratch / "into_nowhere.txt").string()}, "nowhere, which does not exist"},
        {{"--script", (scratch / "into_missing.txt").string()}, "missing/deeper, which does not exist"},
        {{"--script", (scratch / "absolute.txt").string()}, "shot.png would be written outside the user folder"},
        {{"--script", (scratch / "climbing.txt").string()}, "probe.txt would be written outside the user folder"},
        {{"--user", (scratch / "a_file/user").string()}, "cannot be made"},
        {{"--script", "/dev/zero"}, "the script /dev/zero is longer than"},
        {{"--script", (scratch / "endless.txt").string()}, "a script holds at most 200000 lines"},
    };
    for (const auto& c : cases) {
        TempDir user;
        auto args = c.args;
        if (args[0] != "--user") args.insert(args.begin(), {"--user", user.path().string()});
        args.push_back("--fast");
        const auto run = runGame(args);
        EXPECT_EQ(run.exitCode, 2) << c.message;
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
        // Exactly one line: the program must stop at the first problem and add no messages from
        // later stages of the start.
        EXPECT_EQ(lines(run.errors), 1) << run.errors;
        // The window never opened: it writes its settings when it closes.
        EXPECT_FALSE(std::filesystem::exists(user / "game.ini")) << c.message;
        EXPECT_FALSE(std::filesystem::exists(user / "missing")) << "a script never creates folders";
    }
    // This is the absolute path that absolute.txt names. The folder exists and can be written to,
    // so the file is absent because the request was refused.
    EXPECT_FALSE(std::filesystem::exists(scratch / "shot.png"));
}

TEST(DamagedInput, AJpegClaimingGigapixelsLeavesTheSeabedEmptyAndTheLevelPlays) {
    TempDir user;
    // An 8 x 8 grey JPEG of 141 bytes whose frame header claims 65027 x 32783 pixels.
    std::ifstream in(std::string(NACRE_TEST_SOURCE_DIR) + "/fixtures/gigapixel_claim.jpg", std::ios::binary);
    const std::string jpeg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A stream that failed to open yields an empty string, so this also catches a missing fixture,
    // which would otherwise test an empty picture.
    ASSERT_EQ(jpeg.size(), size_t(141));
    // The copy in the user folder is used in place of the shipped picture. Its claim comes to
    // 2,131,780,141 pixels, about 8.5 GB at four bytes each, so it has to be turned down from the
    // header, before memory for the pixels is asked for.
    user.write("levels/field1.jpg", jpeg);
    const auto run = playOneStep(user);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_NE(run.errors.find("field1.jpg\" left empty: the header claims 65027 x 32783 pixels"), std::string::npos)
        << run.errors;
    // The decode line and the sprite's "file not found" for a picture that gave nothing.
    EXPECT_EQ(lines(run.errors), 2) << run.errors;
}

TEST(DamagedInput, ATrackOverItsCapIsNotReadAndItsLevelNotStarted) {
    // The shipped track with 2 MiB of zeros after it (taking no disk): good points, too long a file.
    std::ifstream in(std::string(NACRE_BUILD_DATA_DIR) + "/tracks/spiral.trk", std::ios::binary);
    const std::string track((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Without this a wrong path would leave a file of zeros alone, and the test would no longer be
    // about a good track that is too long.
    ASSERT_FALSE(track.empty());
    TempDir user;
    user.write("tracks/spiral.trk", track);
    std::filesystem::resize_file(user / "tracks/spiral.trk", 2u << 20);
    const auto run = playOneStep(user);
    EXPECT_EQ(run.exitCode, 2) << run.errors;
    // 2u << 20 is 2097152, the size in the message and twice the cap of 1048576 bytes. The message
    // has to name the length as the reason, not the points.
    EXPECT_NE(run.errors.find("spiral.trk holds 2097152 bytes, more than the 1048576"), std::string::npos)
        << run.errors;
    EXPECT_NE(run.errors.find("adventure level 1 cannot be played"), std::string::npos) << run.errors;
}

TEST(DamagedInput, ALevelWithoutPlayfieldsOrWithARandomTrackIsNotStarted) {
    // A data folder like the build's, without levels.ini.
    TempDir data;
    // The entries are linked, not copied. A relative link target is resolved from the folder of
    // the link, so the build's data folder has to be given as an absolute path.
    for (const auto& entry : std::filesystem::directory_iterator(NACRE_BUILD_DATA_DIR))
        if (entry.path().filename() != "levels.ini")
            std::filesystem::create_symlink(entry.path(), data / entry.path().filename().string());
    TempDir user;
    const auto noLevels = playOneStep(user, {"--data", data.path().string()});
    EXPECT_EQ(noLevels.exitCode, 2);
    EXPECT_NE(noLevels.errors.find("adventure level 1 cannot be played"), std::string::npos) << noLevels.errors;
    EXPECT_NE(noLevels.errors.find("[field1] is missing"), std::string::npos) << noLevels.errors;

    // Random bytes, and a count of points with none after it (they would read as zeros).
    for (const std::string& track : {noise(3000, 7), std::string("7 7")}) {
        // A new user folder for each track, so that nothing from the run before can decide whether
        // profile.dat exists.
        TempDir damaged;
        damaged.write("tracks/spiral.trk", track);
        const auto run = playOneStep(damaged);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.errors.find("spiral.trk is missing or holds no usable path"), std::string::npos) << run.errors;
        EXPECT_FALSE(std::filesystem::exists(damaged / "profile.dat")) << "nothing started, nothing saved";
    }
}

std::string tableWith(const char* name) {
    Profile p;
    // snprintf cuts a name that is too long for the field and ends it with a zero.
    std::snprintf(p.name, sizeof p.name, "%s", name);
    p.lives[0] = 3;
    p.difficulty = 1;
    p.sensitivity = 0.7f;
    p.soundVolume = 0.8f;
    p.musicVolume = 0.6f;
    p.upgrades[12] = 144;
    // The table starts as zeros and the profile is encoded into slot 0 alone. A slot whose first
    // byte is zero counts as empty, so the file holds one player. With 16 slots in 2560 bytes a
    // slot takes 160 bytes, and the second one starts at byte 160.
    std::string table(kProfileBytes * kProfileSlots, 0);
    encodeProfile(p, reinterpret_cast<uint8_t*>(table.data()));
    return table;
}

// The slot names of a profile file.
std::vector<std::string> names(const std::string& table) {
    std::vector<std::string> out;
    // Steps from slot to slot and stops before a slot that is cut short: a table of 100 bytes
    // gives no names. The name is read up to its first zero byte, so it must end with one.
    for (size_t at = 0; at + kProfileBytes <= table.size(); at += kProfileBytes)
        if (table[at]) out.emplace_back(table.c_str() + at);
    return out;
}

TEST(DamagedInput, DamagedProfileFilesAreRepairedAndKeptAsTheyWere) {
    // One byte differs from a valid table, so the message about settings out of range can only be
    // due to that field.
    std::string wildSettings = tableWith("Ann");
    wildSettings[68] = 9;  // difficulty 9
    const struct {
        const char* name;
        std::string file;
        // When no slot has a readable name the run leaves a single player called Player. The short
        // file ends within the first slot of 160 bytes, yet Ann is kept, since her name lies at
        // its start.
        std::vector<std::string> players;  // after the run
        const char* logged;
    } cases[] = {
        {"random", noise(2560, 11), {"Player"}, "holds no readable name; left empty"},
        {"short", tableWith("Ann").substr(0, 100), {"Ann"}, "holds 100 bytes instead of 2560"},
        {"wild settings", wildSettings, {"Ann"}, "slot 0 (\"Ann\") holds settings out of range"},
    };
    for (const auto& c : cases) {
        TempDir user;
        user.write("profile.dat", c.file);
        const auto run = playOneStep(user);
        EXPECT_EQ(run.exitCode, 0) << c.name << ": " << run.errors;
        EXPECT_NE(run.errors.find(c.logged), std::string::npos) << c.name << ": " << run.errors;
        // The backup must match the damaged file byte for byte and keep its length, so the short
        // one stays at 100 bytes while profile.dat grows back to 2560.
        EXPECT_EQ(user.read("profile.dat.bak"), c.file) << c.name;
        const std::string saved = user.read("profile.dat");
        EXPECT_EQ(saved.size(), size_t(2560)) << c.name;
        EXPECT_EQ(names(saved), c.players) << c.name;
    }
}

TEST(DamagedInput, AProfileFileThatCannotBeReadWholeIsNeverWritten) {
    TempDir user;
    // 3 GB that take no disk: a file of that size is not a table of 16 players.
    user.write("profile.dat", tableWith("Ann"));
    // 3ull << 30 is 3221225472, more than a signed 32-bit number holds (2147483647). The ull is
    // needed, as the shift would overflow a plain int.
    std::filesystem::resize_file(user / "profile.dat", 3ull << 30);
    const auto run = playOneStep(user);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_NE(run.errors.find("profile.dat cannot be read"), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("Players: The players' file profile.dat cannot be read"), std::string::npos)
        << "the message box, headless on stderr: " << run.errors;
    // The size and the first 2560 bytes are compared instead of the whole file, which would mean
    // reading 3 GB.
    EXPECT_EQ(std::filesystem::file_size(user / "profile.dat"), 3ull << 30);
    EXPECT_EQ(user.readStart("profile.dat", 2560), tableWith("Ann"));
    EXPECT_EQ(user.read("game.ini").find("iAll_Users"), std::string::npos) << "the counters belong to the file";
    // The box speaks the player's language, in the UTF-8 the system's boxes take.
    const auto german = playOneStep(user, {"--lang", "de"});
    // The two escaped bytes are the UTF-8 form of one letter, a with two dots. The s after them is
    // no hex digit, so the second escape ends where it should.
    EXPECT_NE(german.errors.find("Spieler: Die Spielerdatei profile.dat l\xC3\xA4sst sich nicht lesen"),
              std::string::npos)
        << german.errors;
    std::filesystem::remove(user / "profile.dat");
}

TEST(DamagedInput, AFirstStartWithAnUnreadableProfileFileSaysTheNewPlayerIsNotSaved) {
    TempDir user;
    user.write("profile.dat", tableWith("Ann"));
    std::filesystem::resize_file(user / "profile.dat", 3ull << 30);
    // The loading screen, the name entry, a name and the main menu.
    const auto run = test::runScript(user,
                                     "20 down enter\n20 up enter\n30 type Marina\n32 down enter\n"
                                     "32 up enter\n50 probe main.txt\n60 quit\n");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    // These 20 characters are exactly the line naming the main menu's screen; what the probe
    // writes after it is not compared. An empty probe gives an empty string and fails here.
    EXPECT_EQ(user.read("main.txt").substr(0, 20), "screen data/main.ini") << "the player plays on";
    for (const char* told :
         {"Players: The players' file profile.dat cannot be read",
          "the new player \"Marina\" is not saved: profile.dat could not be read",
          "Players: Your players could not be read from profile.dat, so this new player is not saved"}) {
        // Each message has to reach both stderr and gerr.log, the message box's text included.
        EXPECT_NE(run.errors.find(told), std::string::npos) << told << "\n" << run.errors;
        EXPECT_NE(user.read("gerr.log").find(told), std::string::npos) << told;
    }
    EXPECT_EQ(std::filesystem::file_size(user / "profile.dat"), 3ull << 30);
    EXPECT_EQ(user.readStart("profile.dat", 2560), tableWith("Ann"));
    std::filesystem::remove(user / "profile.dat");
}

TEST(DamagedInput, TheNextStartRemovesWhatAKilledSaveLeft) {
    TempDir user;
    user.write("profile.dat", tableWith("Ann"));
    // Sets the user folder in the test's own process. The child inherits it through fork, so its
    // fileOpen writes into this temporary folder.
    setUserDir(user.path());
    // A save killed mid-write: the child writes half the table to its temporary and dies.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        File* file = fileOpen("profile.dat", kFileWrite);
        if (file) fileWrite(file, "torn", 4);
        // _exit ends the child at once, without destructors or exit handlers: the file is not
        // closed, so its temporary stays, and the child does not remove the folder the parent
        // still uses. The code tells the parent whether the file could be opened.
        _exit(file ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // These names are made by hand in the same pattern as the game's temporaries. The one for
    // notes.txt follows the pattern too, but the game has no such file, so it has to stay.
    user.write(".game.ini.tmp99999-3", "[main]\n");
    user.write(".notes.txt.tmp1-1", "someone else's");
    // The high scores', the custom levels' and the editor's saves.
    user.write("pro/.player.ini.tmp99999-4", "[0]\n");
    user.write(".custom_levels.ini.bak.tmp99999-5", "[a]\n");
    user.write("curves/.mylevel1.curve.tmp99999-6", "torn");
    user.write("tracks/.mylevel1.trk.tmp99999-7", "torn");
    // Searches the subfolders as well, since pro, curves and tracks hold leftovers of their own.
    auto leftovers = [&] {
        int count = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(user.path()))
            count += entry.path().filename().string().find(".tmp") != std::string::npos;
        return count;
    };
    // One from the child and six written by hand. A count of 6 would mean that the child left no
    // temporary and the case of a killed save was not set up.
    ASSERT_EQ(leftovers(), 7);
    const auto run = playOneStep(user);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_NE(run.errors.find("removed 6 temporary file(s)"), std::string::npos) << run.errors;
    EXPECT_EQ(leftovers(), 1) << "only the game's own names go";
    // The torn bytes went to the temporary alone, so the table with Ann must still be there after
    // the clean-up.
    EXPECT_EQ(names(user.read("profile.dat")), std::vector<std::string>{"Ann"});
}

}  // namespace
}  // namespace nacre

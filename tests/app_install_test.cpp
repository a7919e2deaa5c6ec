// The installed game: `cmake --install` of this build into a temporary prefix, the desktop
// files validated by the desktop's own tools, and the installed binary playing a level from
// another directory. scripts/package runs the same check on the extracted .deb.
#include <gtest/gtest.h>

#include <set>

#include "support/run_game.h"
#include "support/temp_dir.h"

namespace nacre {
namespace {

namespace fs = std::filesystem;
using test::runGame;
using test::shellQuoted;
using test::TempDir;

// Gathers the path of each entry below root, directories included, in a sorted set, so that two
// snapshots compare with ==. Only paths are kept: a file added or removed shows up as a
// difference, a file rewritten in place does not.
std::set<std::string> treeOf(const fs::path& root) {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(root)) names.insert(entry.path().string());
    return names;
}

// Gives back the raw result of std::system, which on POSIX is a wait status and not the plain exit
// code, so compare it with 0 and nothing else. The output is dropped; to see why a command failed,
// run it by hand.
int shell(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()); }

TEST(GameBinary, HelpListsEveryOptionAndVersionPrintsTheVersion) {
    const auto help = runGame({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option : {"--play", "--data", "--user", "--script", "--record", "--fast", "--fps", "--autoplay",
                               "--help", "--version"}) {
        EXPECT_NE(help.output.find(option), std::string::npos) << option << " missing from\n" << help.output;
    }
    const auto version = runGame({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // The version macro has to be a string literal, since it is joined to its neighbours at
    // compile time. The match is exact, down to the single newline.
    EXPECT_EQ(version.output, "nacre " NACRE_VERSION "\n");
}

TEST(InstalledGame, LandsInTheDesktopsPlacesAndPlaysFromAnywhereWritingOnlyToTheUserDirectory) {
    TempDir root;
    const fs::path prefix = root / "usr";
    // An ASSERT, because each later check needs the installed files.
    ASSERT_EQ(shell(shellQuoted(NACRE_CMAKE) + " --install " + shellQuoted(NACRE_BUILD_DIR) + " --prefix " +
                    shellQuoted(prefix.string())),
              0);
    const fs::path share = prefix / "share";
    const std::string id = "com.quillmont.Nacre";
    std::vector<fs::path> expected = {prefix / "bin/nacre",
                                      share / "nacre/levels.ini",
                                      share / "nacre/bubbles/blue/pearl1.tga",
                                      share / "man/man6/nacre.6",
                                      share / "applications" / (id + ".desktop"),
                                      share / "metainfo" / (id + ".metainfo.xml")};
    for (const char* size : {"32x32", "48x48", "64x64", "128x128", "256x256"})
        expected.push_back(share / "icons/hicolor" / size / "apps" / (id + ".png"));
    for (const auto& file : expected) EXPECT_TRUE(fs::is_regular_file(file)) << file;

    // A tool that is not installed also makes the shell return non-zero, so this check and the
    // next need both validators on the machine.
    EXPECT_EQ(shell("desktop-file-validate " + shellQuoted((share / "applications" / (id + ".desktop")).string())), 0);
    EXPECT_EQ(
        shell("appstreamcli validate --no-net " + shellQuoted((share / "metainfo" / (id + ".metainfo.xml")).string())),
        0);

    // The content is found beside the binary, the user's files go to $XDG_DATA_HOME/nacre.
    TempDir home, elsewhere;
    home.write("script.txt", "40 screenshot shot.png\n41 quit\n");
    // Taken after the install and before the run, to be compared once the game has exited.
    const auto installed = treeOf(prefix);
    const auto run = test::runProgram(
        {(prefix / "bin/nacre").string(), elsewhere.path().string(),
         "HOME=" + shellQuoted(home.path().string()) + " XDG_DATA_HOME=" + shellQuoted((home / "data").string())},
        {"--fast", "--script", (home / "script.txt").string(), "--play", "adventure", "1"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // A zero exit code alone would let a complaint on stderr pass, so the text is searched too.
    EXPECT_EQ(run.errors.find("cannot"), std::string::npos) << run.errors;
    // The script names shot.png without a directory, so finding it here shows that relative names
    // resolve against the user directory and not the working directory.
    EXPECT_TRUE(fs::is_regular_file(home / "data/nacre/shot.png"));
    EXPECT_TRUE(fs::is_regular_file(home / "data/nacre/game.ini"));
    EXPECT_EQ(treeOf(prefix), installed);
    EXPECT_TRUE(fs::is_empty(elsewhere.path()));
}

}  // namespace
}  // namespace nacre

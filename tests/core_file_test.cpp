// The file helpers on real directories: which copy a read finds, where writes land, and that
// a write cut short never replaces the old file.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/file.h"
#include "core/log.h"
#include "core/paths.h"
#include "support/temp_dir.h"

namespace nacre {
namespace {

class FileTest : public ::testing::Test {
protected:
    void SetUp() override {
        setDataDir(data_.path());
        setUserDir(user_.path());
    }

    std::string readAll(const char* name) {
        std::vector<uint8_t> bytes = {'?'};
        const int size = fileReadAll(name, bytes);
        EXPECT_EQ(size_t(size), size == 0 ? 0 : bytes.size()) << name;
        return std::string(bytes.begin(), bytes.end());
    }

    test::TempDir data_;
    test::TempDir user_;
};

TEST_F(FileTest, ReadsFindTheUserCopyFirstThenTheData) {
    data_.write("both.ini", "data");
    user_.write("both.ini", "user");
    data_.write("only.ini", "data only");
    data_.write("snd/fx/a.wav", "wave");
    data_.write("pics/Shell.tga", "shell");
    data_.write("x.ini", "exact");
    user_.write("X.INI", "other case");
    data_.write("empty.ini", "");
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"data/both.ini", "user"},        {"data/only.ini", "data only"},
        {"only.ini", "data only"},        {"./data/only.ini", "data only"},
        {"data\\snd\\fx\\a.wav", "wave"}, {"DATA\\SND\\FX\\A.WAV", "wave"},  // written on a case-insensitive system
        {"data/pics/shell.TGA", "shell"}, {"data/x.ini", "exact"},           // an exact name beats one in other case
        {"data/missing.ini", "?"},                                           // misses leave the buffer untouched
        {"data/empty.ini", "?"},          {"data/snd", "?"},                 // a folder is not a file
    };
    for (const auto& [name, content] : cases) EXPECT_EQ(readAll(name), content) << name;
    EXPECT_EQ(fileOpen("", kFileRead), nullptr);
    EXPECT_EQ(fileOpen(nullptr, kFileRead), nullptr);
}

TEST_F(FileTest, WritesGoToTheUserDirectory) {
    data_.write("pro/p.ini", "data");
    EXPECT_EQ(fileWriteAll("data\\pro\\p.ini", "saved", 5), 5);
    EXPECT_EQ(user_.read("pro/p.ini"), "saved");
    EXPECT_EQ(data_.read("pro/p.ini"), "data");
    EXPECT_EQ(readAll("data/pro/p.ini"), "saved");

    // Updating a file that only the data directory has works on a copy in the user directory.
    data_.write("profile.dat", "abcdef");
    File* file = fileOpen("profile.dat", kFileUpdate);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(fileSize(file), 6);
    EXPECT_EQ(fileWrite(file, "XY", 2), 2);
    EXPECT_EQ(fileClose(file), 1);
    EXPECT_EQ(user_.read("profile.dat"), "XYcdef");
    EXPECT_EQ(data_.read("profile.dat"), "abcdef");
}

TEST_F(FileTest, AnInterruptedWriteLeavesTheOldFile) {
    user_.write("game.ini", "old content");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        File* file = fileOpen("game.ini", kFileWrite);
        if (file) fileWrite(file, "new co", 6);
        _exit(file ? 0 : 1);  // dies mid-write: no close
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child could not open the file";
    EXPECT_EQ(user_.read("game.ini"), "old content");
    // The dead write's temporary goes at the next start, and only names of that pattern.
    const std::vector<std::string> others = {".game.ini.tmp", ".game.ini.tmpx-1", "game.ini.tmp1-2",
                                             ".options.ini.tmp1-2"};
    for (const auto& name : others) user_.write(name, "not ours");
    EXPECT_EQ(fileRemoveLeftovers("game.ini"), 1);
    EXPECT_EQ(user_.read("game.ini"), "old content");
    for (const auto& name : others) EXPECT_TRUE(std::filesystem::exists(user_ / name)) << name;
    EXPECT_EQ(fileWriteAll("game.ini", "new content", 11), 11);
    EXPECT_EQ(user_.read("game.ini"), "new content");
}

TEST_F(FileTest, TwoOpenWritesOfOneFileDoNotMix) {
    File* first = fileOpen("s.ini", kFileWrite);
    File* second = fileOpen("s.ini", kFileWrite);
    ASSERT_TRUE(first && second);
    fileWrite(first, "first, longer", 13);
    fileWrite(second, "second", 6);
    fileClose(second);
    EXPECT_EQ(user_.read("s.ini"), "second");
    fileClose(first);
    EXPECT_EQ(user_.read("s.ini"), "first, longer");
}

// The hook copies saves to lasting storage in a browser: it must see every write that landed
// and none that did not.
TEST_F(FileTest, TheSavedHookSeesOnlyWritesThatLanded) {
    static int saves = 0;
    saves = 0;
    fileSetSavedHook([] { ++saves; });
    EXPECT_EQ(fileWriteAll("game.ini", "x=1", 3), 3);
    EXPECT_EQ(saves, 1);
    std::filesystem::create_directories(user_ / "taken");
    EXPECT_EQ(fileWriteAll("taken", "x=1", 3), 0);  // a folder stands where the file would go
    EXPECT_EQ(readAll("game.ini"), "x=1");
    File* update = fileOpen("game.ini", kFileUpdate);
    ASSERT_NE(update, nullptr);
    fileClose(update);
    EXPECT_EQ(saves, 1);
    fileSetSavedHook(nullptr);
    EXPECT_EQ(fileWriteAll("game.ini", "x=2", 3), 3);
    EXPECT_EQ(saves, 1);
}

TEST(StrCompareNoCase, FoldsOnlyTheLettersAToZ) {
    struct Case {
        const char* a;
        const char* b;
        int result;
    };
    const std::vector<Case> cases = {
        {"Sprite", "sPRITE", 0}, {"a", "b", -1},    {"b", "A", 1},
        {"ab", "abc", -1},       {"[", "a", 1},  // '[' sorts after 'A', the fold of 'a'
        {"\xE9", "a", -1},                       // bytes above 127 are negative
        {"\xC9", "\xE9", -1},                    // and are not folded
        {nullptr, "a", 1},       {"a", nullptr, 1},
    };
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(strCompareNoCase(cases[i].a, cases[i].b), cases[i].result) << i;
}

TEST_F(FileTest, LogKeepsEarlierLinesAfterAClose) {
    logPrintf("first line\n");
    logClose();
    logWarn("second line");
    logClose();
    const std::string log = user_.read("gerr.log");
    EXPECT_NE(log.find("first line\n"), std::string::npos);
    EXPECT_NE(log.find("second line\n"), std::string::npos);
}

}  // namespace
}  // namespace nacre

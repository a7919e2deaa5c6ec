// The INI store against real files: the reading rules, the edits a write makes, the order in
// which the two-slot cache drops images, and the section list.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/ini.h"
#include "core/paths.h"
#include "support/fresh_dirs.h"

namespace nacre {
namespace {

using IniTest = test::FreshDirsTest;

// An empty value stands for "not found" as well, since the read returns the same empty string for
// a missing section or key.
struct ReadCase {
    const char* what;
    std::string text;
    const char* section;
    const char* key;
    std::string value;
};

// A section is searched only under its first header, and the first matching key in it wins.
// Section and key names ignore case but must match in full, and blanks inside the brackets count
// as part of the name. Before a value, blanks and further = signs are skipped; blanks after it are
// kept, so "k  == 42  " reads as "42  ".
TEST_F(IniTest, ReadsFollowTheFileRules) {
    const std::vector<ReadCase> cases = {
        {"header in other case", "[MaIn]\r\nkey=1\r\n", "main", "key", "1"},
        {"key in other case, blanks around =", "[s]\nMyKey \t=  v\n", "s", "mykey", "v"},
        {"blanks inside the brackets", "[ s ]\nk=1\n", "s", "k", ""},
        {"two = and trailing blanks", "[s]\nk  == 42  \n", "s", "k", "42  "},
        {"longer key starting with the key", "[s]\nkeyX=1\n", "s", "key", ""},
        {"shorter beginning of the key", "[s]\nke=1\n", "s", "key", ""},
        {"second header of a section", "[s]\na=1\n[t]\n[S]\nb=2\n", "s", "b", ""},
        {"first entry of a key", "[s]\nk=1\nk=2\n", "s", "k", "1"},
        {"entries before any header", "k=1\n[s]\nk=2\n", "s", "k", "2"},
        {"indentation and blank lines", "\r\n\r\n  [s]\r\n\r\n\t k=v\r\n", "s", "k", "v"},
        {"section ends at the next header", "[s]\n[t]\nk=1\n", "s", "k", ""},
        {"value at the end of the file", "[s]\nk=end", "s", "k", "end"},
        {"comment lines", "[s]\n;k=1\nk=2\n", "s", "k", "2"},
        {"text after the header", "[s] ; note\nk=1\n", "s", "k", "1"},
        {"header without its bracket", "[s\nk=1\n", "s", "k", ""},
        {"long value cut to 255", "[s]\nk=" + std::string(300, 'v') + "\n", "s", "k", std::string(255, 'v')},
    };
    for (const auto& c : cases) {
        data_.write("case.ini", c.text);
        // Each case reuses the same file name, so without this the image cached for the case
        // before would answer.
        iniFreeCache();
        EXPECT_EQ(iniGetString("data/case.ini", c.section, c.key), c.value) << c.what;
    }
}

// Parsing skips leading blanks and stops at the first character that cannot continue the number:
// "-12abc" is -12, "1e" is 1 and "3,5" is 3. Too large a number is clamped to the largest int or
// float. Text without a number, "inf" included, reads as 0, the same as a missing key, so callers
// cannot tell these apart.
TEST_F(IniTest, NumbersReadTheLeadingNumber) {
    data_.write("n.ini",
                "[n]\ni1=  -12abc\ni2=+7\ni3=x\ni4=99999999999\ni5=42  \n"
                "f1=1.5e2x\nf2=-.5\nf3=1e\nf4=inf\nf5=3,5\nf6=1e999\n");
    const std::vector<std::pair<const char*, int>> ints = {{"i1", -12},        {"i2", 7},  {"i3", 0},
                                                           {"i4", 2147483647}, {"i5", 42}, {"none", 0}};
    for (const auto& [key, value] : ints) EXPECT_EQ(iniGetInt("data/n.ini", "n", key), value) << key;
    const std::vector<std::pair<const char*, float>> floats = {
        {"f1", 150.0f}, {"f2", -0.5f}, {"f3", 1.0f}, {"f4", 0.0f}, {"f5", 3.0f}, {"f6", 3.4028235e38f}, {"none", 0.0f}};
    for (const auto& [key, value] : floats) EXPECT_EQ(iniGetFloat("data/n.ini", "n", key), value) << key;
}

// The field after holds the whole user copy byte for byte, while readBack is only the value a read
// of the same key must return, once from the cached image and once from disk.
struct WriteCase {
    const char* what;
    std::optional<std::string> before;  // none: the file does not exist yet
    const char* section;
    const char* key;
    const char* value;
    std::string after;
    std::string readBack;
};

// Replacing a value also swallows the blank lines after it and the indentation of the next entry,
// as the first case shows. A new key goes directly below the first header of its section, even if
// a later header of the same name already holds that key. A missing section is appended, after a
// line break if the last line lacks one. A value is cut at its first line break, so it cannot add
// headers or entries of its own.
TEST_F(IniTest, WritesEditTheImageAndRewriteTheFile) {
    const std::vector<WriteCase> cases = {
        {"existing key, blank lines after it", "[s]\r\nk=old\r\n\r\n\r\n  next=1\r\n", "s", "k", "new",
         "[s]\r\nk=new\r\nnext=1\r\n", "new"},
        {"new key goes under the header", "[s]\r\na=1\r\n", "s", "b", "2", "[s]\r\nb=2\r\na=1\r\n", "2"},
        {"new section after a last line without break", "[s]\r\na=1", "t", "k", "v", "[s]\r\na=1\r\n[t]\r\nk=v\r\n",
         "v"},
        {"missing file", std::nullopt, "t", "k", "v", "[t]\r\nk=v\r\n", "v"},
        {"second header of a section untouched", "[s]\r\na=1\r\n[s]\r\nb=2\r\n", "S", "b", "3",
         "[s]\r\nb=3\r\na=1\r\n[s]\r\nb=2\r\n", "3"},
        {"empty section before another", "[s]\r\n[t]\r\n", "s", "k", "v", "[s]\r\nk=v\r\n[t]\r\n", "v"},
        {"header ending the file", "[s]", "s", "k", "v", "[s]\r\nk=v\r\n", "v"},
        {"value keeps to one line", "[s]\r\n", "s", "k", "a\r\n[x]\r\ny=1", "[s]\r\nk=a\r\n", "a"},
    };
    for (const auto& c : cases) {
        // The user copy left by the case before would be found ahead of the data file, so it has
        // to go before the new starting text can be read.
        std::filesystem::remove(user_ / "w.ini");
        if (c.before)
            data_.write("w.ini", *c.before);
        else
            std::filesystem::remove(data_ / "w.ini");
        iniFreeCache();
        iniSetString("data\\w.ini", c.section, c.key, c.value);
        EXPECT_EQ(user_.read("w.ini"), c.after) << c.what;
        EXPECT_EQ(data_.read("w.ini"), c.before.value_or("")) << c.what << ": the data directory is never written";
        EXPECT_EQ(iniGetString("data\\w.ini", c.section, c.key), c.readBack) << c.what;
        // The read above can be answered by the edited image in memory; dropping the cache makes
        // the next one prove that the file itself was written.
        iniFreeCache();
        EXPECT_EQ(iniGetString("data\\w.ini", c.section, c.key), c.readBack) << c.what << ", from disk";
    }
    iniSetInt("data\\w.ini", "n", "score", -42);
    EXPECT_EQ(iniGetInt("data\\w.ini", "n", "score"), -42);
}

// Reads of one section in a row, then an edit that moves it (a longer value above it, a new key
// under its header): the reads after the edit find the section where it stands now.
TEST_F(IniTest, ReadsAfterAnEditFindTheSectionWhereItStandsNow) {
    data_.write("m.ini", "[a]\r\nk=1\r\n[b]\r\nk=2\r\nj=3\r\n");
    EXPECT_EQ(iniGetString("data/m.ini", "b", "k"), std::string("2"));
    EXPECT_EQ(iniGetString("data/m.ini", "b", "j"), std::string("3"));
    // The new value is 33 characters longer, so the header [b] moves from byte 10 to byte 43. A
    // position remembered from the two reads above would now point into the middle of [a].
    iniSetString("data/m.ini", "a", "k", "a value longer than the one before");
    EXPECT_EQ(iniGetString("data/m.ini", "b", "k"), std::string("2"));
    // This inserts "new=4" right below [b], so the entries k and j move although their header
    // stays in place.
    iniSetString("data/m.ini", "b", "new", "4");
    EXPECT_EQ(iniGetString("data/m.ini", "b", "j"), std::string("3"));
    EXPECT_EQ(iniGetString("data/m.ini", "b", "new"), std::string("4"));
    EXPECT_EQ(iniGetString("data/m.ini", "B", "k"), std::string("2"));  // another spelling, the same section
}

// Files A, B, C hold "old" and M is missing; at "*" all four are rewritten on disk with "new".
// Each read after "*" expects o (old), n (new) or e (empty).
struct CaseOfLoads {
    const char* reads;
    const char* afterChange;
};

// Two slots are replaced in order of loading, and a hit does not refresh a slot's age. In "ABA*CA"
// the slots hold A and B, the second A is a hit, C then replaces A, and the last read loads A
// again with its new content. A file that could not be found takes up a slot too.
TEST_F(IniTest, CacheDropsTheOlderLoadNotTheLeastUsed) {
    const std::vector<CaseOfLoads> cases = {
        {"ABC*A", "n"},    // the third file pushed A out
        {"AB*AB", "oo"},   // both stay cached
        {"ABA*CA", "nn"},  // the hit on A did not save it: C dropped A, the older load
        {"M*M", "e"},      // a missing file stays missing while cached
        {"M*ABM", "nnn"},  // until it is pushed out
    };
    for (const auto& c : cases) {
        iniFreeCache();
        for (const char* name : {"A", "B", "C"}) data_.write(std::string(name) + ".ini", "[s]\r\nk=old\r\n");
        // The "*" step of an earlier case created this file, and the cases with M need it missing
        // at the start.
        std::filesystem::remove(data_ / "M.ini");
        std::string seen;
        bool changed = false;
        for (const char* r = c.reads; *r; ++r) {
            if (*r == '*') {
                for (const char* name : {"A", "B", "C", "M"})
                    data_.write(std::string(name) + ".ini", "[s]\r\nk=new\r\n");
                changed = true;
                continue;
            }
            const std::string value = iniGetString(("data/" + std::string(1, *r) + ".ini").c_str(), "s", "k");
            // Reads before the change only fill the cache, so they are not recorded.
            if (changed) seen += value == "old" ? 'o' : value == "new" ? 'n' : value.empty() ? 'e' : '?';
        }
        EXPECT_EQ(seen, c.afterChange) << c.reads;
    }
}

// The list is a run of names, each closed by a zero byte, with an empty name at the end. The eight
// extra bytes behind the capacity are guards: a changed 'x' shows that the call wrote too far.
std::vector<std::string> listSections(const char* file, int capacity) {
    std::vector<char> buffer(size_t(capacity) + 8, 'x');
    iniListSections(file, buffer.data(), capacity);
    EXPECT_EQ(std::string(buffer.data() + capacity, 8), std::string(8, 'x')) << "wrote past the capacity";
    std::vector<std::string> names;
    // The step uses the length of the name just added, plus its zero byte, so p lands on the next
    // name or on the closing zero.
    for (const char* p = buffer.data(); *p; p += names.back().size() + 1) names.emplace_back(p);
    return names;
}

TEST_F(IniTest, ListsSectionsAsTheyStand) {
    using Names = std::vector<std::string>;
    data_.write("l.ini", "k=1\r\n[One]\r\n  [two words] tail\r\n;[no]\r\n[three\r\nx=1\r\n");
    // A header without its closing bracket is listed, though reads do not find its section.
    EXPECT_EQ(listSections("data/l.ini", 32768), (Names{"One", "two words", "three"}));
    // "One" takes 4 bytes with its zero and "two words" takes 10; the closing zero makes 15. At 14
    // the second name no longer fits and is left out whole.
    EXPECT_EQ(listSections("data/l.ini", 15), (Names{"One", "two words"})) << "whole names only";
    EXPECT_EQ(listSections("data/l.ini", 14), (Names{"One"}));
    EXPECT_EQ(listSections("data/missing.ini", 16), Names{});

    // The list reads the file anew, and later reads use that fresh image.
    data_.write("l.ini", "[Late]\r\nk=2\r\n");
    EXPECT_EQ(listSections("data/l.ini", 64), (Names{"Late"}));
    EXPECT_EQ(iniGetString("data/l.ini", "late", "k"), std::string("2"));
}

// The listing reads the file anew while an older image of it is already cached. If both stayed,
// loading b.ini could push out the one with the first edit, and the second write would then start
// from the stale one and lose "first".
TEST_F(IniTest, WritesAfterAListingKeepEveryEdit) {
    data_.write("a.ini", "[s]\r\n");
    data_.write("b.ini", "[s]\r\n");
    iniGetString("data/a.ini", "s", "k");
    char buffer[256];
    iniListSections("data/a.ini", buffer, sizeof buffer);
    iniSetString("data/a.ini", "s", "first", "1");
    iniGetString("data/b.ini", "s", "k");
    iniSetString("data/a.ini", "s", "second", "2");
    // The later key stands first because each new key goes directly below the header.
    EXPECT_EQ(user_.read("a.ini"), "[s]\r\nsecond=2\r\nfirst=1\r\n");
}

}  // namespace
}  // namespace nacre

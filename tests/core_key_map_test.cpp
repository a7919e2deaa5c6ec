// The key map: a remapped key stands for its action's key, a key another action holds is
// refused with that action, and controls.ini round-trips; a damaged file gives the defaults
// and one log line.
#include <gtest/gtest.h>

#include <string>

#include "core/key_map.h"
#include "core/keys.h"
#include "core/log.h"
#include "support/fresh_dirs.h"

namespace nacre {
namespace {

using KeyMapTest = test::FreshDirsTest;

// The steps build on one map, so their order matters. bind gives -1 when it succeeds and otherwise
// the action that already holds the key.
TEST_F(KeyMapTest, ARemappedKeyStandsForItsActionAndATakenKeyIsRefused) {
    KeyMap map;
    EXPECT_EQ(map.gameKey(kKeyEnter), kKeyEnter);
    EXPECT_EQ(map.gameKey('P'), kKeyEscape) << "the pause key pauses as Escape does";
    EXPECT_EQ(map.bind(kActionFire, kKeySpace), -1);
    EXPECT_EQ(map.gameKey(kKeySpace), kKeyEnter) << "space fires";
    EXPECT_EQ(map.gameKey(kKeyEnter), kKeyEnter) << "a key bound to nothing keeps its meaning";
    EXPECT_EQ(map.bind(kActionSwap, kKeySpace), kActionFire) << "fire holds space";
    EXPECT_EQ(map.key(kActionSwap), kKeyA) << "a refused key leaves the binding";
    // The search for a holder must leave out the action being bound, or confirming an unchanged
    // key would be refused.
    EXPECT_EQ(map.bind(kActionFire, kKeySpace), -1) << "an action may take its own key again";
    EXPECT_EQ(map.bind(kActionSwap, kKeyEnter), -1);
    // A binding wins over the key's own meaning: the same key gave Enter above, while no action
    // held it.
    EXPECT_EQ(map.gameKey(kKeyEnter), kKeyA) << "enter, freed by fire, now swaps";
}

TEST_F(KeyMapTest, TheFileRoundTripsAndADamagedOneGivesTheDefaultsWithOneLine) {
    KeyMap map;
    map.bind(kActionFire, kKeySpace);
    map.bind(kActionTurnLeft, kKeyA + ('j' - 'a'));
    ASSERT_TRUE(saveKeyMap(map));
    EXPECT_NE(user_.read("controls.ini").find("fire=space\r\n"), std::string::npos) << user_.read("controls.ini");
    // The cached INI text is dropped so that loadKeyMap has to read what was saved.
    iniFreeCache();
    const KeyMap read = loadKeyMap();
    for (int a = 0; a < kKeyActionCount; ++a) EXPECT_EQ(read.key(a), map.key(a)) << keyActionInfo(a).name;

    // The third case clashes with a key the file never mentions, since fire still holds enter by
    // default. The last text needs its length of 13 because it contains zero bytes, and its
    // literal is split so that the "e" is not read as a hex digit.
    const struct {
        const char* what;
        std::string text;
    } damaged[] = {
        {"an unknown key", "[keys]\r\nfire=thumb\r\n"},
        {"one key for two actions", "[keys]\r\nfire=space\r\nswap=space\r\n"},
        {"a key taken from a default", "[keys]\r\nswap=enter\r\n"},
        {"control bytes for a key", "[keys]\nfire=\x01\x02\n"},
        {"bytes", std::string("\x00\xff\x13[k\x00"
                              "eys]\x01=\x02",
                              13)},
    };
    for (const auto& c : damaged) {
        user_.write("controls.ini", c.text);
        iniFreeCache();
        // The log is closed before it is emptied, so that each case counts only its own lines, and
        // closed again before it is read.
        logClose();
        user_.write("gerr.log", "");
        const KeyMap fallen = loadKeyMap();
        logClose();
        // One bad entry discards the whole file: the valid fire=space of the second case is not
        // kept either.
        for (int a = 0; a < kKeyActionCount; ++a)
            EXPECT_EQ(fallen.key(a), keyActionInfo(a).defaultKey) << c.what << " " << keyActionInfo(a).name;
        const std::string log = user_.read("gerr.log");
        const size_t first = log.find("controls.ini");
        EXPECT_NE(first, std::string::npos) << c.what << ": " << log;
        EXPECT_EQ(log.find("controls.ini", first + 1), std::string::npos) << c.what << ": one line\n" << log;
    }
}

}  // namespace
}  // namespace nacre

// Player texts through the translation table, and the player settings file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ini.h"
#include "core/paths.h"
#include "core/player_settings.h"
#include "core/text.h"
#include "support/fresh_dirs.h"

namespace nacre {
namespace {

using TextTest = test::FreshDirsTest;

TEST_F(TextTest, CaptionsAreWidenedOrTranslated) {
    data_.write("translation.ini", "#Hello=Bonjour\r\n  #MIXED = ok\r\n#Hello2=deux\r\n[s]\r\n#Late=never\r\n");
    data_.write("menu.ini",
                "[w]\r\nplain=Play\r\nref=#Hello\r\ncased=#mixed\r\nmissing=#Nope\r\nlate=#Late\r\n"
                "prefix=#Hell\r\naccent=\xE9t\xE9\r\n");
    const std::vector<std::pair<const char*, std::u16string>> cases = {
        {"plain", u"Play"}, {"ref", u"Bonjour"},          {"cased", u"ok"}, {"missing", u""}, {"late", u""},
        {"prefix", u""},    {"accent", u"\u00E9t\u00E9"}, {"nokey", u""},
    };
    for (const auto& [key, text] : cases) EXPECT_EQ(iniGetText("data/menu.ini", "w", key), text) << key;
}

TEST_F(TextTest, MissingTableGivesEmptyTexts) {
    data_.write("menu.ini", "[w]\r\nref=#Hello\r\n");
    EXPECT_EQ(std::u16string(iniGetText("data/menu.ini", "w", "ref")), u"");
}

TEST_F(TextTest, PlayerSettingsLiveInTheirOwnFile) {
    int value = -1;
    playerGetInt("Endless", "Score0", value);
    EXPECT_EQ(value, 0);
    char name[4] = "xyz";
    playerGetString("Endless", "Name0", name, sizeof name);
    EXPECT_STREQ(name, "");

    playerSetString("Endless", "Name0", "Marin");
    playerSetInt("Endless", "Score0", 1250);
    playerGetString("Endless", "Name0", name, sizeof name);
    EXPECT_STREQ(name, "Mar");
    iniFreeCache();
    playerGetInt("endless", "score0", value);
    EXPECT_EQ(value, 1250);
    EXPECT_EQ(user_.read("pro/player.ini"), "[Endless]\r\nScore0=1250\r\nName0=Marin\r\n");
}

}  // namespace
}  // namespace nacre

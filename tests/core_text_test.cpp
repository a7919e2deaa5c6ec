// Player texts through the translation table, and the player settings file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ini.h"
#include "core/log.h"
#include "core/paths.h"
#include "core/player_settings.h"
#include "core/text.h"
#include "support/fresh_dirs.h"

namespace nacre {
namespace {

using TextTest = test::FreshDirsTest;

// A value starting with # is looked up among the table entries that stand before any header, so
// #Late under [s] is not found. The name must match in full apart from case: #Hell does not match
// #Hello. A failed lookup gives an empty text, not the reference itself. Other values are widened
// byte by byte, so \xE9 becomes U+00E9.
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

// A second language answers first, key by key; what it lacks comes from the English table.
TEST_F(TextTest, GermanAnswersFirstAndEnglishFillsTheGaps) {
    data_.write("translation.ini", "#a=Apples\r\n#b=Bread\r\n[hero]\r\nX1=one\r\nX2=two\r\nX3=three\r\n");
    data_.write("translation.de.ini", "; deutsch\r\n#a=\xC3\x84pfel\r\n[hero]\r\nX1=eins\r\nX3=\r\n");
    // The final e is written as \x65 because a hex escape takes in every hex digit after it:
    // "\xDFe" would be read as a single escape.
    data_.write("menu.ini", "[w]\r\na=#a\r\nb=#b\r\nplain=Stra\xDF\x65\r\n");
    // Only the language part of a locale name counts; the region and the encoding are dropped.
    ASSERT_TRUE(setTextLanguage("de_AT.UTF-8"));
    EXPECT_STREQ(textLanguage(), "de");
    const struct {
        const char* file;
        const char* section;
        const char* key;
        std::u16string text;
    } cases[] = {
        {"data/menu.ini", "w", "a", u"\u00C4pfel"},       // UTF-8 in the table, one character on screen
        {"data/menu.ini", "w", "b", u"Bread"},            // not translated: the English text
        {"data/menu.ini", "w", "plain", u"Stra\u00DFe"},  // a layout's own bytes stay bytes
        {kTranslationFile, "hero", "X1", u"eins"},       {kTranslationFile, "hero", "X2", u"two"},
        {kTranslationFile, "hero", "X3", u""},  // present but empty is a German answer
    };
    for (const auto& c : cases) EXPECT_EQ(iniGetText(c.file, c.section, c.key), c.text) << c.key;
    // The reference ignores case in the second language's table too.
    EXPECT_EQ(std::u16string(iniTranslate("#A")), u"\u00C4pfel");

    // The language outlives a single lookup, so it is switched back here, which also shows that
    // the German entries stop answering.
    ASSERT_TRUE(setTextLanguage("en"));
    EXPECT_EQ(std::u16string(iniTranslate("#a")), u"Apples");
    EXPECT_EQ(iniGetText(kTranslationFile, "hero", "X1"), std::u16string(u"one"));
}

TEST_F(TextTest, ALanguageWithoutATableStaysEnglishWithOneLogLine) {
    data_.write("translation.ini", "#a=Apples\r\n");
    data_.write("translation.de.ini", "#a=\xC3\x84pfel\r\n");
    // The last code leaves German active, so the checks after the failed call below prove a return
    // to English and not merely an unchanged setting.
    for (const char* code : {"C", "POSIX", "C.UTF-8", "en_GB.UTF-8", "de", "DE_de"})
        EXPECT_TRUE(setTextLanguage(code)) << code;
    EXPECT_FALSE(setTextLanguage("fr_FR.UTF-8"));
    EXPECT_STREQ(textLanguage(), "en");
    EXPECT_EQ(std::u16string(iniTranslate("#a")), u"Apples");
    // A code is only letters: nothing else can reach the table's file name.
    for (const char* code : {"../../x", "d/e", "", "deutsch", "d"}) {
        EXPECT_FALSE(setTextLanguage(code)) << code;
        EXPECT_EQ(languageOfCode(code), "") << code;
    }
    // The log is closed before it is read back, so that its lines are in the file.
    logClose();
    const std::string log = user_.read("gerr.log");
    size_t lines = 0;
    for (size_t at = log.find("fr_FR.UTF-8"); at != std::string::npos; at = log.find("fr_FR.UTF-8", at + 1)) ++lines;
    EXPECT_EQ(lines, 1u) << log;
    setTextLanguage("en");
}

// Characters up to U+00FF keep their number, while some others move to their Windows-1252 place:
// the euro sign, U+20AC, becomes \x80. A valid character without a code turns into one question
// mark. Bytes that form no valid sequence are taken singly as Latin-1, so text in the older
// encoding stays readable.
TEST_F(TextTest, Utf8BecomesTheFontsCodes) {
    const std::vector<std::pair<std::string, std::u16string>> cases = {
        {"Gr\xC3\xBC\xC3\x9F\x65 \xC3\x84\xC3\x96\xC3\x9C", u"Gr\u00FC\u00DFe \u00C4\u00D6\u00DC"},
        {"\xE2\x80\x9EJa\xE2\x80\x9C \xE2\x80\x93 \xE2\x80\xA6 \xE2\x82\xAC", u"\x84Ja\x93 \x96 \x85 \x80"},
        {"\xE6\x97\xA5", u"?"},           // a character no font has
        {"\xFC\x62\x65r", u"\u00FCber"},  // a Latin-1 byte that starts no sequence
        {"\xC3", u"\u00C3"},              // a sequence cut short
        {"\xC0\xAF", u"\u00C0\u00AF"},    // an overlong form is no character
    };
    for (const auto& [bytes, codes] : cases) EXPECT_EQ(decodeUtf8(bytes), codes) << bytes;
    // The way back has to undo the special places: \x84 becomes the three bytes of U+201E, not
    // those of U+0084.
    EXPECT_EQ(encodeUtf8(u"Gr\u00FC\u00DF \x84x\x93"), "Gr\xC3\xBC\xC3\x9F \xE2\x80\x9Ex\xE2\x80\x9C");
}

// A missing entry overwrites the caller's variable with 0 or an empty string, so a default set
// beforehand does not survive the call.
TEST_F(TextTest, PlayerSettingsLiveInTheirOwnFile) {
    int value = -1;
    playerGetInt("Endless", "Score0", value);
    EXPECT_EQ(value, 0);
    char name[4] = "xyz";
    playerGetString("Endless", "Name0", name, sizeof name);
    EXPECT_STREQ(name, "");

    playerSetString("Endless", "Name0", "Marin");
    playerSetInt("Endless", "Score0", 1250);
    // The buffer holds three characters and the closing zero, so "Marin" arrives as "Mar"; the
    // file keeps the full name.
    playerGetString("Endless", "Name0", name, sizeof name);
    EXPECT_STREQ(name, "Mar");
    // Without the cached image the next read has to come from disk, and it finds the entry in
    // other case as well.
    iniFreeCache();
    playerGetInt("endless", "score0", value);
    EXPECT_EQ(value, 1250);
    EXPECT_EQ(user_.read("pro/player.ini"), "[Endless]\r\nScore0=1250\r\nName0=Marin\r\n");
}

}  // namespace
}  // namespace nacre

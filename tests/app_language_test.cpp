// The language of the texts from the command line and the environment: the usual order of
// the locale variables, LANGUAGE's list, the "C" locale, and English for what the game lacks.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/language.h"
#include "app/options.h"
#include "core/text.h"
#include "support/fresh_dirs.h"

namespace nacre {
namespace {

// Gives the data folder an English and a German table that disagree on the text #a, so a lookup
// shows which one is in use. German counts as available because its file exists; French has none.
class LanguageTest : public test::FreshDirsTest {
protected:
    void SetUp() override {
        FreshDirsTest::SetUp();
        data_.write("translation.ini", "#a=Apples\r\n");
        data_.write("translation.de.ini", "#a=\xC3\x84pfel\r\n");
    }
    // The language outlives a single test, so it goes back to English before the base class clears
    // up.
    void TearDown() override {
        setTextLanguage("en");
        FreshDirsTest::TearDown();
    }
};

using Environment = std::map<std::string, std::string>;

// Stands in for getenv: an unset variable gives null. The lambda keeps a reference to env and
// returns pointers into its strings, so the map must outlive the lookup and stay unchanged while
// it is in use.
EnvironmentLookup lookupIn(const Environment& env) {
    return [&env](const char* name) -> const char* {
        const auto at = env.find(name);
        return at == env.end() ? nullptr : at->second.c_str();
    };
}

TEST_F(LanguageTest, TheEnvironmentChoosesInTheUsualOrder) {
    const struct {
        Environment env;
        const char* option;
        const char* language;
    } cases[] = {
        {{}, "", "en"},
        {{{"LANG", "de_DE.UTF-8"}}, "", "de"},
        {{{"LANG", "de_AT"}}, "", "de"},
        {{{"LC_MESSAGES", "de"}, {"LANG", "en_US.UTF-8"}}, "", "de"},
        {{{"LC_ALL", "en_GB.UTF-8"}, {"LC_MESSAGES", "de_DE"}}, "", "en"},
        {{{"LC_ALL", "C"}, {"LANGUAGE", "de"}}, "", "en"},  // the C locale ignores LANGUAGE
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}}, "", "en"},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "fr:de:en"}}, "", "de"},  // the first one the game has
        {{{"LANG", "fr_FR.UTF-8"}}, "", "en"},                            // not there: English
        {{{"LANG", "de_DE.UTF-8"}}, "en", "en"},                          // --lang wins
        {{{"LANG", "en_US.UTF-8"}}, "de", "de"},
        {{{"LANG", "de_DE.UTF-8"}}, "xx", "en"},
    };
    for (const auto& c : cases) {
        // Each case starts from English, so a "de" left by the case before cannot pass for a right
        // answer.
        setTextLanguage("en");
        chooseTextLanguage(c.option, lookupIn(c.env));
        EXPECT_STREQ(textLanguage(), c.language) << "option '" << c.option << "', " << c.env.size() << " variables";
    }
    // The cases compare language codes; this checks that the choice reaches the texts. The bytes
    // C3 84 in the German file must come out as the one UTF-16 unit 00C4.
    Environment german{{"LANG", "de_DE.UTF-8"}};
    chooseTextLanguage("", lookupIn(german));
    EXPECT_EQ(std::u16string(iniTranslate("#a")), u"\u00C4pfel");
}

TEST_F(LanguageTest, TheLangOptionTakesACodeAndIsListed) {
    std::string error;
    const auto options = parseOptions({"--lang", "de"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->language, "de");
    // Without a code after it, the option yields no options at all, and the error has to name it.
    EXPECT_FALSE(parseOptions({"--lang"}, error));
    EXPECT_NE(error.find("--lang"), std::string::npos);
    EXPECT_NE(std::string(usageText()).find("--lang CODE"), std::string::npos);
}

}  // namespace
}  // namespace nacre

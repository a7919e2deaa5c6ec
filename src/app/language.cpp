// Choosing the language of the texts from the command line or the environment.
#include "app/language.h"

#include <algorithm>

#include "core/text.h"

namespace nacre {

std::vector<std::string> environmentLanguages(const EnvironmentLookup& getenv) {
    auto value = [&](const char* name) {
        // A std::string cannot be built from a null pointer, so an unset variable becomes an empty
        // string and counts the same as an empty one.
        const char* v = getenv(name);
        return std::string(v ? v : "");
    };
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = value(name);
        if (!locale.empty()) break;
    }
    // Encoding and modifier are cut for this test only: "C.UTF-8" becomes "C" and ends the search
    // whatever LANGUAGE says, while the uncut locale goes into the list below.
    const std::string plain = locale.substr(0, locale.find_first_of(".@"));
    if (plain.empty() || plain == "C" || plain == "POSIX") return {};
    std::vector<std::string> codes;
    const std::string list = value("LANGUAGE");
    for (size_t start = 0; start < list.size();) {
        // Without another colon find gives npos, which min turns into the end of the list.
        // "de::en" yields "de" and "en", as the empty entry between them is skipped.
        const size_t end = std::min(list.find(':', start), list.size());
        if (end > start) codes.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    codes.push_back(locale);
    return codes;
}

void chooseTextLanguage(const std::string& option, const EnvironmentLookup& getenv) {
    if (!option.empty()) {
        setTextLanguage(option.c_str());
        return;
    }
    const std::vector<std::string> codes = environmentLanguages(getenv);
    for (const std::string& code : codes) {
        if (textLanguageAvailable(code.c_str())) {
            setTextLanguage(code.c_str());
            return;
        }
    }
    // Nothing the game has: English, and the log names what was asked for.
    setTextLanguage(codes.empty() ? "en" : codes.front().c_str());
}

}  // namespace nacre

// Fuzzes the translation tables and the texts that refer to it: the input is the English table
// "data/translation.ini", the German one (read as UTF-8) and a layout file whose values are
// looked up. Every "#" reference the input holds is translated in both languages; results stay
// inside the 256-character text buffer and are character codes the fonts have (0 to 255).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/file.h"
#include "core/ini.h"
#include "core/text.h"
#include "scratch_dir.h"

namespace {

// Inside the text buffer, and only codes the fonts have.
bool fits(const char16_t* text) {
    size_t n = 0;
    for (; text[n]; ++n) {
        if (text[n] > 255) return false;
    }
    return n < size_t(nacre::kTextLimit);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace nacre;
    fuzz::useScratchDir("nacre_translation_fuzz");
    iniFreeCache();
    fileWriteAll(kTranslationFile, data, int(size));
    fileWriteAll(translationFileOf("de").c_str(), data, int(size));
    fileWriteAll("data/texts.ini", data, int(size));
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    for (const char* language : {"en", "de"}) {
        setTextLanguage(language);
        int looked = 0;
        for (size_t at = input.find('#'); at != std::string_view::npos && looked < 64; at = input.find('#', at + 1)) {
            const size_t end = input.find_first_of("=\r\n", at);
            const std::string reference(input.substr(at, end == std::string_view::npos ? end : end - at));
            if (!fits(iniTranslate(reference.c_str()))) std::abort();
            const std::string key = reference.substr(1);
            if (!fits(iniGetText("data/texts.ini", "main", key.c_str()))) std::abort();
            if (!fits(iniGetText(kTranslationFile, "hero", key.c_str()))) std::abort();
            ++looked;
        }
    }
    setTextLanguage("en");
    return 0;
}

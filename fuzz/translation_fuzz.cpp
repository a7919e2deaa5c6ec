// Fuzzes the translation table and the texts that refer to it: the input is both the table
// "data/translation.ini" and a layout file whose values are looked up. Every "#" reference the
// input holds is translated; results stay inside the 256-character text buffer.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/file.h"
#include "core/ini.h"
#include "core/text.h"
#include "scratch_dir.h"

namespace {

size_t length(const char16_t* text) {
    size_t n = 0;
    while (text[n]) ++n;
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace nacre;
    fuzz::useScratchDir("nacre_translation_fuzz");
    iniFreeCache();
    fileWriteAll(kTranslationFile, data, int(size));
    fileWriteAll("data/texts.ini", data, int(size));
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    int looked = 0;
    for (size_t at = input.find('#'); at != std::string_view::npos && looked < 64; at = input.find('#', at + 1)) {
        const size_t end = input.find_first_of("=\r\n", at);
        const std::string reference(input.substr(at, end == std::string_view::npos ? end : end - at));
        if (length(iniTranslate(reference.c_str())) >= size_t(kTextLimit)) std::abort();
        const std::string key = reference.substr(1);
        if (length(iniGetText("data/texts.ini", "main", key.c_str())) >= size_t(kTextLimit)) std::abort();
        ++looked;
    }
    return 0;
}

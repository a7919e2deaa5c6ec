// The editor's translated texts with their values filled in.
#include "editor/editor_texts.h"

#include "core/text.h"

namespace nacre {

// Works in one pass, so a value that itself contains "%1" is not expanded again.
std::u16string editorText(const char* key, std::initializer_list<std::u16string_view> values) {
    const std::u16string pattern = iniGetText(kTranslationFile, "editor", key);
    std::u16string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        // "%1" gives 0; a character below '1' wraps to a huge size_t and a final '%' gets
        // values.size(), so both fail the test below and are copied as text.
        const size_t n = i + 1 < pattern.size() ? size_t(pattern[i + 1] - u'1') : values.size();
        if (pattern[i] == u'%' && n < values.size()) {
            out += values.begin()[n];
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

// One code per byte; the unsigned cast keeps bytes above 127 from being sign-extended.
std::u16string asText(std::string_view bytes) {
    std::u16string out;
    for (char c : bytes) out += char16_t(static_cast<unsigned char>(c));
    return out;
}

std::u16string asText(int number) { return asText(std::to_string(number)); }

}  // namespace nacre

// The translation table and the widening of INI values into the shared 16-bit text buffer.
#include "core/text.h"

#include <cstdio>
#include <cstring>

#include "core/ini.h"
#include "core/ini_cache.h"

namespace nacre {

namespace {

const char16_t kEmptyText[] = u"";
char16_t gText[kTextLimit];

const char16_t* widen(const char* value) {
    int i = 0;
    // Bytes are codes 0 to 255, never sign-extended; texts are cut to the buffer's 255 characters.
    for (; i < kTextLimit - 1 && value[i]; ++i) gText[i] = char16_t(static_cast<unsigned char>(value[i]));
    gText[i] = 0;
    return gText;
}

}  // namespace

const char16_t* iniTranslate(const char* reference) {
    if (!reference || !*reference) return kEmptyText;
    const IniSlot* table = iniFindImage(kTranslationFile);
    // The table's entries stand before any header: the lookup ends at the first "[".
    const size_t start = iniFindEntry(table->image, 0, reference);
    if (start == kIniNotFound) return kEmptyText;
    return widen(iniStoreResult(iniValueAt(table->image, start)));
}

std::string translateUtf8(const char* reference, const char* fallback) {
    const char16_t* text = iniTranslate(reference);
    if (!*text) return fallback;
    std::string utf8;
    for (; *text; ++text) {
        if (*text < 0x80) {
            utf8 += char(*text);
        } else {  // codes 128 to 255 take two bytes
            utf8 += char(0xC0 | *text >> 6);
            utf8 += char(0x80 | (*text & 0x3F));
        }
    }
    return utf8;
}

const char16_t* iniGetText(const char* file, const char* section, const char* key) {
    const char* value = iniGetString(file, section, key);
    if (value[0] != '#') return widen(value);
    char reference[kIniValueLimit];
    std::snprintf(reference, sizeof reference, "%s", value);  // the lookup reuses the buffer that holds value
    return iniTranslate(reference);
}

}  // namespace nacre

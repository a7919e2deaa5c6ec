// The translation tables and the widening of INI values into the shared 16-bit text buffer.
#include "core/text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/file.h"
#include "core/font_codes.h"
#include "core/ini.h"
#include "core/ini_cache.h"
#include "core/log.h"
#include "core/paths.h"

namespace nacre {

namespace {

// Kept apart from gText, so an empty result handed out earlier is not changed by later lookups.
const char16_t kEmptyText[] = u"";
char16_t gText[kTextLimit];

// The active language and its table; an empty table name while English is active.
char gLanguage[4] = "en";
std::string gLanguageTable;

const char16_t* widen(const char* value) {
    int i = 0;
    // Bytes are codes 0 to 255, never sign-extended; texts are cut to the buffer's 255 characters.
    for (; i < kTextLimit - 1 && value[i]; ++i) gText[i] = char16_t(static_cast<unsigned char>(value[i]));
    gText[i] = 0;
    return gText;
}

const char16_t* widenUtf8(std::string_view value) {
    const std::u16string codes = decodeUtf8(value);
    // The cut comes after decoding, so it counts characters and not bytes, and never splits a
    // UTF-8 sequence.
    const size_t n = std::min(codes.size(), size_t(kTextLimit - 1));
    std::memcpy(gText, codes.data(), n * sizeof(char16_t));
    gText[n] = 0;
    return gText;
}

// The font code of a Unicode character; 0 when the fonts cannot show it.
char16_t fontCodeOf(char32_t u) {
    // A code below 256 is kept only when the fonts give it its Unicode meaning; otherwise the
    // codes 128 to 159 are searched for one that shows the character.
    if (u < 256 && unicodeOfFontCode(int(u)) == u) return char16_t(u);
    for (int code = 128; code < 160; ++code) {
        if (unicodeOfFontCode(code) == u) return char16_t(code);
    }
    return 0;
}

// The active language's table entry for a reference, or null when it has none.
const char16_t* translateInLanguage(const char* reference) {
    // Null means "not in this table" and sends iniTranslate on to the English one. An entry with
    // an empty value is not null: it answers with an empty text.
    if (gLanguageTable.empty()) return nullptr;
    const IniSlot* table = iniFindImage(gLanguageTable.c_str());
    const size_t start = iniFindEntry(table->image, 0, reference);
    if (start == kIniNotFound) return nullptr;
    return widenUtf8(iniValueAt(table->image, start));
}

bool isTranslationTable(const char* file) { return file && strCompareNoCase(file, kTranslationFile) == 0; }

}  // namespace

std::u16string decodeUtf8(std::string_view bytes) {
    std::u16string out;
    // Each round consumes at least one byte and adds one character, so the result never outgrows
    // this.
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) {
        const auto byte = [&](size_t k) { return static_cast<unsigned char>(bytes[k]); };
        const unsigned lead = byte(i);
        int extra = 0;
        char32_t u = lead;
        // 0xC0 and 0xC1 could only begin overlong two-byte forms, so they are no leads, and the
        // overlong test below needs to look at three and four bytes only. Example: C3 A9 gives 3,
        // then (3 << 6) | 41 = 233.
        if (lead >= 0xC2 && lead < 0xE0) {
            extra = 1, u = lead & 31;
        } else if (lead >= 0xE0 && lead < 0xF0) {
            extra = 2, u = lead & 15;
        } else if (lead >= 0xF0 && lead < 0xF5) {
            extra = 3, u = lead & 7;
        }
        // Checks that the whole sequence lies inside the text before its later bytes are read; a
        // lead cut off by the end counts as a stray byte.
        bool valid = extra > 0 && i + extra < bytes.size();
        for (int k = 1; valid && k <= extra; ++k) {
            valid = (byte(i + k) & 0xC0) == 0x80;
            u = (u << 6) | (byte(i + k) & 63);
        }
        // Overlong forms and surrogates are no characters.
        if ((extra == 2 && u < 0x800) || (extra == 3 && u < 0x10000) || (u >= 0xD800 && u < 0xE000)) valid = false;
        if (!valid) {
            out += char16_t(lead);  // plain ASCII, or a stray byte read as Latin-1
            // Only the lead is consumed, so the bytes after it are examined afresh and a valid
            // character among them is not lost.
            ++i;
            continue;
        }
        const char16_t code = fontCodeOf(u);
        out += code ? code : u'?';
        i += size_t(extra) + 1;
    }
    return out;
}

std::string encodeUtf8(const char16_t* text) {
    std::string out;
    for (; text && *text; ++text) {
        char32_t u = unicodeOfFontCode(*text);
        // A code without a Unicode meaning becomes "?" below 256; a higher one is taken as Unicode
        // already.
        if (!u) u = *text < 256 ? char32_t('?') : char32_t(*text);
        if (u < 0x80) {
            out += char(u);
        } else if (u < 0x800) {
            out += char(0xC0 | (u >> 6));
            out += char(0x80 | (u & 63));
        } else {
            // Three bytes hold values up to 0xFFFF: 0x20AC becomes E2 82 AC.
            out += char(0xE0 | (u >> 12));
            out += char(0x80 | ((u >> 6) & 63));
            out += char(0x80 | (u & 63));
        }
    }
    return out;
}

std::string languageOfCode(const char* code) {
    std::string letters;
    for (const char* c = code ? code : ""; *c && *c != '_' && *c != '.' && *c != '@' && *c != '-'; ++c) letters += *c;
    // Compared before lowering the case, so a lower-case "c" is not the plain locale and fails the
    // length test below.
    if (letters == "C" || letters == "POSIX") return "en";  // the plain locale, "C.UTF-8" too
    for (char& c : letters) {
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        // The letters become part of a file name, so a separator or digit rejects the whole code.
        if (c < 'a' || c > 'z') return {};
    }
    return letters.size() == 2 || letters.size() == 3 ? letters : std::string();
}

std::string translationFileOf(const std::string& language) {
    return language == "en" ? std::string(kTranslationFile) : "data/translation." + language + ".ini";
}

namespace {

bool available(const std::string& language) {
    // English counts as available without looking for its file; an empty language, from a code
    // that was refused, never does.
    return language == "en" || (!language.empty() && !resolveForRead(translationFileOf(language)).empty());
}

}  // namespace

bool textLanguageAvailable(const char* code) { return available(languageOfCode(code)); }

bool setTextLanguage(const char* code) {
    std::string language = languageOfCode(code);
    const bool usable = available(language);
    // A failed choice also ends a language chosen earlier: English becomes active, not the
    // previous one.
    if (!usable) {
        logWarn("language \"%s\": no table of its texts; the texts stay in English", code ? code : "");
        language = "en";
    }
    // Two or three letters and the zero fit the four characters, as languageOfCode returns no
    // longer name.
    std::snprintf(gLanguage, sizeof gLanguage, "%s", language.c_str());
    gLanguageTable = language == "en" ? std::string() : translationFileOf(language);
    return usable;
}

const char* textLanguage() { return gLanguage; }

const char16_t* iniTranslate(const char* reference) {
    if (!reference || !*reference) return kEmptyText;
    if (const char16_t* text = translateInLanguage(reference)) return text;
    const IniSlot* table = iniFindImage(kTranslationFile);
    // The table's entries stand before any header: the lookup ends at the first "[".
    const size_t start = iniFindEntry(table->image, 0, reference);
    if (start == kIniNotFound) return kEmptyText;
    // widen reads up to a zero, which a view into the image does not have at the end of its line,
    // hence the stored copy.
    return widen(iniStoreResult(iniValueAt(table->image, start)));
}

std::string iniTranslateUtf8(const char* reference, const char* fallback) {
    const char16_t* text = iniTranslate(reference);
    // Tests the text, not the presence of the entry, so an entry with an empty value gives the
    // fallback too. The returned string is a copy that later lookups leave alone.
    return text[0] ? encodeUtf8(text) : std::string(fallback ? fallback : "");
}

const char16_t* iniGetText(const char* file, const char* section, const char* key) {
    if (!gLanguageTable.empty() && isTranslationTable(file) && section && key) {
        bool found = false;
        const std::string_view value = iniFindValue(iniFindImage(gLanguageTable.c_str())->image, section, key, &found);
        // found, not the length, decides: an empty value in the language's table still hides the
        // English one. The value is shown as it stands, since a leading "#" is followed only for
        // values read below.
        if (found) return widenUtf8(value);
    }
    const char* value = iniGetString(file, section, key);
    if (value[0] != '#') return widen(value);
    char reference[kIniValueLimit];
    std::snprintf(reference, sizeof reference, "%s", value);  // the lookup reuses the buffer that holds value
    return iniTranslate(reference);
}

}  // namespace nacre

// Texts shown to the player: INI values as 16-bit characters, with "#" references looked up
// in the translation table "data/translation.ini". Each byte becomes the character of the same
// code (0 to 255); the fonts map the codes to glyphs.
// A second language has its own table beside it, "data/translation.CODE.ini", in the same
// format but written in UTF-8. While that language is active its table answers first, key by
// key, and the English table answers whatever it lacks: the references themselves ("#name" at
// the top) and the sections ("hero", "game") that callers read through iniGetText with
// kTranslationFile as the file.
// Results live in a shared buffer that the next call overwrites: copy what you keep.
#pragma once

#include <string>
#include <string_view>

namespace nacre {

// The text buffer holds 255 characters and a terminating zero; longer texts are cut.
constexpr int kTextLimit = 256;
constexpr const char* kTranslationFile = "data/translation.ini";

// The value of key, or its translation when it begins with "#"; the shared empty text when
// the value or the translation is missing.
const char16_t* iniGetText(const char* file, const char* section, const char* key);

// The translation stored under reference (its "#" included), or the shared empty text.
const char16_t* iniTranslate(const char* reference);

// A text for the system's message boxes, which take UTF-8: the translation of reference, or
// fallback (English, as the table would have it) when no table holds the reference.
std::string iniTranslateUtf8(const char* reference, const char* fallback);

// Chooses the language of the texts by a code such as "de", "de_AT" or "de_DE.UTF-8" (only
// the language letters count). "en", "C" and "POSIX" choose English. Another code needs its
// table; without one the texts stay English and one log line says so. True when the language
// asked for is the one now active.
bool setTextLanguage(const char* code);
// True when the code chooses English or a language whose table is there (nothing is logged).
bool textLanguageAvailable(const char* code);
// The active language's two or three letters ("en" for English).
const char* textLanguage();
// The language letters of a locale code, lower case, "en" for the plain locale ("C", "POSIX",
// "C.UTF-8"); empty for a code that has none (only the letters a to z count, so a code never
// names anything but a table beside the English one).
std::string languageOfCode(const char* code);
// The table file of a language ("data/translation.de.ini"); kTranslationFile for "en".
std::string translationFileOf(const std::string& language);

// A UTF-8 text as the fonts' character codes: Latin-1 letters keep their code, the
// typographic quotes, dashes and the ellipsis take the codes 128 to 159 where the fonts draw
// them, other characters become "?". A byte that starts no valid sequence stands for itself.
std::u16string decodeUtf8(std::string_view bytes);
// The fonts' character codes back to UTF-8 (for the system's message boxes).
std::string encodeUtf8(const char16_t* text);

}  // namespace nacre

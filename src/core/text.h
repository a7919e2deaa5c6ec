// Texts shown to the player: INI values as 16-bit characters, with "#" references looked up
// in the translation table "data/translation.ini". Each byte becomes the character of the same
// code (0 to 255); the fonts map the codes to glyphs.
// Results live in a shared buffer that the next call overwrites: copy what you keep.
#pragma once

#include <string>

namespace nacre {

// The text buffer holds 255 characters and a terminating zero; longer texts are cut.
constexpr int kTextLimit = 256;
constexpr const char* kTranslationFile = "data/translation.ini";

// The value of key, or its translation when it begins with "#"; the shared empty text when
// the value or the translation is missing.
const char16_t* iniGetText(const char* file, const char* section, const char* key);

// The translation stored under reference (its "#" included), or the shared empty text.
const char16_t* iniTranslate(const char* reference);

// The translation as UTF-8, for the system's message boxes; fallback when the table lacks it.
std::string translateUtf8(const char* reference, const char* fallback);

}  // namespace nacre

// The INI text format as the store reads and edits it, over an in-memory image of a file:
// finding a section header, an entry of a section, the list of section names, and the edit
// that a write makes. Pure functions of the bytes, shared by the store, the translation table
// and the fuzz target.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace nacre {

// A file's whole content, edited in place by writes.
using IniImage = std::string;
constexpr size_t kIniNotFound = size_t(-1);

// Position just after the "]" of the first header named section (letters a to z compared
// without case), or kIniNotFound.
size_t iniFindSection(std::string_view image, std::string_view section);

// Looks for the first entry of key among the lines from p (blank space skipped first) up to
// the next line that starts with "[". The start of its value, or kIniNotFound.
size_t iniFindEntry(std::string_view image, size_t p, std::string_view key);

// The value that starts at p: the rest of its line.
std::string_view iniValueAt(std::string_view image, size_t p);

// The value of key in section, or an empty view when either is missing (found says which).
std::string_view iniFindValue(std::string_view image, std::string_view section, std::string_view key,
                              bool* found = nullptr);

// Sets key in section to value, adding the section header at the end and the entry directly
// under its header when they are missing. The value is one line: it ends at its first line break.
void iniEditImage(IniImage& image, std::string_view section, std::string_view key, std::string_view value);

// The image holds a line that is none of the format's: not blank, not a "[section]" header,
// not a ";" comment and without "=" (random bytes, a truncated binary).
bool iniHasStrayLines(std::string_view image);

// Writes the zero-terminated names of all section headers into buffer, ended by an empty name.
// The list stops before the first name that would not fit with the final zero.
void iniListNames(std::string_view image, char* buffer, int capacity);

// The number the value starts with: blanks, an optional sign, digits. Out of range numbers
// stop at the limits of int.
int iniParseInt(std::string_view value);
// The decimal number the value starts with (sign, digits, ".", exponent), read the same in
// every locale; 0 when it starts with none.
float iniParseFloat(std::string_view value);

}  // namespace nacre

// The INI store: single values read from and written into the game's INI files, served from
// a cache of the whole images of the two most recently loaded files. Missing files, sections
// and keys read as an empty text, 0 or 0.0; every write rewrites the whole file.
// Results live in a shared buffer that the next call overwrites: copy what you keep.
#pragma once

#include <functional>
#include <string>

namespace nacre {

// The shared result buffer holds 255 characters and a terminating zero; longer values are cut
// to 255 characters. File names keep at most 255 characters in a cache slot.
constexpr int kIniValueLimit = 256;

const char* iniGetString(const char* file, const char* section, const char* key);
int iniGetInt(const char* file, const char* section, const char* key);
float iniGetFloat(const char* file, const char* section, const char* key);
// A value is one line: it ends at its first line break. Written lines have no length limit.
void iniSetString(const char* file, const char* section, const char* key, const char* value);
void iniSetInt(const char* file, const char* section, const char* key, int value);
// Edits the file's whole text at once and writes it back as a value's write does: a file that
// could not be read whole is not written, a damaged one is kept as NAME.bak first. False when
// the file was not written (the cache keeps the edit either way).
bool iniEditFile(const char* file, const std::function<void(std::string& image)>& edit);
// Fills buffer with the zero-terminated names of all sections, ended by an empty name.
void iniListSections(const char* file, char* buffer, int capacity);
void iniFreeCache();

}  // namespace nacre

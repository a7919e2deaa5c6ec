// Thin file operations over buffered streams, used by the INI store, the picture and sound
// decoders, the track reader and the profile file. Names go through core/paths.h: reads come
// from the user directory or the data directory, writes go to the user directory.
// A file opened for writing (mode 2) is written to a temporary file beside its target and
// renamed over it when closed, so a crash never leaves a torn file; when a write or the flush
// fails, the target keeps its old content.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace nacre {

struct File;

enum FileMode : int { kFileRead = 1, kFileWrite = 2, kFileUpdate = 3 };

// mode 1 = read, 2 = create or truncate for writing, anything else = read and write an
// existing file. Null when the name is null or empty or the open fails.
File* fileOpen(const char* name, int mode);
// 1 after closing, 0 for a null handle.
int fileClose(File* file);
// Size in bytes; the position does not move. 0 for a null handle.
int fileSize(File* file);
// Bytes read; 0 for a null handle or buffer, or a count of 0.
int fileRead(File* file, void* buffer, int count);
// Bytes written, flushed at once; 0 for a null handle or buffer, or a count of 0.
int fileWrite(File* file, const void* buffer, int count);
// Moves the position as fseek does (whence SEEK_SET, SEEK_CUR or SEEK_END); 0 on success, -1
// on failure or for a null handle.
int fileSeek(File* file, int64_t offset, int whence);
// The position in bytes from the start; -1 for a null handle.
int64_t fileTell(File* file);

// The largest file of each kind the game reads: a settings file or a text table, a track or a
// curve (a thousand points with room to spare), and any picture or sound.
constexpr std::size_t kSettingsReadLimit = std::size_t(4) << 20;
constexpr std::size_t kTrackReadLimit = std::size_t(1) << 20;
constexpr std::size_t kContentReadLimit = std::size_t(256) << 20;

// Reads the whole file into out (resized to exactly its size) and returns the size. When the
// file cannot be opened, is empty or is larger than limit, returns 0 and leaves out untouched.
int fileReadAll(const char* name, std::vector<uint8_t>& out, std::size_t limit = kContentReadLimit);
// The name a picture or sound is read under: the name itself, or its compact form
// (compactContentName) where only that is there, as in the browser's content.
std::string fileContentName(const char* name);
// Reading a file that must be read whole or not at all: Read with out holding exactly its
// bytes (perhaps none), Missing when no folder holds the name, Unreadable when it is there but
// cannot be opened, fails while being read or is larger than limit (out is then untouched;
// a file over the limit is named in one log line).
enum class WholeRead { Read, Missing, Unreadable };
WholeRead fileReadWhole(const char* name, std::vector<uint8_t>& out, std::size_t limit);
// Creates or truncates the file atomically with the bytes; the bytes written, 0 when the file
// cannot be opened or the bytes did not all land (the old file is then kept as it was).
int fileWriteAll(const char* name, const void* buffer, int count);

// Called after every write that landed (its rename done); a platform whose files live in
// memory installs it to copy them to lasting storage. Null for none.
void fileSetSavedHook(void (*hook)());

// Removes the temporary files that a write of the name left behind when the process died
// before renaming them (".NAME.tmpPID-N" beside its target in the user directory); only the
// exact pattern of that name. Run while no other process writes the user directory.
// Returns how many were removed.
int fileRemoveLeftovers(const char* name);
// The same for every name in a folder of the user directory that only the game writes.
int fileRemoveLeftoversIn(const char* folder);

// The game's name comparison: letters a to z fold to upper case, every other byte compares
// as a signed 8-bit value. 0 when equal, -1 / 1 by order, 1 when either text is null.
int strCompareNoCase(const char* a, const char* b);

}  // namespace nacre

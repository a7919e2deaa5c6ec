// The file operations: buffered streams opened through the data/user overlay, and whole-file
// writes that go through a temporary file beside the target, renamed over it when complete.
#include "core/file.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "core/content_names.h"
#include "core/log.h"
#include "core/paths.h"

namespace nacre {

struct File {
    std::FILE* stream = nullptr;
    std::filesystem::path target;     // where a write lands when the file is closed
    std::filesystem::path temporary;  // empty unless the file was opened for writing
    bool failed = false;              // a write went wrong: the target keeps its old content
};

namespace {

// A fresh temporary file beside the target, unique to this process and this open, so two
// writes of one file never share it.
std::FILE* openTemporaryBeside(const std::filesystem::path& target, std::filesystem::path& temporary) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = target.parent_path() / ("." + target.filename().string() + ".tmp" + std::to_string(getpid()) + "-" +
                                            std::to_string(counter++));
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            if (std::FILE* stream = fdopen(fd, "wb")) return stream;
            ::close(fd);
            std::error_code ec;
            std::filesystem::remove(temporary, ec);
            return nullptr;
        }
        if (errno != EEXIST) return nullptr;
    }
    return nullptr;
}

void (*gSavedHook)() = nullptr;

// Flushes the stream to the disk before the rename makes it the real file.
bool flushToDisk(std::FILE* stream) {
    return std::fflush(stream) == 0 && !std::ferror(stream) && fsync(fileno(stream)) == 0;
}

// Makes the rename itself survive a power cut.
void syncDirectory(const std::filesystem::path& dir) {
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    ::close(fd);
}

// Closes the file; for a write, puts the temporary in place of the target unless something
// failed, in which case the target keeps its old content. False when the write did not land.
bool finish(File* handle) {
    std::unique_ptr<File> file(handle);
    if (file->temporary.empty()) return std::fclose(file->stream) == 0;
    const bool flushed = !file->failed && flushToDisk(file->stream);
    const bool closed = std::fclose(file->stream) == 0;
    std::error_code ec;
    if (flushed && closed) {
        std::filesystem::rename(file->temporary, file->target, ec);
        if (!ec) {
            syncDirectory(file->target.parent_path());
            if (gSavedHook) gSavedHook();
            return true;
        }
    }
    std::filesystem::remove(file->temporary, ec);
    return false;
}

}  // namespace

void fileSetSavedHook(void (*hook)()) { gSavedHook = hook; }

File* fileOpen(const char* name, int mode) {
    if (!name || !*name) return nullptr;
    auto file = std::make_unique<File>();
    if (mode == kFileRead) {
        const auto path = resolveForRead(name);
        if (!path.empty()) file->stream = std::fopen(path.c_str(), "rb");
    } else if (mode == kFileWrite) {
        file->target = resolveForWrite(name);
        file->stream = openTemporaryBeside(file->target, file->temporary);
    } else {
        // Updating a file that only the data directory holds works on a copy in the user directory.
        const auto target = resolveForWrite(name);
        const auto source = resolveForRead(name);
        std::error_code ec;
        if (!source.empty() && source != target) {
            std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing, ec);
        }
        if (!ec) file->stream = std::fopen(target.c_str(), "r+b");
    }
    return file->stream ? file.release() : nullptr;
}

int fileClose(File* file) {
    if (!file) return 0;
    finish(file);
    return 1;
}

int fileSize(File* file) {
    if (!file) return 0;
    const long here = std::ftell(file->stream);
    std::fseek(file->stream, 0, SEEK_END);
    const long size = std::ftell(file->stream);
    std::fseek(file->stream, here, SEEK_SET);
    return size < 0 ? 0 : int(size);
}

int fileRead(File* file, void* buffer, int count) {
    if (!file || !buffer || count <= 0) return 0;
    return int(std::fread(buffer, 1, size_t(count), file->stream));
}

int fileSeek(File* file, int64_t offset, int whence) {
    if (!file) return -1;
    return fseeko(file->stream, off_t(offset), whence) == 0 ? 0 : -1;
}

int64_t fileTell(File* file) { return file ? int64_t(ftello(file->stream)) : -1; }

int fileWrite(File* file, const void* buffer, int count) {
    if (!file || !buffer || count <= 0) return 0;
    const size_t written = std::fwrite(buffer, 1, size_t(count), file->stream);
    if (std::fflush(file->stream) != 0 || written != size_t(count)) file->failed = true;
    return int(written);
}

std::string fileContentName(const char* name) {
    if (!name) return {};
    // A look at the folders, not an open: the loader opens the file it is given anyway.
    if (!resolveForRead(name).empty()) return name;
    std::string compact = compactContentName(name);
    return !compact.empty() && !resolveForRead(compact).empty() ? compact : name;
}

int fileReadAll(const char* name, std::vector<uint8_t>& out, size_t limit) {
    std::vector<uint8_t> bytes;
    if (fileReadWhole(name, bytes, limit) != WholeRead::Read || bytes.empty()) return 0;
    out = std::move(bytes);
    return int(out.size());
}

WholeRead fileReadWhole(const char* name, std::vector<uint8_t>& out, size_t limit) {
    const auto path = resolveForRead(name ? name : "");
    if (path.empty()) return WholeRead::Missing;
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) return WholeRead::Unreadable;
    if (size > limit) {
        logWarn("%s holds %ju bytes, more than the %zu a file of its kind may; not read", path.c_str(), size, limit);
        return WholeRead::Unreadable;
    }
    std::FILE* stream = std::fopen(path.c_str(), "rb");
    if (!stream) return WholeRead::Unreadable;
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    const size_t read = bytes.empty() ? 0 : std::fread(bytes.data(), 1, bytes.size(), stream);
    // One byte more than the size would be a file that grew under us: not the file we sized.
    const bool whole = read == bytes.size() && std::fgetc(stream) == EOF && !std::ferror(stream);
    std::fclose(stream);
    if (!whole) return WholeRead::Unreadable;
    out = std::move(bytes);
    return WholeRead::Read;
}

int fileWriteAll(const char* name, const void* buffer, int count) {
    File* file = fileOpen(name, kFileWrite);
    if (!file) return 0;
    const int written = (buffer && count > 0) ? fileWrite(file, buffer, count) : 0;
    return finish(file) ? written : 0;
}

namespace {

// "PID-N": two runs of digits around one dash, as openTemporaryBeside makes them.
bool isTemporarySuffix(const std::string& text) {
    const size_t dash = text.find('-');
    auto digits = [](const std::string& part) {
        return !part.empty() && part.find_first_not_of("0123456789") == std::string::npos;
    };
    return dash != std::string::npos && digits(text.substr(0, dash)) && digits(text.substr(dash + 1));
}

}  // namespace

namespace {

// Removes the entries of folder named prefix + "PID-N" whose prefix passes the test.
int removeTemporaries(const std::filesystem::path& folder,
                      bool (*ours)(const std::string& file, const std::string& name), const std::string& name) {
    std::error_code ec;
    int removed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string file = entry.path().filename().string();
        const size_t tmp = file.rfind(".tmp");
        if (tmp == std::string::npos || !ours(file.substr(0, tmp), name)) continue;
        if (!isTemporarySuffix(file.substr(tmp + 4)) || !entry.is_regular_file(ec)) continue;
        if (std::filesystem::remove(entry.path(), ec)) ++removed;
    }
    return removed;
}

}  // namespace

int fileRemoveLeftovers(const char* name) {
    if (!name || !*name) return 0;
    const auto target = resolveForWrite(name);
    return removeTemporaries(
        target.parent_path(), [](const std::string& file, const std::string& own) { return file == "." + own; },
        target.filename().string());
}

int fileRemoveLeftoversIn(const char* folder) {
    if (!folder || !*folder) return 0;
    return removeTemporaries(
        userDir() / relativeGameName(folder),
        [](const std::string& file, const std::string&) { return file.size() > 1 && file[0] == '.'; }, "");
}

int strCompareNoCase(const char* a, const char* b) {
    if (!a || !b) return 1;
    // Bytes compare as signed characters: a byte above 127 sorts before the letters.
    for (;; ++a, ++b) {
        int ca = static_cast<signed char>(*a);  // NOLINT(bugprone-signed-char-misuse)
        int cb = static_cast<signed char>(*b);  // NOLINT(bugprone-signed-char-misuse)
        if (ca >= 'a' && ca <= 'z') ca -= 'a' - 'A';
        if (cb >= 'a' && cb <= 'z') cb -= 'a' - 'A';
        if (ca != cb) return ca < cb ? -1 : 1;
        if (ca == 0) return 0;
    }
}

}  // namespace nacre

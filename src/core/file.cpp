#include "core/file.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "core/paths.h"

namespace nacre {

struct File {
    std::FILE* stream = nullptr;
    std::filesystem::path target;     // where a write lands when the file is closed
    std::filesystem::path temporary;  // empty unless the file was opened for writing
};

namespace {

std::filesystem::path temporaryBeside(const std::filesystem::path& target) {
    return target.parent_path() / ("." + target.filename().string() + ".tmp" + std::to_string(getpid()));
}

// Flushes the stream to the disk before the rename makes it the real file.
bool flushToDisk(std::FILE* stream) {
    return std::fflush(stream) == 0 && fsync(fileno(stream)) == 0;
}

}  // namespace

File* fileOpen(const char* name, int mode) {
    if (!name || !*name) return nullptr;
    auto file = std::make_unique<File>();
    if (mode == kFileRead) {
        const auto path = resolveForRead(name);
        if (!path.empty()) file->stream = std::fopen(path.c_str(), "rb");
    } else if (mode == kFileWrite) {
        file->target = resolveForWrite(name);
        file->temporary = temporaryBeside(file->target);
        file->stream = std::fopen(file->temporary.c_str(), "wb");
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

int fileClose(File* handle) {
    if (!handle) return 0;
    std::unique_ptr<File> file(handle);
    if (!file->temporary.empty()) {
        const bool flushed = flushToDisk(file->stream);
        std::fclose(file->stream);
        std::error_code ec;
        if (flushed) std::filesystem::rename(file->temporary, file->target, ec);
        if (!flushed || ec) std::filesystem::remove(file->temporary, ec);
    } else {
        std::fclose(file->stream);
    }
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

int fileWrite(File* file, const void* buffer, int count) {
    if (!file || !buffer || count <= 0) return 0;
    const size_t written = std::fwrite(buffer, 1, size_t(count), file->stream);
    std::fflush(file->stream);
    return int(written);
}

int fileReadAll(const char* name, std::vector<uint8_t>& out) {
    File* file = fileOpen(name, kFileRead);
    if (!file) return 0;
    const int size = fileSize(file);
    int read = 0;
    if (size > 0) {
        std::vector<uint8_t> bytes(static_cast<size_t>(size));
        read = fileRead(file, bytes.data(), size);
        if (read > 0) {
            bytes.resize(size_t(read));
            out = std::move(bytes);
        }
    }
    fileClose(file);
    return read;
}

int fileWriteAll(const char* name, const void* buffer, int count) {
    File* file = fileOpen(name, kFileWrite);
    if (!file) return 0;
    const int written = (buffer && count > 0) ? fileWrite(file, buffer, count) : 0;
    fileClose(file);
    return written;
}

int strCompareNoCase(const char* a, const char* b) {
    if (!a || !b) return 1;
    for (;; ++a, ++b) {
        int ca = static_cast<signed char>(*a);
        int cb = static_cast<signed char>(*b);
        if (ca >= 'a' && ca <= 'z') ca -= 'a' - 'A';
        if (cb >= 'a' && cb <= 'z') cb -= 'a' - 'A';
        if (ca != cb) return ca < cb ? -1 : 1;
        if (ca == 0) return 0;
    }
}

}  // namespace nacre

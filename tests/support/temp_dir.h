// A fresh directory under the system's temporary folder, removed with the object.
// Tests use one as the user directory so that nothing leaks between them.
#pragma once

#include <filesystem>
#include <string>

namespace nacre::test {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    // Writes a file below the directory, creating folders on the way.
    void write(const std::string& name, const std::string& bytes) const;
    std::string read(const std::string& name) const;
    // The first `count` bytes of a file (fewer when it is shorter): big files are not read whole.
    std::string readStart(const std::string& name, size_t count) const;

private:
    std::filesystem::path path_;
};

}  // namespace nacre::test

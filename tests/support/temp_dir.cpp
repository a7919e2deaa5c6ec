/*
 * Gives each test a uniquely named directory and file access by relative name, and deletes the
 * whole tree when the object dies.
 */
#include "support/temp_dir.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace nacre::test {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "nacre-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so the pattern must be a writable string, and afterwards
    // it holds the real path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    // The error_code form reports failures without throwing, which a destructor must not do.
    std::filesystem::remove_all(path_, ignored);
}

void TempDir::write(const std::string& name, const std::string& bytes) const {
    const auto file = path_ / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string TempDir::read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string TempDir::readStart(const std::string& name, size_t count) const {
    std::ifstream in(path_ / name, std::ios::binary);
    std::string bytes(count, '\0');
    in.read(bytes.data(), std::streamsize(count));
    // Cuts off the unread zeros when the file is shorter than count; a file that cannot be opened
    // gives an empty string.
    bytes.resize(size_t(in.gcount()));
    return bytes;
}

}  // namespace nacre::test

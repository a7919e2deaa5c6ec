/*
 * Picks each folder from environment variables, the user-dirs.dirs file or the place of the
 * running binary, taking the first source that gives a usable value. The public functions all end
 * in a fixed fallback, so callers get a non-empty path even without HOME. Nothing is created here,
 * and only the data directory's first two candidates are checked for existence.
 */
#include "app/directories.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

namespace nacre {

namespace {
std::filesystem::path homeDir() {
    const char* home = std::getenv("HOME");
    return home && *home ? std::filesystem::path(home) : std::filesystem::path(".");
}

// A value of user-dirs.dirs: "$HOME/x" or "/x", quoted; empty for anything else (the file's
// own rules allow no other form).
std::filesystem::path userDirValue(std::string value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    // Cutting six characters removes the slash too: "$HOME/Bilder" with HOME=/home/u gives
    // /home/u/Bilder. A leading slash left in place would make the path join drop the home
    // directory.
    if (value.rfind("$HOME/", 0) == 0) return homeDir() / value.substr(6);
    if (value == "$HOME") return homeDir();
    if (!value.empty() && value.front() == '/') return value;
    return {};
}

std::filesystem::path picturesFromUserDirs() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::filesystem::path file =
        (config && *config == '/' ? std::filesystem::path(config) : homeDir() / ".config") / "user-dirs.dirs";
    std::ifstream in(file);
    const std::string key = "XDG_PICTURES_DIR=";
    for (std::string line; std::getline(in, line);) {
        // The key must start the line, so a commented-out entry is skipped. The first match
        // decides, even when its value is unusable and comes back empty.
        if (line.rfind(key, 0) == 0) return userDirValue(line.substr(key.size()));
    }
    return {};
}

std::filesystem::path executableDir() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path(ec) : exe.parent_path();
}
}  // namespace

std::filesystem::path defaultDataDir() {
    std::error_code ec;
    const auto exeDir = executableDir();
    // For a binary in /usr/bin the second candidate normalises to /usr/share/nacre.
    for (const auto& candidate : {exeDir / "data", exeDir / ".." / "share" / "nacre"}) {
        if (std::filesystem::is_directory(candidate, ec)) return candidate.lexically_normal();
    }
    return "data";
}

std::filesystem::path defaultUserDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return std::filesystem::path(xdg) / "nacre";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/nacre";
    return ".nacre";
}

std::filesystem::path picturesDir() {
    if (const char* xdg = std::getenv("XDG_PICTURES_DIR"); xdg && *xdg == '/') return xdg;
    if (auto fromFile = picturesFromUserDirs(); !fromFile.empty()) return fromFile;
    return homeDir() / "Pictures";
}

}  // namespace nacre

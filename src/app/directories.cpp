#include "app/directories.h"

#include <cstdlib>
#include <system_error>

namespace nacre {

namespace {
std::filesystem::path executableDir() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path(ec) : exe.parent_path();
}
}  // namespace

std::filesystem::path defaultDataDir() {
    std::error_code ec;
    const auto exeDir = executableDir();
    for (const auto& candidate : {exeDir / "data", exeDir / ".." / "share" / "nacre"}) {
        if (std::filesystem::is_directory(candidate, ec)) return candidate.lexically_normal();
    }
    return "data";
}

std::filesystem::path defaultUserDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return std::filesystem::path(xdg) / "nacre";
    if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".local/share/nacre";
    return ".nacre";
}

}  // namespace nacre

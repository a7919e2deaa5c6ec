#include "core/paths.h"

#include <system_error>

namespace nacre {

namespace {
std::filesystem::path gDataDir = ".";
std::filesystem::path gUserDir = ".";

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char a = text[i];
        if (a >= 'A' && a <= 'Z') a = char(a - 'A' + 'a');
        if (a != prefix[i]) return false;
    }
    return true;
}

bool isAbsolute(std::string_view name) { return !name.empty() && name[0] == '/'; }
}  // namespace

void setDataDir(const std::filesystem::path& dir) { gDataDir = dir; }
void setUserDir(const std::filesystem::path& dir) { gUserDir = dir; }
const std::filesystem::path& dataDir() { return gDataDir; }
const std::filesystem::path& userDir() { return gUserDir; }

std::string relativeGameName(std::string_view name) {
    std::string out(name);
    for (char& c : out) {
        if (c == '\\') c = '/';
    }
    for (;;) {
        if (out.starts_with("./")) {
            out.erase(0, 2);
        } else if (startsWithNoCase(out, "data/")) {
            out.erase(0, 5);
        } else {
            break;
        }
    }
    return out;
}

std::filesystem::path resolveForRead(std::string_view name) {
    if (name.empty()) return {};
    std::error_code ec;
    if (isAbsolute(name)) {
        std::filesystem::path path(relativeGameName(name));
        return std::filesystem::is_regular_file(path, ec) ? path : std::filesystem::path{};
    }
    const std::string relative = relativeGameName(name);
    for (const auto* root : {&gUserDir, &gDataDir}) {
        auto path = *root / relative;
        if (std::filesystem::is_regular_file(path, ec)) return path;
    }
    return {};
}

std::filesystem::path resolveForWrite(std::string_view name) {
    if (name.empty()) return {};
    std::filesystem::path path = isAbsolute(name) ? std::filesystem::path(relativeGameName(name))
                                                  : gUserDir / relativeGameName(name);
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    return path;
}

}  // namespace nacre

// The data/user overlay: game names turned into paths under the user or the data directory,
// with a lookup that forgives letter case for data written on a case-insensitive system.
#include "core/paths.h"

#include <system_error>

#include "core/file.h"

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

void dropLeadingDots(std::string& name) {
    while (name.starts_with("./")) name.erase(0, 2);
}

// Follows relative below root one folder at a time, taking at each step the entry whose name
// equals it without case when the exact name is missing. Only run after an exact miss.
std::filesystem::path findNoCase(const std::filesystem::path& root, const std::filesystem::path& relative) {
    std::error_code ec;
    std::filesystem::path here = root;
    for (const auto& part : relative) {
        std::filesystem::path next = here / part;
        if (!std::filesystem::exists(next, ec)) {
            next.clear();
            for (const auto& entry : std::filesystem::directory_iterator(here, ec)) {
                if (strCompareNoCase(entry.path().filename().c_str(), part.c_str()) == 0) {
                    next = entry.path();
                    break;
                }
            }
            if (next.empty()) return {};
        }
        here = std::move(next);
    }
    return std::filesystem::is_regular_file(here, ec) ? here : std::filesystem::path{};
}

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
    // Only the one leading "data/" stands for the root: "data/data/x" is the file data/x in it.
    dropLeadingDots(out);
    if (startsWithNoCase(out, "data/")) out.erase(0, 5);
    dropLeadingDots(out);
    return out;
}

namespace {

std::filesystem::path resolveIn(std::string_view name, std::initializer_list<const std::filesystem::path*> roots) {
    if (name.empty()) return {};
    std::error_code ec;
    const std::filesystem::path relative(relativeGameName(name));
    if (relative.is_absolute()) {
        return std::filesystem::is_regular_file(relative, ec) ? relative : std::filesystem::path{};
    }
    for (const auto* root : roots) {
        auto path = *root / relative;
        if (std::filesystem::is_regular_file(path, ec)) return path;
    }
    for (const auto* root : roots) {
        if (auto path = findNoCase(*root, relative); !path.empty()) return path;
    }
    return {};
}

}  // namespace

std::filesystem::path resolveForRead(std::string_view name) { return resolveIn(name, {&gUserDir, &gDataDir}); }

std::filesystem::path resolveShipped(std::string_view name) { return resolveIn(name, {&gDataDir}); }

std::filesystem::path existingInUserDir(std::string_view name) {
    const std::filesystem::path relative(relativeGameName(name));
    if (name.empty() || relative.is_absolute()) return {};
    std::error_code ec;
    const auto path = gUserDir / relative;
    return std::filesystem::exists(path, ec) ? path : std::filesystem::path{};
}

std::filesystem::path resolveForWrite(std::string_view name) {
    if (name.empty()) return {};
    const std::filesystem::path relative(relativeGameName(name));
    std::filesystem::path path = relative.is_absolute() ? relative : gUserDir / relative;
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    return path;
}

}  // namespace nacre

// The layers hold: every `#include "folder/..."` in src/ names a folder its own folder may use,
// and only the platform seam and the OpenGL backend include SDL or OpenGL. The matrix is the one
// docs/ARCHITECTURE.md draws; a new pair means the picture there changes first.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace nacre {
namespace {

namespace fs = std::filesystem;

const fs::path kSourceRoot = fs::path(NACRE_TEST_SOURCE_DIR).parent_path() / "src";

// Who may include whom (a folder may always include itself).
const std::map<std::string, std::set<std::string>> kMayInclude = [] {
    std::map<std::string, std::set<std::string>> may;
    may["core"] = {};
    may["platform"] = {"core"};
    may["gfx"] = {"core", "platform"};
    may["snd"] = {"core", "platform"};
    may["game"] = {"core", "platform", "gfx", "snd"};
    may["gui"] = {"core", "platform", "gfx", "snd"};
    may["play"] = {"core", "platform", "gfx", "snd", "game", "gui"};
    may["editor"] = {"core", "platform", "gfx", "snd", "game", "gui", "play"};
    may["screens"] = {"core", "platform", "gfx", "snd", "game", "gui", "play"};
    may["app"] = {"core", "platform", "gfx", "snd", "game", "gui", "play", "editor", "screens"};
    return may;
}();

struct Include {
    std::string file;  // relative to src/
    int line;
    std::string folder;  // the folder of src/ it names, or the system header
};

// Every quoted include of a project folder and every angle-bracket include, file by file.
std::vector<Include> includesUnder(const fs::path& root, bool angled) {
    static const std::regex quoted(R"re(^\s*#\s*include\s*"([a-z_]+)/)re");
    static const std::regex system(R"re(^\s*#\s*include\s*<([^>]+)>)re");
    std::vector<Include> found;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        std::ifstream in(entry.path());
        std::string text;
        for (int line = 1; std::getline(in, text); ++line) {
            std::smatch m;
            if (std::regex_search(text, m, angled ? system : quoted))
                found.push_back({fs::relative(entry.path(), root).generic_string(), line, m[1]});
        }
    }
    return found;
}

std::string folderOf(const std::string& file) { return file.substr(0, file.find('/')); }

TEST(IncludeLayers, EveryIncludeNamesAFolderItsFolderMayUse) {
    const std::vector<Include> includes = includesUnder(kSourceRoot, false);
    ASSERT_GT(includes.size(), 500u) << "the sources were found under " << kSourceRoot;
    for (const Include& inc : includes) {
        const std::string from = folderOf(inc.file);
        const auto allowed = kMayInclude.find(from);
        ASSERT_NE(allowed, kMayInclude.end()) << "src/" << from << " is a folder the layers do not know";
        if (inc.folder == from) continue;
        EXPECT_TRUE(allowed->second.count(inc.folder)) << "src/" << inc.file << ":" << inc.line << " includes "
                                                       << inc.folder << "/, which " << from << "/ may not use";
    }
}

TEST(IncludeLayers, OnlyThePlatformSeamAndTheOpenGlBackendIncludeSdlOrOpenGl) {
    static const std::regex platformHeaders(R"(^(SDL|GL/|GLES|EGL/|epoxy/))");
    for (const Include& inc : includesUnder(kSourceRoot, true)) {
        if (!std::regex_search(inc.folder, platformHeaders)) continue;
        const bool seam = folderOf(inc.file) == "platform" || inc.file.rfind("gfx/gl/", 0) == 0;
        EXPECT_TRUE(seam) << "src/" << inc.file << ":" << inc.line << " includes <" << inc.folder << ">";
    }
}

}  // namespace
}  // namespace nacre

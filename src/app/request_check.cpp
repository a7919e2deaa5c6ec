/*
 * Looks for requests that cannot be met and describes the first one found. commandLineProblem
 * works on the paths as typed, while requestProblem resolves names through the data and user
 * folders and so must run after they are set. The file tests use the std::error_code overloads,
 * which do not throw on a file system error.
 */
#include "app/request_check.h"

#include <system_error>

#include "core/curve_file.h"
#include "core/paths.h"
#include "game/level_check.h"

namespace nacre {

namespace {

// A screenshot lands in the user folder or at an absolute name; its folder must already be
// there (the user folder itself is made at start), so a script never creates folders.
std::string screenshotProblem(const std::string& name) {
    const std::filesystem::path relative(relativeGameName(name));
    const std::filesystem::path target = relative.is_absolute() ? relative : userDir() / relative;
    const std::filesystem::path folder = target.parent_path();
    std::error_code ec;
    // A target directly in the user folder passes without a look at the disk; one in a subfolder
    // passes only if that subfolder is there.
    if (folder == userDir() || std::filesystem::is_directory(folder, ec)) return {};
    return "the screenshot " + name + " goes into " + folder.string() + ", which does not exist";
}

}  // namespace

std::string commandLineProblem(const Options& options) {
    std::error_code ec;
    if (!options.dataDir.empty() && !std::filesystem::is_directory(options.dataDir, ec))
        return "the data folder " + options.dataDir + " does not exist";
    // A user folder that does not exist yet is accepted; only something else under that name is
    // refused.
    if (!options.userDir.empty() && std::filesystem::exists(options.userDir, ec) &&
        !std::filesystem::is_directory(options.userDir, ec))
        return "the user folder " + options.userDir + " is not a folder";
    // A script that does not exist is not reported here: main() finds out when it opens the file.
    if (!options.scriptFile.empty() && std::filesystem::is_directory(options.scriptFile, ec))
        return "the script " + options.scriptFile + " is a folder, not a file";
    return {};
}

std::string requestProblem(const Options& options, const std::vector<ScriptEvent>& script) {
    if (options.playMode >= 0) {
        // The option counts levels from 1, the check from 0: "--play puzzle 1" checks index 0.
        const LevelCheck level = checkLevel(options.playMode, options.playLevel - 1);
        if (!level.playable) {
            std::string line = "--play: " + std::string(playModeName(options.playMode)) + " level " +
                               std::to_string(options.playLevel) + " cannot be played";
            for (const std::string& problem : level.problems) line += "; " + problem;
            return line;
        }
    }
    // The name is validated before it becomes part of a path; "new" names no file and skips both
    // tests.
    if (!options.editField.empty() && options.editField != "new" &&
        (!curveNameValid(options.editField) || resolveForRead("data/curves/" + options.editField + ".curve").empty()))
        return "--edit: there is no playfield named " + options.editField;
    for (const ScriptEvent& event : script) {
        if (event.kind != ScriptEvent::Kind::Screenshot) continue;
        if (std::string problem = screenshotProblem(event.text); !problem.empty()) return problem;
    }
    return {};
}

}  // namespace nacre

/*
 * Finds requests that cannot be met and returns one line of text for the first of them, or an
 * empty string. The work is split in two because of the folders: commandLineProblem looks only at
 * the paths as given, while requestProblem resolves names through the data and user folders and so
 * has to run after they are set. The file system queries take an error code, so a failing query
 * counts as a "no" and does not throw.
 */
#include "app/request_check.h"

#include <fcntl.h>
#include <unistd.h>

#include <system_error>

#include "core/curve_file.h"
#include "core/paths.h"
#include "game/level_check.h"

namespace nacre {

namespace {

// A script's screenshots and probes land in the user folder and nowhere else: a name that is
// absolute or climbs out with ".." is refused. A screenshot's folder must already be there
// (the user folder itself is made at start), so a script never creates folders.
std::string outputProblem(const ScriptEvent& event) {
    const char* what = event.kind == ScriptEvent::Kind::Screenshot ? "the screenshot " : "the probe ";
    const std::filesystem::path relative(relativeGameName(event.text));
    bool climbs = relative.is_absolute();
    // One ".." anywhere is enough, so "a/../b.png" is refused although it would stay inside.
    // Absolute names must be caught before the join below, because joining an absolute path
    // replaces the user folder.
    for (const auto& part : relative) climbs = climbs || part == "..";
    if (climbs) return what + event.text + " would be written outside the user folder; scripts write only there";
    if (event.kind != ScriptEvent::Kind::Screenshot) return {};
    // "shots/a.png" needs the folder shots inside the user folder; plain "a.png" has the user
    // folder itself as its parent and passes at once.
    const std::filesystem::path folder = (userDir() / relative).parent_path();
    std::error_code ec;
    if (folder == userDir() || std::filesystem::is_directory(folder, ec)) return {};
    return what + event.text + " goes into " + folder.string() + ", which does not exist";
}

// The user folder named on the command line is there or can be made, and takes a file.
std::string userFolderProblem(const std::string& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // The result of the creation is not looked at; what counts is whether a folder is there
    // afterwards, be it new or old.
    if (!std::filesystem::is_directory(folder, ec)) return "the user folder " + folder + " cannot be made";
    const std::string trial = (std::filesystem::path(folder) / ".nacre-write-check").string();
    // Creating a real file shows whether writing works. The trial file is removed again right
    // after.
    const int fd = ::open(trial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return "the user folder " + folder + " cannot be written";
    ::close(fd);
    ::unlink(trial.c_str());
    return {};
}

}  // namespace

std::string commandLineProblem(const Options& options) {
    std::error_code ec;
    if (!options.dataDir.empty() && !std::filesystem::is_directory(options.dataDir, ec))
        return "the data folder " + options.dataDir + " does not exist";
    // A user folder that does not exist yet passes, since requestProblem creates it later.
    if (!options.userDir.empty() && std::filesystem::exists(options.userDir, ec) &&
        !std::filesystem::is_directory(options.userDir, ec))
        return "the user folder " + options.userDir + " is not a folder";
    // A missing script passes too; main reports it when the file cannot be opened.
    if (!options.scriptFile.empty() && std::filesystem::is_directory(options.scriptFile, ec))
        return "the script " + options.scriptFile + " is a folder, not a file";
    return {};
}

std::string requestProblem(const Options& options, const std::vector<ScriptEvent>& script) {
    // This comes first and has an effect on disk: the folder named with --user is created even if
    // a later check refuses the request.
    if (!options.userDir.empty())
        if (std::string problem = userFolderProblem(options.userDir); !problem.empty()) return problem;
    if (options.playMode >= 0) {
        // checkLevel counts from 0, so --play puzzle 3 asks for level 2 of mode 1. The message
        // below uses the player's number again.
        const LevelCheck level = checkLevel(options.playMode, options.playLevel - 1);
        if (!level.playable) {
            std::string line = "--play: " + std::string(playModeName(options.playMode)) + " level " +
                               std::to_string(options.playLevel) + " cannot be played";
            for (const std::string& problem : level.problems) line += "; " + problem;
            return line;
        }
    }
    // The name is checked before it becomes part of a path, and "new" needs no file because it
    // asks for a fresh playfield.
    if (!options.editField.empty() && options.editField != "new" &&
        (!curveNameValid(options.editField) || resolveForRead("data/curves/" + options.editField + ".curve").empty()))
        return "--edit: there is no playfield named " + options.editField;
    for (const ScriptEvent& event : script) {
        if (event.kind != ScriptEvent::Kind::Screenshot && event.kind != ScriptEvent::Kind::Probe) continue;
        if (std::string problem = outputProblem(event); !problem.empty()) return problem;
    }
    return {};
}

}  // namespace nacre

// What went wrong with the player's files, gathered where it happens and shown by the shell at
// its next pass (a message box in the player's language), so that nothing is lost in silence:
// a file the game could not read whole (it is then never written that run), and a save that
// did not land. Each file's unreadability is told once, a failed save once a run.
#pragma once

#include <string>
#include <vector>

namespace nacre {

enum class FileTrouble { Unreadable, NotSaved };

struct FileNotice {
    FileTrouble trouble;
    std::string name;  // as the game names the file
};

// Queues the notice unless one of its kind (for Unreadable: of its file) was queued this run.
void noteFileTrouble(FileTrouble trouble, const std::string& name);
// The notices queued since the last call, oldest first.
std::vector<FileNotice> takeFileNotices();

}  // namespace nacre

// The queue of notices about the player's files.
#include "core/file_notice.h"

#include <algorithm>
#include <utility>

namespace nacre {

namespace {
std::vector<FileNotice> gQueued;
// Keeps its entries when takeFileNotices empties the queue, so an unreadable file is not reported
// again later.
std::vector<FileNotice> gTold;
bool gSaveFailed = false;
}  // namespace

void noteFileTrouble(FileTrouble trouble, const std::string& name) {
    if (trouble == FileTrouble::NotSaved) {
        // One flag serves all names: after a.ini fails to save, a failure of b.ini queues nothing.
        if (gSaveFailed) return;
        gSaveFailed = true;
    } else if (std::any_of(gTold.begin(), gTold.end(),
                           [&](const FileNotice& n) { return n.trouble == trouble && n.name == name; })) {
        return;
    }
    gTold.push_back({trouble, name});
    gQueued.push_back({trouble, name});
}

// The exchange leaves gQueued empty, so no notice is handed out twice.
std::vector<FileNotice> takeFileNotices() { return std::exchange(gQueued, {}); }

}  // namespace nacre

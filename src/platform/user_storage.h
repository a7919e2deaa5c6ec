// Where the user directory lasts. On the desktop it is on disk, and a save that landed is
// there. In a browser page it is a file system in memory over the browser's persistent storage
// (IndexedDB): the page mounts it and loads it before the game starts, and every save that
// lands is copied back, so profiles, settings and scores survive a reload.
#pragma once

namespace nacre::platform {

// Starts copying the saves back where that is needed; call once before the first save.
void userStorageStart();

}  // namespace nacre::platform

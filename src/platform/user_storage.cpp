#include "platform/user_storage.h"

#include "core/file.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace nacre::platform {

#ifdef __EMSCRIPTEN__

namespace {
// The page's storage script (storage.js) writes the files out, one copy at a time.
void saveToPersistentStorage() {
    EM_ASM({
        if (Module.nacreSaveUserFiles) Module.nacreSaveUserFiles();
    });
}
}  // namespace

void userStorageStart() { fileSetSavedHook(saveToPersistentStorage); }

#else

void userStorageStart() {}

#endif

}  // namespace nacre::platform

#include "platform/library_pages.h"

#if defined(__linux__)
#include <sys/mman.h>

#include <cstdio>
#include <cstring>
#endif

namespace nacre::platform {

#if defined(__linux__)
namespace {

struct Mapping {
    unsigned long start = 0, end = 0;
    bool readOnly = false;  // mapped from a file for reading (and running) only
    bool untouched = true;  // no page of it was ever written (no private copies)
};

void release(const Mapping& m) {
    if (m.readOnly && m.untouched && m.end > m.start)
        madvise(reinterpret_cast<void*>(m.start), m.end - m.start, MADV_DONTNEED);
}

}  // namespace

void releaseLibraryPages() {
    std::FILE* smaps = std::fopen("/proc/self/smaps", "re");
    if (!smaps) return;
    char line[512];
    Mapping current;
    while (std::fgets(line, sizeof line, smaps)) {
        unsigned long start = 0, end = 0, inode = 0;
        char perms[5] = {};
        if (std::sscanf(line, "%lx-%lx %4s %*s %*s %lu", &start, &end, perms, &inode) == 4) {
            release(current);
            const bool readOnly = std::strcmp(perms, "r-xp") == 0 || std::strcmp(perms, "r--p") == 0;
            current = {start, end, readOnly && inode != 0, true};
            continue;
        }
        unsigned long kib = 0;
        // Written pages of a private mapping are private copies (relocated constants, a
        // debugger's breakpoint) that would be lost; such a mapping is left as it is.
        if (std::sscanf(line, "Anonymous: %lu", &kib) == 1 && kib != 0) current.untouched = false;
    }
    release(current);
    std::fclose(smaps);
}
#else
void releaseLibraryPages() {}
#endif

}  // namespace nacre::platform

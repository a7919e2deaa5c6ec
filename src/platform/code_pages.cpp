#include "platform/code_pages.h"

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
    bool code = false;      // mapped read and execute only, from a file
    bool untouched = true;  // no page of it was ever written (no private copies)
};

void release(const Mapping& m) {
    if (m.code && m.untouched && m.end > m.start)
        madvise(reinterpret_cast<void*>(m.start), m.end - m.start, MADV_DONTNEED);
}

}  // namespace

void releaseCodePages() {
    std::FILE* smaps = std::fopen("/proc/self/smaps", "re");
    if (!smaps) return;
    char line[512];
    Mapping current;
    while (std::fgets(line, sizeof line, smaps)) {
        unsigned long start = 0, end = 0, inode = 0;
        char perms[5] = {};
        if (std::sscanf(line, "%lx-%lx %4s %*s %*s %lu", &start, &end, perms, &inode) == 4) {
            release(current);
            current = {start, end, std::strcmp(perms, "r-xp") == 0 && inode != 0, true};
            continue;
        }
        unsigned long kib = 0;
        // Pages of the mapping that are private copies (a debugger's breakpoint, a relocated
        // text) would be lost; such a mapping is left as it is.
        if ((std::sscanf(line, "Private_Dirty: %lu", &kib) == 1 || std::sscanf(line, "Anonymous: %lu", &kib) == 1) &&
            kib != 0) {
            current.untouched = false;
        }
    }
    release(current);
    std::fclose(smaps);
}
#else
void releaseCodePages() {}
#endif

}  // namespace nacre::platform

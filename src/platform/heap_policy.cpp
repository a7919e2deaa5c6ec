#include "platform/heap_policy.h"

#include <cstdlib>  // defines __GLIBC__ where glibc is the C library
#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace nacre::platform {

void useFixedHeapThresholds() {
#if defined(__GLIBC__)
    // Allocator settings given in the environment are someone's experiment: they stand.
    if (const char* tunables = std::getenv("GLIBC_TUNABLES"); tunables && std::strstr(tunables, "glibc.malloc."))
        return;
    // A decoded picture or a texture is larger than 256 KiB, a game object or a string far smaller.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    mallopt(M_TRIM_THRESHOLD, 8 * 1024 * 1024);
#endif
}

void returnFreeHeapPages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace nacre::platform

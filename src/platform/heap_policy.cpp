#include "platform/heap_policy.h"

#include <cstdlib>  // defines __GLIBC__ where glibc is the C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace nacre::platform {

void useFixedHeapThresholds() {
#if defined(__GLIBC__)
    // 256 KiB: a decoded picture or a texture is larger, a game object or a string far smaller.
    constexpr int kLargeBlock = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, kLargeBlock);
#endif
}

}  // namespace nacre::platform

// How the C library's allocator hands memory back to the system.
#pragma once

namespace nacre::platform {

// glibc's allocator raises its "large block" threshold each time a large block is freed, up to
// 32 MiB. The game frees and reallocates large blocks all the time (decoded pictures, the
// driver's textures and JIT buffers on every new level), so after a few levels they all come
// from the heap, whose holes are never given back: a long session grows level after level.
// Fixed thresholds keep large blocks mapped on their own and give freed heap tops back.
// Called once, first thing in main; the GLIBC_TUNABLES environment still overrides it.
void useFixedHeapThresholds();

}  // namespace nacre::platform

// How the C library's allocator hands memory back to the system.
#pragma once

namespace nacre::platform {

// glibc's allocator raises its "large block" threshold each time a large block is freed, up to
// 32 MiB. The game frees and reallocates large blocks all the time (decoded pictures, the
// driver's textures and JIT buffers on every new level), so after a few levels they all come
// from the heap, whose holes are never given back: a long session grows level after level.
// A fixed threshold keeps large blocks mapped on their own. The heap's free top is given back
// only beyond a few MiB, since the software rasteriser takes and frees that much there in
// every frame. Called once, first thing in main; allocator settings in GLIBC_TUNABLES stand.
void useFixedHeapThresholds();

// Gives the free pages inside the heap back to the system: for the moments a screen's objects
// have just died, whose holes the next screen may never fill.
void returnFreeHeapPages();

}  // namespace nacre::platform

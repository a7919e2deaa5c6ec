// The high-resolution counter and a thread sleep.
#pragma once

#include <cstdint>

namespace nacre::platform {

uint64_t counter();
uint64_t counterFrequency();
void sleepMs(int milliseconds);

}  // namespace nacre::platform

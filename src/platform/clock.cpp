#include "platform/clock.h"

#include <SDL.h>

#include <chrono>
#include <thread>

namespace nacre::platform {

uint64_t counter() { return SDL_GetPerformanceCounter(); }
uint64_t counterFrequency() { return SDL_GetPerformanceFrequency(); }

void sleepMs(int milliseconds) {
    if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace nacre::platform

/*
 * Converts ticks of SDL's performance counter into milliseconds, measured from two marks that
 * timerStart sets together; until it has run the scale is 0, so real readings come out as 0. Once
 * a virtual step is switched on, it replaces the counter in both readings.
 */
#include "platform/clock.h"

#include <SDL.h>

#include <chrono>
#include <thread>

namespace nacre::platform {

namespace {
uint64_t counter() { return SDL_GetPerformanceCounter(); }
uint64_t counterFrequency() { return SDL_GetPerformanceFrequency(); }

float gMsPerTick = 0.0f;
uint64_t gStart = 0;
uint64_t gLast = 0;
bool gVirtual = false;
float gVirtualStep = 0.0f;
double gVirtualNow = 0.0;
}  // namespace

void timerStart() {
    gMsPerTick = 1000.0f / float(counterFrequency());
    gStart = gLast = counter();
    gVirtualNow = 0.0;
}

float timerSinceStart() {
    if (gVirtual) return float(gVirtualNow);
    // Subtracting as integers first keeps small differences exact however large the counter has
    // grown.
    return float(double(counter() - gStart) * gMsPerTick);
}

float timerSinceLast() {
    if (gVirtual) {
        gVirtualNow += gVirtualStep;
        return gVirtualStep;
    }
    const uint64_t now = counter();
    const float elapsed = float(double(now - gLast) * gMsPerTick);
    gLast = now;
    return elapsed;
}

void useVirtualClock(float stepMs) {
    gVirtual = true;
    gVirtualStep = stepMs;
}

void sysSleep(int milliseconds) {
    if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace nacre::platform

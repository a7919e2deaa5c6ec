// The game's clock over the high-resolution counter, and a thread sleep. The clock can be
// made virtual for automation: then every timerSinceLast reports exactly one fixed step and
// time moves only as the game asks for it.
#pragma once

namespace nacre::platform {

// Starts the clock (once, at start).
void timerStart();
// Milliseconds since timerStart.
float timerSinceStart();
// Milliseconds since the previous call (the first: since timerStart); moves the mark to now.
float timerSinceLast();
// From now on each timerSinceLast returns stepMs and advances the virtual time by it.
void useVirtualClock(float stepMs);

void sysSleep(int milliseconds);

}  // namespace nacre::platform

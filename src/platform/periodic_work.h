// Work that runs on a fixed period beside the game: on a thread of its own on the desktop,
// and from the browser's timer in a page, which has no threads (there it runs on the main
// thread between frames, so it never runs at the same time as the game).
#pragma once

#include <memory>

namespace nacre::platform {

class PeriodicWork {
public:
    // Calls work at once and then every periodMs until stopped.
    PeriodicWork(int periodMs, void (*work)());
    // Stops; no call of the work runs after this returns.
    ~PeriodicWork();
    PeriodicWork(const PeriodicWork&) = delete;
    PeriodicWork& operator=(const PeriodicWork&) = delete;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace nacre::platform

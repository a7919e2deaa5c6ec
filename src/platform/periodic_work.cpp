/*
 * Calls one function repeatedly, from a browser timer in a page and from an owned thread
 * elsewhere. The timer or thread keeps a raw pointer to State, so the destructor must end it
 * before State is freed.
 */
#include "platform/periodic_work.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/eventloop.h>
#else
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#endif

namespace nacre::platform {

#ifdef __EMSCRIPTEN__

struct PeriodicWork::State {
    void (*work)();
    long interval = 0;
};

PeriodicWork::PeriodicWork(int periodMs, void (*work)()) : state_(std::make_unique<State>()) {
    state_->work = work;
    work();
    state_->interval = emscripten_set_interval([](void* state) { static_cast<State*>(state)->work(); },
                                               double(periodMs), state_.get());
}

PeriodicWork::~PeriodicWork() { emscripten_clear_interval(state_->interval); }

#else

struct PeriodicWork::State {
    std::thread thread;
    std::mutex lock;
    std::condition_variable wake;
    bool stopping = false;
};

PeriodicWork::PeriodicWork(int periodMs, void (*work)()) : state_(std::make_unique<State>()) {
    state_->thread = std::thread([state = state_.get(), periodMs, work] {
        for (;;) {
            work();
            std::unique_lock lock(state->lock);
            // The predicate is checked before sleeping, so a stop set during work ends the loop at
            // once. The period counts from the end of a call: 100 ms of work with periodMs 1000
            // starts about every 1100 ms.
            if (state->wake.wait_for(lock, std::chrono::milliseconds(periodMs), [&] { return state->stopping; }))
                return;
        }
    });
}

PeriodicWork::~PeriodicWork() {
    {
        std::lock_guard lock(state_->lock);
        state_->stopping = true;
    }
    state_->wake.notify_all();
    // Waits out a call in progress, so work must not destroy its own PeriodicWork.
    state_->thread.join();
}

#endif

}  // namespace nacre::platform

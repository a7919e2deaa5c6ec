// Work split over a few threads for the bursts of decoding that block a frame: f(0) to
// f(count - 1), each exactly once, in any order and on any of up to kParallelThreads threads
// (the caller's among them); returns when all are done. f must be safe to run concurrently.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace nacre {

// The machine is shared with the driver's own threads: a few helpers are enough.
constexpr unsigned kParallelThreads = 4;

template <typename F>
void parallelFor(size_t count, F&& f) {
    const size_t threads =
        std::min<size_t>({count, kParallelThreads, std::max(1u, std::thread::hardware_concurrency())});
    if (threads <= 1) {
        for (size_t i = 0; i < count; ++i) f(i);
        return;
    }
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < count; i = next++) f(i);
    };
    std::vector<std::thread> helpers;
    for (size_t t = 1; t < threads; ++t) helpers.emplace_back(work);
    work();
    for (auto& helper : helpers) helper.join();
}

}  // namespace nacre

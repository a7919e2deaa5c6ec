// Only one copy of the game runs per user directory: a lock file held for the life of the
// process, and a local socket through which a second copy asks the first to come to the
// front (the first then sees an EventType::RaiseRequest).
#pragma once

#include <filesystem>
#include <memory>

namespace nacre::platform {

class SingleInstance {
public:
    // The guard of this process, or null when another copy holds the directory (that copy has
    // then been asked to raise its window).
    static std::unique_ptr<SingleInstance> acquire(const std::filesystem::path& userDir);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

private:
    struct State;
    explicit SingleInstance(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

}  // namespace nacre::platform

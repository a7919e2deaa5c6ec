// The benchmarks that load the shipped game read the build's data and write into a fresh user
// directory of their own under the system's temporary folder; message boxes go to the log.
#pragma once

#include <filesystem>

#include "core/paths.h"
#include "platform/message_box.h"

namespace nacre {

inline std::filesystem::path useShippedDataWithFreshUser(const char* name) {
    const auto user = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(user);
    std::filesystem::create_directories(user);
    setDataDir(NACRE_BENCH_DATA_DIR);
    setUserDir(user);
    platform::setMessageBoxesHeadless(true);
    return user;
}

}  // namespace nacre

// The fuzz targets' folder: a fresh temporary folder, both the data and the user directory, made
// once per process, where each input is written under the name its parser reads.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/paths.h"

namespace nacre::fuzz {

inline void useScratchDir(const char* target) {
    static const bool made = [target] {
        const auto dir =
            std::filesystem::temp_directory_path() / (std::string(target) + "_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        setDataDir(dir);
        setUserDir(dir);
        return true;
    }();
    (void)made;
}

}  // namespace nacre::fuzz

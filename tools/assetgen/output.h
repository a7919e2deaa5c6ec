// Where a generator writes: files go below the build's data directory, named as the game names
// them ("gun/stop.tga" for "data\gun\stop.tga"). Every write replaces the file only when its
// bytes changed, so unchanged content keeps its time stamp.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace nacre::assetgen {

class Output {
public:
    explicit Output(std::filesystem::path root) : root_(std::move(root)) {}

    const std::filesystem::path& root() const { return root_; }
    // Writes bytes to a name relative to the data directory, creating folders on the way.
    void write(const std::string& name, const std::vector<uint8_t>& bytes);
    const std::vector<std::string>& written() const { return written_; }

private:
    std::filesystem::path root_;
    std::vector<std::string> written_;
};

}  // namespace nacre::assetgen

// The asset generator's promises about its output as a whole: a second run writes the same
// bytes, and everything it writes stays within the size budget.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_dir.h"

namespace nacre {
namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Each generator's stamp lists the files it wrote, relative to the data directory.
std::vector<std::pair<std::string, std::vector<std::string>>> generatedFiles() {
    std::vector<std::pair<std::string, std::vector<std::string>>> out;
    for (const auto& entry : fs::directory_iterator(NACRE_ASSETGEN_STAMPS)) {
        if (entry.path().extension() != ".stamp") continue;
        std::ifstream in(entry.path());
        std::vector<std::string> names;
        for (std::string line; std::getline(in, line);) {
            if (!line.empty()) names.push_back(line);
        }
        out.emplace_back(entry.path().stem().string(), names);
    }
    return out;
}

// The suite runs beside other test programs: a few generators at a time, not all at once.
constexpr size_t kParallelGenerators = 2;

TEST(AssetsGeneration, SecondRunWritesTheSameBytesWithinTheBudget) {
    const auto generators = generatedFiles();
    ASSERT_GE(generators.size(), 10u);
    test::TempDir again;
    std::vector<int> results(generators.size(), -1);
    std::atomic<size_t> next{0};
    std::vector<std::thread> workers;
    for (size_t w = 0; w < kParallelGenerators; ++w) {
        workers.emplace_back([&] {
            for (size_t i = next++; i < generators.size(); i = next++) {
                const std::string command = std::string("\"") + NACRE_ASSETGEN + "\" " + generators[i].first + " \"" +
                                            again.path().string() + "\"";
                results[i] = std::system(command.c_str());
            }
        });
    }
    for (std::thread& t : workers) t.join();

    uintmax_t total = 0;
    size_t files = 0;
    for (size_t i = 0; i < generators.size(); ++i) {
        EXPECT_EQ(results[i], 0) << generators[i].first;
        EXPECT_FALSE(generators[i].second.empty()) << generators[i].first;
        for (const std::string& name : generators[i].second) {
            const fs::path built = fs::path(NACRE_BUILD_DATA_DIR) / name;
            ASSERT_TRUE(fs::exists(built)) << name;
            total += fs::file_size(built);
            ++files;
            EXPECT_TRUE(bytesOf(built) == bytesOf(again.path() / name)) << name << " differs between two runs";
        }
    }
    // The budget holds four gameplay pieces of three minutes or so besides the rest.
    EXPECT_LE(total, 64u * 1024 * 1024) << files << " files";
    std::printf("generated: %zu files, %.1f MB\n", files, static_cast<double>(total) / (1024.0 * 1024.0));
}

}  // namespace
}  // namespace nacre

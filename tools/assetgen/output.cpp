// Writing generated files into the data directory.
#include "output.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace nacre::assetgen {

void Output::write(const std::string& name, const std::vector<uint8_t>& bytes) {
    const std::filesystem::path path = root_ / name;
    std::filesystem::create_directories(path.parent_path());
    // Listed before the comparison below, so a file left untouched still appears in written(); a
    // name written twice is listed twice.
    written_.push_back(name);
    {
        std::ifstream old(path, std::ios::binary);
        if (old) {
            const std::vector<uint8_t> have((std::istreambuf_iterator<char>(old)), std::istreambuf_iterator<char>());
            if (have == bytes) return;
        }
    }
    // The new bytes go to a neighbour in the same folder, and the rename then swaps it in whole.
    // The inner block closes the stream before that.
    const std::filesystem::path temp = path.string() + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
            std::exit(1);
        }
    }
    std::filesystem::rename(temp, path);
}

}  // namespace nacre::assetgen

// assetgen GENERATOR DATA_DIR STAMP: runs one generator into the data directory and writes the
// list of its files to STAMP. "all" runs every generator; "icons" writes the desktop icons
// into the folder given instead of the data directory; "contact_sheet" draws the review sheet
// (an optional fifth argument keeps only the pictures whose names contain it, or one of its "|"-separated parts);
// "phone DATA_DIR OUT_DIR" writes the browser's compact content of the data directory;
// "check_score FILE" reads a score and reports its first fault, for a musician at work;
// "frame_figures SEABED FRAME PNG" compares a frame of play with its seabed picture.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "generators.h"
#include "score.h"

using namespace nacre::assetgen;

namespace {

void writeStamp(const std::filesystem::path& stamp, const Output& out) {
    std::filesystem::create_directories(stamp.parent_path());
    std::ofstream file(stamp, std::ios::trunc);
    for (const std::string& name : out.written()) file << name << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: assetgen GENERATOR|all|icons|contact_sheet DATA_DIR [STAMP]\n");
        return 2;
    }
    const std::string which = argv[1];
    if (which == "check_score") {
        try {
            loadScore(argv[2]);
            return 0;
        } catch (const ScoreError& e) {
            std::fprintf(stderr, "assetgen: %s\n", e.what());
            return 1;
        }
    }
    if (which == "frame_figures") {
        if (argc < 5) return 2;
        return writeFrameFigures(argv[2], argv[3], argv[4]);
    }
    const std::filesystem::path dataDir = argv[2];
    if (which == "icons") {
        Output out(dataDir);
        generateIcons(out);
        if (argc >= 4) writeStamp(argv[3], out);
        return 0;
    }
    if (which == "phone") {
        if (argc < 4) return 2;
        writePhoneContent(dataDir, argv[3]);
        return 0;
    }
    if (which == "contact_sheet") {
        if (argc < 4) return 2;
        writeContactSheet(dataDir, argv[3], argc >= 5 ? argv[4] : "");
        return 0;
    }
    bool found = false;
    for (const GeneratorEntry& g : kGenerators) {
        if (which != "all" && which != g.name) continue;
        found = true;
        Output out(dataDir);
        try {
            g.run(out);
        } catch (const ScoreError& e) {
            std::fprintf(stderr, "assetgen: %s\n", e.what());
            return 1;
        }
        if (argc >= 4 && which != "all") writeStamp(argv[3], out);
    }
    if (!found) {
        std::fprintf(stderr, "assetgen: no generator named %s\n", which.c_str());
        return 2;
    }
    return 0;
}

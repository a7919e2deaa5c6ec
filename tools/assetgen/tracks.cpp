// Reads the curve files and resamples their tracks.
#include "tracks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace nacre::assetgen {
namespace {

// "field2" before "field10".
bool naturalLess(const std::string& a, const std::string& b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (std::isdigit((unsigned char)a[i]) && std::isdigit((unsigned char)b[j])) {
            size_t ei = i, ej = j;
            while (ei < a.size() && std::isdigit((unsigned char)a[ei])) ++ei;
            while (ej < b.size() && std::isdigit((unsigned char)b[ej])) ++ej;
            // Digit runs compare by value, so 2 sorts before 10 although the character 2 is
            // greater than 1.
            const long x = std::stol(a.substr(i, ei - i)), y = std::stol(b.substr(j, ej - j));
            if (x != y) return x < y;
            i = ei, j = ej;
        } else {
            if (a[i] != b[j]) return a[i] < b[j];
            ++i, ++j;
        }
    }
    // One name has run out here: the shorter rest sorts first, and equal rests give false, as
    // std::sort requires.
    return a.size() - i < b.size() - j;
}

}  // namespace

// Measures to the curve's points, not to the segments between them. An empty curve gives 1e9.
double distanceTo(const Curve& c, Pt p) {
    double best = 1e9;
    for (const Pt& q : c) best = std::min(best, std::hypot(q.x - p.x, q.y - p.y));
    return best;
}

std::vector<FieldDef> loadFields(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".curve") names.push_back(entry.path().filename().string());
    // Directory order is unspecified; sorting makes the field order repeatable.
    std::sort(names.begin(), names.end(), naturalLess);
    std::vector<FieldDef> fields;
    bool clean = true;
    for (const std::string& name : names) {
        std::ifstream file(std::filesystem::path(folder) / name, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        CurveLoad load = loadCurves(text.str(), name);
        // Warnings are printed and the loop goes on, so one run reports the trouble in all files
        // before the exit below.
        for (const std::string& w : load.warnings) std::fprintf(stderr, "assetgen: %s\n", w.c_str());
        clean = clean && load.warnings.empty();
        // load.field is moved from here, so the names and tunnels are read from f.field
        // afterwards. load.tracks holds the points under the same index.
        FieldDef f{std::move(load.field), {}};
        for (size_t i = 0; i < f.field.tracks.size(); ++i)
            f.tracks.push_back({f.field.tracks[i].name, std::move(load.tracks[i]), f.field.tracks[i].tunnels});
        fields.push_back(std::move(f));
    }
    // A folder without curve files also ends the run with status 1.
    if (!clean || fields.empty()) {
        std::fprintf(stderr, "assetgen: the curve files of %s need mending\n", folder.c_str());
        std::exit(1);
    }
    return fields;
}

}  // namespace nacre::assetgen

// Fuzzes the curve files of the playfields: any text loads without a crash, a playfield keeps
// at most three tracks of at most 1000 points exactly one step apart, and whatever was kept
// writes out and reads back as the same playfield.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/curve_file.h"
#include "core/curve_shape.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const nacre::CurveLoad load = nacre::loadCurves(text, "in.curve");
    if (load.field.tracks.size() > size_t(nacre::kCurveMaxTracks)) std::abort();
    if (load.tracks.size() != load.field.tracks.size()) std::abort();
    for (const nacre::CurvePolyline& p : load.tracks) {
        if (p.size() > size_t(nacre::kCurveTrackPoints)) std::abort();
        for (size_t k = 1; k < p.size(); ++k)
            if (std::abs(std::hypot(p[k].x - p[k - 1].x, p[k].y - p[k - 1].y) - nacre::kCurveStep) > 1e-6) std::abort();
    }
    if (nacre::curveNameValid(load.field.name)) {
        const nacre::CurveParse again = nacre::parseCurveFile(nacre::writeCurveFile(load.field), "out.curve");
        if (!(again.field == load.field)) std::abort();
    }
    return 0;
}

// The seabeds of the shipped playfields: the design in picture space (mirrored where the use
// is), painted and saved as a JPEG.
#include "seabed.h"

#include "image_io.h"

namespace nacre::assetgen {
namespace {

// The two bits of axes combine: with 3, the point (100, 50) becomes (540, 430).
Pt mirrored(Pt p, int axes) { return {axes & 1 ? 640 - p.x : p.x, axes & 2 ? 480 - p.y : p.y}; }

}  // namespace

void drawSeabed(Output& out, const SeabedPlan& plan) {
    SeabedDesign design{plan.theme, plan.seed, {}, mirrored(plan.gun, plan.axes)};
    for (const TrackDef* t : plan.tracks) {
        SeabedTrack& track = design.tracks.emplace_back();
        for (Pt p : t->points) track.points.push_back(mirrored(p, plan.axes));
        track.tunnels = t->tunnels;
    }
    const std::vector<uint8_t> rgb = paintSeabed(design);
    Rgba picture{kSeabedWidth, kSeabedHeight, std::vector<uint8_t>(size_t(kSeabedWidth * kSeabedHeight * 4), 255)};
    for (size_t i = 0; i < size_t(kSeabedWidth) * size_t(kSeabedHeight); ++i)
        for (size_t k = 0; k < 3; ++k) picture.pixels[i * 4 + k] = rgb[i * 3 + k];
    out.write("levels/" + plan.picture + ".jpg", encodeJpeg(picture, 90));
}

}  // namespace nacre::assetgen

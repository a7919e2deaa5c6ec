// Fuzzes the readers of the gameplay's own files: the track, point and point-pair files (the
// number scanner) and the profile table. Every read stays inside the data, counts stay within
// their limits, positions along a loaded track are asked for everywhere, and a profile table of
// any size loads without touching a slot outside 0..15.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/file.h"
#include "core/ini.h"
#include "core/paths.h"
#include "game/profile.h"
#include "game/track.h"

namespace {

const std::filesystem::path& workDir() {
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("nacre_track_fuzz_" + std::to_string(getpid()));
        std::filesystem::create_directories(d);
        nacre::setDataDir(d);
        nacre::setUserDir(d);
        return d;
    }();
    return dir;
}

nacre::TrackPath gTrack;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    workDir();
    nacre::fileWriteAll("in.txt", data, int(size));

    for (int mirror : {1, -1}) {
        nacre::loadTrack(gTrack, "in.txt", mirror < 0 ? 640 : 0, 0, mirror, 1, 480);
        if (gTrack.count < 0 || gTrack.count > nacre::kTrackPointLimit) std::abort();
        nacre::Vec2 pos;
        nacre::Vec2 dir;
        const int length = gTrack.trackLength();
        for (int d : {-1, 0, 1, length / 2, length - gTrack.step, length, length + 1})
            gTrack.positionAt(nacre::Fixed::fromInt(d), pos, dir);
    }
    nacre::PointList points;
    nacre::loadPointList(points, "in.txt", 1, 1, 480);
    if (points.count < 0 || points.count > nacre::PointList::kLimit) std::abort();
    nacre::PointPairList pairs;
    nacre::loadPointPairList(pairs, "in.txt", 1, 1, 480);
    if (pairs.count < 0 || pairs.count > nacre::PointPairList::kLimit) std::abort();

    nacre::fileWriteAll("profile.dat", data, int(size));
    nacre::iniSetInt("game.ini", "main", "iCurrentUser", size > 0 ? data[0] % 20 - 2 : 0);
    nacre::iniSetInt("game.ini", "main", "iAll_Users", size > 1 ? data[1] % 20 - 2 : 0);
    nacre::gProfile = nacre::Profile();
    nacre::LoadProfiles();
    if (nacre::gProfile.mode < 0 || nacre::gProfile.mode >= nacre::kModeCount) std::abort();
    if (nacre::gProfiles.currentSlot < -1 || nacre::gProfiles.currentSlot >= nacre::kProfileSlots) std::abort();
    nacre::DeleteProfile(size > 2 ? data[2] % 20 - 2 : 0);
    return 0;
}

// Loading track and point files, and drawing a track for debugging.
#include "game/track.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/file.h"
#include "core/log.h"
#include "game/game_draw.h"
#include "game/number_scanner.h"

namespace nacre {

namespace {

// A real pixel coordinate to Fixed, truncated; wild values are held inside the Fixed range.
Fixed coordinate(double pixels) {
    // The clamp comes before the cast because converting a double outside the int32_t range is
    // undefined. 10.5 pixels become 43008.
    const double raw = std::clamp(pixels * 4096.0, -2147483648.0, 2147483647.0);
    return Fixed::fromRaw(int32_t(raw));
}

// A whole-pixel value from a point file; wild values are held inside the Fixed range.
Fixed wholePixel(int64_t pixels) { return Fixed::fromInt(int32_t(std::clamp<int64_t>(pixels, -500000, 500000))); }

bool readFile(const char* path, std::vector<uint8_t>& bytes) {
    // A null or empty path fails without a warning; only a named file that yields no bytes is
    // logged.
    if (!path || !*path) return false;
    if (fileReadAll(path, bytes, kTrackReadLimit) > 0) return true;
    logWarn("cannot read %s", path);
    return false;
}

int clampCount(int count, int limit, const char* path) {
    if (count > limit) {
        logWarn("%s claims %d entries; using %d", path, count, limit);
        return limit;
    }
    // A negative count becomes 0 without a warning, so callers can loop up to the result and stay
    // inside their fixed arrays.
    return std::max(count, 0);
}

}  // namespace

void loadTrack(TrackPath& track, const char* path, int xoff, int yoff, int xmul, int ymul, int height) {
    // Cleared before reading, so a failed load leaves a path on which positionAt returns false,
    // even if old points remain in the array.
    track.count = 0;
    track.step = 0;
    std::vector<uint8_t> bytes;
    if (!readFile(path, bytes)) return;
    NumberScanner scan(bytes);
    const int n = clampCount(scan.nextInt(), kTrackPointLimit, path);
    const int16_t step = int16_t(scan.nextInt());
    for (int k = 0; k < n; ++k) {
        const double x = scan.nextReal();
        const double y = scan.nextReal();
        // With height 480, ymul 1 and yoff 0, a y of 100 in the file becomes 380. With xmul -1 and
        // xoff 640, an x of 100 is mirrored to 540.
        track.points[k] = {coordinate(x * xmul + xoff), coordinate((height - y) * ymul + yoff)};
    }
    const Fixed stepLength = Fixed::fromInt(step);
    // Dividing by the spacing gives a heading of about unit length when the points really lie one
    // step apart: from (10, 20) to (13, 24) with step 5 it is (0.6, 0.8).
    for (int k = 1; k < n; ++k) track.dirs[k] = div(track.points[k] - track.points[k - 1], stepLength);
    // The first point has no predecessor and borrows the next heading, since positionAt blends
    // from it on the first segment.
    track.dirs[0] = n > 1 ? track.dirs[1] : Vec2{};
    track.count = int16_t(n);
    track.step = step;
}

void TrackPath::drawTrack(int dx, int dy) const {
    constexpr uint32_t kOpaqueRed = 0xFFFF0000u;
    for (int k = 1; k < count; ++k) {
        gameDrawLine(floorToInt(points[k - 1].x) + dx, floorToInt(points[k - 1].y) + dy, floorToInt(points[k].x) + dx,
                     floorToInt(points[k].y) + dy, kOpaqueRed);
    }
}

namespace {

// Reads a count (clamped to the list's limit) and that many entries with readEntry(scan, k).
template <class List, class ReadEntry>
void loadList(List& list, const char* path, ReadEntry readEntry) {
    // Resetting first means that an unreadable file leaves an empty list, not the previous one.
    list = List();
    std::vector<uint8_t> bytes;
    if (!readFile(path, bytes)) return;
    NumberScanner scan(bytes);
    const int n = clampCount(scan.nextInt(), List::kLimit, path);
    for (int k = 0; k < n; ++k) readEntry(scan, k);
    list.count = int16_t(n);
}

}  // namespace

void loadPointList(PointList& list, const char* path, int xmul, int ymul, int height) {
    loadList(list, path, [&](NumberScanner& scan, int k) {
        const int x = scan.nextInt();
        const int y = scan.nextInt();
        // Widened to 64 bits so that the product cannot overflow before wholePixel clamps it.
        list.points[k] = {wholePixel(int64_t(x) * xmul), wholePixel((int64_t(height) - y) * ymul)};
    });
}

void loadPointPairList(PointPairList& list, const char* path, int xmul, int ymul, int height) {
    loadList(list, path, [&](NumberScanner& scan, int k) {
        const int x = scan.nextInt();
        const int y = scan.nextInt();
        const int u = scan.nextInt();
        const int v = scan.nextInt();
        list.points[k] = {wholePixel(int64_t(x) * xmul), wholePixel((int64_t(height) - y) * ymul)};
        // The vectors are taken as the file gives them, without the flip or the factors that the
        // points get.
        list.vectors[k] = {wholePixel(u), wholePixel(v)};
    });
}

}  // namespace nacre

// The editing operations on a playfield and the figures the editor shows.
#include "editor/level_editor.h"

#include <algorithm>
#include <cmath>

#include "game/game_state.h"
#include "game/level_config.h"

namespace nacre {
namespace {

// How near the pointer must come to a handle or a curve to take it.
constexpr double kReach = 8;
// Counts whole copies of the playfield, not single changes.
constexpr int kHistoryLimit = 200;
// Side of the shell's square in pixels. A track's finish is the square's top left corner, so
// centring and mirroring both need this size.
constexpr double kShellSize = 64;

double distance(CurvePoint a, CurvePoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Projects p onto the segment and clamps t to its ends. For p (5,3) and a segment from (0,0) to
// (10,0), t is 50/100 and the distance 3. A segment of no length counts as the point a, which
// avoids a division by zero.
double distanceToSegment(CurvePoint p, CurvePoint a, CurvePoint b) {
    const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
    const double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0;
    return distance(p, {a.x + dx * t, a.y + dy * t});
}

bool pointed(const CurveTrack& t) { return t.kind == CurveKind::Spline || t.kind == CurveKind::Corners; }

// The finish shell centred on the track's end.
CurvePoint shellAtEnd(const CurvePolyline& points) {
    if (points.empty()) return {};
    // An end at (400,200) puts the corner at (368,168).
    return {std::round(points.back().x - kShellSize / 2), std::round(points.back().y - kShellSize / 2)};
}

}  // namespace

LevelEditor::LevelEditor(Playfield field) : field_(std::move(field)) { changed(); }

// Rebuilds what is derived from field_, so it has to follow a change of the tracks or the gun.
// tracks_[i] belongs to field_.tracks[i]; references into tracks_ do not survive this call.
void LevelEditor::changed() {
    ++revision_;
    tracks_.clear();
    warnings_.clear();
    for (const CurveTrack& t : field_.tracks) {
        tracks_.push_back(trackPoints(t));
        for (std::string& w : checkTrack(t, tracks_.back(), field_.gun)) warnings_.push_back(std::move(w));
    }
}

// Must run before field_ is altered, since it stores the state that undo returns to. A new edit
// drops the redo list, whose states followed from a playfield that is no longer current.
void LevelEditor::remember() {
    undo_.push_back(field_);
    if (undo_.size() > size_t(kHistoryLimit)) undo_.erase(undo_.begin());
    redo_.clear();
}

CurvePoint LevelEditor::snapped(CurvePoint p) const {
    if (!snap) return p;
    // With a grid of 10, 47 becomes 50 and 43 becomes 40; a half rounds away from zero.
    return {std::round(p.x / kEditorGrid) * kEditorGrid, std::round(p.y / kEditorGrid) * kEditorGrid};
}

// For splines and corners the position in the result is the index into t.points, which moveHandle
// and deletePoint take.
std::vector<CurvePoint> LevelEditor::handles(int track) const {
    if (track < 0 || track >= int(field_.tracks.size())) return {};
    const CurveTrack& t = field_.tracks[size_t(track)];
    switch (t.kind) {
        case CurveKind::Spline:
        case CurveKind::Corners: return t.points;
        case CurveKind::Spiral: return {t.spiral.centre};
        // Only the coordinate across the axis belongs to the wave; 320 or 240 merely places the
        // handle at the middle of the 640 by 480 field.
        case CurveKind::Wave: return {t.wave.axis == 'x' ? CurvePoint{320, t.wave.line} : CurvePoint{t.wave.line, 240}};
    }
    return {};
}

// The reach shrinks to the best distance so far, and on a tie the later handle wins. Without a
// hit, track and index keep their old values.
bool LevelEditor::handleAt(CurvePoint p, int& track, int& index) const {
    double best = kReach;
    bool found = false;
    for (int ti = 0; ti < int(field_.tracks.size()); ++ti) {
        const std::vector<CurvePoint> h = handles(ti);
        for (int i = 0; i < int(h.size()); ++i)
            if (const double d = distance(p, h[size_t(i)]); d <= best) {
                best = d, track = ti, index = i, found = true;
            }
    }
    return found;
}

// Measures to the sampled points of the curve, not to the lines between them. The sample's index
// times kCurveStep is the distance along the track; along is left alone when nothing is in reach.
int LevelEditor::trackAt(CurvePoint p, int* along) const {
    double best = kReach;
    int found = -1;
    for (int ti = 0; ti < int(tracks_.size()); ++ti) {
        const CurvePolyline& c = tracks_[size_t(ti)];
        for (size_t k = 0; k < c.size(); ++k)
            if (const double d = distance(p, c[k]); d <= best) {
                best = d, found = ti;
                if (along) *along = int(k) * kCurveStep;
            }
    }
    return found;
}

// Takes the one snapshot for the whole drag. Until endDrag clears the flag, the move methods
// record nothing themselves, so a drag left open would swallow later moves into the same step.
void LevelEditor::beginDrag() {
    remember();
    dragging_ = true;
}

void LevelEditor::endDrag() {
    // A press that moved nothing leaves no step behind.
    if (dragging_ && !undo_.empty() && undo_.back() == field_) undo_.pop_back();
    dragging_ = false;
}

void LevelEditor::moveHandle(int track, int index, CurvePoint to) {
    if (track < 0 || track >= int(field_.tracks.size())) return;
    if (!dragging_) remember();
    CurveTrack& t = field_.tracks[size_t(track)];
    to = snapped(to);
    switch (t.kind) {
        case CurveKind::Spline:
        case CurveKind::Corners:
            if (index >= 0 && index < int(t.points.size())) t.points[size_t(index)] = to;
            break;
        case CurveKind::Spiral: t.spiral.centre = to; break;
        case CurveKind::Wave: t.wave.line = t.wave.axis == 'x' ? to.y : to.x; break;
    }
    changed();
}

void LevelEditor::moveGun(CurvePoint to) {
    if (!dragging_) remember();
    field_.gun = snapped(to);
    changed();
}

// The target is the shell's corner, so it is the corner that snaps to the grid, not the centre.
void LevelEditor::moveFinish(int track, CurvePoint to) {
    if (track < 0 || track >= int(field_.tracks.size())) return;
    if (!dragging_) remember();
    field_.tracks[size_t(track)].finish = snapped(to);
    field_.tracks[size_t(track)].hasFinish = true;
    changed();
}

bool LevelEditor::insertPoint(int track, CurvePoint p) {
    if (track < 0 || track >= int(field_.tracks.size())) return false;
    CurveTrack& t = field_.tracks[size_t(track)];
    // Refusals come before remember(), so a refused insertion leaves no undo step and keeps the
    // redo list. Two points are needed to have a segment at all.
    if (!pointed(t) || t.points.size() >= size_t(kCurveMaxPoints) || t.points.size() < 2) return false;
    size_t best = 0;
    double bestDistance = 1e18;
    // Looks at the straight lines between control points rather than the drawn curve; on a tie the
    // earlier segment wins.
    for (size_t i = 0; i + 1 < t.points.size(); ++i)
        if (const double d = distanceToSegment(p, t.points[i], t.points[i + 1]); d < bestDistance)
            bestDistance = d, best = i;
    remember();
    // The new point goes between the segment's two ends: for best = 1 it becomes point 2 and the
    // old point 2 becomes point 3.
    t.points.insert(t.points.begin() + std::ptrdiff_t(best + 1), snapped(p));
    changed();
    return true;
}

bool LevelEditor::deletePoint(int track, int index) {
    if (track < 0 || track >= int(field_.tracks.size())) return false;
    CurveTrack& t = field_.tracks[size_t(track)];
    // Two points must stay, or insertPoint would have no segment left to work on.
    if (!pointed(t) || t.points.size() <= 2 || index < 0 || index >= int(t.points.size())) return false;
    remember();
    t.points.erase(t.points.begin() + index);
    changed();
    return true;
}

void LevelEditor::markTunnel(int track, int along) {
    if (track < 0 || track >= int(field_.tracks.size())) return;
    std::vector<TunnelRange>& tunnels = field_.tracks[size_t(track)].tunnels;
    if (pendingTunnel < 0) {
        // Both ends of a range count as inside. The loop returns right after erasing, so it never
        // goes on over the shifted list.
        for (size_t i = 0; i < tunnels.size(); ++i)
            if (along >= tunnels[i].from && along <= tunnels[i].to) {
                remember();
                tunnels.erase(tunnels.begin() + std::ptrdiff_t(i));
                changed();
                return;
            }
        // This only notes the start; the playfield is unchanged, so there is no undo step yet.
        // With the list full, the press does nothing.
        if (tunnels.size() < size_t(kCurveMaxTunnels)) pendingTunnel = along;
        return;
    }
    // The presses may come in either order: 300 and then 120 give the range 120 to 300. Two
    // presses at the same distance cancel the mark without an undo step.
    const TunnelRange r{std::min(pendingTunnel, along), std::max(pendingTunnel, along)};
    pendingTunnel = -1;
    if (r.to <= r.from) return;
    remember();
    tunnels.push_back(r);
    std::sort(tunnels.begin(), tunnels.end(), [](TunnelRange a, TunnelRange b) { return a.from < b.from; });
    changed();
}

void LevelEditor::mirror(char axis) {
    remember();
    const int bit = axis == 'x' ? 1 : 2;
    // A point has size 0. A shell is held by its corner, so its size is subtracted too: x = 100
    // becomes 640 - 100 - 64 = 476, and the span 100 to 164 lands on 476 to 540.
    auto flip = [&](CurvePoint& p, double size) {
        if (bit == 1) p.x = 640 - p.x - size;
        if (bit == 2) p.y = 480 - p.y - size;
    };
    // Tracks with control points have them moved; spirals and waves toggle a flip bit instead, so
    // mirroring twice along one axis restores them. Tunnels stay as they are, being distances
    // along the track.
    for (CurveTrack& t : field_.tracks) {
        if (pointed(t))
            for (CurvePoint& p : t.points) flip(p, 0);
        else
            t.flip ^= bit;
        if (t.hasFinish) flip(t.finish, kShellSize);
    }
    flip(field_.gun, 0);
    changed();
}

bool LevelEditor::addTrack() {
    if (field_.tracks.size() >= size_t(kCurveMaxTracks)) return false;
    remember();
    CurveTrack t;
    // Takes the first free letter: with "_a" and "_c" present the new track gets "_b". Counting
    // the tracks instead could repeat a name.
    for (int n = 1;; ++n) {
        t.name = field_.name + "_" + char('a' + n - 1);
        bool taken = false;
        for (const CurveTrack& other : field_.tracks) taken = taken || other.name == t.name;
        if (!taken) break;
    }
    // Each track already present moves the new one down by 120: the second starts at y = 180, the
    // third at 300.
    const double y = 60 + 120 * double(field_.tracks.size());
    t.points = {{-30, y}, {200, y}, {440, y + 40}, {560, y + 100}};
    field_.tracks.push_back(t);
    changed();
    // The shell needs the track's sampled end, which exists only once changed() has run.
    field_.tracks.back().finish = shellAtEnd(tracks_.back());
    field_.tracks.back().hasFinish = true;
    return true;
}

bool LevelEditor::convertToSpline(int track) {
    if (track < 0 || track >= int(field_.tracks.size()) || pointed(field_.tracks[size_t(track)])) return false;
    remember();
    CurveTrack& t = field_.tracks[size_t(track)];
    // Refers into tracks_, so the points have to be collected before changed() clears it.
    const CurvePolyline& c = tracks_[size_t(track)];
    // A point every 15 steps keeps the turns of a tight spiral.
    std::vector<CurvePoint> points;
    for (size_t k = 0; k < c.size(); k += 15) points.push_back({std::round(c[k].x), std::round(c[k].y)});
    // Adds the end unless the loop took it: 31 samples give 0, 15 and 30, the last one included;
    // 40 give 0, 15 and 30, and 39 is added here.
    if (c.size() % 15 != 1) points.push_back({std::round(c.back().x), std::round(c.back().y)});
    t.kind = CurveKind::Spline;
    t.points = points;
    // The points were sampled from the track as drawn, mirroring included, so a flip kept here
    // would no longer describe them.
    t.flip = 0;
    changed();
    return true;
}

// One step through the history: the playfield as it is goes onto the other list.
bool LevelEditor::travel(std::vector<Playfield>& from, std::vector<Playfield>& to) {
    if (from.empty()) return false;
    // Pushed directly, because remember() would clear the redo list that undo and redo share.
    to.push_back(field_);
    field_ = from.back();
    from.pop_back();
    // A started tunnel is a distance along a track that may have another shape, or be gone, in the
    // restored playfield.
    pendingTunnel = -1;
    changed();
    return true;
}

bool LevelEditor::undo() { return travel(undo_, redo_); }

bool LevelEditor::redo() { return travel(redo_, undo_); }

Playfield newPlayfield(const std::string& name) {
    Playfield f;
    f.name = name;
    f.theme = "reef";
    f.gun = {320, 300};
    CurveTrack t;
    t.name = name;
    t.points = {{-30, 60}, {320, 50}, {580, 120}, {560, 260}, {400, 200}, {250, 160}};
    f.tracks.push_back(t);
    // No LevelEditor holds this playfield yet, so the track is sampled here to place its shell.
    const CurvePolyline c = trackPoints(t);
    f.tracks.back().finish = shellAtEnd(c);
    f.tracks.back().hasFinish = true;
    return f;
}

// Adds up the movement in steps of 25 ms, so v is in pixels per step, and one second takes 40
// steps.
int chainHeadAfter(const LevelConfig& c, int length, int seconds) {
    double head = 0;
    for (int t = 0; t < seconds * 1000 && head < length; t += 25) {
        double v = 0;
        if (t < kPreviewLength) {
            // The marker runs the track first; the pearls come after it.
        } else if (t < kOpeningLength) {
            const double from = c.VelocityStartMax.toFloat(), to = c.VelocityStartMin.toFloat();
            // Falls evenly over the time since the level began, not since the preview ended, so
            // the roll-in starts already below the full speed.
            v = from - (from - to) * t / kOpeningLength;
        } else {
            const double vmin = c.byTime(c.vMinStart, c.vMinFinish, t).toFloat();
            const double vmax = c.byTime(c.vMaxStart, c.vMaxFinish, t).toFloat();
            // Full speed at the start of the track, the lowest at its end, their mean halfway. The
            // loop's condition keeps length above 0 for the division.
            v = vmax - (vmax - vmin) * head / length;
        }
        head += v;
    }
    // The last step can carry the head past the end.
    return std::min(int(head), length);
}

}  // namespace nacre

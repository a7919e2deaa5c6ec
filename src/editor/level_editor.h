// The level editor's model: one playfield being edited, every change undoable, and what the
// designer reads off it (the resampled tracks, their lengths, the warnings, where a chain's
// head would be after a while). The editor screen turns input into these calls and draws
// what they give; tests drive them directly.
#pragma once

#include <string>
#include <vector>

#include "core/curve_shape.h"

namespace nacre {

struct LevelConfig;

constexpr int kEditorGrid = 10;

class LevelEditor {
public:
    explicit LevelEditor(Playfield field);

    const Playfield& field() const { return field_; }
    const std::vector<CurvePolyline>& tracks() const { return tracks_; }
    const std::vector<std::string>& warnings() const { return warnings_; }
    // Counts the changes (an undo is one too), so that a screen can tell whether it saved
    // the playfield as it stands.
    int revision() const { return revision_; }

    // The handles of a track: its control points, a spiral's centre, a wave's line.
    std::vector<CurvePoint> handles(int track) const;
    // The handle within reach of p (track and index), false for none.
    bool handleAt(CurvePoint p, int& track, int& index) const;
    // The track whose curve passes within reach of p, and the distance along it; -1 for none.
    int trackAt(CurvePoint p, int* along = nullptr) const;

    // Edits. Each is one step of the undo history; a drag is one step however far it goes.
    void beginDrag();
    void moveHandle(int track, int index, CurvePoint to);
    void moveGun(CurvePoint to);
    void moveFinish(int track, CurvePoint to);
    void endDrag();
    // Puts a control point at p into the segment of the track's polygon nearest to it.
    bool insertPoint(int track, CurvePoint p);
    // Keeps at least two points.
    bool deletePoint(int track, int index);
    // The first press starts a tunnel at the distance along the track, the second ends it;
    // a press inside an existing tunnel, with none started, removes that tunnel.
    void markTunnel(int track, int along);
    // Left to right ('x') or upside down ('y'): every track, the gun and the finish shells.
    void mirror(char axis);
    // A new spline track across the screen (three at most).
    bool addTrack();
    // A spiral or a wave becomes a spline through points along it, so every point can move.
    bool convertToSpline(int track);
    bool undo();
    bool redo();

    bool snap = true;
    CurvePoint snapped(CurvePoint p) const;
    int pendingTunnel = -1;  // the start of a tunnel being marked, or -1

private:
    void remember();
    void changed();
    bool travel(std::vector<Playfield>& from, std::vector<Playfield>& to);

    Playfield field_;
    std::vector<CurvePolyline> tracks_;
    std::vector<std::string> warnings_;
    std::vector<Playfield> undo_, redo_;
    bool dragging_ = false;
    int revision_ = 0;
};

// A new playfield: one spline track from the left edge round to the middle, the gun below.
Playfield newPlayfield(const std::string& name);

// Where a chain's head would be, in pixels along a track of the length, after the seconds of
// a level played with those numbers and nobody shooting: the preview, the roll-in, then the
// push that slows as the head nears the hole.
int chainHeadAfter(const LevelConfig& config, int length, int seconds);

}  // namespace nacre

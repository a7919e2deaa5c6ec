// Curve files: the hand-editable text form of one playfield (data/curves/NAME.curve): the
// seabed theme, the gun, and each track's shape (control points of a spline or of rounded
// corners, or the numbers of a spiral or a wave), its tunnels and its finish shell. The
// parser never fails: a fault gives one warning and the nearest sound reading (a broken
// number is ignored, a track without a usable shape is dropped). Pure functions of the text,
// shared by the asset generator, the level editor and the fuzz target.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nacre {

// Screen pixels, y down.
struct CurvePoint {
    double x = 0, y = 0;
    friend bool operator==(CurvePoint, CurvePoint) = default;
};

enum class CurveKind { Spline, Corners, Spiral, Wave };

// An elliptic spiral from radius `from` to `to` over the turns, starting at the angle in
// degrees (0 right, growing clockwise on the screen); x and y scale the radius.
struct SpiralShape {
    CurvePoint centre{320, 240};
    double from = 200, to = 60, startDegrees = 0, turns = 1.5, scaleX = 1, scaleY = 1;
    friend bool operator==(const SpiralShape&, const SpiralShape&) = default;
};

// A sine wave along a screen axis: for s from `from` to `to` in steps of `step`, the point
// at s along the axis (the screen's far side minus s when reversed) and
// line + amplitude * sin(s / period + phase) across it.
struct WaveShape {
    char axis = 'x';
    double line = 240, from = -30, to = 670, step = 1, amplitude = 20, period = 50, phase = 0;
    bool reverse = false;
    friend bool operator==(const WaveShape&, const WaveShape&) = default;
};

// A stretch under rock, in pixels along the track.
struct TunnelRange {
    int from = 0, to = 0;
    friend bool operator==(TunnelRange, TunnelRange) = default;
};

struct CurveTrack {
    std::string name;  // the track file is data/tracks/NAME.trk
    CurveKind kind = CurveKind::Spline;
    std::vector<CurvePoint> points;  // splines and corners
    double cornerRadius = 30;        // corners: the rounding starts this far before a corner
    SpiralShape spiral;
    WaveShape wave;
    int flip = 0;  // mirrors the finished shape: 1 left to right, 2 upside down, 3 both
    std::vector<TunnelRange> tunnels;
    bool hasFinish = false;
    CurvePoint finish;  // top-left corner of the finish shell
    friend bool operator==(const CurveTrack&, const CurveTrack&) = default;
};

struct Playfield {
    std::string name;
    std::vector<std::string> notes;  // the comment lines at the top, kept by the writer
    std::string theme;               // seabed theme; empty for tracks without a playfield
    CurvePoint gun{320, 240};
    int seabed = 1;             // varies the seabed's detail; mirrored pictures take the next ones
    std::vector<char> mirrors;  // mirrored pictures the levels use: 'x' or 'y'
    std::vector<CurveTrack> tracks;
    friend bool operator==(const Playfield&, const Playfield&) = default;
};

// Limits a curve file is held to.
constexpr int kCurveMaxTracks = 3;         // a level plays up to three tracks
constexpr int kCurveMaxPoints = 200;       // control points of one track
constexpr int kCurveMaxTunnels = 4;        // the levels file has four tunnel slots a track
constexpr double kCurveCoordLimit = 2000;  // |x| and |y| of any point
constexpr int kCurveMaxLength = 4000;      // pixels along a track (1000 points of 4)

const char* curveKindName(CurveKind kind);
// Letters, digits and "_", 1 to 32 of them: names become file names.
bool curveNameValid(std::string_view name);

struct CurveParse {
    Playfield field;
    std::vector<std::string> warnings;  // each "origin:line: what"
};
CurveParse parseCurveFile(std::string_view text, std::string_view origin);

// The text form; parsing it gives the same playfield back, every number exactly.
std::string writeCurveFile(const Playfield& field);

}  // namespace nacre

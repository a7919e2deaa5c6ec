// The level editor's picture: drawn from the edit model, which it never changes.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/content_names.h"
#include "editor/editor_screen.h"
#include "gfx/draw.h"

namespace nacre {
namespace {

constexpr uint32_t kWater = 0xFF0B2A46;
constexpr uint32_t kGridLine = 0x30FFFFFF;
constexpr uint32_t kScreenEdge = 0x80FFFFFF;
constexpr uint32_t kTunnel = 0xFF707888;
constexpr uint32_t kHandle = 0xFFE0E8F0;
constexpr uint32_t kChosen = 0xFFFFD040;
constexpr uint32_t kShell = 0xFFE8B040;
constexpr uint32_t kText = 0xFFE8F0F8;
constexpr uint32_t kWarning = 0xFFFF7060;
constexpr uint32_t kHead = 0xFFFF60FF;

// Red beside the gun, through yellow, to green far off: where a chain can be reached easily.
uint32_t byDistance(double d) {
    const double t = std::clamp(d / 320.0, 0.0, 1.0);
    const int red = t < 0.5 ? 255 : int(255 * (1 - t) * 2);
    const int green = t < 0.5 ? int(255 * t * 2) : 255;
    return grMakeColor(red, green, 60, 255);
}

void line(CurvePoint a, CurvePoint b, uint32_t colour) {
    grDrawLine(int(std::floor(a.x)), int(std::floor(a.y)), int(std::floor(b.x)), int(std::floor(b.y)), colour);
}

void circle(CurvePoint c, double r, uint32_t colour) {
    for (int k = 0; k < 24; ++k) {
        const double a = k * 2 * 3.14159265358979 / 24, b = (k + 1) * 2 * 3.14159265358979 / 24;
        line({c.x + r * std::cos(a), c.y + r * std::sin(a)}, {c.x + r * std::cos(b), c.y + r * std::sin(b)}, colour);
    }
}

void square(CurvePoint c, int half, uint32_t colour) {
    grFillRect(int(c.x) - half, int(c.y) - half, int(c.x) + half + 1, int(c.y) + half + 1, colour);
}

bool inTunnel(const CurveTrack& t, int along) {
    for (TunnelRange r : t.tunnels)
        if (along >= r.from && along <= r.to) return true;
    return false;
}

}  // namespace

void EditorScreen::drawTrack(int index) const {
    const CurveTrack& t = edit_.field().tracks[size_t(index)];
    const CurvePolyline& c = edit_.tracks()[size_t(index)];
    if (c.empty()) return;
    const CurvePoint gun = edit_.field().gun;
    const bool chosen = index == track_;
    for (size_t k = 1; k < c.size(); ++k) {
        const int along = int(k) * kCurveStep;
        if (inTunnel(t, along)) {
            if (k % 2) line(c[k - 1], c[k], kTunnel);
            continue;
        }
        const uint32_t colour = byDistance(std::hypot(c[k].x - gun.x, c[k].y - gun.y));
        line(c[k - 1], c[k], colour);
        // The chosen track is drawn thicker.
        if (chosen) line({c[k - 1].x + 1, c[k - 1].y}, {c[k].x + 1, c[k].y}, colour);
    }
    if (edit_.pendingTunnel >= 0 && chosen && !c.empty()) {
        const size_t k = std::min(c.size() - 1, size_t(edit_.pendingTunnel / kCurveStep));
        circle(c[k], 6, kTunnel);
    }
    const std::vector<CurvePoint> handles = edit_.handles(index);
    for (size_t i = 0; i < handles.size(); ++i) {
        const bool picked = chosen && int(i) == point_;
        square(handles[i], chosen ? 3 : 2, picked ? kChosen : kHandle);
    }
    if (t.hasFinish) {
        grDrawFrame(int(t.finish.x), int(t.finish.y), int(t.finish.x) + 64, int(t.finish.y) + 64, kShell);
        circle({t.finish.x + 32, t.finish.y + 32}, 18, kShell);
    }
    // Where the head of a chain nobody shoots at would be after 10, 20 and 30 seconds.
    const int length = trackLengthOf(c);
    for (int seconds : {10, 20, 30}) {
        const int along = chainHeadAfter(numbers_, length, seconds);
        const CurvePoint p = c[std::min(c.size() - 1, size_t(along / kCurveStep))];
        square(p, 4, kHead);
        char label[8];
        std::snprintf(label, sizeof label, "%ds", seconds);
        grTextOut(int(p.x) + 6, int(p.y) - 4, label, kHead);
    }
}

void EditorScreen::drawTexts() const {
    const Playfield& f = edit_.field();
    char text[160];
    std::snprintf(text, sizeof text, "%s   %s level %d   grid %s", f.name.c_str(), kModeNames[mode_], level_ + 1,
                  edit_.snap ? "on" : "off");
    grTextOut(6, 4, text, kText);
    // What lies under the pointer: the way along a track (for tunnels) and the gun's reach.
    int along = 0;
    if (const int t = edit_.trackAt(pointer_, &along); t >= 0) {
        const double reach = std::hypot(pointer_.x - f.gun.x, pointer_.y - f.gun.y);
        std::snprintf(text, sizeof text, "%s at %d px, %d px from the gun", f.tracks[size_t(t)].name.c_str(), along,
                      int(reach));
        grTextOut(634 - 8 * int(std::strlen(text)), 4, text, byDistance(reach));
    }
    int y = 16;
    for (size_t i = 0; i < f.tracks.size(); ++i, y += 11) {
        std::snprintf(text, sizeof text, "%c %s (%s): %d px, %zu tunnel(s)", int(i) == track_ ? '>' : ' ',
                      f.tracks[i].name.c_str(), curveKindName(f.tracks[i].kind), trackLengthOf(edit_.tracks()[i]),
                      f.tracks[i].tunnels.size());
        grTextOut(6, y, text, int(i) == track_ ? kChosen : kText);
    }
    for (const std::string& w : edit_.warnings()) {
        grTextOut(6, y, w.c_str(), kWarning);
        y += 11;
    }
    if (!message_.empty()) grTextOut(6, y, message_.c_str(), kChosen);
    // The built-in font fits 79 characters across the screen.
    static const char* const kHelp[] = {
        "drag: point, gun, shell  double click or I: add point  right click or X: remove",
        "T: tunnel (twice)  G: gun  F: shell  H V: mirror  S: grid  Z Y: undo redo",
        "Tab: track  N: new track  C: to spline  M: mode  PgUp PgDn: level  P: play",
        "W: save  F2: new playfield  Esc: quit",
    };
    grFillRect(0, 434, 640, 480, 0xC0000000);
    for (int i = 0; i < 4; ++i) grTextOut(4, 436 + 11 * i, kHelp[i], kText);
}

int EditorScreen::Draw() {
    grFillRect(0, 0, 640, 480, kWater);
    if (edit_.snap)
        for (int x = 0; x <= 640; x += 2 * kEditorGrid) grDrawLine(x, 0, x, 480, kGridLine);
    if (edit_.snap)
        for (int y = 0; y <= 480; y += 2 * kEditorGrid) grDrawLine(0, y, 640, y, kGridLine);
    grDrawFrame(0, 0, 640, 480, kScreenEdge);
    for (int t = 0; t < int(edit_.field().tracks.size()); ++t) drawTrack(t);
    const CurvePoint gun = edit_.field().gun;
    circle(gun, 20, kText);
    circle(gun, 3, kText);
    grTextOut(int(gun.x) - 9, int(gun.y) + 24, "gun", kText);
    drawTexts();
    return 1;
}

}  // namespace nacre

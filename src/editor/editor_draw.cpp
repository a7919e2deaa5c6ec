// The level editor's picture: drawn from the edit model, which it never changes.
#include <algorithm>
#include <cmath>

#include "core/content_names.h"
#include "core/text.h"
#include "editor/editor_screen.h"
#include "editor/editor_texts.h"
#include "gfx/draw.h"
#include "gfx/font.h"
#include "gui/fonts.h"
#include "gui/window.h"

namespace nacre {
namespace {

// The modes' names as the menus show them, by mode number.
constexpr const char* kModeTitles[kModeCount] = {"#mode_adventure", "#mode_puzzle", "#mode_strategy", "#mode_endless"};

// The two -1 arguments anchor the text at its start: x is the left end of the line. The labels in
// drawTrack pass 1 to end at x instead, and the gun's label passes 0 to be centred on it.
void writeLine(int x, int y, const std::u16string& s, int state = kStateNormal) {
    grDrawText(fontGame, x, y, s.c_str(), state, -1, -1);
}

constexpr uint32_t kWater = 0xFF0B2A46;
constexpr uint32_t kGridLine = 0x30FFFFFF;
constexpr uint32_t kScreenEdge = 0x80FFFFFF;
constexpr uint32_t kTunnel = 0xFF707888;
constexpr uint32_t kHandle = 0xFFE0E8F0;
constexpr uint32_t kChosen = 0xFFFFD040;
constexpr uint32_t kShell = 0xFFE8B040;
constexpr uint32_t kText = 0xFFE8F0F8;
constexpr uint32_t kHead = 0xFFFF60FF;

// Red beside the gun, through yellow, to green far off: where a chain can be reached easily.
uint32_t byDistance(double d) {
    // The share of 320 pixels, held to 0 to 1. Up to the middle red stays full while green rises,
    // after it green stays full while red falls: 80 pixels give t = 0.25, red 255 and green 127;
    // 240 pixels give t = 0.75, red 127 and green 255.
    const double t = std::clamp(d / 320.0, 0.0, 1.0);
    const int red = t < 0.5 ? 255 : int(255 * (1 - t) * 2);
    const int green = t < 0.5 ? int(255 * t * 2) : 255;
    return grMakeColor(red, green, 60, 255);
}

void line(CurvePoint a, CurvePoint b, uint32_t colour) {
    // floor rounds towards the left and top for negative coordinates too, so a point at -0.5 lands
    // on -1, where a plain int conversion would pull it to 0 and bend lines that cross the
    // screen's edge.
    grDrawLine(int(std::floor(a.x)), int(std::floor(a.y)), int(std::floor(b.x)), int(std::floor(b.y)), colour);
}

void circle(CurvePoint c, double r, uint32_t colour) {
    for (int k = 0; k < 24; ++k) {
        // Each of the 24 chords spans 15 degrees, from angle a to angle b.
        const double a = k * 2 * 3.14159265358979 / 24, b = (k + 1) * 2 * 3.14159265358979 / 24;
        line({c.x + r * std::cos(a), c.y + r * std::sin(a)}, {c.x + r * std::cos(b), c.y + r * std::sin(b)}, colour);
    }
}

void square(CurvePoint c, int half, uint32_t colour) {
    grFillRect(int(c.x) - half, int(c.y) - half, int(c.x) + half + 1, int(c.y) + half + 1, colour);
}

// Both ends of a range count as inside; along is a distance from the track's start, in the same
// unit as the ranges.
bool inTunnel(const CurveTrack& t, int along) {
    for (TunnelRange r : t.tunnels)
        if (along >= r.from && along <= r.to) return true;
    return false;
}

}  // namespace

// The field's tracks hold what is edited (kind, tunnels, finish) and edit_.tracks() the polylines
// computed for them; one index serves both.
void EditorScreen::drawTrack(int index) const {
    const CurveTrack& t = edit_.field().tracks[size_t(index)];
    const CurvePolyline& c = edit_.tracks()[size_t(index)];
    // The lookups below use c.size() - 1, which would wrap to a huge index for an empty polyline.
    if (c.empty()) return;
    const CurvePoint gun = edit_.field().gun;
    const bool chosen = index == track_;
    for (size_t k = 1; k < c.size(); ++k) {
        // Neighbouring points lie kCurveStep apart along the track, so the index times the step is
        // the distance, and the divisions below turn a distance back into an index.
        const int along = int(k) * kCurveStep;
        if (inTunnel(t, along)) {
            // Only odd segments are drawn, which makes a tunnel a dashed line.
            if (k % 2) line(c[k - 1], c[k], kTunnel);
            continue;
        }
        const uint32_t colour = byDistance(std::hypot(c[k].x - gun.x, c[k].y - gun.y));
        line(c[k - 1], c[k], colour);
        // The chosen track is drawn thicker.
        if (chosen) line({c[k - 1].x + 1, c[k - 1].y}, {c[k].x + 1, c[k].y}, colour);
    }
    // pendingTunnel is a distance along the track, negative while no tunnel start is waiting for
    // its end. The min holds a start beyond the track's end on the last point.
    if (edit_.pendingTunnel >= 0 && chosen && !c.empty()) {
        const size_t k = std::min(c.size() - 1, size_t(edit_.pendingTunnel / kCurveStep));
        circle(c[k], 6, kTunnel);
    }
    const std::vector<CurvePoint> handles = edit_.handles(index);
    for (size_t i = 0; i < handles.size(); ++i) {
        // point_ counts only within the chosen track, so the same index on another track must not
        // light up.
        const bool picked = chosen && int(i) == point_;
        square(handles[i], chosen ? 3 : 2, picked ? kChosen : kHandle);
    }
    if (t.hasFinish) {
        // The shell's finish position is its top left corner, the box is 64 pixels wide and high,
        // and the circle sits at its middle. EditorScreen::finishAt tests the same box for the
        // mouse.
        grDrawFrame(int(t.finish.x), int(t.finish.y), int(t.finish.x) + 64, int(t.finish.y) + 64, kShell);
        circle({t.finish.x + 32, t.finish.y + 32}, 18, kShell);
    }
    // Where the head of a chain nobody shoots at would be after 10, 20 and 30 seconds.
    const int length = trackLengthOf(c);
    for (int seconds : {10, 20, 30}) {
        // numbers_ belongs to the mode and level picked in chooseLevel, so these marks move when
        // another level is chosen.
        const int along = chainHeadAfter(numbers_, length, seconds);
        const CurvePoint p = c[std::min(c.size() - 1, size_t(along / kCurveStep))];
        square(p, 4, kHead);
        // Near the right edge the label stands left of its mark.
        const bool right = p.x < 560;
        grDrawText(fontGame, int(p.x) + (right ? 6 : -6), int(p.y) - 10,
                   editorText("Seconds", {asText(seconds)}).c_str(), kStatePress, right ? -1 : 1, -1);
    }
}

void EditorScreen::drawTexts() const {
    const Playfield& f = edit_.field();
    const int lineHeight = grFontHeight(fontGame);
    // Copied at once: iniTranslate returns a shared buffer that the next text lookup overwrites.
    const std::u16string mode = iniTranslate(kModeTitles[mode_]);
    writeLine(6, 2,
              editorText("Status",
                         {asText(f.name), mode, asText(level_ + 1), editorText(edit_.snap ? "GridOn" : "GridOff")}));
    // y runs on through the track lines, the warnings and the message, so each block starts where
    // the one before it ended.
    int y = 2 + lineHeight;
    for (size_t i = 0; i < f.tracks.size(); ++i, y += lineHeight) {
        const std::u16string line =
            editorText("Track", {asText(f.tracks[i].name), asText(curveKindName(f.tracks[i].kind)),
                                 asText(trackLengthOf(edit_.tracks()[i])), asText(int(f.tracks[i].tunnels.size()))});
        writeLine(6, y, (int(i) == track_ ? u"> " : u"  ") + line, int(i) == track_ ? kStateActive : kStateNormal);
    }
    for (const std::string& w : edit_.warnings()) {
        writeLine(6, y, asText(w), kStatePress);
        y += lineHeight;
    }
    if (!message_.empty()) writeLine(6, y, message_, kStateActive);

    // The foot: what lies under the pointer (the way along a track, for tunnels, and the
    // gun's reach), then the keys that matter most.
    grFillRect(0, 480 - 2 * lineHeight - 4, 640, 480, 0xC0000000);
    int along = 0;
    if (const int t = edit_.trackAt(pointer_, &along); t >= 0) {
        // Straight distance from the gun to the pointer, cut to whole pixels.
        const int reach = int(std::hypot(pointer_.x - f.gun.x, pointer_.y - f.gun.y));
        writeLine(6, 480 - 2 * lineHeight - 2,
                  editorText("Pointer", {asText(f.tracks[size_t(t)].name), asText(along), asText(reach)}));
    }
    writeLine(6, 480 - lineHeight - 2, editorText("Hint"), kStateIgnore);
    if (helpShown_) drawPanel({"Help1", "Help2", "Help3", "Help4", "Help5", "Help6", "Help7", "Help8", "Help9"}, 0);
    // Drawn last, so the question covers the help panel when both are up; both are centred on the
    // same height.
    if (asking_ != Leaving::None) drawPanel({"Unsaved1", "Unsaved2"}, kStateActive);
}

// Centres a box of one line per key with 8 pixels of margin above and below: two lines of 20
// pixels make it 56 high, with its top at 212. state applies to the first line only, and 0 means
// that line is drawn like the rest.
void EditorScreen::drawPanel(std::initializer_list<const char*> keys, int state) const {
    const int lineHeight = grFontHeight(fontGame);
    const int height = int(keys.size()) * lineHeight + 16;
    const int top = (480 - height) / 2;
    grFillRect(40, top, 600, top + height, 0xE0000000);
    grDrawFrame(40, top, 600, top + height, kShell);
    int y = top + 8;
    for (const char* key : keys) {
        writeLine(60, y, editorText(key), state == 0 ? kStateNormal : state);
        y += lineHeight;
        state = 0;  // the first line of a question stands out
    }
}

// Paints back to front: ground, grid, tracks, gun, texts. What comes later covers what came
// before, so the texts must stay last to be readable over the tracks.
int EditorScreen::Draw() {
    grFillRect(0, 0, 640, 480, kWater);
    // The lines stand two grid steps apart, so a snapped point can also lie halfway between two of
    // them.
    if (edit_.snap)
        for (int x = 0; x <= 640; x += 2 * kEditorGrid) grDrawLine(x, 0, x, 480, kGridLine);
    if (edit_.snap)
        for (int y = 0; y <= 480; y += 2 * kEditorGrid) grDrawLine(0, y, 640, y, kGridLine);
    grDrawFrame(0, 0, 640, 480, kScreenEdge);
    for (int t = 0; t < int(edit_.field().tracks.size()); ++t) drawTrack(t);
    const CurvePoint gun = edit_.field().gun;
    circle(gun, 20, kText);
    circle(gun, 3, kText);
    grDrawText(fontGame, int(gun.x), int(gun.y) + 24, editorText("Gun").c_str(), kStateNormal, 0, -1);
    drawTexts();
    return 1;
}

}  // namespace nacre

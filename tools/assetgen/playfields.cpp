// The playfields of data/curves/: every track written as a point file (consecutive points
// exactly one step apart, the game never resamples), each playfield's seabed in the theme of
// its adventure stage (mirrored copies for mirrored levels), the strategy targets and the extra-life points
// of every playfield, the game screen's HUD pictures, and "tracks/ends.txt", which lists
// where each track ends, how long it is and where its tunnels run, for the level designer
// writing data/levels.ini.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "generators.h"
#include "palette.h"
#include "seabed.h"
#include "tracks.h"

namespace nacre::assetgen {
namespace {

// The lighter sea blue of the HUD's buttons and plates.
const Rgb kShallow = hexColour(0x2a86b8);

// The strategy targets of a playfield come in these numbers, one file each.
constexpr int kTargetCounts[] = {3, 5, 7, 9};

Pt mirrored(Pt p, int axes) { return {axes & 1 ? 640 - p.x : p.x, axes & 2 ? 480 - p.y : p.y}; }

std::vector<uint8_t> bytes(const std::string& text) { return {text.begin(), text.end()}; }

void writeTrack(Output& out, const TrackDef& t) {
    out.write("tracks/" + t.name + ".trk", bytes(trackFileText(t.points)));
}

// The point of the track nearest k that lies in the open: a target under a tunnel's roof
// could be neither seen nor reached by a shot, so it moves to the nearer mouth, a pearl and
// a half clear of it.
size_t outsideTunnels(const TrackDef& t, size_t k) {
    constexpr int kClear = 48;
    for (const TunnelSpan& span : t.tunnels) {
        const int along = int(k) * kTrackStep;
        if (along <= span.from - kClear || along >= span.to + kClear) continue;
        const int before = span.from - kClear, after = span.to + kClear;
        const int last = int(t.points.size()) - 2;
        const bool late = after > int(t.points.size()) * kTrackStep * 85 / 100;
        const bool back = before >= 0 && (along - before < after - along || late);
        k = size_t(std::clamp((back ? before : after) / kTrackStep, 0, last));
    }
    return k;
}

// count targets spread over the tracks in turn, in the first 60 % of each (the chains reach
// them soon, and none waits on the final stretch), each fish facing along its track and none
// under a tunnel; the file holds screen points of the mirrored use (the game reads targets
// unmirrored).
void writeTargets(Output& out, const std::string& name, const std::vector<const TrackDef*>& tracks, int count,
                  int axes) {
    std::string text = std::to_string(count) + "\n";
    char line[64];
    const int perTrack = (count + int(tracks.size()) - 1) / int(tracks.size());
    for (int i = 0; i < count; ++i) {
        const TrackDef& t = *tracks[size_t(i) % tracks.size()];
        const int slot = i / int(tracks.size());
        const double f = 0.1 + 0.5 * (slot + 0.5 * double(i % tracks.size()) / double(tracks.size())) / perTrack;
        const size_t k = outsideTunnels(t, size_t(f * double(t.points.size() - 2)));
        const Pt p = mirrored(t.points[k], axes), q = mirrored(t.points[k + 1], axes);
        const double len = std::hypot(q.x - p.x, q.y - p.y);
        const int u = int(std::lround((q.x - p.x) / len * 28)), v = int(std::lround((q.y - p.y) / len * 28));
        std::snprintf(line, sizeof line, "%d %d %d %d\n", int(std::lround(p.x)), int(std::lround(480 - p.y)), u, v);
        text += line;
    }
    out.write("tracks/" + name + "_t" + std::to_string(count) + ".pts", bytes(text));
}

// Twelve points in open water, clear of the tracks and the gun, where the extra-life
// creature may wait in its bubble.
void writeLivePoints(Output& out, const std::string& name, const std::vector<const TrackDef*>& tracks, Pt gun, int axes,
                     uint32_t seed) {
    std::vector<Pt> points;
    for (int tries = 0; points.size() < 12 && tries < 20000; ++tries) {
        seed = seed * 1664525u + 1013904223u;
        const Pt p{double(60 + (seed >> 8) % 520), double(70 + (seed >> 20) % 340)};
        bool clear = std::hypot(p.x - gun.x, p.y - gun.y) > 70;
        for (const TrackDef* t : tracks) clear = clear && distanceTo(t->points, p) > 52;
        for (const Pt& q : points) clear = clear && std::hypot(p.x - q.x, p.y - q.y) > 40;
        if (clear) points.push_back(p);
    }
    std::string text = std::to_string(points.size()) + "\n";
    char line[48];
    for (Pt p : points) {
        const Pt m = mirrored(p, axes);
        std::snprintf(line, sizeof line, "%d %d\n", int(m.x), int(480 - m.y));
        text += line;
    }
    out.write("tracks/" + name + ".live", bytes(text));
}

void writeField(Output& out, const FieldDef& f, char mirror, uint32_t seed) {
    SeabedTheme theme{};
    if (!seabedThemeNamed(f.field.theme, theme)) {
        std::fprintf(stderr, "assetgen: %s: no theme named \"%s\"\n", f.field.name.c_str(), f.field.theme.c_str());
        std::exit(1);
    }
    std::vector<const TrackDef*> tracks;
    for (const TrackDef& t : f.tracks) tracks.push_back(&t);
    const int axes = mirror == 'x' ? 1 : mirror == 'y' ? 2 : 0;
    const std::string picture = f.field.name + (mirror ? std::string(1, mirror) : "");
    drawSeabed(out, {picture, theme, seed, tracks, f.field.gun, axes});
    for (int n : kTargetCounts) writeTargets(out, picture, tracks, n, axes);
    writeLivePoints(out, picture, tracks, f.field.gun, axes, seed);
}

// HUD pictures: frame plates, the pause button in three states, the bar, the star icon, the
// lives' pearl, the bonus plate and the small creature icon.
void plate(Output& out, const std::string& name, int w, int h, double radius, Rgb base, double glow) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    roundedRect(cr, 1, 1, w - 2, h - 2, radius);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    addStop(g, 0, lighten(base, 0.35), 0.92);
    addStop(g, 0.5, base, 0.9);
    addStop(g, 1, darken(base, 0.4), 0.92);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_line_width(cr, 2);
    setColour(cr, kGold, 0.9);
    cairo_stroke(cr);
    if (glow > 0) softGlow(cr, w / 2.0, h / 2.0, h, kFoam, glow);
    savePicture(out, "gameinterf/" + name + ".tga", c);
}

void star(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_path(cr);
    for (int k = 0; k < 10; ++k) {
        const double a = -kPi / 2 + k * kPi / 5, rr = k % 2 ? r * 0.45 : r;
        cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    cairo_close_path(cr);
}

void hudPictures(Output& out) {
    plate(out, "hud_top_left", 220, 28, 12, kSea, 0);
    plate(out, "hud_top_center", 200, 26, 12, kSea, 0);
    plate(out, "hud_top_right", 220, 28, 12, kSea, 0);
    plate(out, "hud_bottom_left", 56, 26, 12, kSea, 0);
    plate(out, "hud_bar_frame", 200, 20, 9, kDeepSea, 0);
    // Wide enough for the longest announcement of the level font it backs.
    plate(out, "hud_bonus", 400, 100, 20, kSea, 0.15);
    // The pause button: two bars on a round shell, normal, hovered and pressed.
    const char* const states[3] = {"hud_menu", "hud_menu_on", "hud_menu_press"};
    for (int s = 0; s < 3; ++s) {
        Canvas c(32, 24);
        cairo_t* cr = c.cr();
        roundedRect(cr, 1, 1, 30, 22, 10);
        setColour(cr, s == 0 ? kShallow : (s == 1 ? lighten(kShallow, 0.3) : darken(kShallow, 0.3)), 0.95);
        cairo_fill_preserve(cr);
        setColour(cr, kGold);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        setColour(cr, kFoam);
        cairo_rectangle(cr, 10, 6 + (s == 2 ? 1 : 0), 4, 12);
        cairo_rectangle(cr, 18, 6 + (s == 2 ? 1 : 0), 4, 12);
        cairo_fill(cr);
        savePicture(out, std::string("gameinterf/") + states[s] + ".tga", c);
    }
    // The progress bar: empty glass and the filling.
    for (int full = 0; full < 2; ++full) {
        Canvas c(188, 10);
        cairo_t* cr = c.cr();
        roundedRect(cr, 0, 0, 188, 10, 5);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 10);
        const Rgb base = full ? kCoral : darken(kSea, 0.3);
        addStop(g, 0, lighten(base, 0.5));
        addStop(g, 1, base);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        savePicture(out, full ? "gameinterf/hud_bar_full.tga" : "gameinterf/hud_bar_empty.tga", c);
    }
    {
        Canvas c(24, 24);
        star(c.cr(), 12, 13, 11);
        setColour(c.cr(), kGold);
        cairo_fill_preserve(c.cr());
        setColour(c.cr(), darken(kGold, 0.4));
        cairo_set_line_width(c.cr(), 1.5);
        cairo_stroke(c.cr());
        savePicture(out, "gameinterf/hud_star.tga", c);
    }
    {  // the lives: a pearl in a gold setting
        Canvas c(22, 22);
        cairo_arc(c.cr(), 11, 11, 10, 0, 2 * kPi);
        setColour(c.cr(), kGold);
        cairo_fill(c.cr());
        glossySphere(c.cr(), 11, 11, 8, hexColour(0xe8eef2));
        savePicture(out, "gameinterf/hud_life.tga", c);
    }
    {
        Canvas c(28, 24);
        cairo_t* cr = c.cr();
        soapBubble(cr, 14, 12, 11, 0.2, 0.8);
        setColour(cr, kCoral);
        cairo_arc(cr, 14, 13, 5, 0, 2 * kPi);
        cairo_fill(cr);
        savePicture(out, "gameinterf/hud_creature.tga", c);
    }
}

}  // namespace

void generatePlayfields(Output& out) {
    const std::vector<FieldDef> fields = loadFields(NACRE_CURVE_DIR);
    std::string ends = "; track  points  length  end-x end-y (screen)  tunnels (from-to, pixels along)\n";
    char line[160];
    for (const FieldDef& f : fields)
        for (const TrackDef& t : f.tracks) {
            writeTrack(out, t);
            std::snprintf(line, sizeof line, "%s %zu %zu %.1f %.1f", t.name.c_str(), t.points.size(),
                          (t.points.size() - 1) * kTrackStep, t.points.back().x, t.points.back().y);
            ends += line;
            for (const TunnelSpan& span : t.tunnels)
                ends += " " + std::to_string(span.from) + "-" + std::to_string(span.to);
            ends += "\n";
        }
    out.write("tracks/ends.txt", bytes(ends));
    // Playfields without a theme only carry tracks (the bosses' paths).
    for (const FieldDef& f : fields) {
        if (f.field.theme.empty()) continue;
        uint32_t seed = uint32_t(f.field.seabed);
        writeField(out, f, 0, seed++);
        for (char mirror : f.field.mirrors) writeField(out, f, mirror, seed++);
    }
    // Plain seabeds for the playfields players draw in the level editor: the game draws
    // their tracks over them.
    for (const char* theme : {"reef", "kelp", "wreck", "trench"}) {
        SeabedTheme t{};
        seabedThemeNamed(theme, t);
        drawSeabed(out, {std::string("plain_") + theme, t, 1, {}, {320, 240}, 0});
    }
    hudPictures(out);
}

}  // namespace nacre::assetgen

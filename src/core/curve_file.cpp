// Curve files, line by line: a keyword and its numbers; "#" starts a comment. Keywords before
// the first "track" line describe the playfield, the rest the track opened last.
#include "core/curve_file.h"

#include <cmath>
#include <span>

#include "core/real_chars.h"

namespace nacre {
namespace {

// Turns the text of a curve file into a Playfield with its warnings, and a Playfield back into
// text. parseCurveFile feeds the lines in file order to a Parser, which holds the track being read
// in current_ and adds it to the playfield only when the next "track" line or finish() closes it.
// A faulty value adds a warning and leaves the field as it was, so parsing goes on. writeCurveFile
// emits the same keywords in an order the parser accepts. The kind names are indexed by CurveKind,
// so both directions need the two lists to keep the same order.
constexpr const char* kKindNames[] = {"spline", "corners", "spiral", "wave"};

// The tokens are views into the line, good only as long as the text itself. Counting "\r" as a
// blank lets files with Windows line ends read like the others.
std::vector<std::string_view> tokens(std::string_view line) {
    std::vector<std::string_view> out;
    size_t p = 0;
    while (p < line.size()) {
        while (p < line.size() && (line[p] == ' ' || line[p] == '\t' || line[p] == '\r')) ++p;
        const size_t start = p;
        while (p < line.size() && line[p] != ' ' && line[p] != '\t' && line[p] != '\r') ++p;
        if (p > start) out.push_back(line.substr(start, p - start));
    }
    return out;
}

// Call line() for the lines in order, then finish() once. Before the first "track" line field
// keywords count; inside a good track the lines fill current_; inside a rejected one they are
// ignored without further warnings until the next "track".
class Parser {
public:
    Parser(std::string_view origin, CurveParse& out) : origin_(origin), out_(out) {}

    void line(std::string_view text, int number) {
        number_ = number;
        const size_t hash = text.find('#');
        // A note has nothing but blanks before its "#"; "gun 320 240 # middle" is a keyword line
        // with its tail cut off.
        const bool onlyComment = hash != std::string_view::npos && tokens(text.substr(0, hash)).empty();
        if (onlyComment && !begun_) {
            std::string_view note = text.substr(hash + 1);
            // Just one blank goes, the one writeCurveFile puts after "#", so deeper indentation in
            // a note survives reading and writing.
            if (!note.empty() && note[0] == ' ') note.remove_prefix(1);
            while (!note.empty() && note.back() == '\r') note.remove_suffix(1);
            out_.field.notes.emplace_back(note);
            return;
        }
        // Without a "#", hash is npos and substr keeps the whole line.
        const std::vector<std::string_view> t = tokens(text.substr(0, hash));
        if (t.empty()) return;
        begun_ = true;
        keyword(t[0], std::span(t).subspan(1));
    }

    void finish() {
        // No further "track" line comes to close the last track; without this call it would be
        // lost.
        closeTrack();
        if (out_.field.tracks.empty()) out_.warnings.push_back(std::string(origin_) + ": no usable track");
    }

private:
    void warn(const std::string& what) {
        out_.warnings.push_back(std::string(origin_) + ":" + std::to_string(number_) + ": " + what);
    }

    // Reads exactly n numbers, each within [lo, hi]; false (with a warning) otherwise.
    bool numbers(std::string_view key, std::span<const std::string_view> args, size_t n, double* into, double lo,
                 double hi) {
        if (args.size() != n) {
            warn(std::string(key) + " wants " + std::to_string(n) + (n == 1 ? " number" : " numbers"));
            return false;
        }
        for (size_t i = 0; i < n; ++i) {
            double v = 0;
            const char* last = args[i].data() + args[i].size();
            // The number must use up the whole token, so "12px" is refused. NaN has to be caught
            // here, since it would pass both comparisons of the range test below.
            if (args[i].empty() || readReal(args[i].data(), last, v) != last || !std::isfinite(v)) {
                warn(std::string(key) + ": \"" + std::string(args[i]) + "\" is not a number");
                return false;
            }
            if (v < lo || v > hi) {
                warn(std::string(key) + ": " + std::string(args[i]) + " is out of range");
                return false;
            }
            // The array is filled as the loop goes, so after a failure it may hold some of the new
            // numbers; callers read it only on true.
            into[i] = v;
        }
        return true;
    }

    bool whole(std::string_view key, double v) {
        if (v == std::floor(v)) return true;
        warn(std::string(key) + " wants whole numbers");
        return false;
    }

    void keyword(std::string_view key, std::span<const std::string_view> args) {
        // Tested before the state, because a "track" line must end a rejected track just as it
        // ends a good one.
        if (key == "track") return openTrack(args);
        if (!track_) return fieldKeyword(key, args);
        if (skipping_) return;
        trackKeyword(key, args);
    }

    void fieldKeyword(std::string_view key, std::span<const std::string_view> args) {
        Playfield& f = out_.field;
        double v[2];
        if (key == "playfield") {
            if (args.size() == 1 && curveNameValid(args[0]))
                f.name = args[0];
            else
                warn("playfield wants one name of letters, digits and _");
        } else if (key == "theme") {
            if (args.size() == 1)
                f.theme = args[0];
            else
                warn("theme wants one name");
        } else if (key == "gun") {
            if (numbers(key, args, 2, v, -kCurveCoordLimit, kCurveCoordLimit)) f.gun = {v[0], v[1]};
        } else if (key == "seabed") {
            // The bound of 1e9 lies below 2147483647, so the cast fits a 32-bit int; numbers()
            // must therefore come before it.
            if (numbers(key, args, 1, v, 0, 1e9) && whole(key, v[0])) f.seabed = int(v[0]);
        } else if (key == "mirror") {
            if (args.size() == 1 && (args[0] == "x" || args[0] == "y"))
                f.mirrors.push_back(args[0][0]);
            else
                warn("mirror wants x or y");
        } else {
            warn("unknown keyword \"" + std::string(key) + "\"");
        }
    }

    void openTrack(std::span<const std::string_view> args) {
        // The previous track has to be closed while current_ still holds it and opened_ still
        // names its line.
        closeTrack();
        track_ = true;
        // Set before the checks, so that either failure leaves the track rejected; only a known
        // kind clears it.
        skipping_ = true;
        current_ = CurveTrack();
        if (args.size() != 2 || !curveNameValid(args[0])) {
            warn("track wants a name of letters, digits and _ and a kind; skipped");
            return;
        }
        // The index of the matching name becomes the CurveKind, so a new kind needs its name in
        // the same place and a higher loop bound.
        for (int k = 0; k < 4; ++k)
            if (args[1] == kKindNames[k]) {
                current_.name = args[0];
                current_.kind = CurveKind(k);
                skipping_ = false;
                opened_ = number_;
                return;
            }
        warn("track " + std::string(args[0]) + ": unknown kind \"" + std::string(args[1]) +
             "\" (spline, corners, spiral, wave); skipped");
    }

    // A finished track joins the playfield when its shape can be drawn.
    void closeTrack() {
        // skipping_ also marks a track already dealt with: it is set at the end, so a second call
        // cannot add the track twice.
        if (!track_ || skipping_) return;
        const int at = number_;
        // The faults found here concern the whole track, so the warnings carry the line of its
        // "track" keyword instead of the current one.
        number_ = opened_;
        // Spirals and waves skip this test, as their default numbers already describe a full
        // shape.
        const bool pointed = current_.kind == CurveKind::Spline || current_.kind == CurveKind::Corners;
        if (pointed && current_.points.size() < 2) {
            warn("track " + current_.name + ": needs at least 2 points; skipped");
        } else if (out_.field.tracks.size() >= size_t(kCurveMaxTracks)) {
            warn("track " + current_.name + ": a playfield holds at most 3 tracks; skipped");
        } else {
            bool taken = false;
            // Of two tracks with the same name the first one stays.
            for (const CurveTrack& t : out_.field.tracks) taken = taken || t.name == current_.name;
            if (taken)
                warn("track " + current_.name + ": named twice; skipped");
            else
                out_.field.tracks.push_back(current_);
        }
        number_ = at;
        skipping_ = true;
    }

    void trackKeyword(std::string_view key, std::span<const std::string_view> args) {
        CurveTrack& t = current_;
        SpiralShape& s = t.spiral;
        WaveShape& w = t.wave;
        const double c = kCurveCoordLimit;
        double v[3];
        // Guards a keyword that belongs to one kind. It runs before numbers(), so a misplaced
        // keyword gives a single warning whatever its arguments are.
        auto only = [&](CurveKind kind) {
            if (t.kind == kind) return true;
            warn(std::string(key) + " does not belong to a " + kKindNames[int(t.kind)] + " track");
            return false;
        };
        if (key == "point") {
            if (t.kind != CurveKind::Spline && t.kind != CurveKind::Corners) {
                warn("point belongs to spline and corners tracks");
            } else if (t.points.size() >= size_t(kCurveMaxPoints)) {
                warn("more than 200 points; the rest are ignored");
            } else if (numbers(key, args, 2, v, -c, c)) {
                t.points.push_back({v[0], v[1]});
            }
        } else if (key == "corner") {
            if (only(CurveKind::Corners) && numbers(key, args, 1, v, 0, 500)) t.cornerRadius = v[0];
        } else if (key == "centre") {
            if (only(CurveKind::Spiral) && numbers(key, args, 2, v, -c, c)) s.centre = {v[0], v[1]};
        } else if (key == "radii") {
            if (only(CurveKind::Spiral) && numbers(key, args, 2, v, 0, 1000)) s.from = v[0], s.to = v[1];
        } else if (key == "start") {
            if (only(CurveKind::Spiral) && numbers(key, args, 1, v, -3600, 3600)) s.startDegrees = v[0];
        } else if (key == "turns") {
            // spiral() divides by int(turns * 2000), which would be 0 for a tiny value; the lower
            // bound keeps it at about 20.
            if (only(CurveKind::Spiral) && numbers(key, args, 1, v, 0.01, 10)) s.turns = v[0];
        } else if (key == "scale") {
            if (only(CurveKind::Spiral) && numbers(key, args, 2, v, -4, 4)) s.scaleX = v[0], s.scaleY = v[1];
        } else if (key == "axis") {
            if (!only(CurveKind::Wave)) return;
            if (args.size() == 1 && (args[0] == "x" || args[0] == "y"))
                w.axis = args[0][0];
            else
                warn("axis wants x or y");
        } else if (key == "line") {
            if (only(CurveKind::Wave) && numbers(key, args, 1, v, -c, c)) w.line = v[0];
        } else if (key == "range") {
            // The step bounds the number of samples: at most 200000 for a whole range.
            if (!only(CurveKind::Wave) || !numbers(key, args, 3, v, -c, c)) return;
            // v holds from, to and step. The floor on the step also rules out zero and negative
            // ones, with which the loop in wave() would not get past the end of the range. Equal
            // ends pass and give a single sample.
            if (v[2] < 0.02 || v[1] < v[0])
                warn("range wants from <= to and a step of at least 0.02");
            else
                w.from = v[0], w.to = v[1], w.step = v[2];
        } else if (key == "amplitude") {
            if (only(CurveKind::Wave) && numbers(key, args, 1, v, -1000, 1000)) w.amplitude = v[0];
        } else if (key == "period") {
            if (!only(CurveKind::Wave) || !numbers(key, args, 1, v, -1e6, 1e6)) return;
            // wave() divides by the period. Negative periods are accepted.
            if (std::abs(v[0]) < 0.01)
                warn("period must not be 0");
            else
                w.period = v[0];
        } else if (key == "phase") {
            if (only(CurveKind::Wave) && numbers(key, args, 1, v, -1000, 1000)) w.phase = v[0];
        } else if (key == "reverse") {
            if (only(CurveKind::Wave)) w.reverse = true;
        } else if (key == "flip") {
            // The value is a pair of bits, 1 for x and 2 for y, so "xy" is 3. A later flip
            // replaces an earlier one; it does not add to it.
            if (args.size() == 1 && (args[0] == "x" || args[0] == "y" || args[0] == "xy"))
                t.flip = args[0] == "x" ? 1 : args[0] == "y" ? 2 : 3;
            else
                warn("flip wants x, y or xy");
        } else if (key == "tunnel") {
            // Both ends are within 0 to kCurveMaxLength and whole before they are cast. "tunnel
            // 100 250" is stored as {100, 250}; "tunnel 250 250" is refused below.
            if (!numbers(key, args, 2, v, 0, kCurveMaxLength) || !whole(key, v[0]) || !whole(key, v[1])) return;
            if (v[1] <= v[0])
                warn("tunnel must end after it starts");
            else if (t.tunnels.size() >= size_t(kCurveMaxTunnels))
                warn("more than 4 tunnels on a track; the rest are ignored");
            else
                t.tunnels.push_back({int(v[0]), int(v[1])});
        } else if (key == "finish") {
            if (numbers(key, args, 2, v, -c, c)) t.finish = {v[0], v[1]}, t.hasFinish = true;
        } else {
            warn("unknown keyword \"" + std::string(key) + "\" in track " + t.name);
        }
    }

    // Only a view: the caller's string has to outlive the parser.
    std::string_view origin_;
    CurveParse& out_;
    // The line being read, and the line on which the current track opened.
    int number_ = 0, opened_ = 0;
    // begun_ is set by the first keyword and ends the collecting of notes. track_ is set by the
    // first "track" line and never cleared, so field keywords after it are looked up as track
    // keywords. skipping_ means that current_ is rejected or already closed.
    bool begun_ = false, track_ = false, skipping_ = false;
    CurveTrack current_;
};

// The shortest text that reads back as exactly the same double.
std::string num(double v) {
    // Getting the start of the buffer back is taken as nothing written; the "0" then keeps the
    // count of numbers that the parser insists on.
    char buffer[32];
    char* end = writeReal(buffer, buffer + sizeof buffer, v);
    return end != buffer ? std::string(buffer, end) : "0";
}

std::string pair(double a, double b) { return num(a) + " " + num(b); }

}  // namespace

const char* curveKindName(CurveKind kind) { return kKindNames[int(kind)]; }

// Plain ranges are compared because isalnum depends on the locale. Dots, slashes and blanks fail,
// so a name is always a single token and a single path component.
bool curveNameValid(std::string_view name) {
    if (name.empty() || name.size() > 32) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

CurveParse parseCurveFile(std::string_view text, std::string_view origin) {
    CurveParse out;
    Parser parser(origin, out);
    int number = 1;
    // p moves past each "\n". With "<=" an empty text still gives one line, and "a\n" gives "a"
    // and then an empty line, which has no effect.
    for (size_t p = 0; p <= text.size(); ++number) {
        size_t end = text.find('\n', p);
        if (end == std::string_view::npos) end = text.size();
        parser.line(text.substr(p, end - p), number);
        p = end + 1;
    }
    parser.finish();
    return out;
}

// The order matters to the parser: notes come first because it keeps comment lines only before the
// first keyword, and the field's keywords come before the tracks because they are unknown inside
// one.
std::string writeCurveFile(const Playfield& f) {
    std::string s;
    for (const std::string& note : f.notes) s += "# " + note + "\n";
    if (!f.notes.empty()) s += "\n";
    s += "playfield " + f.name + "\n";
    if (!f.theme.empty()) s += "theme " + f.theme + "\n";
    s += "gun " + pair(f.gun.x, f.gun.y) + "\n";
    s += "seabed " + std::to_string(f.seabed) + "\n";
    for (char m : f.mirrors) s += std::string("mirror ") + m + "\n";
    for (const CurveTrack& t : f.tracks) {
        s += "\ntrack " + t.name + " " + curveKindName(t.kind) + "\n";
        switch (t.kind) {
            // A corners track is its radius followed by the same point lines as a spline.
            case CurveKind::Corners: s += "corner " + num(t.cornerRadius) + "\n"; [[fallthrough]];
            case CurveKind::Spline:
                for (CurvePoint p : t.points) s += "point " + pair(p.x, p.y) + "\n";
                break;
            case CurveKind::Spiral:
                s += "centre " + pair(t.spiral.centre.x, t.spiral.centre.y) + "\n";
                s += "radii " + pair(t.spiral.from, t.spiral.to) + "\n";
                s += "start " + num(t.spiral.startDegrees) + "\n";
                s += "turns " + num(t.spiral.turns) + "\n";
                s += "scale " + pair(t.spiral.scaleX, t.spiral.scaleY) + "\n";
                break;
            case CurveKind::Wave:
                s += std::string("axis ") + t.wave.axis + "\n";
                s += "line " + num(t.wave.line) + "\n";
                s += "range " + pair(t.wave.from, t.wave.to) + " " + num(t.wave.step) + "\n";
                s += "amplitude " + num(t.wave.amplitude) + "\n";
                s += "period " + num(t.wave.period) + "\n";
                s += "phase " + num(t.wave.phase) + "\n";
                if (t.wave.reverse) s += "reverse\n";
                break;
        }
        // No flip and no finish are expressed by leaving the keyword out, as the parser has no
        // word for either.
        if (t.flip) s += std::string("flip ") + (t.flip == 1 ? "x" : t.flip == 2 ? "y" : "xy") + "\n";
        for (TunnelRange r : t.tunnels) s += "tunnel " + std::to_string(r.from) + " " + std::to_string(r.to) + "\n";
        if (t.hasFinish) s += "finish " + pair(t.finish.x, t.finish.y) + "\n";
    }
    return s;
}

}  // namespace nacre

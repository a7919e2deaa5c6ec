// Cairo surfaces, picture saving and the shared brushes.
#include "canvas.h"

#include <algorithm>
#include <cmath>

namespace nacre::assetgen {

// Linear blend per channel: t = 0 gives a, t = 1 gives b, and t is not clamped. Lightening 0.2 by
// 0.45 gives 0.2 + 0.8 * 0.45 = 0.56.
Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
Rgb lighten(Rgb c, double t) { return mix(c, {1, 1, 1}, t); }
Rgb darken(Rgb c, double t) { return mix(c, {0, 0, 0}, t); }
// Takes 0xRRGGBB and ignores higher bits; 0x1b3556 becomes 27/255, 53/255, 86/255, about 0.11,
// 0.21, 0.34.
Rgb hexColour(unsigned v) { return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0}; }

void setColour(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }
void addStop(cairo_pattern_t* p, double offset, Rgb c, double alpha) {
    cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, alpha);
}

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GOOD);
}

// Gives back the references taken in the constructor. Copying is deleted in the class, so two
// canvases can't release the same pair.
Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void Canvas::frames(int n, const std::function<void(cairo_t*, int, double)>& draw) {
    // Needs n >= 1. The division drops any remainder, leaving those bottom rows undrawn. With
    // height 256 and n = 8, frame 3 covers rows 96 to 127 and gets t = 0.375.
    const int fh = height_ / n;
    for (int i = 0; i < n; ++i) {
        cairo_save(cr_);
        cairo_rectangle(cr_, 0, i * fh, width_, fh);
        // The clip keeps a brush that overshoots its frame from marking the neighbouring one. It
        // is set before the translation, so the rectangle is still in sheet coordinates.
        cairo_clip(cr_);
        cairo_translate(cr_, 0, i * fh);
        draw(cr_, i, static_cast<double>(i) / n);
        cairo_restore(cr_);
    }
}

Rgba Canvas::pixels() const {
    // The pixel memory is read directly below, so pending drawing must reach it first.
    cairo_surface_flush(surface_);
    Rgba p;
    p.width = width_;
    p.height = height_;
    p.pixels.resize(static_cast<size_t>(width_) * height_ * 4);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    // Cairo may pad rows, so the source is stepped by stride while the result is packed tightly.
    const int stride = cairo_image_surface_get_stride(surface_);
    for (int y = 0; y < height_; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < width_; ++x) {
            const uint32_t v = row[x];
            const int a = static_cast<int>(v >> 24);
            uint8_t* d = &p.pixels[(static_cast<size_t>(y) * width_ + x) * 4];
            // Undoes Cairo's premultiplication, rounding by adding half of a: c = 64 at a = 128
            // gives (16320 + 64) / 128 = 128. Zero alpha is handled apart, since it would divide
            // by zero.
            auto un = [a](uint32_t c) { return static_cast<uint8_t>(a ? std::min(255u, (c * 255 + a / 2) / a) : 0); };
            d[0] = un((v >> 16) & 255);
            d[1] = un((v >> 8) & 255);
            d[2] = un(v & 255);
            d[3] = static_cast<uint8_t>(a);
        }
    }
    // Bleed colour into the transparent surroundings, a few pixels deep.
    std::vector<uint8_t> known(static_cast<size_t>(width_) * height_);
    for (size_t i = 0; i < known.size(); ++i) known[i] = p.pixels[i * 4 + 3] != 0;
    for (int pass = 0; pass < 3; ++pass) {
        // Pixels filled in this pass are marked in next, not known, so they don't serve as sources
        // until the following pass. Each pass thus grows the colour by one pixel whatever the scan
        // direction.
        std::vector<uint8_t> next = known;
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                const size_t i = static_cast<size_t>(y) * width_ + x;
                if (known[i]) continue;
                int sum[3] = {0, 0, 0}, count = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) continue;
                        const size_t j = static_cast<size_t>(ny) * width_ + nx;
                        if (!known[j]) continue;
                        for (int c = 0; c < 3; ++c) sum[c] += p.pixels[j * 4 + c];
                        ++count;
                    }
                }
                if (count == 0) continue;
                // Plain average of the known neighbours: reds of 200 and 100 give 150. Alpha stays
                // 0, so the filled pixel remains invisible.
                for (int c = 0; c < 3; ++c) p.pixels[i * 4 + c] = static_cast<uint8_t>(sum[c] / count);
                next[i] = 1;
            }
        }
        known.swap(next);
    }
    return p;
}

void savePicture(Output& out, const std::string& name, const Canvas& canvas, bool withAlpha) {
    const Rgba p = canvas.pixels();
    // The test is case-sensitive and needs at least one character before ".jpg"; other names are
    // written as TGA.
    const bool jpeg = name.size() > 4 && name.compare(name.size() - 4, 4, ".jpg") == 0;
    out.write(name, jpeg ? encodeJpeg(p, 92) : encodeTgaColour(p));
    if (withAlpha) out.write(alphaNameFor(name), encodeTgaAlpha(p));
}

// Fades in steps: at alpha 0.8 the stops are 0.8, 0.44, 0.12 and 0. Start with an empty path,
// because cairo_arc draws a line from an existing current point.
void softGlow(cairo_t* cr, double x, double y, double radius, Rgb c, double alpha) {
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, radius);
    addStop(g, 0.0, c, alpha);
    addStop(g, 0.35, c, alpha * 0.55);
    addStop(g, 0.7, c, alpha * 0.15);
    addStop(g, 1.0, c, 0.0);
    cairo_set_source(cr, g);
    cairo_arc(cr, x, y, radius, 0, 2 * kPi);
    cairo_fill(cr);
    // The context holds its own reference to its source, so the local one can go.
    cairo_pattern_destroy(g);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Caps the radius at half the shorter side so corners can't overlap: a 40 by 10 box with r = 8
    // uses 5 and gets semicircular ends.
    r = std::min(r, std::min(w, h) / 2);
    // Stops Cairo from joining an earlier current point to the first arc. The arcs run clockwise
    // from the top right, and Cairo's connecting lines form the straight sides. The path is left
    // for the caller to fill or stroke.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 1.5 * kPi);
    cairo_close_path(cr);
}

// Paints back to front: opaque body, rim light, highlight, glint, outline. Reordering the steps
// would let the body cover the rest.
void glossySphere(cairo_t* cr, double cx, double cy, double r, Rgb base) {
    // Body: lit from the top left, deepening towards the lower right.
    cairo_pattern_t* body = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r);
    addStop(body, 0.0, lighten(base, 0.45));
    addStop(body, 0.45, base);
    addStop(body, 0.85, darken(base, 0.35));
    addStop(body, 1.0, darken(base, 0.55));
    cairo_set_source(cr, body);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(body);

    // Bounce light from the water below: a soft crescent on the lower rim.
    cairo_save(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    // The rim light is centred near the lower edge and reaches outside the sphere, so the clip is
    // what keeps the paint inside.
    cairo_clip(cr);
    cairo_pattern_t* rim =
        cairo_pattern_create_radial(cx + r * 0.15, cy + r * 0.95, 0, cx + r * 0.15, cy + r * 0.95, r * 0.9);
    addStop(rim, 0.0, lighten(base, 0.6), 0.55);
    addStop(rim, 1.0, lighten(base, 0.6), 0.0);
    cairo_set_source(cr, rim);
    cairo_paint(cr);
    cairo_pattern_destroy(rim);
    cairo_restore(cr);

    // Soft highlight and a sharp glint.
    cairo_save(cr);
    cairo_translate(cr, cx - r * 0.33, cy - r * 0.42);
    // Squashes the circle and its gradient together into a flat ellipse. Drawing at the origin
    // after the translation keeps the highlight's centre in place.
    cairo_scale(cr, 1.0, 0.68);
    cairo_pattern_t* hl = cairo_pattern_create_radial(0, 0, 0, 0, 0, r * 0.55);
    addStop(hl, 0.0, {1, 1, 1}, 0.85);
    addStop(hl, 0.5, {1, 1, 1}, 0.35);
    addStop(hl, 1.0, {1, 1, 1}, 0.0);
    cairo_set_source(cr, hl);
    cairo_arc(cr, 0, 0, r * 0.55, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(hl);
    cairo_restore(cr);
    setColour(cr, {1, 1, 1}, 0.9);
    cairo_arc(cr, cx - r * 0.38, cy - r * 0.45, r * 0.12, 0, 2 * kPi);
    cairo_fill(cr);

    // A thin dark outline keeps pearls readable on bright backgrounds.
    setColour(cr, darken(base, 0.7), 0.5);
    cairo_set_line_width(cr, std::max(0.8, r * 0.06));
    // The radius is pulled in by half the line width, so the outline ends at the sphere's edge: r
    // = 50 gives width 3 at radius 48.5. Below about r = 13 the 0.8 minimum width applies and it
    // sticks out slightly.
    cairo_arc(cr, cx, cy, r - r * 0.03, 0, 2 * kPi);
    cairo_stroke(cr);
}

void soapBubble(cairo_t* cr, double cx, double cy, double r, double phase, double alpha) {
    cairo_pattern_t* fill = cairo_pattern_create_radial(cx, cy, r * 0.2, cx, cy, r);
    addStop(fill, 0.0, {0.7, 0.9, 1.0}, 0.05 * alpha);
    addStop(fill, 0.75, {0.7, 0.9, 1.0}, 0.12 * alpha);
    addStop(fill, 0.93, {0.85, 0.95, 1.0}, 0.45 * alpha);
    addStop(fill, 1.0, {1, 1, 1}, 0.0);
    cairo_set_source(cr, fill);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
    // Thin-film colours sweeping round the rim.
    const int segments = 24;
    cairo_set_line_width(cr, std::max(1.0, r * 0.07));
    for (int i = 0; i < segments; ++i) {
        const double a0 = 2 * kPi * i / segments, a1 = 2 * kPi * (i + 1) / segments;
        // Phase turns the colours round the rim, and whole steps of phase look alike, so a loop
        // can close. Segment 6 at phase 0.9 gives 1.15, wrapped to 0.15.
        const double h = std::fmod(static_cast<double>(i) / segments + phase, 1.0);
        // Three cosines about a third of a turn apart; each channel stays between 0.2 and 1.0.
        const Rgb c{0.6 + 0.4 * std::cos(2 * kPi * h), 0.6 + 0.4 * std::cos(2 * kPi * (h - 0.33)),
                    0.6 + 0.4 * std::cos(2 * kPi * (h - 0.66))};
        setColour(cr, c, 0.55 * alpha);
        // The extra 0.02 radians overlaps the next segment and hides antialiased seams.
        cairo_arc(cr, cx, cy, r * 0.94, a0, a1 + 0.02);
        cairo_stroke(cr);
    }
    // Window reflection.
    cairo_save(cr);
    cairo_translate(cr, cx - r * 0.4, cy - r * 0.42);
    cairo_rotate(cr, -0.6);
    // Scaling is the last transform set and so the first applied to the circle: it is flattened,
    // then tilted, then moved to the upper left.
    cairo_scale(cr, 1.0, 0.5);
    setColour(cr, {1, 1, 1}, 0.75 * alpha);
    cairo_arc(cr, 0, 0, r * 0.28, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_restore(cr);
    setColour(cr, {1, 1, 1}, 0.6 * alpha);
    cairo_arc(cr, cx + r * 0.45, cy + r * 0.5, r * 0.08, 0, 2 * kPi);
    cairo_fill(cr);
}

}  // namespace nacre::assetgen

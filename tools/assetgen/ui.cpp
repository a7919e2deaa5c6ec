// Interface pieces: the nine mouse cursors (one shape, so they share one alpha picture; the
// coloured ones carry a pearl of the gun's colour) and the sliding message panel (an end piece
// and a stretch piece that repeats to the right).
#include <cmath>
#include <string>

#include "generators.h"
#include "palette.h"

namespace nacre::assetgen {
namespace {

void arrowPath(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 2, 2);
    cairo_line_to(cr, 2, 22);
    cairo_line_to(cr, 7.5, 17);
    cairo_line_to(cr, 11.5, 25.5);
    cairo_line_to(cr, 15, 24);
    cairo_line_to(cr, 11, 15.5);
    cairo_line_to(cr, 18, 15.5);
    cairo_close_path(cr);
}

void cursor(cairo_t* cr, Rgb arrow, Rgb pearl) {
    arrowPath(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(2, 2, 14, 24);
    addStop(g, 0, lighten(arrow, 0.55));
    addStop(g, 1, arrow);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setColour(cr, hexColour(0x081428));
    cairo_set_line_width(cr, 1.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    glossySphere(cr, 23.5, 23.5, 7.2, pearl);
}

void messagePanel(Output& out) {
    constexpr int kHeight = 40;
    auto body = [](cairo_t* cr, double x, double w) {
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 3, 0, kHeight - 3);
        addStop(g, 0, hexColour(0x2a6fa8), 0.92);
        addStop(g, 0.5, hexColour(0x124a80), 0.92);
        addStop(g, 1, hexColour(0x0a2c58), 0.92);
        cairo_set_source(cr, g);
        cairo_rectangle(cr, x, 3, w, kHeight - 6);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        setColour(cr, kGold, 0.95);
        cairo_rectangle(cr, x, 3, w, 1.6);
        cairo_rectangle(cr, x, kHeight - 4.6, w, 1.6);
        cairo_fill(cr);
        setColour(cr, {1, 1, 1}, 0.18);
        cairo_rectangle(cr, x, 5, w, 9);
        cairo_fill(cr);
    };
    Canvas end(32, kHeight);
    cairo_t* cr = end.cr();
    cairo_save(cr);
    roundedRect(cr, 3, 3, 60, kHeight - 6, 14);
    cairo_clip(cr);
    body(cr, 0, 32);
    cairo_restore(cr);
    cairo_new_path(cr);
    roundedRect(cr, 3.8, 3.8, 60, kHeight - 7.6, 13);
    setColour(cr, kGold, 0.95);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    glossySphere(cr, 11, kHeight / 2.0, 4.5, pearlColour(kWhitePearl));
    savePicture(out, "gameinterf/mob.tga", end);

    Canvas stretch(16, kHeight);
    body(stretch.cr(), 0, 16);
    savePicture(out, "gameinterf/mobLastic.tga", stretch);
}

}  // namespace

void generateUi(Output& out) {
    Canvas plain(32, 32);
    cursor(plain.cr(), kGold, pearlColour(kWhitePearl));
    savePicture(out, "bubbles/cursor.tga", plain);
    for (int c = 0; c < kColourCount; ++c) {
        Canvas coloured(32, 32);
        cursor(coloured.cr(), kGold, pearlColour(c));
        // Same shape as the plain cursor: its alpha picture serves all nine.
        savePicture(out, std::string("bubbles/") + kColourNames[c] + "/cursor.tga", coloured, false);
    }
    messagePanel(out);
}

}  // namespace nacre::assetgen

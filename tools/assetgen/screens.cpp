// Pictures of the loading screen (data/first/) and the exit screen (data/exit/): the undersea
// backgrounds, the game's logo, the progress bar's frame, empty and full bars and knob, the
// "press" prompt, and the credit pictures of the studio and the publisher.
#include <cmath>
#include <cstdint>

#include "generators.h"
#include "palette.h"
#include "scenery.h"
#include "typeface.h"

namespace nacre::assetgen {
namespace {

// The frame's canvas is 24 pixels wider and 20 taller than the bars, leaving room for its border
// around them.
void bars(Output& out) {
    constexpr int kW = 400, kH = 20;
    Canvas frame(kW + 24, kH + 20);
    cairo_t* cr = frame.cr();
    // Cairo centres a line on its path, so the 2-pixel inset leaves room for the outer 1.25 pixels
    // of the stroke.
    roundedRect(cr, 2, 2, kW + 20, kH + 16, 18);
    setColour(cr, hexColour(0x041024), 0.75);
    cairo_fill_preserve(cr);
    setColour(cr, kGold);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    savePicture(out, "first/bar.tga", frame);

    // Both bars go through the same outline code, so the empty and full pictures match in size and
    // shape.
    auto tube = [&](Canvas& c, bool full) {
        cairo_t* t = c.cr();
        // The half-pixel inset makes the 1-pixel outline fill whole pixels along the straight
        // edges.
        roundedRect(t, 0.5, 0.5, kW - 1, kH - 1, kH / 2.0);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, kH);
        if (full) {
            addStop(g, 0, hexColour(0xc8f4ff));
            addStop(g, 0.5, hexColour(0x38b8e8));
            addStop(g, 1, hexColour(0x0a5aa0));
        } else {
            addStop(g, 0, hexColour(0x0a2448));
            addStop(g, 1, hexColour(0x163a66));
        }
        cairo_set_source(t, g);
        cairo_fill_preserve(t);
        cairo_pattern_destroy(g);
        setColour(t, full ? hexColour(0x9fe8ff) : hexColour(0x2a5a8a), 0.9);
        cairo_set_line_width(t, 1.0);
        cairo_stroke(t);
        if (full) {
            // Bubbles stand 26 pixels apart, alternately 2 above and 2 below the middle: y is 8 at
            // x = 12, then 12 at x = 38.
            for (int x = 12; x < kW; x += 26) soapBubble(t, x, kH / 2.0 + ((x / 26) % 2 ? 2 : -2), 3.5, x / 100.0, 0.8);
        }
    };
    Canvas empty(kW, kH), full(kW, kH);
    tube(empty, false);
    tube(full, true);
    savePicture(out, "first/bar_empty.tga", empty);
    savePicture(out, "first/bar_full.tga", full);
    Canvas knob(28, 28);
    // A radius of 12.5 in a 28-pixel square leaves 1.5 pixels clear on each side.
    glossySphere(knob.cr(), 14, 14, 12.5, pearlColour(kWhitePearl));
    savePicture(out, "first/knob.tga", knob);
}

// Draws the button's plate without any lettering.
void pressPrompt(Output& out) {
    Canvas c(300, 44);
    cairo_t* cr = c.cr();
    roundedRect(cr, 2, 2, 296, 40, 20);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 2, 0, 42);
    addStop(g, 0, hexColour(0xffd66a));
    addStop(g, 1, hexColour(0xd97a1e));
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setColour(cr, hexColour(0x5a2a08));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    savePicture(out, "first/press.tga", c);
}

// A credit plate: an emblem and a name; the line under the name is a text of the tables.
void credit(Output& out, const char* name, const char* title, Rgb emblem) {
    // Here name is the path of the picture and title is the text drawn on it.
    Canvas c(300, 100);
    cairo_t* cr = c.cr();
    roundedRect(cr, 2, 2, 296, 96, 16);
    setColour(cr, hexColour(0x041430), 0.7);
    cairo_fill_preserve(cr);
    // The border mixes gold with the emblem's colour, so it differs from plate to plate.
    setColour(cr, mix(kGold, emblem, 0.3), 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    glossySphere(cr, 46, 50, 26, emblem);
    setColour(cr, kSand);
    // The emblem ends at x = 72 and the plate at 298; 185 is the middle of the space between.
    centredLabel(cr, title, 185, 42, 26, Typeface::SerifBold, 3);
    savePicture(out, name, c);
}

}  // namespace

void generateScreens(Output& out) {
    Canvas loading(640, 480);
    undersea(loading.cr(), 640, 480, 7, 0.0);
    logo(loading.cr(), 320, 150, 1.0);
    // JPEG has no transparency, which suits a picture that covers its whole canvas; the shaped
    // pieces are saved as TGA.
    savePicture(out, "first/back.jpg", loading, false);
    bars(out);
    pressPrompt(out);

    Canvas farewell(640, 480);
    undersea(farewell.cr(), 640, 480, 21, 0.6);
    savePicture(out, "exit/back.jpg", farewell, false);
    // Here the logo is a picture of its own, while the loading background has it painted in.
    Canvas title(420, 220);
    logo(title.cr(), 210, 98, 1.0);
    savePicture(out, "exit/logo.tga", title);
    credit(out, "exit/developer.tga", "Tidepool", hexColour(0x2fb8a8));
    credit(out, "exit/publisher.tga", "Quillmont", hexColour(0x8a4ad0));
}

}  // namespace nacre::assetgen

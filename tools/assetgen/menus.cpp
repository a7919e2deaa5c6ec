// Pictures of the menus (data/menu/): the backgrounds of the main menu, the pause menu and the
// dialogs, the sea-glass panels, the pill buttons in their states, the four mode buttons with
// their pulse glow, the four creatures of the main menu, the profile list's pieces, the name
// field and the check marks.
#include <cmath>
#include <string>

#include "generators.h"
#include "palette.h"
#include "scenery.h"

namespace nacre::assetgen {
namespace {

// title: gold lettering along the top of the pane, or none.
void savePanel(Output& out, const std::string& name, int w, int h, const char* title = nullptr) {
    // The glass stops two pixels short of the canvas on each side, so a 210 by 250 picture holds a
    // pane of 206 by 246.
    Canvas c(w, h);
    glassPanel(c.cr(), 2, 2, w - 4, h - 4, 18);
    if (title) titleText(c.cr(), title, w / 2.0, 30, 30, Typeface::SerifBold);
    savePicture(out, name, c);
}

// A backdrop: the sea, darkened for screens that sit in front of something else.
void saveBackdrop(Output& out, const std::string& name, uint32_t seed, double dusk, double shade) {
    Canvas c(640, 480);
    undersea(c.cr(), 640, 480, seed, dusk);
    // The flat coat goes on after the sea, since it is blended over what is already there. Its
    // alpha is the shade: 0.35 keeps 65 % of the sea's own colour, 0 would leave the sea as it
    // was.
    cairo_set_source_rgba(c.cr(), kDeepSea.r, kDeepSea.g, kDeepSea.b, shade);
    cairo_paint(c.cr());
    // The four .jpg backgrounds pass false here, while the .tga pictures take the default. JPEG
    // has no alpha channel to carry.
    savePicture(out, name, c, false);
}

// Shared by the pills and the round arrows of the list. The pills use all three colours, the
// arrows only the top one, so a change of top recolours both.
struct ButtonLook {
    const char* state;
    Rgb top, bottom, rim;
};

// The state names go straight into file names, such as "menu/pill120_normal.tga" and
// "menu/arrow_up_press.tga", so renaming one renames pictures. The mode buttons keep a table of
// their own with the same three names.
const ButtonLook kButtonLooks[] = {
    {"normal", hexColour(0x2f86c4), hexColour(0x0c3a72), hexColour(0x9fd8ff)},
    {"active", hexColour(0x5fd0f0), hexColour(0x1a6aa8), hexColour(0xffd66a)},
    {"press", hexColour(0x14508a), hexColour(0x06244a), hexColour(0xf6b73c)},
};

// The pill buttons, one picture per width the layouts use so that nothing is stretched, each
// in its three states; 36 pixels high.
void pillButtons(Output& out) {
    constexpr int kH = 36;
    for (const int width : {120, 140, 160, 196, 200, 220}) {
        for (const ButtonLook& look : kButtonLooks) {
            Canvas c(width, kH);
            cairo_t* cr = c.cr();
            // The two-pixel rim is centred on this outline, so an inset of one pixel puts its
            // outer edge exactly on the canvas edge. The plate is 34 high and the radius 18 - 1 =
            // 17, half of that, which makes the ends full half circles.
            roundedRect(cr, 1, 1, width - 2, kH - 2, kH / 2.0 - 1);
            cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, kH);
            addStop(g, 0, lighten(look.top, 0.25));
            addStop(g, 0.5, look.top);
            addStop(g, 1, look.bottom);
            cairo_set_source(cr, g);
            // The path must outlive the fill because the rim strokes the same outline; a plain
            // fill would clear it and the stroke would draw nothing.
            cairo_fill_preserve(cr);
            // The context holds its own reference to the gradient while it is the source, so this
            // gives up only the one made here. Each gradient created in these functions needs such
            // a call, or it leaks.
            cairo_pattern_destroy(g);
            setColour(cr, look.rim, 0.9);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            // The shine runs from y 4 to 16.6 and so ends just above the middle of the pill at 18,
            // where the gradient reaches its plain top colour.
            roundedRect(cr, 8, 4, width - 16, kH * 0.35, kH * 0.2);
            setColour(cr, kFoam, 0.25);
            cairo_fill(cr);
            savePicture(out, "menu/pill" + std::to_string(width) + "_" + look.state + ".tga", c);
        }
    }
}

// The emblem of a mode drawn in the upper part of its button.
void modeEmblem(cairo_t* cr, int mode, double cx, double cy) {
    // The numbers follow the order of the names in modeButtons, so the two must be reordered
    // together. The default branch draws mode 3 and would also take any further number.
    switch (mode) {
        case 0:  // adventure: a treasure map's compass rose
            for (int i = 0; i < 8; ++i) {
                // Even steps give the long points (18), odd ones the short (9). Each blade is a
                // thin triangle from the centre to the tip and to a corner 0.3 radians before it,
                // so it lies on one side of its axis. All eight collect in one path and are filled
                // together after the loop.
                const double a = i * kPi / 4, r = i % 2 ? 9 : 18;
                cairo_move_to(cr, cx, cy);
                cairo_line_to(cr, cx + r * std::cos(a - 0.3), cy + r * std::sin(a - 0.3));
                cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
                cairo_close_path(cr);
            }
            setColour(cr, kSand, 0.9);
            cairo_fill(cr);
            break;
        case 1:  // puzzle: three pearls and a fourth on its way
            // The centres are 13 apart and the pearls 14 wide, so neighbours overlap by one pixel
            // and read as touching.
            for (int i = 0; i < 3; ++i) glossySphere(cr, cx - 16 + i * 13, cy + 4, 7, pearlColour(3));
            glossySphere(cr, cx + 20, cy - 10, 7, pearlColour(3));
            break;
        case 2:  // strategy: a target ring
            // The largest disc comes first, since each smaller one covers its middle. The radii
            // are 18, 12 and 6; only 12 leaves no remainder, so the colours run coral, foam,
            // coral.
            for (int r = 18; r > 0; r -= 6) {
                cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
                setColour(cr, r % 12 ? kCoral : kFoam, 0.9);
                cairo_fill(cr);
            }
            break;
        default:  // endless: a ring of pearls
            for (int i = 0; i < 8; ++i) {
                const double a = i * kPi / 4;
                // Neighbouring centres on this circle are about 11.5 apart and the pearls 10 wide,
                // which leaves a narrow gap between them.
                glossySphere(cr, cx + 15 * std::cos(a), cy + 15 * std::sin(a), 5, pearlColour(i));
            }
            break;
    }
}

// A mode button: a big rounded shell plate with the mode's emblem; "ignore" is its pulse glow.
// Two of them side by side fit left of the hero, who stands in the middle of the main menu.
void modeButtons(Output& out) {
    constexpr int kW = 126, kH = 118;
    const char* const names[] = {"adventure", "puzzle", "strategy", "endless"};
    const unsigned tints[] = {0x2fb8a8, 0x8a4ad0, 0xe0603a, 0x2f74e6};
    for (int mode = 0; mode < 4; ++mode) {
        const Rgb tint = hexColour(tints[mode]);
        const struct {
            const char* state;
            double light;
        } states[] = {{"normal", 0.0}, {"active", 0.3}, {"press", -0.3}};
        for (const auto& s : states) {
            Canvas c(kW, kH);
            cairo_t* cr = c.cr();
            // The sign of light picks the direction and its size the amount: -0.3 for "press"
            // becomes darken(tint, 0.3), and 0 goes through lighten with nothing to add.
            const Rgb base = s.light >= 0 ? lighten(tint, s.light) : darken(tint, -s.light);
            roundedRect(cr, 3, 3, kW - 6, kH - 6, 26);
            // The bright spot sits up and to the left of the middle. The outer radius, 88.2, is
            // longer than the 86.3 from the centre to a corner of the canvas, so the last stop
            // lies beyond the plate.
            cairo_pattern_t* g = cairo_pattern_create_radial(kW * 0.4, kH * 0.25, 8, kW / 2.0, kH / 2.0, kW * 0.7);
            addStop(g, 0, lighten(base, 0.45));
            addStop(g, 0.6, base);
            addStop(g, 1, darken(base, 0.55));
            cairo_set_source(cr, g);
            cairo_fill_preserve(cr);
            cairo_pattern_destroy(g);
            setColour(cr, s.light > 0 ? kSand : kGold, 0.95);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            // An emblem of radius 18 centred at 26 reaches down to 44, just where the caption band
            // starts. A larger emblem would run under the band, which is painted afterwards.
            modeEmblem(cr, mode, kW / 2.0, 26);
            // A darker band for the two caption lines, which stand about the middle.
            roundedRect(cr, 8, 44, kW - 16, 62, 14);
            setColour(cr, kDeepSea, 0.45);
            cairo_fill(cr);
            savePicture(out, std::string("menu/mode_") + names[mode] + "_" + s.state + ".tga", c);
        }
    }
    // One glow serves all four modes, which is why it is drawn after the loop and on a canvas of
    // the buttons' size.
    Canvas glow(kW, kH);
    cairo_t* cr = glow.cr();
    roundedRect(cr, 3, 3, kW - 6, kH - 6, 26);
    setColour(cr, kFoam, 0.0);
    cairo_fill(cr);
    cairo_set_line_width(cr, 6);
    // Six pixels wide and centred four from the edge, this ring spans pixels 1 to 7 and so covers
    // the button's own rim, which spans 1.5 to 4.5.
    roundedRect(cr, 4, 4, kW - 8, kH - 8, 25);
    setColour(cr, hexColour(0xfff0b0), 0.7);
    cairo_stroke(cr);
    savePicture(out, "menu/mode_glow.tga", glow);
}

// Draws white, pupil and glint in that order, all in proportion to r. The pupil is shifted a
// quarter of r to the right, so every creature looks that way; it reaches 0.8 r and stays inside
// the white. Call it with an empty path, as after a fill or stroke, because an arc is joined by a
// line to any current point. It leaves the path empty and the source white.
void eye(cairo_t* cr, double x, double y, double r) {
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    setColour(cr, hexColour(0xffffff));
    cairo_fill(cr);
    cairo_arc(cr, x + r * 0.25, y, r * 0.55, 0, 2 * kPi);
    setColour(cr, hexColour(0x10162a));
    cairo_fill(cr);
    cairo_arc(cr, x + r * 0.05, y - r * 0.3, r * 0.2, 0, 2 * kPi);
    setColour(cr, hexColour(0xffffff));
    cairo_fill(cr);
}

// The body is one closed outline, traced from the crown down the front, round the tail and up the
// back. The details are painted over it afterwards, so their order matters.
void seahorse(Output& out) {
    Canvas c(70, 110);
    cairo_t* cr = c.cr();
    const Rgb body = hexColour(0xf5a623);
    cairo_move_to(cr, 30, 12);
    cairo_curve_to(cr, 52, 4, 62, 26, 46, 36);  // head
    cairo_line_to(cr, 62, 40);                  // snout
    cairo_line_to(cr, 60, 46);
    cairo_curve_to(cr, 48, 46, 40, 44, 38, 50);
    cairo_curve_to(cr, 50, 66, 44, 86, 30, 90);    // belly
    cairo_curve_to(cr, 20, 94, 22, 104, 32, 104);  // tail curl
    cairo_curve_to(cr, 40, 104, 40, 96, 34, 96);
    cairo_curve_to(cr, 14, 100, 12, 80, 22, 70);
    cairo_curve_to(cr, 28, 60, 20, 44, 22, 30);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(10, 0, 60, 0);
    addStop(g, 0, darken(body, 0.25));
    addStop(g, 0.6, body);
    addStop(g, 1, lighten(body, 0.4));
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setColour(cr, darken(body, 0.5));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Both ends move inwards by one pixel a step: the first ridge is 12 long at y 52, the last 2
    // long at y 87. They are stroked together with the line width left from the outline.
    for (int i = 0; i < 6; ++i) {  // belly ridges
        cairo_move_to(cr, 30 + i, 52 + i * 7);
        cairo_line_to(cr, 42 - i, 52 + i * 7);
    }
    setColour(cr, darken(body, 0.35), 0.7);
    cairo_stroke(cr);
    cairo_move_to(cr, 22, 40);  // back fin
    // The curve is left open; filling closes it with a straight edge from (22, 58) back to (22,
    // 40), along the animal's back.
    cairo_curve_to(cr, 6, 44, 8, 60, 22, 58);
    setColour(cr, hexColour(0xffd66a), 0.8);
    cairo_fill(cr);
    eye(cr, 42, 24, 5);
    savePicture(out, "menu/animon1.tga", c);
}

void starfish(Output& out) {
    Canvas c(80, 80);
    cairo_t* cr = c.cr();
    for (int i = 0; i < 10; ++i) {
        // Ten corners alternate between tips at 36 and notches at 14. The angle starts at minus a
        // quarter turn, which is up because y grows downwards, so the first tip is at (40, 6). The
        // lower tips reach only about 29 below the centre, hence a centre at 42 rather than 40.
        const double a = -kPi / 2 + i * kPi / 5, r = i % 2 ? 14 : 36;
        const double x = 40 + r * std::cos(a), y = 42 + r * std::sin(a);
        if (i == 0) {
            cairo_move_to(cr, x, y);
        } else {
            cairo_line_to(cr, x, y);
        }
    }
    cairo_close_path(cr);
    // Rounds the sharp tips in the stroke below; the default mitred corners would draw them out
    // into spikes.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_pattern_t* g = cairo_pattern_create_radial(36, 36, 2, 40, 42, 38);
    addStop(g, 0, hexColour(0xffc0a0));
    addStop(g, 1, kCoral);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setColour(cr, darken(kCoral, 0.45));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (int i = 0; i < 5; ++i) {  // dots along the arms
        // A step of two fifths of pi meets only the tips, not the notches between them. The dots
        // lie 11 and 22 from the centre.
        const double a = -kPi / 2 + i * 2 * kPi / 5;
        for (int k = 1; k <= 2; ++k) {
            cairo_arc(cr, 40 + 11 * k * std::cos(a), 42 + 11 * k * std::sin(a), 2, 0, 2 * kPi);
            setColour(cr, kSand, 0.9);
            cairo_fill(cr);
        }
    }
    eye(cr, 34, 40, 4);
    eye(cr, 46, 40, 4);
    // Angles grow clockwise on screen, so an arc from just past 0 to just short of pi passes
    // through the bottom and makes a smile. The other mouths are drawn the same way.
    cairo_arc(cr, 40, 46, 4, 0.2, kPi - 0.2);
    setColour(cr, darken(kCoral, 0.6));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    savePicture(out, "menu/animon2.tga", c);
}

// Painted from back to front: legs, arms and claws, then the shell over their inner ends, then the
// eyes and mouth. Each side is mirrored about x = 50 by a factor of -1 or 1.
void crab(Output& out) {
    Canvas c(100, 70);
    cairo_t* cr = c.cr();
    const Rgb shell = hexColour(0xe0303a);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int side = -1; side <= 1; side += 2) {
        setColour(cr, darken(shell, 0.2));
        cairo_set_line_width(cr, 4);
        for (int k = 0; k < 3; ++k) {  // legs
            cairo_move_to(cr, 50 + side * 18, 48 + k * 4);
            cairo_line_to(cr, 50 + side * (34 + k * 4), 56 + k * 4);
            // The outermost foot is 48 from the middle, and its round cap adds 2, which just fills
            // the 100 pixel width.
            cairo_line_to(cr, 50 + side * (40 + k * 4), 66);
        }
        cairo_stroke(cr);
        cairo_move_to(cr, 50 + side * 20, 38);  // arm and claw
        cairo_line_to(cr, 50 + side * 36, 22);
        cairo_stroke(cr);
        // The claw: two pincers about to snap.
        for (int k = -1; k <= 1; k += 2) {
            cairo_arc(cr, 50 + side * 38, 16 + k * 4, 7, 0, 2 * kPi);
            setColour(cr, shell);
            cairo_fill(cr);
        }
    }
    cairo_save(cr);
    cairo_translate(cr, 50, 44);
    // The stretched unit circle becomes an ellipse 52 wide and 34 high. The path keeps its shape
    // after the restore, which must come before the gradient is set, or the gradient would be
    // stretched too.
    cairo_scale(cr, 26, 17);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(44, 36, 3, 50, 44, 28);
    addStop(g, 0, lighten(shell, 0.5));
    addStop(g, 1, shell);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    for (int side = -1; side <= 1; side += 2) {  // eyes on stalks
        cairo_move_to(cr, 50 + side * 7, 32);
        cairo_line_to(cr, 50 + side * 9, 22);
        setColour(cr, darken(shell, 0.2));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        eye(cr, 50 + side * 9, 20, 5);
    }
    cairo_arc(cr, 50, 46, 6, 0.2, kPi - 0.2);
    setColour(cr, darken(shell, 0.6));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    savePicture(out, "menu/animon3.tga", c);
}

void jellyfish(Output& out) {
    Canvas c(70, 110);
    cairo_t* cr = c.cr();
    const Rgb bell = hexColour(0xf27ac0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The tentacles come before the bell so that it covers their upper ends. They stand at x 16 to
    // 54 in steps of 9.5, evenly about the middle at 35.
    for (int i = 0; i < 5; ++i) {  // tentacles
        const double x = 16 + i * 9.5;
        cairo_move_to(cr, x, 44);
        cairo_curve_to(cr, x - 8, 64, x + 8, 80, x - 2, 104);
        setColour(cr, lighten(bell, 0.3), 0.75);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, 6, 46);
    cairo_curve_to(cr, 4, 0, 66, 0, 64, 46);
    // From here the outline returns from right to left in two waves, the scalloped hem of the
    // bell.
    cairo_curve_to(cr, 54, 40, 46, 50, 35, 44);
    cairo_curve_to(cr, 24, 50, 16, 40, 6, 46);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(28, 18, 3, 35, 30, 34);
    addStop(g, 0, hexColour(0xfff0fa), 0.95);
    addStop(g, 1, bell, 0.85);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setColour(cr, darken(bell, 0.35));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    eye(cr, 27, 28, 4.5);
    eye(cr, 43, 28, 4.5);
    savePicture(out, "menu/animon4.tga", c);
}

// A friendly round fish for the profile screen, small enough for the margin beside the pane.
void beerka(Output& out) {
    Canvas c(80, 60);
    cairo_t* cr = c.cr();
    // The fish is laid out on a grid of 120 by 90, which this brings down to the 80 by 60 canvas.
    // Line widths shrink as well: the stripes' 4 becomes about 2.7 pixels.
    cairo_scale(cr, 2.0 / 3.0, 2.0 / 3.0);
    const Rgb body = hexColour(0x2fb84a);
    // The tail is drawn first, with its point at x 20, four units inside the body's left end at
    // 16, so the body hides the join.
    cairo_move_to(cr, 20, 45);
    cairo_line_to(cr, 2, 22);
    cairo_line_to(cr, 6, 68);
    cairo_close_path(cr);
    setColour(cr, kGold);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, 62, 45);
    cairo_scale(cr, 46, 34);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(72, 30, 4, 62, 45, 48);
    addStop(g, 0, lighten(body, 0.6));
    addStop(g, 1, darken(body, 0.3));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    for (int i = 0; i < 3; ++i) {  // stripes
        cairo_arc(cr, 30 + i * 18, 45, 30, -0.6, 0.6);
        setColour(cr, kSand, 0.5);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    eye(cr, 88, 36, 9);
    cairo_arc(cr, 92, 56, 7, 0.3, kPi - 0.3);
    setColour(cr, darken(body, 0.6));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    savePicture(out, "menu/beerka.tga", c);
}

// The profile list's backing pane, its two markers (selected, hovered) stacked in one
// picture, the scroll bar's arrows and thumb, the name field and the check marks.
void listPieces(Output& out) {
    Canvas back(300, 240);
    roundedRect(back.cr(), 2, 2, 296, 236, 14);
    setColour(back.cr(), hexColour(0x020c24), 0.6);
    cairo_fill(back.cr());
    savePicture(out, "menu/list_back.tga", back);

    constexpr int kRowW = 260, kRowH = 30;
    Canvas markers(kRowW, 2 * kRowH);
    cairo_t* cr = markers.cr();
    roundedRect(cr, 1, 1, kRowW - 2, kRowH - 2, 12);
    setColour(cr, kGold, 0.55);
    cairo_fill_preserve(cr);
    setColour(cr, kSand);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The hovered marker repeats the selected one's shape exactly one row height lower, so each
    // half of the picture is a complete 260 by 30 row. It has no rim.
    roundedRect(cr, 1, kRowH + 1, kRowW - 2, kRowH - 2, 12);
    setColour(cr, kFoam, 0.18);
    cairo_fill(cr);
    savePicture(out, "menu/selector.tga", markers);

    // Round arrow buttons pointing up, right, down and left: the scroll bar's and the pager's.
    const char* const directions[] = {"up", "right", "down", "left"};
    for (int d = 0; d < 4; ++d) {
        for (const ButtonLook& look : kButtonLooks) {
            Canvas a(24, 24);
            cairo_t* ac = a.cr();
            glossySphere(ac, 12, 12, 11, look.top);
            cairo_translate(ac, 12, 12);
            // The triangle below points up and is turned clockwise by d quarter turns, so the
            // names must stay in the order up, right, down, left. For d = 1 the tip at (0, -5)
            // lands at (5, 0). Each picture has a fresh canvas, so the turns do not add up.
            cairo_rotate(ac, d * kPi / 2);
            cairo_move_to(ac, -6, 3);
            cairo_line_to(ac, 6, 3);
            cairo_line_to(ac, 0, -5);
            cairo_close_path(ac);
            setColour(ac, kFoam);
            cairo_fill(ac);
            savePicture(out, std::string("menu/arrow_") + directions[d] + "_" + look.state + ".tga", a);
        }
    }
    Canvas thumb(16, 30);
    roundedRect(thumb.cr(), 1, 1, 14, 28, 7);
    setColour(thumb.cr(), kGold);
    cairo_fill(thumb.cr());
    savePicture(out, "menu/scroll_thumb.tga", thumb);

    Canvas field(240, 40);
    roundedRect(field.cr(), 2, 2, 236, 36, 10);
    setColour(field.cr(), hexColour(0xe8f6ff), 0.92);
    cairo_fill_preserve(field.cr());
    setColour(field.cr(), kGold);
    cairo_set_line_width(field.cr(), 3);
    cairo_stroke(field.cr());
    savePicture(out, "menu/field.tga", field);

    for (int checked = 0; checked < 2; ++checked) {
        Canvas box(28, 28);
        roundedRect(box.cr(), 2, 2, 24, 24, 6);
        setColour(box.cr(), hexColour(0xe8f6ff), 0.9);
        cairo_fill_preserve(box.cr());
        setColour(box.cr(), kGold);
        cairo_set_line_width(box.cr(), 2.5);
        cairo_stroke(box.cr());
        // Both pictures share the same box, and the tick is added only in the second pass, so they
        // can replace each other without a shift.
        if (checked) {
            cairo_move_to(box.cr(), 7, 14);
            cairo_line_to(box.cr(), 12, 20);
            cairo_line_to(box.cr(), 22, 7);
            setColour(box.cr(), hexColour(0x1f7a4a));
            cairo_set_line_width(box.cr(), 4);
            cairo_stroke(box.cr());
        }
        savePicture(out, checked ? "menu/check.tga" : "menu/uncheck.tga", box);
    }
}

}  // namespace

void generateMenus(Output& out) {
    Canvas main(640, 480);
    undersea(main.cr(), 640, 480, 11, 0.1);
    savePicture(out, "menu/back.jpg", main, false);
    // The link layout's sea: the same, with a strip along the bottom for the publisher's link.
    Canvas linked(640, 480);
    // Seed and dusk must stay equal to those of menu/back.jpg above, or the two layouts would show
    // different seas. The strip is centred, with 150 pixels free on either side, and ends 4 above
    // the bottom.
    undersea(linked.cr(), 640, 480, 11, 0.1);
    glassPanel(linked.cr(), 150, 446, 340, 30, 12);
    savePicture(out, "menu/back_link.jpg", linked, false);
    saveBackdrop(out, "menu/pause.jpg", 23, 0.45, 0.35);
    saveBackdrop(out, "menu/dialog_back.jpg", 31, 0.3, 0.25);

    Canvas title(300, 150);
    logo(title.cr(), 150, 64, 0.68);
    savePicture(out, "menu/logo.tga", title);
    Canvas pearl(84, 84);
    // The glow goes under the pearl and reaches the canvas edge at 42; the pearl's radius of 28
    // leaves a ring of 14 pixels for it to show.
    softGlow(pearl.cr(), 42, 42, 42, kFoam, 0.5);
    glossySphere(pearl.cr(), 42, 42, 28, hexColour(0xf4ecf6));
    savePicture(out, "menu/pearl.tga", pearl);

    savePanel(out, "menu/panel_main.tga", 210, 250);
    savePanel(out, "menu/panel_pause.tga", 300, 380);
    savePanel(out, "menu/panel_dialog.tga", 400, 230);
    savePanel(out, "menu/panel_help.tga", 600, 440);
    savePanel(out, "menu/panel_profile.tga", 460, 400);
    pillButtons(out);
    modeButtons(out);
    seahorse(out);
    starfish(out);
    crab(out);
    jellyfish(out);
    beerka(out);
    listPieces(out);
}

}  // namespace nacre::assetgen

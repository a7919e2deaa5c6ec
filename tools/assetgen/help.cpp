// The pictures of the help pages (data/help/): one scene per mode (a chain rolling to its
// shell, the gun below), the bonus pearls with their marks, and the controls (mouse and keys).
#include <cmath>
#include <string>

#include "generators.h"
#include "palette.h"
#include "scenery.h"

namespace nacre::assetgen {
namespace {

constexpr int kW = 240, kH = 170;

void frameScene(cairo_t* cr) {
    roundedRect(cr, 2, 2, kW - 4, kH - 4, 14);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, kH);
    addStop(g, 0, hexColour(0x2f86c4));
    addStop(g, 1, kDeepSea);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void rimScene(cairo_t* cr) {
    roundedRect(cr, 2, 2, kW - 4, kH - 4, 14);
    setColour(cr, kGold);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// A chain of pearls along a gentle curve from the left to the finish shell at the right.
void chainScene(cairo_t* cr, const int* colours, int count) {
    cairo_set_line_width(cr, 14);
    setColour(cr, hexColour(0x0a2448), 0.8);
    cairo_move_to(cr, 10, 40);
    cairo_curve_to(cr, 80, 20, 150, 90, 200, 50);
    cairo_stroke(cr);
    for (int i = 0; i < count; ++i) {
        const double t = 0.08 + i * 0.07;
        const double u = 1 - t;
        const double x = u * u * u * 10 + 3 * u * u * t * 80 + 3 * u * t * t * 150 + t * t * t * 200;
        const double y = u * u * u * 40 + 3 * u * u * t * 20 + 3 * u * t * t * 90 + t * t * t * 50;
        glossySphere(cr, x, y, 8, pearlColour(colours[i]));
    }
    // The finish shell.
    cairo_arc(cr, 212, 48, 14, 0, 2 * kPi);
    setColour(cr, hexColour(0xf3c8a8));
    cairo_fill(cr);
    cairo_arc(cr, 212, 48, 7, 0, 2 * kPi);
    setColour(cr, hexColour(0x06183a));
    cairo_fill(cr);
}

// The gun at the bottom with its loaded pearl and a dotted aim line.
void gunScene(cairo_t* cr, int colour, double aimX, double aimY) {
    const double gx = 120, gy = 140;
    setColour(cr, kFoam, 0.6);
    cairo_set_line_width(cr, 2);
    const double dashes[] = {4, 5};
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_move_to(cr, gx, gy - 14);
    cairo_line_to(cr, aimX, aimY);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_arc(cr, gx, gy, 20, 0, 2 * kPi);
    setColour(cr, hexColour(0x8a6a3a));
    cairo_fill(cr);
    glossySphere(cr, gx, gy, 10, pearlColour(colour));
}

void saveScene(Output& out, const std::string& name, void (*draw)(cairo_t*)) {
    Canvas c(kW, kH);
    frameScene(c.cr());
    draw(c.cr());
    rimScene(c.cr());
    savePicture(out, "help/" + name + ".tga", c);
}

void adventureScene(cairo_t* cr) {
    const int colours[] = {0, 0, 1, 2, 2, 3, 1, 1, 0, 3, 3};
    chainScene(cr, colours, 11);
    gunScene(cr, 2, 104, 68);
    // Lives as three little pearls in the corner.
    for (int i = 0; i < 3; ++i) glossySphere(cr, 20 + i * 14, 150, 5, pearlColour(4));
}

void puzzleScene(cairo_t* cr) {
    const int colours[] = {3, 3, 1, 1, 1, 0, 2, 2, 3, 0, 0};
    chainScene(cr, colours, 11);
    gunScene(cr, 3, 62, 40);
    // The shots left, as the puzzle's HUD counts them: pearls and a number.
    for (int i = 0; i < 3; ++i) glossySphere(cr, 170 + i * 12, 150, 5, pearlColour(i));
    setColour(cr, kSand);
    centredLabel(cr, "12", 214, 150, 14, Typeface::SansBold, 2);
}

void strategyScene(cairo_t* cr) {
    const int colours[] = {1, 1, 0, 0, 2, 2, 1};
    chainScene(cr, colours, 7);
    // Targets caught in the sand, waiting to be freed.
    for (int i = 0; i < 3; ++i) {
        const double x = 40 + i * 70, y = 100 + (i % 2) * 12;
        cairo_arc(cr, x, y, 12, 0, 2 * kPi);
        setColour(cr, kCoral, 0.9);
        cairo_fill(cr);
        cairo_arc(cr, x, y, 6, 0, 2 * kPi);
        setColour(cr, kFoam);
        cairo_fill(cr);
    }
    gunScene(cr, 1, 160, 60);
}

void endlessScene(cairo_t* cr) {
    const int colours[] = {0, 1, 2, 3, 4, 5, 6, 0, 1, 2, 3, 4};
    chainScene(cr, colours, 12);
    gunScene(cr, 5, 150, 70);
    setColour(cr, kSand);
    centredLabel(cr, "\xe2\x88\x9e", 30, 140, 34, Typeface::SansBold, 2);
}

// The bonus pearls as the chains carry them, each with its mark.
void bonusesPicture(Output& out) {
    constexpr int kBW = 540, kBH = 80;
    Canvas c(kBW, kBH);
    cairo_t* cr = c.cr();
    const char* const marks[] = {
        "x2", "x3", "\xe2\x80\xa2\xe2\x80\xa2\xe2\x80\xa2", "II", "\xe2\x97\x80", "\xe2\x9c\xb9", "\xe2\x98\x85"};
    const int colours[] = {0, 1, 2, 3, 4, 5, 3};
    for (int i = 0; i < 7; ++i) {
        const double x = 40 + i * 76;
        softGlow(cr, x, 40, 36, kFoam, 0.35);
        glossySphere(cr, x, 40, 26, pearlColour(colours[i]));
        setColour(cr, inkFor(colours[i]));
        centredLabel(cr, marks[i], x, 40, 20, Typeface::SansBold, 0);
    }
    savePicture(out, "help/bonuses.tga", c);
}

// The controls: a mouse with its two buttons, and the keys that stand in for it.
void controlsPicture(Output& out) {
    Canvas c(kW + 300, kH);
    cairo_t* cr = c.cr();
    roundedRect(cr, 40, 20, 90, 130, 44);
    setColour(cr, hexColour(0xe8eef2));
    cairo_fill_preserve(cr);
    setColour(cr, kSea);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_move_to(cr, 85, 20);
    cairo_line_to(cr, 85, 70);
    cairo_move_to(cr, 40, 70);
    cairo_line_to(cr, 130, 70);
    cairo_stroke(cr);
    roundedRect(cr, 44, 24, 38, 44, 18);
    setColour(cr, kGold, 0.9);
    cairo_fill(cr);
    auto key = [&](double x, double y, double w, const char* label) {
        roundedRect(cr, x, y, w, 40, 8);
        setColour(cr, hexColour(0xf3f6fa));
        cairo_fill_preserve(cr);
        setColour(cr, kSea);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        setColour(cr, kDeepSea);
        centredLabel(cr, label, x + w / 2, y + 20, 16, Typeface::SansBold, 0);
    };
    // Each row of keys; what they do is written beneath them by the help page's own texts.
    key(180, 8, 44, "\xe2\x97\x80");
    key(230, 8, 44, "\xe2\x96\xb6");
    key(280, 8, 96, "Enter");
    key(382, 8, 44, "A");
    key(180, 88, 96, "Esc");
    key(282, 88, 44, "\xe2\x96\xb2");
    key(332, 88, 44, "\xe2\x96\xbc");
    savePicture(out, "help/controls.tga", c);
}

}  // namespace

void generateHelp(Output& out) {
    Canvas back(640, 480);
    undersea(back.cr(), 640, 480, 41, 0.2);
    savePicture(out, "help/back.jpg", back, false);
    saveScene(out, "adventure", adventureScene);
    saveScene(out, "puzzle", puzzleScene);
    saveScene(out, "strategy", strategyScene);
    saveScene(out, "endless", endlessScene);
    bonusesPicture(out);
    controlsPicture(out);
}

}  // namespace nacre::assetgen

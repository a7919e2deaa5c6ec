// Cairo drawing surfaces and the shared brushes of the house look (colours, soft glows,
// glossy spheres), plus saving a surface as the picture files the game loads.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>

#include "image_io.h"
#include "output.h"

namespace nacre::assetgen {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

Rgb mix(Rgb a, Rgb b, double t);
Rgb lighten(Rgb c, double t);  // towards white
Rgb darken(Rgb c, double t);   // towards black
Rgb hexColour(unsigned value);

void setColour(cairo_t* cr, Rgb c, double alpha = 1.0);
void addStop(cairo_pattern_t* p, double offset, Rgb c, double alpha = 1.0);

// An ARGB surface of fixed size; frames of an animation are stacked vertically.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Draws frame i of n (frame height = height / n) with the origin at the frame's corner;
    // t runs from 0 to (n - 1) / n so that a looping animation joins up.
    void frames(int n, const std::function<void(cairo_t*, int i, double t)>& draw);

    // Straight (not premultiplied) pixels. Colour under fully transparent pixels is filled
    // from the nearest visible neighbours, so filtered edges do not darken in the game.
    Rgba pixels() const;

private:
    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// Writes "name" (a .tga colour picture or a .jpg) and, when withAlpha, its "_name.tga".
void savePicture(Output& out, const std::string& name, const Canvas& canvas, bool withAlpha = true);

// Brushes.
void softGlow(cairo_t* cr, double x, double y, double radius, Rgb c, double alpha);
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
// A glossy sphere: body gradient, rim light, soft highlight; the base of pearls and bubbles.
void glossySphere(cairo_t* cr, double cx, double cy, double r, Rgb base);
// A transparent soap bubble with a rainbow rim and a window highlight.
void soapBubble(cairo_t* cr, double cx, double cy, double r, double phase, double alpha = 1.0);

constexpr double kPi = 3.14159265358979323846;

}  // namespace nacre::assetgen

// The desktop icon: three glossy pearls in a rounded sea-blue tile, as PNG files in the sizes
// a freedesktop icon theme asks for, named "hicolor/NxN/apps/<id>.png" below the output root.
// Each size is drawn at its own resolution rather than scaled down from the largest.
#include <cairo.h>

#include <string>

#include "canvas.h"
#include "generators.h"
#include "palette.h"

namespace nacre::assetgen {

namespace {

constexpr const char* kIconName = "com.quillmont.Nacre";
constexpr int kSizes[] = {32, 48, 64, 128, 256};

cairo_status_t appendPng(void* closure, const unsigned char* data, unsigned int length) {
    auto* bytes = static_cast<std::vector<uint8_t>*>(closure);
    bytes->insert(bytes->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

void drawIcon(cairo_t* cr, double size) {
    const double margin = size * 0.04;
    cairo_pattern_t* sea = cairo_pattern_create_linear(0, 0, 0, size);
    addStop(sea, 0.0, lighten(kSea, 0.25));
    addStop(sea, 1.0, kDeepSea);
    roundedRect(cr, margin, margin, size - 2 * margin, size - 2 * margin, size * 0.18);
    cairo_set_source(cr, sea);
    cairo_fill(cr);
    cairo_pattern_destroy(sea);
    softGlow(cr, size * 0.5, size * 0.42, size * 0.45, kFoam, 0.25);
    // A short chain on a curve: two pearls of one colour about to meet a third.
    glossySphere(cr, size * 0.30, size * 0.62, size * 0.17, pearlColour(0));
    glossySphere(cr, size * 0.70, size * 0.62, size * 0.17, pearlColour(0));
    glossySphere(cr, size * 0.50, size * 0.36, size * 0.19, pearlColour(3));
}

}  // namespace

void generateIcons(Output& out) {
    for (const int size : kSizes) {
        Canvas canvas(size, size);
        drawIcon(canvas.cr(), size);
        cairo_surface_flush(canvas.surface());
        std::vector<uint8_t> png;
        cairo_surface_write_to_png_stream(canvas.surface(), appendPng, &png);
        const std::string folder = "hicolor/" + std::to_string(size) + "x" + std::to_string(size) + "/apps/";
        out.write(folder + kIconName + ".png", png);
    }
}

}  // namespace nacre::assetgen

// How far a frame of play strays from its seabed picture: the mean absolute difference of
// each channel and how much the blue channel's spread grows, over the playfield between the
// HUD's rows. Writes the two side by side for review.
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "generators.h"
#include "image_io.h"

namespace nacre::assetgen {
namespace {

// Both bounds are used half-open, so the figures cover rows 34 to 449, which is 416 rows or 266240
// pixels at a width of 640.
constexpr int kTop = 34, kBottom = 450;  // the playfield's rows between the HUD's plates

// The decoder is chosen by a case-sensitive name ending, and a name that ends in neither .png nor
// .jpg goes to the TGA decoder.
Rgba readPicture(const std::string& name) {
    if (name.ends_with(".png")) {
        cairo_surface_t* s = cairo_image_surface_create_from_png(name.c_str());
        Rgba p{cairo_image_surface_get_width(s), cairo_image_surface_get_height(s), {}};
        const uint8_t* data = cairo_image_surface_get_data(s);
        // The stride is in bytes and may include padding, so rows are stepped by it and not by
        // width * 4.
        const int stride = cairo_image_surface_get_stride(s);
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                const uint8_t* px = data + y * stride + x * 4;
                // On a little-endian machine cairo's 32-bit pixels lie in memory as blue, green,
                // red, so the indices run backwards to give RGB; alpha is set opaque.
                p.pixels.insert(p.pixels.end(), {px[2], px[1], px[0], 255});
            }
        cairo_surface_destroy(s);
        return p;
    }
    std::ifstream in(name, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    return name.ends_with(".jpg") ? decodeJpeg(bytes) : decodeTga(bytes);
}

// Standard deviation of one channel (0 red, 1 green, 2 blue) from running sums: values half 0 and
// half 10 give mean 5, mean square 50 and a spread of 5.
double spread(const Rgba& p, int channel) {
    double sum = 0, squares = 0, n = 0;
    for (int y = kTop; y < kBottom; ++y)
        for (int x = 0; x < p.width; ++x) {
            const double v = p.pixels[(size_t(y) * size_t(p.width) + size_t(x)) * 4 + size_t(channel)];
            sum += v, squares += v * v, n += 1;
        }
    const double mean = sum / n;
    return std::sqrt(squares / n - mean * mean);
}

}  // namespace

int writeFrameFigures(const std::string& seabed, const std::string& frame, const std::string& png) {
    const Rgba a = readPicture(seabed), b = readPicture(frame);
    if (a.width != 640 || b.width != 640 || a.height < kBottom || b.height < kBottom) {
        std::fprintf(stderr, "assetgen: %s and %s must be 640x480 pictures\n", seabed.c_str(), frame.c_str());
        return 1;
    }
    double difference[3] = {};
    for (int y = kTop; y < kBottom; ++y)
        for (int x = 0; x < 640; ++x)
            for (int k = 0; k < 3; ++k) {
                const size_t i = (size_t(y) * 640 + size_t(x)) * 4 + size_t(k);
                difference[k] += std::fabs(double(a.pixels[i]) - double(b.pixels[i]));
            }
    const double n = 640.0 * (kBottom - kTop);
    // The ratio is frame over seabed: blue spreads of 30 and 20 print as x1.50, and x1.00 means no
    // change.
    std::printf("mean absolute difference r %.1f g %.1f b %.1f, blue spread x%.2f\n", difference[0] / n,
                difference[1] / n, difference[2] / n, spread(b, 2) / spread(a, 2));
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1290, 480);
    uint8_t* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 1290; ++x) {
            uint8_t* px = data + y * stride + x * 4;
            // Columns 640 to 649 have no source and stay a black gap; column 650 reads column 0 of
            // the frame and 1289 reads 639.
            const Rgba* from = x < 640 ? &a : x >= 650 ? &b : nullptr;
            const int fx = x < 640 ? x : x - 650;
            for (int k = 0; k < 3; ++k)
                px[2 - k] = from ? from->pixels[(size_t(y) * 640 + size_t(fx)) * 4 + size_t(k)] : 0;
        }
    // Cairo must be told that the pixels were written directly before it uses the surface again.
    cairo_surface_mark_dirty(s);
    cairo_surface_write_to_png(s, png.c_str());
    cairo_surface_destroy(s);
    return 0;
}

}  // namespace nacre::assetgen

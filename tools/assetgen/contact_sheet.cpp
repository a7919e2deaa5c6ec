// The contact sheet: every picture below the data directory (alpha pictures applied), scaled to
// fit a cell and labelled with its name, in one PNG for review. Animation strips are shown as a
// grid of their frames; wide pictures (fonts) get a row of their own.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "canvas.h"
#include "generators.h"
#include "hero_body.h"
#include "typeface.h"

namespace nacre::assetgen {
namespace {

// Reads in binary mode so that no byte is translated on the way; a file that cannot be opened
// yields an empty vector.
std::vector<uint8_t> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

struct Entry {
    std::string name;
    Rgba picture;
};

// Cairo's ARGB32 holds each pixel as one native 32-bit word with colour premultiplied by alpha, so
// the straight RGBA bytes are multiplied here, rounding down: red 200 at alpha 128 becomes 200 *
// 128 / 255 = 100. The caller owns the surface and must destroy it.
cairo_surface_t* toSurface(const Rgba& p) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, p.width, p.height);
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < p.height; ++y) {
        // The stride counts bytes and is cairo's to choose, so rows are found through the byte
        // pointer rather than from the width.
        uint32_t* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < p.width; ++x) {
            const uint8_t* c = &p.pixels[(static_cast<size_t>(y) * p.width + x) * 4];
            const uint32_t a = c[3];
            row[x] = a << 24 | (c[0] * a / 255) << 16 | (c[1] * a / 255) << 8 | (c[2] * a / 255);
        }
    }
    // The pixels were written behind cairo's back; this makes it drop anything it has cached about
    // them.
    cairo_surface_mark_dirty(s);
    return s;
}

// Fits the source rectangle (sx, sy, sw, sh) into the box (x, y, w, h), keeping its proportions
// and centring it. A 100 by 50 picture in a 142 by 142 box gets scale min(1.42, 2.84) = 1.42, so
// it is 71 high and starts 35.5 below the top of the box.
void drawScaled(cairo_t* cr, cairo_surface_t* s, double sx, double sy, double sw, double sh, double x, double y,
                double w, double h) {
    const double scale = std::min(w / sw, h / sh);
    cairo_save(cr);
    cairo_translate(cr, x + (w - sw * scale) / 2, y + (h - sh * scale) / 2);
    cairo_scale(cr, scale, scale);
    // The clip is in source pixels, as the scale is already set. It keeps the neighbouring frames
    // of a strip from showing, while the negative offsets below bring the wanted frame's corner to
    // the origin.
    cairo_rectangle(cr, 0, 0, sw, sh);
    cairo_clip(cr);
    cairo_set_source_surface(cr, s, -sx, -sy);
    // The filter belongs to the source pattern, which the call above has just replaced, so it has
    // to be set after it. Enlarged pictures keep hard pixel edges.
    cairo_pattern_set_filter(cairo_get_source(cr), scale < 1 ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
}

namespace fs = std::filesystem;

// True when the name contains one of the '|'-separated parts of the filter (or it is empty).
bool matches(const std::string& name, const std::string& filter) {
    if (filter.empty()) return true;
    size_t start = 0;
    for (;;) {
        const size_t bar = filter.find('|', start);
        const std::string part = filter.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        // Empty parts are skipped because an empty string is found in every name: "fish||hero"
        // tests two parts, and a lone "|" matches nothing.
        if (!part.empty() && name.find(part) != std::string::npos) return true;
        if (bar == std::string::npos) return false;
        start = bar + 1;
    }
}

// The hero's clips are strips of tall frames: each gets rows of its own, frame by frame at
// full size, so the animation can be read like a comic strip.
bool isHeroClip(const std::string& name, const Rgba& p) {
    // The height must be a whole number of frames, as the layout and the drawing both divide by
    // kHeroFrameH.
    return name.rfind("hero/", 0) == 0 && p.width == kHeroFrameW && p.height % kHeroFrameH == 0;
}

// Frame counts that the content's INI files give their strips (a menu fish kind's "lenght", an
// animated widget's "length"), by the picture's name as the sheet labels it. Strips of square
// frames need none: their count follows from the picture's shape.
std::map<std::string, int> declaredFrames(const fs::path& dataDir) {
    std::map<std::string, int> frames;
    for (const auto& e : fs::recursive_directory_iterator(dataDir)) {
        if (!e.is_regular_file() || e.path().extension() != ".ini") continue;
        std::ifstream in(e.path());
        std::string line, name;
        int count = 0;
        // A section's keys may come in either order, so it is stored only once it is complete: at
        // the next header and after the last line. Counts of 1 or less, including text that atoi
        // turns into 0, are left out, so a stored count can be used as a divisor.
        const auto record = [&] {
            if (!name.empty() && count > 1) frames[name] = count;
        };
        while (std::getline(in, line)) {
            // Files with CRLF line ends leave the carriage return on the line, where it would
            // become part of the name.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.rfind('[', 0) == 0) {
                record();
                name.clear();
                count = 0;
                continue;
            }
            const size_t eq = line.find('=');
            if (eq == std::string::npos) continue;
            const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
            if (key == "name") {
                name = value;
                // Brings the name into the form of Entry::name, relative to the data directory:
                // "data\beerka\fish0.tga" becomes "beerka/fish0.tga".
                std::replace(name.begin(), name.end(), '\\', '/');
                if (name.rfind("data/", 0) == 0) name.erase(0, 5);
            } else if (key == "lenght" || key == "length") {
                count = std::atoi(value.c_str());
            }
        }
        record();
    }
    return frames;
}

// Only builds the path, the picture's own with the extension .fh; callers test whether the file
// exists.
fs::path fontMetrics(const fs::path& dataDir, const std::string& picture) {
    fs::path p = dataDir / picture;
    p.replace_extension(".fh");
    return p;
}

// A checkerboard that shows through transparent parts. Squares are whole, so an area that is not a
// multiple of 8 is overdrawn: a width of 654 gets 82 squares, 656 pixels.
void cellBackground(cairo_t* cr, double x, double y, double w, double h) {
    for (int j = 0; j < h / 8; ++j) {
        for (int i = 0; i < w / 8; ++i) {
            setColour(cr, (i + j) % 2 ? hexColour(0x1b3556) : hexColour(0x142a47));
            cairo_rectangle(cr, x + i * 8, y + j * 8, 8, 8);
            cairo_fill(cr);
        }
    }
}

// A sample line set in a font through its metrics, in each of its four variants, the way the
// game draws text: pen advance = width + x offset + adjustment, codes up to 32 advance by half
// the glyph height.
int fontSample(cairo_t* cr, const std::filesystem::path& metricsFile, cairo_surface_t* glyphs, double x, double y) {
    std::ifstream in(metricsFile);
    int unused = 0, height = 0, count = 0;
    in >> unused >> height >> count;
    struct G {
        int x = 0, width = 0, offset = 0, adjust = 0;
    };
    // One slot for every value of a byte, so the lookup below needs no range check. Codes absent
    // from the metrics keep zeros: they draw nothing and do not move the pen.
    std::vector<G> table(256);
    for (int i = 0; i < count; ++i) {
        int code = 0, gx = 0, gy = 0, offset = 0, width = 0, adjust = 0;
        in >> code >> gx >> gy >> offset >> width >> adjust;
        if (code >= 0 && code < 256) table[code] = {gx, width, offset, adjust};
    }
    const char* sample = "Nacre: pearls of the deep! Level 12 \xc0\xe9\xee\xf5\xfc\xdf \x93quotes\x94";
    const double scale = 2.0;
    for (int v = 0; v < 4; ++v) {
        double pen = x;
        // Read as unsigned char because the sample has bytes above 127, which would be negative
        // indices where char is signed.
        for (const unsigned char* c = reinterpret_cast<const unsigned char*>(sample); *c; ++c) {
            if (*c <= 32) {
                const int space = height / 2;  // the game's space: half the cell, whole pixels
                pen += scale * space;
                continue;
            }
            const G& g = table[*c];
            cairo_save(cr);
            cairo_translate(cr, pen + scale * g.offset, y + v * height * scale);
            cairo_scale(cr, scale, scale);
            cairo_rectangle(cr, 0, 0, g.width, height);
            cairo_clip(cr);
            // The variants lie below each other in the glyph picture, each height pixels tall, so
            // variant v is reached by moving the picture up v rows and left to the glyph's column.
            cairo_set_source_surface(cr, glyphs, -g.x, -v * height);
            cairo_paint(cr);
            cairo_restore(cr);
            pen += scale * (g.width + g.offset + g.adjust);
        }
    }
    return static_cast<int>(4 * height * scale);
}

}  // namespace

// Works in passes: decode the chosen pictures, give each a place, then draw. The layout has to be
// finished first because its final y sets the height of the canvas.
void writeContactSheet(const std::filesystem::path& dataDir, const std::filesystem::path& png,
                       const std::string& only) {
    std::vector<Entry> entries;
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dataDir)) {
        if (e.is_regular_file()) files.push_back(e.path());
    }
    // Directory iteration has no defined order; sorting keeps the sheet's arrangement stable.
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        const std::string file = path.filename().string();
        const std::string ext = path.extension().string();
        if (file[0] == '_' || (ext != ".tga" && ext != ".jpg")) continue;
        Entry entry;
        entry.name = std::filesystem::relative(path, dataDir).string();
        if (!matches(entry.name, only)) continue;
        entry.picture = ext == ".tga" ? decodeTga(readFile(path)) : decodeJpeg(readFile(path));
        // Later steps divide by the width, so a picture without one must not get into the list.
        if (entry.picture.width == 0) continue;
        // The coloured cursors share the plain cursor's alpha picture one folder up.
        std::filesystem::path alphaPath = path.parent_path() / ("_" + path.stem().string() + ".tga");
        if (!std::filesystem::exists(alphaPath)) alphaPath = path.parent_path().parent_path() / alphaPath.filename();
        if (std::filesystem::exists(alphaPath)) {
            const Rgba alpha = decodeTga(readFile(alphaPath));
            // Pixels are matched by index, so the sizes must agree; otherwise the picture keeps
            // the alpha it was decoded with. The alpha picture's first channel supplies the value.
            if (alpha.width == entry.picture.width && alpha.height == entry.picture.height) {
                for (size_t i = 0; i < alpha.pixels.size(); i += 4) entry.picture.pixels[i + 3] = alpha.pixels[i];
            }
        }
        entries.push_back(std::move(entry));
    }

    // A filtered sheet (a closer look at a few pictures) uses bigger cells.
    const int kCell = only.empty() ? 150 : 660, kLabel = 14, kColumns = only.empty() ? 12 : 3,
              kWidth = kCell * kColumns;
    // Lay out: wide pictures take a full row, the rest fill the grid.
    struct Place {
        size_t entry;
        // The height h leaves out the label, which is drawn in the kLabel pixels below the place.
        int x, y, w, h;
    };
    std::vector<Place> places;
    // A nonzero column means the current grid row is partly filled and y still points at its top.
    // The first 40 pixels are for the title.
    int column = 0, y = 40;
    const int stripColumns = kWidth / (kHeroFrameW + 4);
    for (size_t i = 0; i < entries.size(); ++i) {
        const Rgba& p = entries[i].picture;
        if (isHeroClip(entries[i].name, p)) {
            // Closes a partly filled grid row, so that the full-width place starts below it.
            if (column) {
                y += kCell + kLabel;
                column = 0;
            }
            // Rounds up: 10 frames in 4 columns need (10 + 3) / 4 = 3 rows.
            const int rows = (p.height / kHeroFrameH + stripColumns - 1) / stripColumns;
            const int h = rows * (kHeroFrameH + 4) + 8;
            places.push_back({i, 0, y, kWidth, h});
            y += h + kLabel;
            continue;
        }
        // Both tests must hold, so a small but long picture stays in the grid. On the unfiltered
        // sheet, 1800 wide, a 1024 by 40 picture gets ceil(70.3) + 8 = 79 pixels of height.
        if (p.width > 6 * p.height && p.width > kWidth / 2) {
            if (column) {
                y += kCell + kLabel;
                column = 0;
            }
            const int h =
                std::min(kCell, static_cast<int>(std::ceil(static_cast<double>(p.height) * kWidth / p.width)) + 8);
            places.push_back({i, 0, y, kWidth, h});
            y += h + kLabel;
            // Room for the font sample, which is drawn at double size below the label; the drawing
            // loop must use the same offsets.
            if (fs::exists(fontMetrics(dataDir, entries[i].name))) y += 2 * p.height + 16;
            continue;
        }
        places.push_back({i, column * kCell, y, kCell, kCell});
        if (++column == kColumns) {
            column = 0;
            y += kCell + kLabel;
        }
    }
    if (column) y += kCell + kLabel;

    const std::map<std::string, int> declared = declaredFrames(dataDir);
    Canvas sheet(kWidth, y + 10);
    cairo_t* cr = sheet.cr();
    setColour(cr, hexColour(0x0a1a30));
    cairo_paint(cr);
    setColour(cr, hexColour(0xf3dca6));
    centredLabel(cr, "Nacre - generated pictures", kWidth / 2.0, 20, 18, Typeface::SansBold, 0);
    for (const Place& place : places) {
        const Entry& e = entries[place.entry];
        const Rgba& p = e.picture;
        cellBackground(cr, place.x + 3, place.y + 3, place.w - 6, place.h - 6);
        cairo_surface_t* s = toSurface(p);
        const bool strip = isHeroClip(e.name, p);
        const auto named = declared.find(e.name);
        // The first rule that fits wins: hero frame height, a declared count that divides the
        // height evenly, square frames, then a single picture. A 32 by 128 strip gives 4 square
        // frames, while 48 by 400 is no multiple of its width and needs its declared 10.
        const int frames = strip                                                      ? p.height / kHeroFrameH
                           : named != declared.end() && p.height % named->second == 0 ? named->second
                           : (p.height > p.width && p.height % p.width == 0)          ? p.height / p.width
                                                                                      : 1;
        const int frameH = p.height / frames;
        if (strip) {
            for (int f = 0; f < frames; ++f) {
                const int column = f % stripColumns, row = f / stripColumns;
                drawScaled(cr, s, 0, f * kHeroFrameH, kHeroFrameW, kHeroFrameH,
                           place.x + 4 + column * (kHeroFrameW + 4), place.y + 4 + row * (kHeroFrameH + 4), kHeroFrameW,
                           kHeroFrameH);
            }
        } else if (frames > 1) {
            // The smallest square grid that holds the frames: 10 frames give 4 by 4, with cells of
            // (150 - 8) / 4 = 35.5 pixels on the unfiltered sheet.
            const int grid = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(frames))));
            const double size = (place.w - 8.0) / grid;
            for (int f = 0; f < frames; ++f) {
                const int row = f / grid, column = f % grid;
                drawScaled(cr, s, 0, f * frameH, p.width, frameH, place.x + 4 + column * size, place.y + 4 + row * size,
                           size, size);
            }
        } else {
            drawScaled(cr, s, 0, 0, p.width, p.height, place.x + 4, place.y + 4, place.w - 8, place.h - 8);
        }
        const std::filesystem::path metrics = fontMetrics(dataDir, e.name);
        // Pictures in grid cells have no room reserved for a sample, hence the test for a
        // full-width place.
        if (std::filesystem::exists(metrics) && place.w == kWidth) {
            cellBackground(cr, 0, place.y + place.h + kLabel, kWidth, 2 * p.height + 8);
            fontSample(cr, metrics, s, 8, place.y + place.h + kLabel + 4);
        }
        // Released only here because the font sample also draws from this surface.
        cairo_surface_destroy(s);
        const std::string label = e.name + "  " + std::to_string(p.width) + "x" + std::to_string(p.height) +
                                  (frames > 1 ? " /" + std::to_string(frames) : "");
        setColour(cr, hexColour(0xcfe6ff));
        useTypeface(cr, Typeface::Sans, 9);
        cairo_move_to(cr, place.x + 4, place.y + place.h + 9);
        cairo_show_text(cr, label.c_str());
    }
    // A bare file name has an empty parent path, for which there is no directory to create.
    if (!png.parent_path().empty()) std::filesystem::create_directories(png.parent_path());
    cairo_surface_write_to_png(sheet.surface(), png.c_str());
}

}  // namespace nacre::assetgen

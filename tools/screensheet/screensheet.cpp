// screensheet OUT.png COLUMNS LABEL=FILE.png ...: every picture at half its size in a grid of
// COLUMNS, in the order given, each with its label underneath; a missing picture leaves a
// grey cell with its label, so a screen the script failed to reach shows as a gap.
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// main turns the arguments into a list of cells, sizes one sheet from their count and has drawCell
// paint each at its top-left corner before the PNG is written. Arguments are parsed before drawing
// starts, so a malformed one exits with 2 and leaves no output. A picture that fails to load still
// lets the run end with 0; a failed write gives 1.
constexpr int kCellWidth = 320, kCellHeight = 240, kLabelHeight = 18, kGap = 6;

struct Cell {
    std::string label, file;
};

void drawCell(cairo_t* cr, const Cell& cell, double x, double y) {
    // Cairo reports a failed load through an error surface, not null, so the status check and the
    // destroy below work on both paths.
    cairo_surface_t* shot = cairo_image_surface_create_from_png(cell.file.c_str());
    if (cairo_surface_status(shot) == CAIRO_STATUS_SUCCESS) {
        // Save and restore keep this cell's offset and scale away from its label and later cells.
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // Each axis is scaled separately to fill the cell: 640x480 gives 0.5 on both.
        cairo_scale(cr, double(kCellWidth) / cairo_image_surface_get_width(shot),
                    double(kCellHeight) / cairo_image_surface_get_height(shot));
        cairo_set_source_surface(cr, shot, 0, 0);
        // The filter belongs to the source pattern, so it must follow the call that sets it.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
    } else {
        std::fprintf(stderr, "screensheet: %s: no picture\n", cell.file.c_str());
        cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
        cairo_rectangle(cr, x, y, kCellWidth, kCellHeight);
        cairo_fill(cr);
    }
    cairo_surface_destroy(shot);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 13);
    cairo_move_to(cr, x + 2, y + kCellHeight + 14);
    cairo_show_text(cr, cell.label.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: screensheet OUT.png COLUMNS LABEL=FILE.png ...\n");
        return 2;
    }
    // atoi gives 0 for text without a number; the minimum of 1 keeps the divisions below valid.
    const int columns = std::max(1, std::atoi(argv[2]));
    std::vector<Cell> cells;
    for (int i = 3; i < argc; ++i) {
        const std::string arg = argv[i];
        // The first '=' splits, so A=b=c.png means label A, file b=c.png.
        const size_t equals = arg.find('=');
        if (equals == std::string::npos) {
            std::fprintf(stderr, "screensheet: %s: expected LABEL=FILE\n", argv[i]);
            return 2;
        }
        cells.push_back({arg.substr(0, equals), arg.substr(equals + 1)});
    }
    // Rounds up: 7 cells in 3 columns make 3 rows.
    const int rows = (int(cells.size()) + columns - 1) / columns;
    const int width = columns * (kCellWidth + kGap) + kGap;
    const int height = rows * (kCellHeight + kLabelHeight + kGap) + kGap;
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.08, 0.08, 0.1);
    cairo_paint(cr);
    for (size_t i = 0; i < cells.size(); ++i) {
        // With 3 columns, cell 4 lands in column 1, row 1, at x 332, y 270.
        const double x = kGap + double(i % size_t(columns)) * (kCellWidth + kGap);
        const size_t row = i / size_t(columns);
        const double y = kGap + double(row) * (kCellHeight + kLabelHeight + kGap);
        drawCell(cr, cells[i], x, y);
    }
    cairo_destroy(cr);
    const bool written = cairo_surface_write_to_png(sheet, argv[1]) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(sheet);
    if (!written) {
        std::fprintf(stderr, "screensheet: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}

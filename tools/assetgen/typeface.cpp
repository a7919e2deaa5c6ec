// FreeType faces shared by the generators.
#include "typeface.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <cstdlib>
#include <string>

namespace nacre::assetgen {
namespace {

// Opens each font file on first use and keeps the FreeType library, its faces and the cairo faces
// in static storage until the process ends. useTypeface puts a face, size and rendering options on
// a context; labelPath calls it before measuring, and centredLabel paints the path that labelPath
// leaves. A failure to open anything prints a message and exits, so callers never receive a null
// FreeType face.
FT_Library library() {
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) {
            std::fprintf(stderr, "assetgen: FreeType does not start\n");
            std::exit(1);
        }
        return l;
    }();
    return lib;
}

const char* fileOf(Typeface face) {
    switch (face) {
        case Typeface::Sans: return "DejaVuSans.ttf";
        case Typeface::SansBold: return "DejaVuSans-Bold.ttf";
        case Typeface::SerifBold: return "DejaVuSerif-Bold.ttf";
        case Typeface::MonoBold: return "DejaVuSansMono-Bold.ttf";
    }
    return "DejaVuSans.ttf";
}

FT_Face typefaceFace(Typeface face) {
    static FT_Face faces[4] = {};
    // The enum value is the slot, so a new Typeface needs a larger array here and in
    // typefaceCairo, and a case in fileOf.
    FT_Face& f = faces[static_cast<int>(face)];
    if (!f) {
        const std::string path = std::string(NACRE_FONT_DIR) + "/" + fileOf(face);
        if (FT_New_Face(library(), path.c_str(), 0, &f) != 0) {
            std::fprintf(stderr, "assetgen: cannot open the font %s (package fonts-dejavu-core)\n", path.c_str());
            std::exit(1);
        }
    }
    return f;
}

}  // namespace

cairo_font_face_t* typefaceCairo(Typeface face) {
    static cairo_font_face_t* faces[4] = {};
    cairo_font_face_t*& f = faces[static_cast<int>(face)];
    // The cairo face only refers to the FT_Face, which must outlive it; neither is released.
    if (!f) f = cairo_ft_font_face_create_for_ft_face(typefaceFace(face), FT_LOAD_NO_HINTING);
    return f;
}

void useTypeface(cairo_t* cr, Typeface face, double size) {
    cairo_set_font_face(cr, typefaceCairo(face));
    cairo_set_font_size(cr, size);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

void labelPath(cairo_t* cr, const char* text, double x, double y, double size, Typeface face) {
    useTypeface(cr, face, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text, &e);
    cairo_new_path(cr);
    // Bearings run from the text origin to the ink. For x = 100, width 40 and x_bearing 2 the
    // origin is 78, so the ink spans 80 to 120.
    cairo_move_to(cr, x - e.width / 2 - e.x_bearing, y - e.height / 2 - e.y_bearing);
    cairo_text_path(cr, text);
}

void centredLabel(cairo_t* cr, const char* text, double x, double y, double size, Typeface face, double outline) {
    cairo_pattern_t* fill = cairo_get_source(cr);
    // cairo_get_source lends its pattern; without this reference, setting the outline colour could
    // free it.
    cairo_pattern_reference(fill);
    labelPath(cr, text, x, y, size, face);
    if (outline > 0) {
        cairo_set_source_rgba(cr, 0.02, 0.06, 0.16, 0.85);
        cairo_set_line_width(cr, outline);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // Keeps the path for the fill, which then covers the inner half of the stroke.
        cairo_stroke_preserve(cr);
    }
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
}

}  // namespace nacre::assetgen

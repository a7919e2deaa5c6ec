// The house typefaces: DejaVu fonts from the fonts-dejavu-core package, opened with FreeType
// and handed to cairo. Every text the generator draws (fonts, labels, logos) goes through here,
// so no system font lookup can change the output.
#pragma once

#include <cairo.h>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace nacre::assetgen {

enum class Typeface { Sans, SansBold, SerifBold };

// The FreeType face (owned here, alive for the whole run).
FT_Face typefaceFace(Typeface face);
// A cairo face over it; set with cairo_set_font_face. Hinting is off for stable shapes.
cairo_font_face_t* typefaceCairo(Typeface face);
void useTypeface(cairo_t* cr, Typeface face, double size);

// Text centred on (x, y) by its ink box, filled with fill over an outline of the given width.
void centredLabel(cairo_t* cr, const char* text, double x, double y, double size, Typeface face,
                  double outline);

}  // namespace nacre::assetgen

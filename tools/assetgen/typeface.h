// The house typefaces: DejaVu fonts from the fonts-dejavu-core package, opened with FreeType
// and handed to cairo. Every text the generator draws (fonts, labels, logos) goes through here,
// so no system font lookup can change the output.
#pragma once

#include <cairo.h>
namespace nacre::assetgen {

enum class Typeface { Sans, SansBold, SerifBold, MonoBold };

// A cairo face over the FreeType face of the typeface (both alive for the whole run); set with
// cairo_set_font_face. Hinting is off for stable shapes.
cairo_font_face_t* typefaceCairo(Typeface face);
void useTypeface(cairo_t* cr, Typeface face, double size);

// Starts a new path holding the text, centred on (x, y) by its ink box.
void labelPath(cairo_t* cr, const char* text, double x, double y, double size, Typeface face);
// Text centred on (x, y) by its ink box, filled with the current source over a deep blue
// outline of the given width (none for 0).
void centredLabel(cairo_t* cr, const char* text, double x, double y, double size, Typeface face, double outline);

}  // namespace nacre::assetgen

// The four bitmap fonts: menu, game HUD, level numbers and announcements, and the hero's
// speech. Each covers the character codes 32 to 255 (Latin-1, with the usual Windows typography
// in 128..159) in one row of glyphs per style variant, four variants stacked: inert, normal,
// active, pressed. Writes the picture, its alpha picture and the ".fh" metrics the font loader
// reads.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/font_codes.h"
#include "generators.h"
#include "palette.h"
#include "typeface.h"

namespace nacre::assetgen {
namespace {

struct VariantLook {
    Rgb top, bottom, outline;
    double glow;  // alpha of a soft outer glow in the outline colour
};

struct FontDesign {
    const char* file;  // relative to the data directory, ".tga"
    Typeface face;
    double size;
    double pad;  // outline room around every glyph
    VariantLook looks[4];
};

// Font code to Unicode (core/font_codes.h); codes with no character there get an open box.
unsigned unicodeOf(int code) {
    if (code == 0xAD) return '-';
    const char32_t u = unicodeOfFontCode(code);
    return u ? static_cast<unsigned>(u) : 0x25A1;
}

std::string utf8(unsigned u) {
    std::string s;
    if (u < 0x80) {
        s += static_cast<char>(u);
    } else if (u < 0x800) {
        s += static_cast<char>(0xC0 | (u >> 6));
        s += static_cast<char>(0x80 | (u & 63));
    } else {
        s += static_cast<char>(0xE0 | (u >> 12));
        s += static_cast<char>(0x80 | ((u >> 6) & 63));
        s += static_cast<char>(0x80 | (u & 63));
    }
    return s;
}

struct Glyph {
    int code;
    std::string text;
    int x = 0, xOffset = 0, width = 0, adjust = 0;
    double penX = 0;  // where the glyph's origin lies inside its cell
};

void writeFont(Output& out, const FontDesign& design) {
    Canvas probe(8, 8);
    useTypeface(probe.cr(), design.face, design.size);
    cairo_font_extents_t fe;
    cairo_font_extents(probe.cr(), &fe);
    const int glyphHeight = static_cast<int>(std::ceil(fe.ascent + fe.descent + 2 * design.pad));
    const double baseline = design.pad + fe.ascent;

    std::vector<Glyph> glyphs;
    int x = 0;
    for (int code = 32; code <= 255; ++code) {
        Glyph g;
        g.code = code;
        g.text = (code == 32 || code == 0xA0) ? std::string() : utf8(unicodeOf(code));
        double advance = 0, inkLeft = 0, inkRight = 0;
        if (g.text.empty()) {
            cairo_text_extents_t e;
            cairo_text_extents(probe.cr(), " ", &e);
            advance = e.x_advance;
            inkRight = advance;
        } else {
            cairo_text_extents_t e;
            cairo_text_extents(probe.cr(), g.text.c_str(), &e);
            advance = e.x_advance;
            inkLeft = std::min(0.0, e.x_bearing);
            inkRight = std::max(advance, e.x_bearing + e.width);
        }
        const int left = static_cast<int>(std::floor(inkLeft - design.pad));
        const int right = static_cast<int>(std::ceil(inkRight + design.pad));
        g.xOffset = std::clamp(left, -7, 7);
        g.width = right - g.xOffset;
        g.adjust = std::clamp(static_cast<int>(std::lround(advance)) - g.width - g.xOffset, -7, 7);
        g.penX = -g.xOffset;
        g.x = x;
        x += g.width + 1;  // one clear column between glyphs keeps filtering clean
        glyphs.push_back(g);
    }

    Canvas canvas(x, glyphHeight * 4);
    cairo_t* cr = canvas.cr();
    useTypeface(cr, design.face, design.size);
    for (int v = 0; v < 4; ++v) {
        const VariantLook& look = design.looks[v];
        const double top = v * glyphHeight;
        cairo_pattern_t* fill = cairo_pattern_create_linear(0, top + baseline - fe.ascent * 0.8, 0, top + baseline);
        addStop(fill, 0, look.top);
        addStop(fill, 1, look.bottom);
        for (const Glyph& g : glyphs) {
            if (g.text.empty()) continue;
            cairo_new_path(cr);
            cairo_move_to(cr, g.x + g.penX, top + baseline);
            cairo_text_path(cr, g.text.c_str());
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            if (look.glow > 0) {
                setColour(cr, look.outline, look.glow);
                cairo_set_line_width(cr, design.pad * 2);
                cairo_stroke_preserve(cr);
            }
            setColour(cr, look.outline, 0.95);
            cairo_set_line_width(cr, std::max(1.5, design.pad * 1.1));
            cairo_stroke_preserve(cr);
            cairo_set_source(cr, fill);
            cairo_fill(cr);
        }
        cairo_pattern_destroy(fill);
    }
    const std::string file = design.file;
    savePicture(out, file, canvas);

    std::string metrics = "1\n" + std::to_string(glyphHeight) + "\n" + std::to_string(glyphs.size()) + "\n";
    for (const Glyph& g : glyphs) {
        metrics += std::to_string(g.code) + " " + std::to_string(g.x) + " 0 " + std::to_string(g.xOffset) + " " +
                   std::to_string(g.width) + " " + std::to_string(g.adjust) + "\n";
    }
    out.write(file.substr(0, file.size() - 3) + "fh", std::vector<uint8_t>(metrics.begin(), metrics.end()));
}

}  // namespace

void generateFonts(Output& out) {
    const Rgb navy = hexColour(0x06163a);
    // Inert is a quiet grey-blue, normal warm cream, active bright gold with a glow, pressed a
    // deeper orange: four states a player can tell apart at a glance.
    const VariantLook inert{hexColour(0xa9b6c8), hexColour(0x7a889e), navy, 0};
    const VariantLook normal{hexColour(0xfffaf0), hexColour(0xf3d9a0), navy, 0};
    const VariantLook active{hexColour(0xffffc8), hexColour(0xffc93a), hexColour(0x5a2400), 0.35};
    const VariantLook pressed{hexColour(0xffc070), hexColour(0xe07010), hexColour(0x3a1400), 0};
    const FontDesign menu{"fontmenu.tga", Typeface::SansBold, 19, 2.0, {inert, normal, active, pressed}};
    const FontDesign game{"fontgame.tga", Typeface::SansBold, 17, 2.0, {inert, normal, active, pressed}};
    const VariantLook levelNormal{hexColour(0xfff6d8), hexColour(0xf0a830), navy, 0.3};
    // The game spaces words by half the glyph height. In a monospaced face that is about one
    // letter, the face's own space; a proportional face's would be twice its natural gap.
    const FontDesign level{"font_level.tga", Typeface::MonoBold, 26, 2.5, {inert, levelNormal, active, pressed}};
    // The hero speaks dark on its light cloud, small enough that a line of his fills it.
    const VariantLook heroInk{hexColour(0x1a3a6a), hexColour(0x0a1f44), hexColour(0xffffff), 0};
    const VariantLook heroMuted{hexColour(0x6a7a90), hexColour(0x4a5a70), hexColour(0xffffff), 0};
    const VariantLook heroActive{hexColour(0x0a5aa0), hexColour(0x063a70), hexColour(0xfff2c0), 0.3};
    const VariantLook heroPressed{hexColour(0xb04a10), hexColour(0x7a2a00), hexColour(0xffffff), 0};
    const FontDesign hero{"fonthero.tga", Typeface::SansBold, 11.5, 1.2, {heroMuted, heroInk, heroActive, heroPressed}};
    for (const FontDesign* design : {&menu, &game, &level, &hero}) writeFont(out, *design);
}

}  // namespace nacre::assetgen

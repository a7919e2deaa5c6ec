// Fonts: glyph metrics from the ".fh" file, style variants, drawing and measuring text.
#include "gfx/font.h"

#include <cctype>
#include <type_traits>
#include <vector>

#include "core/file.h"
#include "gfx/draw.h"
#include "gfx/sprite_store.h"

namespace nacre {

namespace {

// The dot must lie after the last slash to count as an extension: "art/menu.bmp" gives
// "art/menu.fh", while "art.v2/menu" has none and gives "art.v2/menu.fh".
std::string metricsFile(const std::string& picture) {
    const size_t slash = picture.find_last_of("/\\");
    const size_t dot = picture.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return picture + ".fh";
    return picture.substr(0, dot + 1) + "fh";
}

// Decimal integers separated by anything else; false at the end of the text.
class NumberReader {
public:
    explicit NumberReader(const std::vector<uint8_t>& text) : text_(text) {}
    bool next(int& value) {
        // A minus sign counts only when a digit follows directly; any other one is skipped as a
        // separator.
        while (pos_ < text_.size() && !std::isdigit(text_[pos_]) &&
               !(text_[pos_] == '-' && pos_ + 1 < text_.size() && std::isdigit(text_[pos_ + 1]))) {
            ++pos_;
        }
        if (pos_ >= text_.size()) return false;
        const bool negative = text_[pos_] == '-';
        if (negative) ++pos_;
        long v = 0;
        while (pos_ < text_.size() && std::isdigit(text_[pos_])) {
            // Growth stops once v reaches 1000000, so v stays below 10000000 and cannot overflow;
            // the remaining digits are still consumed, or they would be read as the next number.
            if (v < 1000000) v = v * 10 + (text_[pos_] - '0');
            ++pos_;
        }
        value = int(negative ? -v : v);
        return true;
    }

private:
    // Held by reference, so the buffer must outlive the reader.
    const std::vector<uint8_t>& text_;
    size_t pos_ = 0;
};

// Packs a value into four bits, sign in bit 0 and magnitude in bits 1 to 3, so only -7 to 7
// survive: -3 becomes 1 | 3 << 1 = 7, which fieldValue turns back into -3.
uint8_t signedField(int value) {
    const int magnitude = (value < 0 ? -value : value) & 7;
    return uint8_t((value < 0 ? 1 : 0) | magnitude << 1);
}

int fieldValue(uint8_t bits) {
    const int magnitude = (bits >> 1) & 7;
    return (bits & 1) ? -magnitude : magnitude;
}

// Character codes index the 256-entry glyph tables; 8-bit text counts its bytes as unsigned.
template <typename Char>
unsigned codeOf(Char c) {
    return unsigned(std::make_unsigned_t<Char>(c));
}

// drawText moves its pen by this same amount, so measured and drawn widths agree. Codes above 255
// take no room, and tabs and line breaks advance like a space.
template <typename Char>
int advanceOf(const Font& font, Char c) {
    const unsigned code = codeOf(c);
    if (code > 255) return 0;
    if (code >= 1 && code <= 32) return font.spaceAdvance;
    return font.glyphs[code].width + font.xOffset(int(code)) + font.advanceAdjust(int(code));
}

template <typename Char>
int textWidth(const Font* font, const Char* text, int maxChars) {
    if (!font || !text) return 0;
    int width = 0;
    // The count is tested before the character, so text that fills maxChars needs no terminator.
    for (int i = 0; i < maxChars && text[i]; ++i) width += advanceOf(*font, text[i]);
    return width;
}

template <typename Char>
void drawText(Font* font, int x, int y, const Char* text, int state, int hAlign, int vAlign) {
    if (!font || !text) return;
    if (hAlign == 0) x -= textWidth(font, text, 0x7FFFFFFF) / 2;
    if (hAlign > 0) x -= textWidth(font, text, 0x7FFFFFFF);
    if (state == 3) y += 1;
    if (vAlign == 0) y -= font->glyphHeight / 2;
    if (vAlign > 0) y -= font->glyphHeight;
    // Variants are glyphHeight rows apart: with height 16, variant 2 starts 32 rows below the
    // first, and glyph.y is added to that.
    const int variantY = font->variantForState(state) * font->glyphHeight;
    for (const Char* c = text; *c; ++c) {
        const int code = int(codeOf(*c));
        if (code > 255) continue;
        if (code >= 1 && code <= 32) {
            x += font->spaceAdvance;
            continue;
        }
        const Font::Glyph& glyph = font->glyphs[code];
        grDrawSpriteRect(x + font->xOffset(code), y, glyph.width, font->glyphHeight, font, glyph.x, variantY + glyph.y,
                         0);
        x += advanceOf(*font, *c);
    }
}

}  // namespace

// The code indexes the table unchecked, so callers must keep it within 0 to 255.
int Font::xOffset(int code) const { return fieldValue(glyphs[code].flags & 0x0F); }
int Font::advanceAdjust(int code) const { return fieldValue(uint8_t(glyphs[code].flags >> 4)); }

// With two variants, states 2 and 3 share the second; with three, states 1 to 3 map to 0 to 2 and
// state 0 shares the first. Other states fall back to variant 0.
int Font::variantForState(int state) const {
    if (variants <= 1) return 0;
    if (variants == 2) return state == 2 || state == 3 ? 1 : 0;
    if (variants == 3) return state >= 1 && state <= 3 ? state - 1 : 0;
    return state >= 0 && state < variants ? state : 0;
}

void Font::reload() {
    // Must come first: the defaults and the variant count below use the picture's dimensions.
    Sprite::reload();
    // Resets every glyph, so codes the metrics leave out get a full-width cell, one frame height
    // further down per code.
    for (int i = 0; i < 256; ++i) glyphs[i] = {0, int16_t(i * frameHeight), uint8_t(width & 0xFF), 0};
    std::vector<uint8_t> text;
    fileReadAll(metricsFile(pictureFile).c_str(), text);
    NumberReader numbers(text);
    int unused = 0, height = 0, count = 0;
    numbers.next(unused);
    numbers.next(height);
    numbers.next(count);
    glyphHeight = int16_t(height);
    // A picture frame 64 high with glyphs 16 high holds 4 variants; a missing or zero height
    // counts as one variant and avoids a division by zero.
    variants = height > 0 ? frameHeight / height : 1;
    int ownSpace = 0;  // the face's own space advance, when the metrics record one
    for (int i = 0; i < count; ++i) {
        int code = 0, x = 0, y = 0, offset = 0, w = 0, adjust = 0;
        // An incomplete record ends the loop, so a count larger than the data does no harm and the
        // cut-off glyph keeps its default.
        if (!(numbers.next(code) && numbers.next(x) && numbers.next(y) && numbers.next(offset) && numbers.next(w) &&
              numbers.next(adjust))) {
            break;
        }
        if (code < 0 || code > 255) continue;
        // The x offset goes in the low four bits and the advance adjustment in the high four: -2
        // and 1 pack to 5 | 2 << 4 = 0x25.
        glyphs[code] = {int16_t(x), int16_t(y), uint8_t(w), uint8_t(signedField(offset) | signedField(adjust) << 4)};
        if (code == ' ') ownSpace = w + offset + adjust;
    }
    // Half the glyph height suits the tall level font but spreads the menu fonts' words far
    // apart; the face's own space reads naturally in every font.
    spaceAdvance = int16_t(ownSpace > 0 ? ownSpace : glyphHeight / 2);
}

Font* grLoadFont(const char* file, const char* alpha) {
    if (!file || !*file) return nullptr;
    if (Sprite* sprite = findSprite(file)) {
        auto* font = dynamic_cast<Font*>(sprite);
        // A name already loaded as a plain sprite fails the cast, giving null with its count
        // untouched.
        if (font) ++font->refCount;
        return font;
    }
    return static_cast<Font*>(registerSprite(std::make_unique<Font>(), file, file, alpha));
}

void grAddFontRef(Font* font) {
    if (font) ++font->refCount;
}

void grReleaseFont(Font* font) { grReleaseSprite(font); }

void grDrawText(Font* font, int x, int y, const char16_t* text, int state, int hAlign, int vAlign) {
    drawText(font, x, y, text, state, hAlign, vAlign);
}
void grDrawTextA(Font* font, int x, int y, const char* text, int state, int hAlign, int vAlign) {
    drawText(font, x, y, text, state, hAlign, vAlign);
}
int grTextWidth(const Font* font, const char16_t* text, int maxChars) { return textWidth(font, text, maxChars); }
int grTextWidthA(const Font* font, const char* text, int maxChars) { return textWidth(font, text, maxChars); }
// This is the height of one variant, not of the whole picture.
int grFontHeight(const Font* font) { return font ? font->glyphHeight : 0; }

}  // namespace nacre

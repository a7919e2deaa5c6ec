// Bitmap fonts: a sprite whose picture holds the glyphs, with a metrics file ".fh" beside it,
// drawn in up to four style variants stacked vertically (chosen by the widget state).
#pragma once

#include <array>
#include <cstdint>

#include "gfx/sprite.h"

namespace nacre {

class Font : public Sprite {
public:
    void reload() override;

    struct Glyph {
        int16_t x = 0, y = 0;
        uint8_t width = 0;
        uint8_t flags = 0;  // bit 0 x offset negative, bits 1-3 its size; bit 4, bits 5-7: advance adjustment
    };
    std::array<Glyph, 256> glyphs{};
    int32_t variants = 1;
    int16_t spaceAdvance = 0;
    int16_t glyphHeight = 0;

    int xOffset(int code) const;
    int advanceAdjust(int code) const;
    // The style variant shown for a widget state (0 inert, 1 normal, 2 active, 3 pressed).
    int variantForState(int state) const;
};

Font* grLoadFont(const char* file, const char* alpha);
void grAddFontRef(Font* font);
void grReleaseFont(Font* font);

// Horizontal alignment: 0 centres on x, > 0 makes x the right end, < 0 the left end;
// vertical: 0 centres on y, > 0 makes y the bottom, < 0 the top. State 3 draws 1 pixel lower.
void grDrawText(Font* font, int x, int y, const char16_t* text, int state, int hAlign, int vAlign);
void grDrawTextA(Font* font, int x, int y, const char* text, int state, int hAlign, int vAlign);
int grTextWidth(const Font* font, const char16_t* text, int maxChars);
int grTextWidthA(const Font* font, const char* text, int maxChars);
int grFontHeight(const Font* font);

}  // namespace nacre

/*
 * Holds the shared font pointers, fills each from a pair of pictures, and nulls them on release,
 * so releasing twice or before loading does nothing.
 */
#include "gui/fonts.h"

#include "gfx/font.h"

namespace nacre {

Font* fontMenu = nullptr;
Font* fontGame = nullptr;
Font* fontLevel = nullptr;

void loadFonts() {
    fontGame = grLoadFont("data/fontgame.tga", "data/_fontgame.tga");
    fontMenu = grLoadFont("data/fontmenu.tga", "data/_fontmenu.tga");
    fontLevel = grLoadFont("data/font_level.tga", "data/_font_level.tga");
}

void releaseFonts() {
    for (Font** font : {&fontMenu, &fontGame, &fontLevel}) {
        if (*font) grReleaseFont(*font);
        *font = nullptr;
    }
}

}  // namespace nacre

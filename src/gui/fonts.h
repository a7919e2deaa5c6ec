// The three fonts every screen shares: the menu font of widgets and dialogs, and the game
// screen's font and level font. Start-up loads them, shut-down releases them; until then
// they are null and captions are not drawn.
#pragma once

namespace nacre {

class Font;

extern Font* fontMenu;   // "data/fontmenu.tga"
extern Font* fontGame;   // "data/fontgame.tga"
extern Font* fontLevel;  // "data/font_level.tga"

// Loads the game font, then the menu font, then the level font.
void loadFonts();
// Releases the menu, game and level fonts.
void releaseFonts();

}  // namespace nacre

// The mouse cursors the game draws itself: eight coloured ones (red, blue, green, yellow,
// pink, purp, white, black) and the default one. Gameplay picks the one drawn each frame.
#pragma once

namespace nacre {

class Sprite;

// The cursors by id: the coloured ones by their pearl colour (0 to 7), then the plain one.
constexpr int kCursorPlain = 8;
constexpr int kCursorCount = kCursorPlain + 1;
// The menus' cursor: the blue one.
constexpr int kCursorMenus = 1;
extern Sprite* cursorSprites[kCursorCount];
// Which cursor the frame draws; the menus' unless gameplay chose another.
extern int cursorSpriteIndex;

void loadCursorSprites();
void releaseCursorSprites();
// Draws the chosen cursor at the pointer, at its first frame.
void drawCursor(int x, int y);

}  // namespace nacre

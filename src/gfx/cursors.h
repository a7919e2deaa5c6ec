// The mouse cursors the game draws itself: eight coloured ones (red, blue, green, yellow,
// pink, purp, white, black) and the default one. Gameplay picks the one drawn each frame.
#pragma once

namespace nacre {

class Sprite;

constexpr int kCursorCount = 9;
extern Sprite* cursorSprites[kCursorCount];
// Which cursor the frame draws; 1 unless gameplay chose another.
extern int cursorSpriteIndex;

void loadCursorSprites();
void releaseCursorSprites();
// Draws the chosen cursor at the pointer, at its first frame.
void drawCursor(int x, int y);

}  // namespace nacre

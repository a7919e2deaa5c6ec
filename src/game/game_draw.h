// The gameplay's door to the graphics layer: sprites by name, their size, and the line
// primitive of the track debug view.
#pragma once

#include <cstdint>

namespace nacre {

class Sprite;

// A sprite of the loaded sprite libraries by name (grLoadSprite); null when there is none.
Sprite* gameLoadSprite(const char* name);
// grReleaseSprite; accepts null.
void gameReleaseSprite(Sprite* sprite);
// grSetSpriteAnimation: frameCount frames over cycleTime ms.
void gameSetAnimation(Sprite* sprite, int cycleTime, int frameCount);
// grDrawLine from (x0, y0) to (x1, y1) in ARGB colour.
void gameDrawLine(int x0, int y0, int x1, int y1, uint32_t argb);

}  // namespace nacre

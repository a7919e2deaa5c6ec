// The gameplay's door to the graphics layer: sprites by name, their size, and the line
// primitive of the track debug view. Every call names the graphics operation it stands for.
#pragma once

#include <cstdint>

namespace nacre {

struct Sprite;

// A sprite of the loaded sprite libraries by name (grLoadSprite); null when there is none.
Sprite* gameLoadSprite(const char* name);
// grReleaseSprite; accepts null.
void gameReleaseSprite(Sprite* sprite);
// Width and frame height; 0 and 0 for null.
void gameSpriteSize(const Sprite* sprite, int& width, int& height);
// grDrawLine from (x0, y0) to (x1, y1) in ARGB colour.
void gameDrawLine(int x0, int y0, int x1, int y1, uint32_t argb);

}  // namespace nacre

// The pearl image table shared by the game and the menus: one sprite per colour and kind, the
// colour's bonus background and the three upgrade badges, rebuilt when the pearl style changes.
#pragma once

#include <cstddef>

namespace nacre {

class Sprite;

// The sprite library name of the image of a colour and kind (0 to 12) in a pearl style.
void pearlImageName(int colour, int kind, int style, char* out, size_t capacity);

// Loads (or reloads for another style) the whole table.
void loadPearlImages(int style);
void releasePearlImages();

// Null outside the table or when the picture is missing.
Sprite* pearlImage(int colour, int kind);
Sprite* pearlBackImage(int colour);
Sprite* bonusUpImage(int level);

}  // namespace nacre

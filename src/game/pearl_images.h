// The pearl image table shared by the game and the menus: one sprite per colour and kind, the
// colour's bonus background and the three upgrade badges, rebuilt when the pearl style changes.
#pragma once

#include "core/content_names.h"

namespace nacre {

class Sprite;

// Loads (or reloads for another style) the whole table.
void loadPearlImages(int style);
void releasePearlImages();

// Null outside the table or when the picture is missing.
Sprite* pearlImage(int colour, int kind);
Sprite* pearlBackImage(int colour);
Sprite* bonusUpImage(int level);

}  // namespace nacre

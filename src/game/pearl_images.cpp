// Building the pearl image names and holding their sprites.
#include "game/pearl_images.h"

#include <cstdio>

#include "game/game_draw.h"
#include "game/level_config.h"

namespace nacre {

namespace {

// Fills one shared table with the pearl sprites of a style and hands them out through lookups that
// check their indices. Loading first releases the whole table, so a pointer fetched earlier must
// be fetched again after a style change. Before the first load and after a release the lookups
// give null.
struct PearlImageTable {
    Sprite* pearls[kColourCount][kImageKinds] = {};
    Sprite* back[kColourCount] = {};
    Sprite* bonusUp[3] = {};
};
PearlImageTable gTable;

}  // namespace

void loadPearlImages(int style) {
    // The assignments below overwrite the pointers, so the old style's sprites must be released
    // while the table still holds them.
    releasePearlImages();
    char name[64];
    for (int c = 0; c < kColourCount; ++c) {
        for (int k = 0; k < kImageKinds; ++k) {
            pearlImageName(c, k, style, name, sizeof name);
            gTable.pearls[c][k] = gameLoadSprite(name);
            if (k == kKindStar) gameSetAnimation(gTable.pearls[c][k], 1000, kStarFrames);
        }
        pearlBackName(c, name, sizeof name);
        gTable.back[c] = gameLoadSprite(name);
    }
    for (int i = 0; i < 3; ++i) {
        // Picture names count from 1 and the array from 0, matching the level - 1 in bonusUpImage.
        std::snprintf(name, sizeof name, "bonusup%d", i + 1);
        gTable.bonusUp[i] = gameLoadSprite(name);
    }
}

void releasePearlImages() {
    for (auto& row : gTable.pearls)
        for (Sprite*& s : row) gameReleaseSprite(s);
    for (Sprite*& s : gTable.back) gameReleaseSprite(s);
    for (Sprite*& s : gTable.bonusUp) gameReleaseSprite(s);
    gTable = PearlImageTable();
}

Sprite* pearlImage(int colour, int kind) {
    if (colour < 0 || colour >= kColourCount || kind < 0 || kind >= kImageKinds) return nullptr;
    return gTable.pearls[colour][kind];
}

Sprite* pearlBackImage(int colour) { return colour >= 0 && colour < kColourCount ? gTable.back[colour] : nullptr; }

Sprite* bonusUpImage(int level) { return level >= 1 && level <= 3 ? gTable.bonusUp[level - 1] : nullptr; }

}  // namespace nacre

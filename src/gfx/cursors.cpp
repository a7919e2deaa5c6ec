/*
 * Loads a cursor sprite for each pearl colour plus a plain one into one table, from which drawing
 * picks by index.
 */
#include "gfx/cursors.h"

#include <cstdio>

#include "core/content_names.h"
#include "gfx/draw.h"
#include "gfx/sprite.h"

namespace nacre {

Sprite* cursorSprites[kCursorCount] = {};
int cursorSpriteIndex = kCursorMenus;

namespace {
constexpr const char* kCursorFolder = "data/bubbles/";
static_assert(kCursorCount == kColourCount + 1, "a cursor per pearl colour and the plain one");
constexpr const char* kCursorAlpha = "data/bubbles/_cursor.tga";
}  // namespace

// Overwrites the entries without releasing them, so call releaseCursorSprites before loading
// again.
void loadCursorSprites() {
    for (int i = 0; i < kColourCount; ++i) {
        char file[64];
        // The fixed parts take 24 characters, which leaves 39 for the colour name.
        std::snprintf(file, sizeof file, "%s%s/%s", kCursorFolder, kColourNames[i], "cursor.tga");
        cursorSprites[i] = grLoadSprite(file, kCursorAlpha);
    }
    cursorSprites[kCursorPlain] = grLoadSprite("data/bubbles/cursor.tga", kCursorAlpha);
}

void releaseCursorSprites() {
    for (auto& sprite : cursorSprites) {
        if (sprite) grReleaseSprite(sprite);
        // Null makes a repeated release skip the entry and drawCursor draw nothing.
        sprite = nullptr;
    }
}

void drawCursor(int x, int y) {
    // An index such as -1 or 9 draws no cursor.
    if (cursorSpriteIndex < 0 || cursorSpriteIndex >= kCursorCount) return;
    if (Sprite* sprite = cursorSprites[cursorSpriteIndex]) grDrawSprite(x, y, sprite, 0);
}

}  // namespace nacre

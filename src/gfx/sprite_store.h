// The sprite registry shared by the sprite, font and library operations and by the device
// (which reloads every sprite when it restarts and destroys them all at grDone).
#pragma once

#include <memory>

#include "gfx/counter_registry.h"
#include "gfx/sprite.h"

namespace nacre {

CBaseCounterManager<Sprite>& spriteRegistry();
// The registered sprite of that name (a to z compared without case), or null.
Sprite* findSprite(const char* name);
// Registers a new sprite (or font) under name with its files (alpha empty: derived) and
// loads it.
Sprite* registerSprite(std::unique_ptr<Sprite> sprite, const char* name, const char* picture, const char* alpha);

// Decodes the sprites' pictures (several at once) and writes them into their pieces: all of
// them, for sprites waiting for their pixels (which then have them), or only those on the page
// `only` (writing a page again whose pixels the device let go).
void writeSpritePixels(const std::vector<Sprite*>& sprites, const AtlasPage* only);

// Every sprite drops its pieces; pages go with them.
void dropAllPieces();
// Every sprite reloads, in registry order.
void reloadAllSprites();
// Destroys every sprite and page.
void destroyAllSprites();

}  // namespace nacre

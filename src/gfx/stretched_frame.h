// A sprite's animation frame stretched to the size it is drawn at and multiplied by a colour,
// made on the processor with the bilinear filtering the device would apply, and kept in the
// atlas as a sprite of its own. A layer that repeats one stretched frame over the screen then
// costs the rasteriser an unfiltered, uncoloured copy per pixel instead of a filtered,
// coloured sample. The frame is made again when the source shows another one, and after the
// device restarts (every sprite reloads then).
#pragma once

#include <cstdint>

#include "gfx/sprite.h"

namespace nacre {

class StretchedFrame final : public Sprite {
public:
    StretchedFrame(Sprite* source, int width, int height, uint32_t colour);
    void reload() override;
    // Makes the sprite the source's frame at time (nothing when that frame is already shown).
    void show(int time);

private:
    void make(int sourceRow);

    Sprite* source_;
    uint32_t colour_;
    int shownRow_ = -1;
};

// The source's frames stretched to width x height and multiplied by colour (ARGB), shared by
// those four; released with grReleaseSprite, before the source.
StretchedFrame* grLoadStretchedFrame(Sprite* source, int width, int height, uint32_t colour);

}  // namespace nacre

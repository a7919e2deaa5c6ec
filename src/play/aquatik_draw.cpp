// Drawing the extra-life creature: the bubble growing from its centre around it, the creature,
// the burst when it is freed, its flight, the manta turned to face its way, and its sparkles.
#include "play/aquatik_draw.h"

#include "game/aquatik.h"
#include "gfx/device.h"
#include "gfx/draw.h"
#include "gfx/sprite.h"
#include "play/particles_draw.h"
#include "play/rotated_draw.h"

namespace nacre {

namespace {

// Reads the creature's state and paints from it, changing nothing in it. AquatikDraw picks the
// pictures by state and paints bubble, creature, burst, flight, manta and sparkles in that order,
// so a later one covers an earlier one where they overlap.
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr float kMantaHalf = 45.0f;

void drawBubble(const Aquatik& c) {
    Sprite* b = c.bubbleImage;
    const int cw = c.creatureImage ? c.creatureImage->width : 0;
    const int ch = c.creatureImage ? c.creatureImage->frameHeight : 0;
    if (!b) return;
    // Raw positions count 4096 to the pixel. The corner moves in by half the cut while the size
    // loses all of it, so the centre stays put. With pos.x 100, a bubble 60 wide and a creature 40
    // wide, a cut of 20 gives x 100 and width 40, no cut gives x 90 and width 60: both are centred
    // on 120.
    const int x = (c.pos.x.raw() + c.bubbleCut.x.raw() / 2 - ((b->width - cw) / 2) * 4096) >> 12;
    const int y = (c.pos.y.raw() + c.bubbleCut.y.raw() / 2 - ((b->frameHeight - ch) / 2) * 4096) >> 12;
    const int w = (b->width * 4096 - c.bubbleCut.x.raw()) >> 12;
    const int h = (b->frameHeight * 4096 - c.bubbleCut.y.raw()) >> 12;
    grDrawSpriteStretch(x, y, w, h, b, 0, 0, b->width, b->frameHeight, c.counter);
}

void drawManta(const Aquatik& c) {
    float cx = float(c.mantaX), cy = float(c.mantaY);
    float ux = 0, uy = 0;
    // Only one axis gets a direction: a nonzero mantaDX wins, and mantaDY is read only when it is
    // zero.
    if (c.mantaDX != 0) {
        cy += 12;
        ux = float(c.mantaDX);
    } else {
        cx += 20;
        uy = float(c.mantaDY);
    }
    drawTurned(kModeAlphaBlend, c.mantaImage, cx, cy, ux, uy, kMantaHalf, kMantaHalf, kWhite, c.counter);
}

}  // namespace

void AquatikDraw(const Aquatik& c) {
    if (!c.enabled) return;
    const int s = c.state;
    if (s == kAquatikAppearing || s == kAquatikExposed || s == kAquatikVanishing) drawBubble(c);
    if (s == kAquatikExposed && c.creatureImage)
        grDrawSprite(floorToInt(c.pos.x), floorToInt(c.pos.y), c.creatureImage, c.counter);
    if (s == kAquatikFreed && c.burstImage && c.creatureImage) {
        // Half the difference in size centres the burst on the creature: 80 pixels over 40 starts
        // 20 to the left.
        const int dx = (c.burstImage->width - c.creatureImage->width) / 2;
        const int dy = (c.burstImage->frameHeight - c.creatureImage->frameHeight) / 2;
        grDrawSprite(floorToInt(c.pos.x - Fixed::fromInt(dx)), floorToInt(c.pos.y - Fixed::fromInt(dy)), c.burstImage,
                     c.counter);
    }
    // The freed creature is already drawn at its flight position, over the burst that stays at
    // pos.
    if ((s == kAquatikFreed || s == kAquatikFlying) && c.creatureImage)
        grDrawSprite(int(c.flyX), int(c.flyY), c.creatureImage, c.counter);
    if (c.mantaImage && s != kAquatikFinished) drawManta(c);  // gone once it has swum away
    drawParticlePool(c.particles);
}

}  // namespace nacre

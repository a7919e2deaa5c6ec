// Drawing the sliding messages: the end picture, the stretch repeated out to where the entry
// slid in from, and the text over them.
#include "play/message_panel_draw.h"

#include "game/message_panel.h"
#include "gfx/device.h"
#include "gfx/draw.h"
#include "gfx/font.h"
#include "gfx/sprite.h"

namespace nacre {

namespace {

// The stretch picture side by side from right out to where the entry slid in from (the last
// copy may reach past it). A picture whose rows are each one colour is drawn as its middle
// column widened, one quad for the whole strip: the same pixels, as the filter only ever
// mixes equal texels there.
void drawStretch(const MessageEntry& e, int right) {
    Sprite* stretch = e.stretchImage;
    const int limit = e.posX + (e.fromX - e.x);
    if (limit <= right) return;
    if (grShortcutsOn() && grSpriteColumnsAlike(stretch)) {
        const int copies = (limit - right + stretch->width - 1) / stretch->width;
        grDrawSpriteStretch(right, e.posY, copies * stretch->width, stretch->frameHeight, stretch, stretch->width / 2,
                            0, 1, stretch->frameHeight, e.clock);
        return;
    }
    for (int sx = right; sx < limit; sx += stretch->width) grDrawSprite(sx, e.posY, stretch, e.clock);
}

}  // namespace

void drawMessages(const MessagePanel& panel, Font* fontLevel, Font* fontGame) {
    for (int i = 0; i < MessagePanel::size(); ++i) {
        const MessageEntry& e = panel.entry(i);
        if (!e.shown()) continue;
        int right = e.posX;
        if (e.endImage) {
            grDrawSprite(e.posX, e.posY, e.endImage, e.clock);
            right += e.endImage->width;
        }
        if (e.stretchImage && e.stretchImage->width > 0) drawStretch(e, right);
        Font* font = e.endImage || e.stretchImage ? fontGame : fontLevel;
        grDrawText(font, e.posX + e.textX, e.posY + e.textY, e.text, 1, -1, 0);
    }
}

}  // namespace nacre

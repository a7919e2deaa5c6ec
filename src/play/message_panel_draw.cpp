// Drawing the sliding messages: the end picture, the stretch repeated out to where the entry
// slid in from, and the text over them.
#include "play/message_panel_draw.h"

#include "game/message_panel.h"
#include "gfx/draw.h"
#include "gfx/font.h"
#include "gfx/sprite.h"

namespace nacre {

void drawMessages(const MessagePanel& panel, Font* fontLevel, Font* fontGame) {
    for (int i = 0; i < MessagePanel::size(); ++i) {
        const MessageEntry& e = panel.entry(i);
        if (!e.shown()) continue;
        int right = e.posX;
        if (e.endImage) {
            grDrawSprite(e.posX, e.posY, e.endImage, e.clock);
            right += e.endImage->width;
        }
        if (e.stretchImage && e.stretchImage->width > 0) {
            const int limit = e.posX + (e.fromX - e.x);
            for (int sx = right; sx < limit; sx += e.stretchImage->width)
                grDrawSprite(sx, e.posY, e.stretchImage, e.clock);
        }
        Font* font = e.endImage || e.stretchImage ? fontGame : fontLevel;
        grDrawText(font, e.posX + e.textX, e.posY + e.textY, e.text, 1, -1, 0);
    }
}

}  // namespace nacre

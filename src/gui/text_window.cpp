// TextWindow: the word wrap and drawing of the lines.
#include "gui/text_window.h"

#include "gfx/gfx.h"

namespace nacre {

int TextWindow::Draw() {
    if (hidden) return 0;
    DrawStateImage();
    if (text[0] && font) {
        const int style = (state + select) % 4;
        const int ax = xalign < 0 ? x : x + width / 2;
        const int lineHeight = grFontHeight(font);
        forEachLine([&](const char16_t* line, int, int index) {
            grDrawText(font, ax, y + index * lineHeight, line, style, xalign, 0);
        });
    }
    drawChildren();
    return 0;
}

}  // namespace nacre

// TextWindow ("text"): a caption wrapped over several lines of the window's width. Lines break
// after the word that makes them too wide, so a line may end one word beyond the width.
#pragma once

#include "gfx/font.h"
#include "gui/panel.h"

namespace nacre {

class TextWindow : public Panel {
public:
    int Draw() override;

    // Calls line (text, length, line index) for each line, in order. No allocation.
    template <typename LineFn>
    void forEachLine(LineFn&& line) const;
};

template <typename LineFn>
void TextWindow::forEachLine(LineFn&& line) const {
    const int length = textLength();
    char16_t built[kWindowTextSize];
    int pos = 0;
    for (int index = 0; pos < length; ++index) {
        int p = pos, n = 0;
        for (;;) {
            while (p < length && text[p] != u' ') built[n++] = text[p++];
            built[n] = 0;
            if (grTextWidth(font, built, n) > width) {
                if (p < length) ++p;  // the separator after the word that overflowed
                break;
            }
            if (p >= length) break;
            built[n++] = text[p++];
        }
        built[n] = 0;
        line(built, n, index);
        pos = p;
    }
}

}  // namespace nacre

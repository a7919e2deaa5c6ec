// Edit: caret keys, typing with its limits, and the blinking caret.
#include "gui/edit.h"

#include <cmath>

#include "gfx/gfx.h"
#include "snd/sound.h"

namespace nacre {

namespace {
constexpr uint32_t kCaretColour = 0xFFFFFFFF;
// Tested against age: the caret shows for ages 512 to 1023, is gone from 1024 to 1535, and so on.
constexpr int kCaretBlinkBit = 512;
constexpr int kCaretWidth = 3;
}  // namespace

void Edit::playKeySound() {
    if (sndActivePress[0]) sndPlay(sndActivePress, SNDTYPE_SOUND);
}

int Edit::OnKeyDown(int key, uint32_t) {
    const int length = textLength();
    switch (key) {
        case kKeyLeft:
            if (caret > 0) --caret;
            break;
        case kKeyRight:
            if (caret < length) ++caret;
            break;
        case kKeyBackspace:
            if (caret <= 0) return 0;
            // The last round copies the terminator too: with "abc" and the caret at 2, 'c' moves
            // to index 1 and the zero to index 2.
            for (int i = caret - 1; i < length; ++i) text[i] = text[i + 1];
            --caret;
            break;
        case kKeyDelete:
            if (caret >= length) return 0;
            for (int i = caret; i < length; ++i) text[i] = text[i + 1];
            break;
        case kKeyHome: caret = 0; break;
        case kKeyEnd: caret = int16_t(length); break;
        default: return 0;
    }
    playKeySound();
    return 1;
}

int Edit::OnKeyUp(int key, uint32_t) { return key == kKeyEnter ? OnCommand(this) : 0; }

int Edit::OnChar(int code, uint32_t) {
    // Neither the space nor control characters can be typed.
    if (code < 33 || code > 255) return 1;
    playKeySound();
    const int length = textLength();
    // The buffer limit keeps room for one more character and the terminator, which the shift below
    // writes at length + 1.
    if (length >= maxLength - 1 || length >= kWindowTextSize - 1) return 0;
    // SetValue does not check the caret against the text, so it is brought into range before it is
    // used as an index.
    const int at = caret < 0 ? 0 : caret > length ? length : caret;
    for (int i = length + 1; i > at; --i) text[i] = text[i - 1];
    text[at] = char16_t(code);
    // The character is inserted first because only the finished text can be measured. Text as wide
    // as the field or wider is refused, and the loop closes the gap again, terminator included.
    if (grTextWidth(font, text, kWindowTextSize) >= width) {
        for (int i = at; i <= length; ++i) text[i] = text[i + 1];
        return 0;
    }
    caret = int16_t(at + 1);
    return 1;
}

int Edit::Draw() {
    Button::Draw();
    if (hidden || !(state == kStateActive || state == kStatePress) || !(age & kCaretBlinkBit)) return 0;
    int cx = x + grTextWidth(font, text, caret);
    // Centred text starts half the free space in: a 120-pixel text in a 200-pixel field moves the
    // caret 40 pixels right.
    if (xalign == 0) cx += (width - grTextWidth(font, text, kWindowTextSize)) / 2;
    const int fh = grFontHeight(font);
    grFillRect(cx, y + (height - fh) / 2, cx + kCaretWidth, y + (height + fh) / 2, kCaretColour);
    return 0;
}

void Edit::SetValue(float value) {
    // Rounds to the nearest index and caps it at 256 before narrowing to 16 bits.
    const long rounded = std::lround(value);
    caret = int16_t(rounded > 256 ? 256 : rounded);
}

}  // namespace nacre

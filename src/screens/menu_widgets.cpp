// ModeButton and MenuCreature: their random periods, the bob, the split caption, the pulse and
// the sway.
#include "screens/menu_widgets.h"

#include <cstdlib>

#include "core/access_settings.h"
#include "core/fixed.h"
#include "core/rng.h"
#include "core/trig.h"
#include "gfx/device.h"
#include "gfx/draw.h"
#include "gfx/font.h"

namespace nacre {

namespace {

Rng gMenuRng;

constexpr int kBobPixels = 5;
constexpr int kPulseMs = 3000;
constexpr int kSwayPixels = 4;
constexpr uint32_t kModeTinted = grMode(kAlphaTexture, kColourModulate, kStageOff, kBlendAlpha);

// A table entry for the point t of a full turn lasting period.
int turnIndex(int t, int period) { return int(int64_t(t) % period * kAngleSteps / period) & (kAngleSteps - 1); }

int scaled(Fixed unit, int pixels) { return roundToInt(unit * pixels); }

}  // namespace

ModeButton::ModeButton() {
    periodX = 2000 + gMenuRng.below(1000);
    periodY = 3000 + gMenuRng.below(1000);
    age = gMenuRng.below(1000);
}

int ModeButton::Draw() {
    if (hidden) return 0;
    const int bob = reducedMotion() ? 0 : kBobPixels;
    const int dx = scaled(cosTable[turnIndex(age, periodX)], bob);
    const int dy = scaled(sinTable[turnIndex(age, periodY)], bob);
    const int bx = x + dx, by = y + dy;
    if (Sprite* img = state >= 0 && state < 4 ? images[state] : nullptr) grDrawSprite(bx, by, img, age);
    if (state == kStateActive && images[kStateIgnore]) {
        const int grey = 128 + std::abs(scaled(sinTable[turnIndex(age, kPulseMs)], 127));
        grDrawSpriteColor(kModeTinted, bx, by, images[kStateIgnore], grMakeColor(grey, grey, grey, 255), age);
    }
    if (!font || !text[0]) return 0;
    // The caption holds at most one space: the words go on two lines about the centre.
    const int style = (state + select) % 4;
    const int cx = bx + std::abs(width) / 2, cy = by + std::abs(height) / 2;
    const int line = font->glyphHeight;
    int split = 0;
    while (text[split] && text[split] != u' ') ++split;
    if (!text[split]) {
        grDrawText(font, cx, cy, text, style, 0, 0);
        return 0;
    }
    char16_t first[kWindowTextSize] = {};
    for (int i = 0; i < split; ++i) first[i] = text[i];
    grDrawText(font, cx, cy - line / 2, first, style, 0, 0);
    grDrawText(font, cx, cy + line / 2, text + split + 1, style, 0, 0);
    return 0;
}

MenuCreature::MenuCreature() {
    period = 4000 + gMenuRng.below(4000);
    age = gMenuRng.below(period);
}

int MenuCreature::Draw() {
    Sprite* img = images[kStateNormal];
    if (hidden || !img) return 0;
    const int reach = reducedMotion() ? 0 : kSwayPixels;
    const int sway = scaled(cosTable[turnIndex(age, period)], reach);
    const int drift = scaled(sinTable[turnIndex(age, period - 2000)], reach);
    const float l = float(x), t = float(y), r = float(x + img->width), b = float(y + img->frameHeight);
    // The top leans with the current while the base stays nearly put, by whole pixels.
    const int baseDrift = drift / 2;
    const GrPoint corners[4] = {{l + sway, t + drift}, {r + sway, t - drift}, {r - baseDrift, b}, {l - baseDrift, b}};
    const float w = float(img->width), h = float(img->frameHeight);
    const GrPoint source[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    const uint32_t white[4] = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
    const uint32_t none[4] = {};
    grDrawQuad(grSpriteMode(img), corners, img, source, white, none, age);
    return 0;
}

}  // namespace nacre

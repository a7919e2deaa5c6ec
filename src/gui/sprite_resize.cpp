// SpriteResize: loading and drawing the frame.
#include "gui/sprite_resize.h"

#include "core/ini.h"
#include "gfx/gfx.h"

namespace nacre {

namespace {
// Loads up to eight edge and corner pictures named by a layout section and paints them around the
// window's rectangle. Load fills the slots in the order of the enum, and Draw picks them by the
// same names, so key list and enum must stay in step. The destructor releases what the slots still
// hold. A slot without a picture is skipped in drawing.
constexpr uint32_t kFillColour = 0x400079F3;
enum { kLeft, kRight, kTop, kBottom, kTopLeft, kTopRight, kBottomLeft, kBottomRight };

void drawWhole(Sprite* s, int x, int y, int w, int h) {
    grDrawSpriteStretch(x, y, w, h, s, 0, 0, s->width, s->frameHeight, 0);
}
}  // namespace

SpriteResize::~SpriteResize() {
    for (Sprite* s : frameImages) {
        if (s) grReleaseSprite(s);
    }
}

void SpriteResize::Load(const char* file, const char* section) {
    Window::Load(file, section);
    static const char* const kKeys[8] = {"left",         "right",         "top",          "bottom",
                                         "cor_top_left", "cor_top_right", "cor_bot_left", "cor_bot_right"};
    for (int i = 0; i < 8; ++i) {
        char name[kIniValueLimit];
        copyName(name, sizeof name, iniGetString(file, section, kKeys[i]));
        // A repeated Load gives up the earlier picture before its slot is overwritten; an empty
        // key then leaves the slot null.
        if (frameImages[i]) grReleaseSprite(frameImages[i]);
        frameImages[i] = name[0] ? grLoadSprite(name, nullptr) : nullptr;
    }
    dx = iniGetInt(file, section, "dx");
    dy = iniGetInt(file, section, "dy");
}

int SpriteResize::Draw() {
    if (hidden) return 0;
    const auto& f = frameImages;
    if (Sprite* s = f[kBottom]) drawWhole(s, x, y + height - s->frameHeight, width, s->frameHeight);
    if (Sprite* s = f[kTop]) drawWhole(s, x, y, width, s->frameHeight);
    if (Sprite* s = f[kLeft]) drawWhole(s, x, y, s->width, height);
    if (Sprite* s = f[kRight]) drawWhole(s, x + width - s->width, y, s->width, height);
    // The fill follows the edges and precedes the corners, so it tints the edge pictures while the
    // corners are painted over it.
    grFillRect(x, y, x + width, y + height, kFillColour);
    if (Sprite* s = f[kTopLeft]) drawWhole(s, x - dx, y - dy, s->width, s->frameHeight);
    if (Sprite* s = f[kTopRight]) drawWhole(s, x + width + dx - s->width, y - dy, s->width, s->frameHeight);
    if (Sprite* s = f[kBottomLeft]) drawWhole(s, x - dx, y + height + dy - s->frameHeight, s->width, s->frameHeight);
    if (Sprite* s = f[kBottomRight]) {
        // With x 100, width 200, dx 4 and a corner 16 wide, the left side is 100 + 200 + 4 - 16 =
        // 288, so the picture ends 4 pixels beyond the window's right side.
        drawWhole(s, x + width + dx - s->width, y + height + dy - s->frameHeight, s->width, s->frameHeight);
    }
    return 0;
}

}  // namespace nacre

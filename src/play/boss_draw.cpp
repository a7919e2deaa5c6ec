// Drawing the boss: a soft shadow, then the picture of its mode, turned either by rotation
// about a pivot 12 pixels below the picture's centre ("br" bosses, which face away from the
// gun) or along a table direction (bosses that face it); the box outline as a layout aid.
#include "play/boss_draw.h"

#include "core/trig.h"
#include "game/boss.h"
#include "gfx/device.h"
#include "gfx/draw.h"
#include "gfx/sprite.h"

namespace nacre {

namespace {

constexpr uint32_t kShadowMode = grMode(kAlphaModulate, kColourVertex, kStageOff, kBlendAlpha);
constexpr uint32_t kShadowColour = 0x40000000u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kBoxColour = 0x96FFFFFFu;

int tableIndex(float radians) { return int(radians * 162.9748f) & (kAngleSteps - 1); }

void drawQuad(uint32_t mode, const GrPoint corners[4], Sprite* sprite, uint32_t colour, int time) {
    const float w = float(sprite->width), h = float(sprite->frameHeight);
    const GrPoint source[4] = {{0.25f, 0.25f}, {w - 0.25f, 0.25f}, {w - 0.25f, h - 0.25f}, {0.25f, h - 0.25f}};
    const uint32_t diffuse[4] = {colour, colour, colour, colour};
    const uint32_t specular[4] = {};
    grDrawQuad(mode, corners, sprite, source, diffuse, specular, time);
}

void drawRotated(uint32_t mode, Sprite* sprite, Vec2 c, float t, uint32_t colour, int time) {
    const int i = tableIndex(t);
    const float cs = cosTable[i].toFloat(), sn = sinTable[i].toFloat();
    const int w = sprite->width, h = sprite->frameHeight;
    // Whole pixels: an odd size leaves its extra pixel on the right and at the bottom.
    const int left = w / -2, top = h / -2 - 12;
    const float x0 = float(left), x1 = float(w + left);
    const float y0 = float(top), y1 = float(h + top);
    const float cx = c.x.toFloat(), cy = c.y.toFloat();
    auto turn = [&](float x, float y) { return GrPoint{cs * x + sn * y + cx, -sn * x + cs * y + cy}; };
    const GrPoint corners[4] = {turn(x0, y0), turn(x1, y0), turn(x1, y1), turn(x0, y1)};
    drawQuad(mode, corners, sprite, colour, time);
}

void drawDirected(uint32_t mode, Sprite* sprite, Vec2 c, float t, uint32_t colour, int time) {
    const int i = tableIndex(t);
    const int32_t s = sinTable[i].raw(), k = cosTable[i].raw();
    const int w = sprite->width, h = sprite->frameHeight;
    if (w <= 0) return;
    const float r = float(h) / float(w);
    const int32_t a = k * h / 2, b = s * w / 2;
    // v: the table direction at half the frame height; p: its perpendicular at half the width.
    const Vec2 v{Fixed::fromRaw((Fixed::truncate(r * 4096.0f) >> 6) * (b >> 6)), Fixed::fromRaw(a)};
    const Vec2 p{Fixed::fromRaw(Fixed::truncate(float(a) / r)), Fixed::fromRaw(-b)};
    auto at = [](Vec2 q) { return GrPoint{q.x.toFloat(), q.y.toFloat()}; };
    const GrPoint corners[4] = {at(c - v - p), at(c - v + p), at(c + v + p), at(c + v - p)};
    drawQuad(mode, corners, sprite, colour, time);
}

}  // namespace

void drawBoss(const Boss& boss) {
    const BossAnim& a = boss.anims[boss.mode];
    if (a.sprite) {
        const Vec2 centre = boss.pos + Vec2{Fixed::fromInt(a.sprx), Fixed::fromInt(a.spry)};
        const Vec2 shadow = centre + Vec2{5_fx, 5_fx};
        if (boss.br) {
            const float t = -boss.angle - 1.570795f;
            drawRotated(kShadowMode, a.sprite, shadow, t, kShadowColour, boss.animationTime());
            drawRotated(kModeAlphaBlend, a.sprite, centre, t, kWhite, boss.animationTime());
        } else {
            drawDirected(kShadowMode, a.sprite, shadow, boss.angle, kShadowColour, boss.animationTime());
            drawDirected(kModeAlphaBlend, a.sprite, centre, boss.angle, kWhite, boss.animationTime());
        }
    }
    if (boss.bRect) {
        const int x = floorToInt(boss.pos.x), y = floorToInt(boss.pos.y);
        grDrawFrame(x + boss.bbx1, y + boss.bby1, x + boss.bbx2, y + boss.bby2, kBoxColour);
    }
}

}  // namespace nacre

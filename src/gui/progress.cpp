// Progress: value changes by pointer and keys with snapping and key repeat, and the drawing of
// the bar in three pieces. ProgressVert: the gliding level and the glass with its surface.
#include "gui/progress.h"

#include <cmath>

#include "gfx/gfx.h"

namespace nacre {

namespace {
// Two bars that share only the clamping and image helpers. Progress changes its value directly
// from clicks, drags and arrow keys, tells its parent, and uses repeatMark to carry a held arrow
// from OnKeyDown to the repeats in Update. ProgressVert takes a target and lets Update move level
// towards it step by step, while Draw turns level, edgeCount and tickCount into the filling and
// its moving surface.
constexpr float kKeyStep = 0.1f;
constexpr int kRepeatMs = 200;

float clamp01(float v) { return v < 0.0f ? 0.0f : v > 1.0f ? 1.0f : v; }

// The state passed in is the bar's own, so the child pieces change their look with the bar. A
// missing child or a state outside 0 to 3 gives null, and that piece is not drawn.
Sprite* imageFor(const Window* w, int state) { return w && state >= 0 && state < 4 ? w->images[state] : nullptr; }
}  // namespace

float Progress::valueAt(uint32_t pos) const {
    if (width == 0) return value;
    // Not clamped: with x 100 and width 200, pointer 150 gives 0.25 but pointer 90 gives -0.05.
    // Callers bring it into range.
    return float(packedX(pos) - x) / float(width);
}

void Progress::reportToParent() {
    if (parent) parent->OnCommand(this);
}

int Progress::OnKeyDown(int key, uint32_t data) {
    if (state != kStateActive) return 0;
    if (key == kKeyLeftButton) {
        value = valueAt(data);
    } else if (key == kKeyLeft) {
        // The sign holds the direction and the size the time, so one field serves both arrows.
        repeatMark = -age;
        value -= kKeyStep;
    } else if (key == kKeyRight) {
        repeatMark = age;
        value += kKeyStep;
    } else {
        return 0;
    }
    // Does the clamping as well as the snapping: -0.05 becomes 0, and the rounding left by
    // repeated steps of 0.1 cannot keep the bar just short of an end.
    if (value < 0.02f) value = 0.0f;
    if (value > 0.98f) value = 1.0f;
    reportToParent();
    state = kStatePress;
    PlayStateSound(kStateActive, kStatePress);
    return 1;
}

int Progress::OnMouseMove(int buttons, uint32_t pos) {
    // An exact match: with any other flag set as well, the value stays put. The parent is told of
    // every move, dragged or not.
    if (buttons == kMouseFlagLeft) value = valueAt(pos);
    value = clamp01(value);
    reportToParent();
    return 1;
}

int Progress::OnKeyUp(int key, uint32_t data) {
    if (key == kKeyLeft || key == kKeyRight) repeatMark = 0;
    return Switch::OnKeyUp(key, data);
}

int Progress::Update(int ms) {
    if (repeatMark != 0) {
        // Left pressed at age 1000 stores -1000; at age 1450 this gives 450 / -200 = -2, so the
        // value drops by 0.2. The mark then becomes -1450, and the spare 50 ms are dropped.
        const int n = repeatMark > 0 ? (age - repeatMark) / kRepeatMs : (age + repeatMark) / -kRepeatMs;
        if (n != 0) {
            SetValue(GetValue() + float(n) * kKeyStep);
            repeatMark = repeatMark > 0 ? age : -age;
            OnCommand(this);
        }
    }
    return Switch::Update(ms);
}

void Progress::SetValue(float v) { value = clamp01(v); }

float Progress::GetValue() { return value; }

int Progress::Draw() {
    if (hidden) return 0;
    DrawStateImage();
    Window* empty = child(0);
    Window* full = child(1);
    Window* knob = child(2);
    const int barWidth = full ? full->width : empty ? empty->width : 0;
    // At value 0.25 a bar 200 wide is filled for 50 pixels. The empty bar is drawn from there on,
    // skipping as many pixels of its picture, so the two pieces join without a shift.
    const int fill = int(std::lround(double(barWidth) * double(value)));
    if (Sprite* img = imageFor(full, state)) {
        grDrawSpriteRect(full->x, full->y + height / 2 - img->frameHeight / 2, fill, img->frameHeight, img, 0, 0, 0);
    }
    if (Sprite* img = imageFor(empty, state)) {
        grDrawSpriteRect(empty->x + fill, empty->y + height / 2 - img->frameHeight / 2, width - fill, img->frameHeight,
                         img, fill, 0, 0);
    }
    if (Sprite* img = imageFor(knob, state)) {
        const int kx = knob->x - knob->width / 4 + fill, ky = knob->y + height / 2 - knob->height / 2;
        grDrawSprite(kx, ky, img, 0);
        // The focused slider's knob is lit: added over itself it shines twice as bright.
        if (state == kStateActive || state == kStatePress)
            grDrawSpriteRectColor(kModeAdditive, kx, ky, img->width, img->frameHeight, img, 0, 0, 0, 0);
    }
    return 0;
}

void ProgressVert::SetTarget(float v) {
    // Speed is left alone, so a target changed in mid-glide goes on at the pace already reached.
    target = clamp01(v);
    moving = true;
}

// Reports where the gauge is going, not the level now on show.
float ProgressVert::GetValue() { return target; }

int ProgressVert::Update(int ms) {
    // Counted even at rest, because Draw uses it as the clock of the surface animation.
    ++tickCount;
    if (!moving) return 0;
    if (startAnimation) {
        // The flag is cleared only once there is an image, so a missing one is tried again on the
        // next moving step.
        if (Sprite* img = imageFor(this, state)) {
            grSetSpriteAnimation(img, 20, 5);
            startAnimation = false;
        }
    }
    if (target > level) {
        // Speed grows with each step: 100 steps from rest cover 0.595.
        level += speed;
        speed += 0.0001f;
        if (level > 0.92f) ++edgeCount;
    } else if (target < level) {
        level -= speed;
        speed += 0.0001f;
        if (level < 0.08f) ++edgeCount;
    }
    // The catch zone is 0.02 wide and a step must stay shorter than that to land in it; a full
    // glide from 0 to 1 reaches about 0.014.
    if (std::fabs(level - target) <= 0.01f) {
        level = target;
        speed = 0.001f;
        moving = false;
    }
    // Between the two ends the surface returns to full width.
    if (level > 0.08f && level < 0.92f) edgeCount = 0;
    return ms;
}

int ProgressVert::Draw() {
    if (hidden) return 0;
    Window* glass = child(0);
    Window* filling = child(1);
    const int h = height;
    // Level is measured from the top: at height 200 and level 0.25 the filling covers rows 50 to
    // 199, so a higher level shows less of it.
    const int c = int(float(h) * level);
    Sprite* fillImage = imageFor(filling, state);
    if (fillImage) grDrawSpriteRect(x + filling->x, y + filling->y + c, width, h - c, fillImage, 0, c, 0);
    Sprite* wave = imageFor(this, state);
    if (wave && fillImage && level > 0.02f && level < 0.98f) {
        const int iw = wave->width, ih = wave->frameHeight;
        // Near the ends the surface loses one pixel of width per counted step and moves right by
        // about half of that, which keeps it centred.
        const int wx = x + filling->x + (fillImage->width - iw) / 2 + (edgeCount - 1) / 2;
        grDrawSpriteStretch(wx, y + filling->y + c - ih / 2, iw - edgeCount, ih, wave, 0, 0, iw, ih, tickCount);
    }
    if (Sprite* img = imageFor(glass, state)) grDrawSpriteRect(x + glass->x, y + glass->y, width, h, img, 0, 0, 0);
    return 1;
}

}  // namespace nacre

// Anim's strips and clock; AnimWnd's key-frame file and its movement between the frames.
#include "gui/anim.h"

#include <cstdio>

#include "core/ini.h"
#include "core/log.h"
#include "core/paths.h"
#include "gfx/gfx.h"

namespace nacre {

void Anim::Load(const char* file, const char* section) {
    Window::Load(file, section);
    frames = iniGetInt(file, section, "length");
    cycleTime = iniGetInt(file, section, "time");
    for (int s = 0; s < 4; ++s) {
        // A zero or negative length leaves the sprites' animation as it was.
        if (images[s] && frames > 0) grSetSpriteAnimation(images[s], cycleTime, frames);
    }
    animClock = 0;
}

int Anim::Update(int ms) {
    animClock += 25;  // the strip runs on whole steps, whatever the step length
    return Window::Update(ms);
}

int Anim::Draw() {
    if (hidden) return 0;
    // A state outside 0 to 3 draws no image, but the panel is still drawn, after the strip.
    if (Sprite* img = state >= 0 && state < 4 ? images[state] : nullptr) grDrawSprite(x, y, img, animClock);
    Panel::Draw();
    return 0;
}

void AnimWnd::Load(const char* file, const char* section) {
    Window::Load(file, section);
    char keyFile[kIniValueLimit];
    copyName(keyFile, sizeof keyFile, iniGetString(file, section, "animkey"));
    // Clears the frames of an earlier load. keyCount never drops below 1, because Update reads
    // keys[keyCount - 1] unconditionally.
    keys = {};
    keyCount = 1;
    if (keyFile[0] && resolveForRead(keyFile).empty()) {
        logWarn("layout %s [%s]: key-frame file %s is missing; the window stays put", file, section, keyFile);
    }
    for (int i = 0; i < kMaxKeyFrames; ++i) {
        char name[12];
        std::snprintf(name, sizeof name, "%d", i);
        const int time = iniGetInt(keyFile, name, "time");
        // Only the first frame may have time 0; in a later one it ends the list.
        if (i > 0 && time == 0) break;
        // Times must grow from frame to frame; a file that goes back in time is not played.
        if (time < 0 || (i > 0 && time < keys[i - 1].time)) {
            logWarn("key-frame file %s: frame %d goes back in time; the window stays put", keyFile, i);
            keys = {};
            keyCount = 1;
            return;
        }
        keys[i] = {int16_t(iniGetInt(keyFile, name, "x")), int16_t(iniGetInt(keyFile, name, "y")), time,
                   iniGetInt(keyFile, name, "visible") != 0};
        keyCount = i + 1;
    }
}

int AnimWnd::Update(int ms) {
    // The last frame's time is the loop's length; zero, as after a rejected file, means no
    // movement.
    const int32_t period = keys[keyCount - 1].time;
    if (period > 0) {
        const int64_t t = age % period;
        for (int i = 0; i + 1 < keyCount; ++i) {
            const KeyFrame& a = keys[i];
            const KeyFrame& b = keys[i + 1];
            // Both ends are inclusive, so a moment on a shared boundary belongs to the earlier
            // pair. A moment before the first frame matches none and leaves the window as it is.
            if (a.time > t || t > b.time) continue;
            // The fraction is in 4096ths. At t = 250 between times 0 and 1000, f is 1024, and x
            // from 100 to 200 gives 512000 >> 12 = 125. Equal times give 0 to avoid dividing by
            // zero.
            const int64_t f = b.time == a.time ? 0 : ((t - a.time) * 4096) / (b.time - a.time);
            x = int16_t((int64_t(a.x) * 4096 + (b.x - a.x) * f) >> 12);
            y = int16_t((int64_t(a.y) * 4096 + (b.y - a.y) * f) >> 12);
            // Visibility is not blended: the earlier frame's holds for the whole stretch.
            hidden = !a.visible;
            break;
        }
    }
    return Window::Update(ms);
}

}  // namespace nacre

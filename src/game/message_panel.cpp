// Message entries: choosing an entry, the three phases and sliding.
#include "game/message_panel.h"

#include "core/fixed.h"
#include "game/game_sound.h"
#include "gfx/sprite.h"

namespace nacre {

namespace {

// a + round((b - a) * t), with t the phase's progress truncated to a Fixed.
int slide(int a, int b, const Interval& phase, int32_t clock) {
    const Fixed t = Fixed::fromFloat(phase.progress(clock));
    return a + roundToInt(Fixed::fromRaw((b - a) * t.raw()));
}

void playPanelSound(const char* name) { gamePan(gamePlay(name), 1.0f); }

Sprite* loadImage(const char* name) { return name && name[0] ? grLoadSprite(name) : nullptr; }

void releaseImages(MessageEntry& e) {
    grReleaseSprite(e.endImage);
    grReleaseSprite(e.stretchImage);
    e.endImage = e.stretchImage = nullptr;
}

}  // namespace

MessagePanel::~MessagePanel() {
    for (MessageEntry& e : entries_) releaseImages(e);
}

bool MessagePanel::show(const char* endImage, const char* stretchImage, const char16_t* text, int inTime, int fromX,
                        int fromY, int holdTime, int x, int y, int outTime, int toX, int toY, MessageGroup group) {
    int slot = 0;
    while (slot < kMessageEntries && (entries_[slot].entering() || entries_[slot].holding())) ++slot;
    if (slot >= kMessageEntries - 1) return false;
    MessageEntry& e = entries_[slot];
    releaseImages(e);
    e.endImage = loadImage(endImage);
    e.stretchImage = loadImage(stretchImage);
    int n = 0;
    for (; text && text[n] && n < kMessageTextLimit; ++n) e.text[n] = text[n];
    e.text[n] = 0;
    e.in.restart(e.clock, inTime);
    e.hold = Interval();
    e.hold.length = holdTime;
    e.out = Interval();
    e.out.length = outTime;
    e.leaveRequested = false;
    e.group = group;
    e.fromX = fromX;
    e.fromY = fromY;
    e.x = x;
    e.y = y;
    e.toX = toX;
    e.toY = toY;
    e.posX = fromX;
    e.posY = fromY;
    playPanelSound("ShowMessage");
    return true;
}

void MessagePanel::hideAll() {
    for (MessageEntry& e : entries_)
        if (e.entering() || e.holding()) e.leaveRequested = true;
}

void MessagePanel::hideGroup(MessageGroup group) {
    for (MessageEntry& e : entries_)
        if (e.group == group && (e.entering() || e.holding())) e.leaveRequested = true;
}

void MessagePanel::update() {
    for (MessageEntry& e : entries_) {
        e.clock += 25;
        const int32_t t = e.clock;
        if (e.leaveRequested) {
            e.leaveRequested = false;
            e.out.restart(t, e.out.length);
            e.hold = Interval();
            e.in = Interval();
            playPanelSound("HideMessage");
        }
        if (e.out.isRunning(t)) {
            e.posX = slide(e.x, e.toX, e.out, t);
            e.posY = slide(e.y, e.toY, e.out, t);
        } else if (e.out.hasEnded(t)) {
            e.posX = e.toX;
            e.posY = e.toY;
        } else if (e.hold.isRunning(t)) {
            e.posX = e.x;
            e.posY = e.y;
        } else if (e.hold.hasEnded(t)) {
            e.out.restart(t, e.out.length);
            playPanelSound("HideMessage");
        } else if (e.in.isRunning(t)) {
            e.posX = slide(e.fromX, e.x, e.in, t);
            e.posY = slide(e.fromY, e.y, e.in, t);
        } else if (e.in.hasEnded(t)) {
            e.hold.restart(t, e.hold.length);
            e.in = Interval();
            e.posX = e.x;
            e.posY = e.y;
        }
    }
}

int MessagePanel::shownCount() const {
    int n = 0;
    for (const MessageEntry& e : entries_) n += e.shown() ? 1 : 0;
    return n;
}
}  // namespace nacre

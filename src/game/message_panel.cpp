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

// A null or empty name means no picture and gives null.
Sprite* loadImage(const char* name) { return name && name[0] ? grLoadSprite(name) : nullptr; }

void releaseImages(MessageEntry& e) {
    grReleaseSprite(e.endImage);
    grReleaseSprite(e.stretchImage);
    // Cleared so that reusing the entry or destroying the panel does not release the same sprites
    // again.
    e.endImage = e.stretchImage = nullptr;
}

}  // namespace

MessagePanel::~MessagePanel() {
    for (MessageEntry& e : entries_) releaseImages(e);
}

bool MessagePanel::show(const MessageSpec& m) {
    int slot = 0;
    while (slot < kMessageEntries && (entries_[slot].entering() || entries_[slot].holding())) ++slot;
    // With entries 0 to 8 busy, slot is 9 and the message is refused. An entry that is sliding out
    // counts as free, so a new message can replace it before it is gone.
    if (slot >= kMessageEntries - 1) return false;
    MessageEntry& e = entries_[slot];
    releaseImages(e);
    e.endImage = loadImage(m.endImage);
    e.stretchImage = loadImage(m.stretchImage);
    int n = 0;
    for (; m.text && m.text[n] && n < kMessageTextLimit; ++n) e.text[n] = m.text[n];
    e.text[n] = 0;
    // Only the first phase starts now, on the entry's own clock. hold and out just receive their
    // lengths, and update() starts each when its turn comes.
    e.in.restart(e.clock, m.inTime);
    e.hold = Interval();
    e.hold.length = m.holdTime;
    e.out = Interval();
    e.out.length = m.outTime;
    e.leaveRequested = false;
    e.group = m.group;
    e.fromX = m.from.x;
    e.fromY = m.from.y;
    e.x = m.at.x;
    e.y = m.at.y;
    e.toX = m.to.x;
    e.toY = m.to.y;
    e.posX = m.from.x;
    e.posY = m.from.y;
    playPanelSound("ShowMessage");
    return true;
}

void MessagePanel::hideAll() {
    // Only marks the entry; update() starts the slide out and plays its sound.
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
            // Clearing both phases makes entering() and holding() false, so show() may take the
            // entry again. The way out starts from x, y even if the entry was still sliding in.
            e.hold = Interval();
            e.in = Interval();
            playPanelSound("HideMessage");
        }
        // The phases are tested from last to first. hold is not cleared when it runs out, so
        // testing it before out would restart the slide out at every update.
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
            // The hold starts from the update that notices the end of the slide in, so phases
            // change only on 25 ms steps.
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

// The hero's events: what each event starts (HeroSay), how it ends (HeroUpdate), the laugh
// when the pointer keeps tickling him, and drawing the clip, the cloud and the phrase.
#include "gui/hero.h"

#include <cmath>

#include "gfx/gfx.h"
#include "gui/window.h"
#include "snd/sound.h"

namespace nacre {

namespace {

// The state shared by every function below. Its event starts at 0, the hidden one, so nothing is
// drawn until a screen calls HeroSay with another number.
Hero gHero;

// How an event starts: a comment with the speaking clips, a comment over a clip of its own, a
// clip shown once (with or without a phrase), or nothing but the event number.
enum class Start : uint8_t { Nothing, Speak, SpeakWith, Show, SpeakThenShow };

struct EventStart {
    Start how = Start::Nothing;
    int8_t phrase = kPhraseNone;
    int8_t clip = kClipNone;
};

// Numbers without a row, such as 9, 19 and 20, give Start::Nothing: HeroSay stores the number but
// leaves the clip, the phrase and the three windows as the previous event set them. Events 0 and 1
// are handled before this table is asked.
constexpr EventStart startOf(int event) {
    using enum Start;
    switch (event) {
        case 2: return {Show, kPhraseMenuHello, kClipHello};
        case 3: return {SpeakWith, kPhraseMenuStart, kClipStart};
        case 4: return {SpeakWith, kPhraseMenuStartNew, kClipStart};
        case 5: return {Speak, kPhraseMenuMode};
        case 6: return {SpeakWith, kPhraseMenuOptions, kClipOption};
        case 7: return {SpeakWith, kPhraseMenuScores, kClipScores};
        case 8: return {SpeakWith, kPhraseMenuExit, kClipExit};
        case 10: return {Speak, kPhraseMenuResume};
        case 11: return {Speak, kPhraseMenuAbort};
        case 12: return {Speak, kPhraseMenuStrategy};
        case 13: return {Speak, kPhraseMenuPuzzle};
        case 14: return {Speak, kPhraseMenuEndless};
        case 15: return {Speak, kPhraseMenuAdventure};
        case 16: return {SpeakWith, kPhraseMenuHelp, kClipHelp};
        case 17: return {Speak, kPhraseMenuDiff};
        case 18: return {Speak, kPhraseMenuClear};
        case 21: return {Speak, kPhraseBack};
        case 22: return {Speak, kPhraseOptionsBubble};
        case 23: return {Speak, kPhraseOptionsScreen};
        case 24: return {Speak, kPhraseOptionsMusic};
        case 25: return {Speak, kPhraseOptionsSound};
        case 26: return {Speak, kPhraseOptionsSensitivity};
        case 27: return {Speak, kPhraseMenuUpdate};
        case 28: return {Speak, kPhraseOptionsBack};
        case 29: return {Show, kPhraseNone, kClipStartIn};
        case 30: return {Show, kPhraseNone, kClipOptionIn};
        case 31: return {Show, kPhraseNone, kClipHelpIn};
        case 32: return {Show, kPhraseNone, kClipScoresIn};
        case 33: return {Show, kPhraseNone, kClipExitIn};
        case 34: return {Show, kPhraseNone, kClipStartOut};
        case 35: return {Show, kPhraseNone, kClipOptionOut};
        case 36: return {Show, kPhraseNone, kClipHelpOut};
        case 37: return {Show, kPhraseNone, kClipScoresOut};
        case 38: return {Show, kPhraseNone, kClipExitOut};
        case 39: return {Speak, kPhraseMenuGames};
        case 40: return {Speak, kPhraseMenuLoading};
        case 41: return {SpeakThenShow, kPhraseMenuChgName, kClipChangeName};
        case 42: return {SpeakThenShow, kPhraseOtherMode, kClipChangeMode};
        case 43: return {Speak, kPhraseUpgradeBonus};
        case 44: return {Speak, kPhraseSaveNextLev};
        case 45: return {Speak, kPhraseCancelUpgrade};
        case 46: return {Speak, kPhraseClearlUpgrade};
        case 47: return {Speak, kPhraseDeletePlayer};
        case 48: return {Speak, kPhraseCreatePlayer};
        case 49: return {Speak, kPhraseSelectLevel};
        case kHeroEventLaugh: return {Show, kPhraseNone, kClipLaugh};
        default: return {};
    }
}

// A looping comment (events 6, 7, 8, 16): its clip while the phrase shows, then the exit event.
struct CommentLoop {
    int clip;
    int exitEvent;
};

// The kClipNone of the default row is how HeroUpdate tells that an event does not loop.
constexpr CommentLoop commentLoopOf(int event) {
    switch (event) {
        case 6: return {kClipOption, 35};
        case 7: return {kClipScores, 37};
        case 8: return {kClipExit, 38};
        case 16: return {kClipHelp, 36};
        default: return {kClipNone, 0};
    }
}

// The comment that follows each entrance clip (events 29 to 33).
constexpr int commentAfterEntrance(int event) {
    // Indexed by event - 29, so the caller must check the range first. Entrance 31 gives index 2
    // and therefore comment 16.
    constexpr int kNext[] = {3, 6, 16, 7, 8};
    return kNext[event - 29];
}

bool reached(const Interval& w) { return int64_t(gHero.clock) >= w.end(); }

// An absent clip has a cycle of 0, so its window is over at once and the null sprite is not
// queried.
int cycleOf(int c) { return gHero.hasClip(c) ? grSpriteCycleTime(gHero.clips[c].sprite) : 0; }

void playSoundOf(int c) {
    if (c > 0 && c < kHeroClipSlots && gHero.clips[c].sound) sndStart(gHero.clips[c].sound, 0);
}

// A missing clip leaves everything as it was, although HeroSay has already stored the event
// number. Otherwise the three windows share the clip's cycle, so phrase, clip and event end
// together.
void Show(int t, int c) {
    if (!gHero.hasClip(c)) return;
    Hero& h = gHero;
    h.clip = c;
    h.text = t;
    h.eventWindow.restart(h.clock, cycleOf(c));
    h.textWindow = h.clipWindow = h.eventWindow;
    playSoundOf(c);
}

// The event lasts as long as the phrase takes to read. The speaking clip has its own, often
// different, length; when it ends first, HeroUpdate decides whether he fidgets or holds the last
// frame.
void Speak(int t) {
    Hero& h = gHero;
    h.text = t;
    h.textWindow.restart(h.clock, h.readingTime(t));
    h.eventWindow = h.textWindow;
    const int n = h.hasClip(kClipSpeak3) ? 3 : 2;
    h.clip = kClipSpeak1 + h.seed.below(n);
    h.clipWindow.restart(h.clock, cycleOf(h.clip));
    playSoundOf(h.clip);
}

// The phrase keeps its reading time while clip and event follow the clip's cycle. The looping
// comments rely on this difference to know whether another round is needed.
void SpeakWith(int t, int c) {
    if (!gHero.hasClip(c)) return;
    Hero& h = gHero;
    h.clip = c;
    h.text = t;
    h.textWindow.restart(h.clock, h.readingTime(t));
    h.eventWindow.restart(h.clock, cycleOf(c));
    h.clipWindow = h.eventWindow;
    playSoundOf(c);
}

// Leaves the phrase and its window alone, so replaying the clip of a looping comment does not
// prolong the reading time.
void PlayClip(int c) {
    if (!gHero.hasClip(c)) return;
    Hero& h = gHero;
    h.clip = c;
    h.eventWindow.restart(h.clock, cycleOf(c));
    h.clipWindow = h.eventWindow;
    playSoundOf(c);
}

// A little idle animation, mostly the resting one, once the last clip has played out.
void Fidget() {
    Hero& h = gHero;
    if (!reached(h.clipWindow)) return;
    struct Chance {
        int below;
        int clip;
    };
    // The limits are cumulative over a draw from 200: 0 to 3 picks the first row, 12 to 23 the
    // fourth, and 36 or more keeps the resting clip. The order matters when a clip is absent,
    // because the draw then falls through to the next loaded row: 2 without kClipStop1 gives
    // kClipStop2.
    constexpr Chance kChances[] = {{4, kClipStop1},  {8, kClipStop2},  {12, kClipStop3},
                                   {24, kClipStop6}, {28, kClipStop8}, {36, kClipStop10}};
    const int r = h.seed.below(200);
    h.clip = kClipStop0;
    for (const Chance& chance : kChances) {
        if (r < chance.below && h.hasClip(chance.clip)) {
            h.clip = chance.clip;
            break;
        }
    }
    h.clipWindow.restart(h.clock, cycleOf(h.clip));
    playSoundOf(h.clip);
}

// Text and event windows get one very long length, since idling has no end of its own; the clip
// window is normal, so Fidget takes over after one resting cycle.
void goIdle() {
    Hero& h = gHero;
    h.text = kPhraseNone;
    h.clip = kClipStop0;
    h.textWindow.restart(h.clock, 268435455);
    h.eventWindow = h.textWindow;
    h.clipWindow.restart(h.clock, cycleOf(kClipStop0));
}

// The bound stops the count at 31 even if no terminator is found, so the scan stays inside the
// line.
int lineLength(const char16_t* line) {
    int n = 0;
    while (n < kHeroLineChars && line[n]) ++n;
    return n;
}

}  // namespace

Hero& hero() { return gHero; }

// Lines of 18 and 7 characters give 2500 ms; a single line of 5 would give 500 and is raised to
// 1000.
int Hero::readingTime(int phrase) const {
    const int d = 100 * (lineLength(texts[phrase][0]) + lineLength(texts[phrase][1]));
    return d < 1000 ? 1000 : d;
}

// Searching from the bottom counts an empty line in the middle: text in the first and third lines
// gives 3, which keeps the third line in its place.
int Hero::lineCount(int phrase) const {
    for (int line = kHeroLines; line > 1; --line) {
        if (texts[phrase][line - 1][0]) return line;
    }
    return 1;
}

void HeroSay(int event) {
    Hero& h = gHero;
    // Repeating the current event must not restart its windows, or a caller asking on every step
    // would hold the clip on its first frame.
    if (event == h.event) return;
    h.event = event;
    if (event == kHeroEventHide) {
        h.text = kPhraseNone;
        h.clip = kClipNone;
        return;
    }
    if (event == kHeroEventIdle) {
        goIdle();
        return;
    }
    const EventStart start = startOf(event);
    switch (start.how) {
        case Start::Nothing: break;
        case Start::Speak: Speak(start.phrase); break;
        case Start::SpeakWith:
            // Speak goes first as a fallback: if the event's own clip is missing, SpeakWith
            // returns early and the phrase still appears with a speaking clip.
            Speak(start.phrase);
            SpeakWith(start.phrase, start.clip);
            break;
        case Start::Show: Show(start.phrase, start.clip); break;
        case Start::SpeakThenShow:
            Speak(start.phrase);
            Show(start.phrase, start.clip);
            break;
    }
}

void HeroUpdate(int ms) {
    Hero& h = gHero;
    // The clock also runs while he is hidden, because the windows and the pointer timing are
    // measured against it.
    h.clock += ms;
    const int e = h.event;
    if (e == kHeroEventHide) return;
    if (e == kHeroEventIdle) {
        Fidget();
        return;
    }
    // These two comments end with their clip, even if the phrase's reading time has not passed.
    if (e == 3 || e == 4) {
        if (reached(h.clipWindow)) HeroSay(kHeroEventIdle);
        return;
    }
    // The phrase is checked only when a round of the clip ends, so the clip is not cut off. With
    // an 800 ms clip and a 2000 ms phrase, event 6 replays at 800 and 1600, then moves to exit
    // event 35 at 2400.
    if (const CommentLoop loop = commentLoopOf(e); loop.clip != kClipNone) {
        if (!reached(h.clipWindow)) return;
        if (reached(h.textWindow)) {
            HeroSay(loop.exitEvent);
        } else {
            PlayClip(loop.clip);
        }
        return;
    }
    if (e >= 29 && e <= 33) {
        if (reached(h.clipWindow)) HeroSay(commentAfterEntrance(e));
        return;
    }
    // For these events a clip that ends before the phrase rests on its last frame instead of
    // giving way to idle animations. Exit clips need no entry: their clip and event windows
    // coincide, so the first branch below ends them.
    const bool endsWithEvent = e == kHeroEventGreet || e == 19 || e == 20 || e == 39 || e == 46 || e >= 49;
    if (reached(h.eventWindow)) {
        HeroSay(kHeroEventIdle);
    } else if (!endsWithEvent && reached(h.clipWindow)) {
        Fidget();  // the phrase is still shown
    }
}

void HeroMouseMove(uint32_t, uint32_t pos) {
    Hero& h = gHero;
    const HeroClip& laugh = h.clips[kClipLaugh];
    if (h.event == kHeroEventHide || !laugh.sprite) return;
    const int left = h.offsetX + laugh.x, top = h.offsetY + laugh.y;
    const int px = packedX(pos), py = packedY(pos);
    // The area is the laugh clip's rectangle, edges included, whichever clip is being shown.
    const bool inside =
        px >= left && px <= left + laugh.sprite->width && py >= top && py <= top + laugh.sprite->frameHeight;
    // Leaving the rectangle or pausing for more than 100 ms starts the count again. Moves 50 ms
    // apart keep it running, and the laugh comes once 1000 ms have built up, interrupting whatever
    // event is playing.
    if (!inside || h.clock - h.lastMove > 100) {
        h.lastMove = h.hoverStart = h.clock;
        return;
    }
    h.lastMove = h.clock;
    if (h.clock - h.hoverStart >= 1000) HeroSay(kHeroEventLaugh);
}

void HeroSetOffset(int x, int y) {
    gHero.offsetX = x;
    gHero.offsetY = y;
}

void HeroDraw() {
    const Hero& h = gHero;
    // The chosen clip may have no sprite, since Speak, Fidget and goIdle set their default clips
    // without checking; then just the cloud and phrase are drawn.
    if (h.clip != kClipNone && h.hasClip(h.clip)) {
        const HeroClip& c = h.clips[h.clip];
        Sprite* s = c.sprite;
        const int cycle = grSpriteCycleTime(s);
        const int64_t elapsed = int64_t(h.clock) - h.clipWindow.start;
        // The clip plays once over its window and then rests on its last frame (the frame
        // time wraps at the full cycle, so the end is held one millisecond short of it).
        int frameTime = cycle > 0 ? cycle - 1 : 0;
        if (elapsed <= 0) {
            frameTime = 0;
        } else if (elapsed < h.clipWindow.length) {
            frameTime = int(std::lround(double(cycle) * double(elapsed) / double(h.clipWindow.length)));
            // Rounding can reach the full cycle, which would wrap to the first frame: a cycle of
            // 10 over a window of 100 gives 9.6 at 96, rounded to 10 and held at 9.
            if (frameTime >= cycle) frameTime = cycle - 1;
        }
        // The top three rows of every frame are cut; the hero is slightly see-through.
        grDrawSpriteStretchColor(grMode(kAlphaModulate, kColourTexture, kStageOff, kBlendAlpha), h.offsetX + c.x,
                                 h.offsetY + c.y, s->width, s->frameHeight - 3, s, 0, 3, s->width, s->frameHeight - 3,
                                 grMakeColor(255, 255, 255, 220), frameTime);
    }
    if (h.text == kPhraseNone) return;
    int cloudW = 0, cloudH = 0;
    if (h.cloud) {
        cloudW = h.cloud->width;
        cloudH = h.cloud->frameHeight;
        grDrawSpriteRectColor(kModeAdditive, h.offsetX + kCloudX, h.offsetY + kCloudY, cloudW, cloudH, h.cloud, 0, 0,
                              0xFFFFFFFF, 0);
    }
    if (!h.font) return;
    const int x = h.offsetX + kCloudX + cloudW / 2;
    // The text is placed around the middle of the cloud's upper four fifths: a cloud 100 high puts
    // it 40 below the top.
    const int y = h.offsetY + kCloudY + (8 * cloudH / 10) / 2;
    const int u = grFontHeight(h.font);
    const auto& lines = h.texts[h.text];
    switch (h.lineCount(h.text)) {
        case 1: grDrawText(h.font, x, y, lines[0], 2, 0, 0); break;
        case 2:
            grDrawText(h.font, x, y - u / 2 + 1, lines[0], 2, 0, 0);
            grDrawText(h.font, x, y + u / 2 + 1, lines[1], 2, 0, 0);
            break;
        default:
            // Three lines sit 3 pixels closer than the font height to fit the cloud. With a height
            // of 20 they are drawn at y - 13, y + 4 and y + 21.
            grDrawText(h.font, x, y + 4 - (u - 3), lines[0], 2, 0, 0);
            grDrawText(h.font, x, y + 4, lines[1], 2, 0, 0);
            grDrawText(h.font, x, y + 4 + (u - 3), lines[2], 2, 0, 0);
            break;
    }
}

}  // namespace nacre

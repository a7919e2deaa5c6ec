// The hero: the animated host who stands in a corner of the menus and comments on them. There
// is one for the whole program. The shell feeds him every pointer move, updates him every step
// and draws him after the screens, so he lies over all of them; screens only ask for events
// with HeroSay and set his display offset. Pictures and sounds come from "data/hero.ini", his
// phrases from section "hero" of the translation file.
#pragma once

#include <cstdint>

#include "core/interval.h"
#include "core/rng.h"

namespace nacre {

class Font;
class Sprite;
struct Sound;

// The phrases, in the order of their key names; 0 is the empty phrase that means no cloud.
enum HeroPhrase : int32_t {
    kPhraseNone,
    kPhraseMenuHello,
    kPhraseMenuStart,
    kPhraseMenuStartNew,
    kPhraseMenuMode,
    kPhraseMenuOptions,
    kPhraseMenuScores,
    kPhraseMenuExit,
    kPhraseMenuResume,
    kPhraseMenuAbort,
    kPhraseMenuAdventure,
    kPhraseMenuStrategy,
    kPhraseMenuPuzzle,
    kPhraseMenuEndless,
    kPhraseMenuHelp,
    kPhraseMenuDiff,
    kPhraseMenuClear,
    kPhraseBack,
    kPhraseOptionsBubble,
    kPhraseOptionsScreen,
    kPhraseOptionsMusic,
    kPhraseOptionsSound,
    kPhraseOptionsSensitivity,
    kPhraseMenuUpdate,
    kPhraseOptionsBack,
    kPhraseMenuGames,
    kPhraseMenuLoading,
    kPhraseMenuChgName,
    kPhraseOtherMode,
    kPhraseUpgradeBonus,
    kPhraseSaveNextLev,
    kPhraseCancelUpgrade,
    kPhraseClearlUpgrade,
    kPhraseCreatePlayer,
    kPhraseDeletePlayer,
    kPhraseSelectLevel,
    kHeroPhraseCount
};

// Clip slots; the others stay empty.
enum HeroClipSlot : int32_t {
    kClipNone = 0,
    kClipHello = 2,
    kClipStop0 = 3,
    kClipStop1 = 4,
    kClipStop2 = 5,
    kClipStop3 = 6,
    kClipStop6 = 9,
    kClipStop8 = 11,
    kClipStop10 = 13,
    kClipSpeak1 = 14,
    kClipSpeak2 = 15,
    kClipSpeak3 = 16,
    kClipStartIn = 27,
    kClipStart = 28,
    kClipStartOut = 29,
    kClipOptionIn = 30,
    kClipOption = 31,
    kClipOptionOut = 32,
    kClipHelpIn = 33,
    kClipHelp = 34,
    kClipHelpOut = 35,
    kClipScoresIn = 36,
    kClipScores = 37,
    kClipScoresOut = 38,
    kClipExitIn = 39,
    kClipExit = 40,
    kClipExitOut = 41,
    kClipChangeName = 42,
    kClipChangeMode = 43,
    kClipLaugh = 44,
};

constexpr int kHeroClipSlots = 45;
constexpr int kHeroLines = 3;
constexpr int kHeroLineChars = 31;  // a line keeps at most 31 characters; longer ones are cut
constexpr const char* kHeroFile = "data/hero.ini";

// The events screens ask for that others refer to by number.
constexpr int kHeroEventHide = 0;
constexpr int kHeroEventIdle = 1;
constexpr int kHeroEventGreet = 2;
constexpr int kHeroEventLaugh = 50;

// Where the cloud stands, relative to the display offset.
constexpr int kCloudX = 470;
constexpr int kCloudY = 154;

struct HeroClip {
    int16_t x = 0, y = 0;      // relative to the display offset
    Sound* sound = nullptr;    // owned instance; null for a silent clip
    Sprite* sprite = nullptr;  // owned; a clip without one is absent
};

struct Hero {
    int32_t clock = 0;  // milliseconds of update received
    int32_t event = 0;  // the event being played, 0 none
    int32_t offsetX = 0, offsetY = 0;
    Font* font = nullptr;
    Sprite* cloud = nullptr;
    char16_t texts[kHeroPhraseCount][kHeroLines][kHeroLineChars + 1] = {};
    Rng seed;
    int32_t text = kPhraseNone;  // phrase in the cloud; none: no cloud
    int32_t clip = kClipNone;
    // The end rules count a window as ended once the clock has reached start + length.
    Interval textWindow, clipWindow, eventWindow;
    int32_t lastMove = 0, hoverStart = 0;  // the laughing trigger
    HeroClip clips[kHeroClipSlots];

    bool hasClip(int c) const { return c > 0 && c < kHeroClipSlots && clips[c].sprite; }
    // The phrase's reading time: 100 ms a character of its first two lines, at least 1000 ms.
    int readingTime(int phrase) const;
    // How many lines the cloud shows: up to the last non-empty one, at least one.
    int lineCount(int phrase) const;
};

// The program's hero (tests read and arrange it directly).
Hero& hero();

// Starts an event of the hero's table; nothing when it is the event being played.
void HeroSay(int event);
void HeroUpdate(int ms);
void HeroDraw();
void HeroMouseMove(uint32_t buttons, uint32_t pos);
// The display offset that screens set: the main menu's (-204, -4), the others (0, 0).
void HeroSetOffset(int x, int y);

}  // namespace nacre

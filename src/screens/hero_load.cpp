// The hero's content: font, cloud, phrases and clips, loaded at start-up between steps of the
// loading bar and released at shut-down.
#include "screens/hero_load.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/ini.h"
#include "core/log.h"
#include "core/text.h"
#include "gfx/gfx.h"
#include "screens/loading_screen.h"
#include "snd/sound.h"

namespace nacre {

// Fills the shared hero() object from the hero and translation files and empties it again.
// HeroLoad releases what is held, resets the state, then loads font, cloud, phrases and clip
// groups, moving the loading bar by 0.10 in all. The phrase keys below are found by position, so
// their order must match the phrase numbers used to index the texts. The player's name is written
// over one loaded line afterwards.
const char* const kHeroPhraseKeys[kHeroPhraseCount] = {
    "",
    "MenuHello",
    "MenuStart",
    "MenuStartNew",
    "MenuMode",
    "MenuOptions",
    "MenuScores",
    "MenuExit",
    "MenuResume",
    "MenuAbort",
    "MenuAdventure",
    "MenuStrategy",
    "MenuPuzzle",
    "MenuEndless",
    "MenuHelp",
    "MenuDiff",
    "MenuClear",
    "BACK",
    "OptionsBubble",
    "OptionsScreen",
    "OptionsMusic",
    "OptionsSound",
    "OptionsSensitivity",
    "MenuUpdate",
    "OptionsBack",
    "MenuGames",
    "MenuLoading",
    "MenuChgName",
    "OtherMode",
    "UpgradeBonus",
    "SaveNextLev",
    "CancelUpgrade",
    "ClearlUpgrade",
    "CreatePlayer",
    "DeletePlayer",
    "SelectLevel",
};

namespace {

// Ties a slot in the hero's clip array to the section of the hero file that describes it.
struct ClipSection {
    int slot;
    const char* section;
};

// In loading order, in the groups between which the loading bar moves.
constexpr ClipSection kIdleClips[] = {{kClipHello, "hello"},   {kClipStop0, "stop0"},   {kClipStop1, "stop1"},
                                      {kClipStop2, "stop2"},   {kClipStop3, "stop3"},   {kClipStop6, "stop6"},
                                      {kClipStop8, "stop8"},   {kClipStop10, "stop10"}, {kClipSpeak1, "speak1"},
                                      {kClipSpeak2, "speak2"}, {kClipSpeak3, "speak3"}};
constexpr ClipSection kStartClips[] = {{kClipStartIn, "start_in"}, {kClipStart, "start"}, {kClipStartOut, "start_out"}};
constexpr ClipSection kOptionClips[] = {
    {kClipOptionIn, "option_in"}, {kClipOption, "option"}, {kClipOptionOut, "option_out"}};
constexpr ClipSection kHelpClips[] = {{kClipHelpIn, "help_in"}, {kClipHelp, "help"}, {kClipHelpOut, "help_out"}};
constexpr ClipSection kScoresClips[] = {
    {kClipScoresIn, "scores_in"}, {kClipScores, "scores"}, {kClipScoresOut, "scores_out"}};
constexpr ClipSection kLastClips[] = {{kClipExitIn, "exit_in"},         {kClipExit, "exit"},
                                      {kClipExitOut, "exit_out"},       {kClipChangeName, "change_name"},
                                      {kClipChangeMode, "change_mode"}, {kClipLaugh, "laugh"}};

// The clip is reset after its sprite and sound are released, so no old handle stays behind to be
// released a second time.
void releaseClip(HeroClip& clip) {
    grReleaseSprite(clip.sprite);
    sndDelete(clip.sound);
    clip = HeroClip();
}

void loadClip(HeroClip& clip, const char* section) {
    // Released first, so loading over a filled slot does not leak, and a section without a picture
    // leaves the slot empty.
    releaseClip(clip);
    const std::string picture = iniGetString(kHeroFile, section, "name");
    if (picture.empty()) return;  // absent: no picture, no place, no sound
    const std::string alpha = iniGetString(kHeroFile, section, "alpha");
    clip.x = int16_t(iniGetInt(kHeroFile, section, "x"));
    clip.y = int16_t(iniGetInt(kHeroFile, section, "y"));
    const int frames = iniGetInt(kHeroFile, section, "length");
    const int cycle = iniGetInt(kHeroFile, section, "time");
    const std::string sound = iniGetString(kHeroFile, section, "snd");
    clip.sprite = grLoadSprite(picture.c_str(), alpha.c_str());
    // A missing picture, or a length or time that is not positive, leaves the sprite without this
    // animation setting.
    if (clip.sprite && frames > 0 && cycle > 0) grSetSpriteAnimation(clip.sprite, cycle, frames);
    if (!sound.empty()) clip.sound = sndGet(sound.c_str(), SNDTYPE_SOUND);
}

// The group's size is taken from the array type, so a clip added to a table is loaded without a
// count to update.
template <size_t N>
void loadClips(const ClipSection (&group)[N]) {
    for (const ClipSection& c : group) loadClip(hero().clips[c.slot], c.section);
}

void loadPhrases() {
    Hero& h = hero();
    // Phrase 0 is not looked up; its lines stay as the reset in HeroLoad left them.
    for (int p = 1; p < kHeroPhraseCount; ++p) {
        for (int line = 0; line < kHeroLines; ++line) {
            char key[48];
            std::snprintf(key, sizeof key, "%s%d", kHeroPhraseKeys[p], line + 1);
            const char16_t* text = iniGetText(kTranslationFile, "hero", key);
            char16_t* into = h.texts[p][line];
            int n = 0;
            for (; n < kHeroLineChars && text[n]; ++n) into[n] = text[n];
            // After a full line the terminator lands at index kHeroLineChars, so each line needs
            // room for one character more than that.
            into[n] = 0;
            // A character still standing at n means the copy stopped at the limit and not at the
            // end of the text.
            if (text[n]) logWarn("hero phrase %s is longer than %d characters; cut", key, kHeroLineChars);
        }
    }
}

}  // namespace

void HeroLoad() {
    // Has to precede the reset below, which overwrites the handles of font, cloud and clips and
    // would leave them unreleased.
    HeroRelease();
    Hero& h = hero();
    h = Hero();  // clock, event, phrase, clip, offset and random state as at the start
    h.font = grLoadFont("data/fonthero.tga", "data/_fonthero.tga");
    h.cloud = grLoadSprite("data/cloud.tga");
    AdvanceLoading(0.01f);
    loadPhrases();
    AdvanceLoading(0.01f);
    loadClips(kIdleClips);
    // The idle group is the largest, and the bar moves furthest for it.
    AdvanceLoading(0.03f);
    loadClips(kStartClips);
    AdvanceLoading(0.01f);
    loadClips(kOptionClips);
    AdvanceLoading(0.01f);
    loadClips(kHelpClips);
    AdvanceLoading(0.01f);
    loadClips(kScoresClips);
    AdvanceLoading(0.01f);
    loadClips(kLastClips);
    AdvanceLoading(0.01f);
}

// Each handle is cleared once released, since HeroLoad calls this again before it loads anew.
void HeroRelease() {
    Hero& h = hero();
    grReleaseFont(h.font);
    h.font = nullptr;
    grReleaseSprite(h.cloud);
    h.cloud = nullptr;
    for (HeroClip& clip : h.clips) releaseClip(clip);
}

void HeroSetPlayerName(const char* name) {
    // This is the line loadPhrases() fills from the second greeting key, so the name must be set
    // after HeroLoad, or loading replaces it.
    char16_t* line = hero().texts[kPhraseMenuHello][1];
    int n = 0;
    // Going through unsigned char keeps bytes above 127 positive: 0xE9 becomes 0x00E9, where a
    // signed char would give 0xFFE9. A null name leaves the line empty, and a long one is cut at
    // kHeroLineChars.
    for (; name && n < kHeroLineChars && name[n]; ++n) line[n] = char16_t(static_cast<unsigned char>(name[n]));
    line[n] = 0;
}

}  // namespace nacre

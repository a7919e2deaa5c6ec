// The level-up screen.
#include "screens/level_up.h"

#include <cstdio>

#include "core/ini.h"
#include "game/level_config.h"
#include "game/pearl_images.h"
#include "game/profile.h"
#include "gfx/draw.h"
#include "gui/hero.h"
#include "gui/screen_stack.h"
#include "screens/pause_menu.h"
#include "screens/routes.h"
#include "snd/sound.h"

namespace nacre {

// Shows the result of the level just won and a preview of the next one. The constructor adds the
// layout's elements, fills in the figures from its arguments and gProfile, and reads two counts
// from the mode's level file. Draw then uses those counts to choose between a pearl picture and an
// empty place. OnCommand leaves for the next level on "ok" or opens the pause menu on Escape.
void formatPlayTime(int ms, char* out, int capacity) {
    // A negative time would give negative remainders, and so minus signs among the digits.
    const int t = ms < 0 ? 0 : ms;
    // Each digit is cut out by itself: 3725000 ms is 62 minutes 5 seconds, and 6 % 6, 62 % 10, 372
    // % 6, 3725 % 10 give "02:05".
    std::snprintf(out, size_t(capacity), "%d%d:%d%d", t / 600000 % 6, t / 60000 % 10, t / 10000 % 6, t / 1000 % 10);
}

LevelUpScreen::LevelUpScreen(int playTimeMs, int bestShot) : Screen(kLevelUpLayout) {
    HeroSay(1);
    addElement("menu", kStateIgnore);
    bubbles = addElement("bubbles", kStateIgnore);
    bonuses = addElement("bonuses", kStateIgnore);
    addElement("ok", kStateNormal);
    Window* time = addElement("time", kStateIgnore, 2);
    Window* scores = addElement("scores", kStateIgnore, 2);
    Window* level = addElement("level", kStateIgnore, 2);
    Window* best = addElement("bestshot", kStateIgnore, 2);
    for (const char* label : {"strtime", "strlevel", "strbestshot", "strscores", "strbubbles"}) {
        addElement(label, kStateIgnore, 1);
    }
    addElement("select1", kStateIgnore);
    addElement("new_bonus", kStateIgnore, 1);  // a label: the look of a normal element, no focus

    // The mode indexes the score, level and file arrays below, so one out of range falls back to
    // 0.
    const int mode = gProfile.mode >= 0 && gProfile.mode < kModeCount ? gProfile.mode : 0;
    if (time) {
        char text[16];
        formatPlayTime(playTimeMs, text, sizeof text);
        time->SetText(text);
    }
    if (scores) scores->SetTextF("%d", int(gProfile.score[mode]));
    if (best) best->SetTextF("%d", bestShot);
    if (level) level->SetTextF("%d", LevelsWonThisGame(mode));
    focusElement("ok");

    char section[12];
    std::snprintf(section, sizeof section, "%d", int(gProfile.level[mode]));
    // Both counts come from the section named by the profile's current level number.
    bonusCount = iniGetInt(kModeFiles[mode], section, "BonusStart");
    pearlCount = iniGetInt(kModeFiles[mode], section, "BubbleStart");
    musicPlay("menu");
}

int LevelUpScreen::OnCommand(Window* source) {
    // Between levels Escape pauses, as on the map and the story pictures.
    if (isElement(source, kEscapeElement)) {
        PushScreen(CreatePauseMenu(false));
        return 1;
    }
    if (!isElement(source, "ok")) return 0;
    // If the next level cannot start, the screen stays and the command still counts as handled.
    if (NextLevelCanStart()) SwitchToScreen(ScreenForNextLevel());
    return 1;
}

int LevelUpScreen::Draw() {
    Screen::Draw();
    if (bonuses) {
        Sprite* empty = bonuses->images[kStateNormal];
        for (int k = 1; k <= kLevelUpBonusPlaces; ++k) {
            // Kinds are numbered from 1 and the count is an exclusive bound: a bonusCount of 3
            // shows kinds 1 and 2 and leaves nine places empty.
            Sprite* image = k < bonusCount ? pearlImage(kLevelUpBonusColour, k) : empty;
            if (image) grDrawSprite(bonuses->x + bonuses->width * (k - 1), bonuses->y, image, age);
        }
    }
    if (bubbles) {
        Sprite* empty = bubbles->images[kStateNormal];
        for (int c = 0; c < kLevelUpColourPlaces; ++c) {
            // Colours start at 0, so a pearlCount of 3 shows colours 0 to 2 and leaves five places
            // empty.
            Sprite* image = c < pearlCount ? pearlImage(c, 0) : empty;
            if (image) grDrawSprite(bubbles->x + c * bubbles->width, bubbles->y, image, age);
        }
    }
    return 1;
}

std::unique_ptr<Screen> CreateLevelUpScreen(int playTimeMs, int bestShot) {
    return std::make_unique<LevelUpScreen>(playTimeMs, bestShot);
}

}  // namespace nacre

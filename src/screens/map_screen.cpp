// The map screen: its marks, creatures, intro and the way on.
#include "screens/map_screen.h"

#include <algorithm>

#include "game/profile.h"
#include "gfx/draw.h"
#include "gfx/sprite.h"
#include "gui/hero.h"
#include "gui/screen_stack.h"
#include "screens/pause_menu.h"
#include "screens/routes.h"
#include "snd/sound.h"

namespace nacre {

namespace {

// Draws the adventure map from the level reached and leads on to the next level. The constructor
// loads the pictures and the path, and decides from the level which creatures show and whether the
// way on is "ok" or "start". Update advances the blink and the intro by one step a call, whatever
// ms is, and Draw paints from those counters without changing them.
struct Creature {
    const char* section;
    int fromLevel;  // hidden while the level reached is below this
};
constexpr Creature kCreatures[] = {{"crab", 9}, {"fish", 19}, {"osciloscop", 29}, {"akula", 39}};

constexpr int kBlinkTurn = 20;
constexpr int kIntroX = 120, kIntroY = 310;

// A mode out of range counts as level 0, which gives the map of a game not yet begun.
int levelReached() {
    const int mode = gProfile.mode;
    return mode >= 0 && mode < kModeCount ? gProfile.level[mode] : 0;
}

void drawCentred(Sprite* image, Vec2 at) {
    if (!image) return;
    // Uses frameHeight, the height of one frame, so that an animated picture is centred too.
    grDrawSprite(roundToInt(at.x) - image->width / 2, roundToInt(at.y) - image->frameHeight / 2, image, 0);
}

}  // namespace

MapScreen::MapScreen() : Screen(kMapLayout) {
    HeroSay(0);
    pointImage = grLoadSprite("data\\maps\\point.tga");
    pointActiveImage = grLoadSprite("data\\maps\\point_a.tga");
    // Points at one of the two mark pictures and owns nothing, so the destructor leaves it out;
    // releasing it would free a picture twice.
    markerImage = pointActiveImage;
    introImage = grLoadSprite("data\\maps\\formap.tga");
    // One frame per update step.
    grSetSpriteAnimation(introImage, kMapIntroFrames * 25, kMapIntroFrames);
    const int level = levelReached();
    for (const Creature& c : kCreatures) {
        // At level 19 the crab and the fish show, while the other two stay hidden.
        if (Window* creature = addElement(c.section, kStateIgnore)) creature->hidden = level < c.fromLevel;
    }
    addElement("menu", kStateNormal);
    const char* way = level != 0 ? "ok" : "start";
    addElement(way, kStateNormal);
    focusElement(way);
    loadPointList(path, kMapPathFile, 1, 1, 480);
}

MapScreen::~MapScreen() {
    for (Sprite* image : {pointImage, pointActiveImage, introImage}) {
        if (image) grReleaseSprite(image);
    }
}

int MapScreen::OnCommand(Window* source) {
    if (isElement(source, "menu") || isElement(source, kEscapeElement)) {
        PushScreen(CreatePauseMenu(false));
        return 1;
    }
    if (isElement(source, "ok") || isElement(source, "start")) {
        if (NextLevelCanStart()) SwitchToScreen(ScreenForNextLevel());
        return 1;
    }
    return 0;
}

int MapScreen::Update(int ms) {
    Screen::Update(ms);
    // Ten updates bring the counters from 0 to 20 and the eleventh swaps the picture, so the mark
    // changes every 11 updates.
    if (blinkA >= kBlinkTurn || blinkB >= kBlinkTurn) {
        markerImage = markerImage == pointImage ? pointActiveImage : pointImage;
        blinkA = blinkB = 0;
    } else {
        blinkA += 2;
        blinkB += 2;
    }
    // Tested before the frame advances: 50 is met in a single update, so the sound starts once per
    // screen.
    if (introFrame == kMapSoundFrame) sndSetPan(sndPlay("aquatic_map", SNDTYPE_SOUND), -1.0f);
    // Stops at frame 89, which then stays on the map.
    if (introFrame < kMapIntroFrames - 1) ++introFrame;
    return 1;
}

int MapScreen::Draw() {
    Screen::Draw();
    // The path holds points 0 to 40; a level beyond is marked where the last one stands.
    const int level = std::clamp(levelReached(), 0, PointList::kLimit);
    // Level 3 puts plain marks on points 0 to 2 and the blinking one on point 3.
    for (int i = 0; i < level; ++i) drawCentred(pointImage, path.points[i]);
    drawCentred(markerImage, path.points[level]);
    if (introImage) grDrawSprite(kIntroX, kIntroY, introImage, introFrame * 25);
    return 1;
}

std::unique_ptr<Screen> CreateMapScreen() { return std::make_unique<MapScreen>(); }

}  // namespace nacre

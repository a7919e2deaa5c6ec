// Loading and releasing the game screen's shared resources and setting up the emitters.
#include "game/game_resources.h"

#include "game/game_sound.h"
#include "game/messages.h"
#include "game/pearl_images.h"
#include "gfx/device.h"
#include "gfx/sprite.h"
#include "gfx/stretched_frame.h"
#include "snd/sound.h"

namespace nacre {

namespace {

// Fills one shared GameResources object with the game screen's pictures, sounds and emitters, and
// empties it again at shut-down. The loaded flag ties the two together: loading works only while
// it is clear, releasing only while it is set. Loading also hands the rolling sound to the sound
// functions and brings in the pearl images and game texts, so releasing has to take the rolling
// sound back before the library goes.
constexpr const char* kGameSounds = "data/snd/snd2.ini";

// With frames left at 0 the sprite gets no animation. A picture that fails to load is passed on as
// null.
Sprite* load(const char* file, int cycle = 0, int frames = 0, const char* alpha = nullptr) {
    Sprite* s = grLoadSprite(file, alpha);
    if (s && frames > 0) grSetSpriteAnimation(s, cycle, frames);
    return s;
}

// Plain numbers that setUpEmitters converts to fixed point. Drag is already raw, with 4096 as one:
// 4055 is about 0.99 and 3686 about 0.9.
struct EmitterTemplate {
    const char* picture;
    const char* alpha;
    int cycle, frames, type, spread;
    float speed, speedSpread;
    int angleSpread;
    int dragRaw;
    int life, lifeSpread;
    float rate, rateSpread;
    bool additive;
};

// The six templates of the game screen, in GameEmitterIndex order.
constexpr EmitterTemplate kEmitterTemplates[kEmitCount] = {
    {"data/fx/spark_dot.tga", "data/fx/_spark_dot.tga", 0, 0, 3, 0, 2.0f, 0.25f, 512, 4055, 200, 100, 5.0f, 1.0f,
     false},
    {"data/fx/spark_star.tga", "data/fx/_spark_star.tga", 900, 9, 5, 8, 1.0f, 0.5f, 512, 3891, 700, 300, 7.0f, 3.0f,
     true},
    {"data/fx/pearl_sm.tga", "data/fx/_pearl_sm.tga", 0, 0, 3, 0, 3.5f, 0.5f, 512, 4055, 300, 100, 2.0f, 1.0f, false},
    {"data\\fx\\pearl_sm.tga", nullptr, 0, 0, 7, 6, 0.0f, 3.0f, 0, 3686, 300, 200, 3.0f, 0.5f, false},
    {"data\\fx\\bubble_big.jpg", "data\\fx\\_bubble_big.tga", 900, 15, 5, 16, 2.0f, 0.25f, 512, 4055, 900, 200, 5.0f,
     2.0f, false},
    {"data\\fx\\bubble_small.jpg", "data\\fx\\_bubble_small.tga", 900, 15, 5, 16, 2.0f, 0.25f, 512, 4055, 900, 200,
     10.0f, 5.0f, false},
};

void setUpEmitters(GameResources& r) {
    for (int i = 0; i < kEmitCount; ++i) {
        const EmitterTemplate& s = kEmitterTemplates[i];
        Emitter& e = r.emitters[i];
        // Starts from the defaults, so that fields the template does not mention hold no
        // leftovers.
        e = Emitter();
        e.type = s.type;
        // One spread value serves both axes.
        e.spreadX = e.spreadY = int16_t(s.spread);
        e.speed = Fixed::fromFloat(s.speed);
        e.speedSpread = Fixed::fromFloat(s.speedSpread);
        e.angleSpread = int16_t(s.angleSpread);
        e.drag = Fixed::fromRaw(s.dragRaw);
        e.lifeMs = s.life;
        e.lifeSpread = s.lifeSpread;
        e.rate = Fixed::fromFloat(s.rate);
        e.rateSpread = Fixed::fromFloat(s.rateSpread);
        e.mode = s.additive ? kModeAdditive : kModeAlphaBlend;
        e.sprite = load(s.picture, s.cycle, s.frames, s.alpha);
    }
}

}  // namespace

GameResources& gameResources() {
    // Built on the first call and kept until the program ends, so references to it stay valid.
    static GameResources resources;
    return resources;
}

void loadGameResources(int pearlStyle) {
    GameResources& r = gameResources();
    // Only the first call's pearlStyle takes effect; a different style passed later is ignored
    // until the resources have been released.
    if (r.loaded) return;
    r.gunStop = load("data\\gun\\stop.tga", 1016, 15);
    r.gunShot = load("data\\gun\\shot.tga", 20, 19);
    r.gunWin = load("data\\gun\\win.tga", 1016, 30);
    r.gunLose = load("data\\gun\\lose.tga", 1000, 17);
    r.mob = load("data\\gameinterf\\mob.tga");
    r.mobLastic = load("data\\gameinterf\\mobLastic.tga");
    r.shell = load("data\\shell.tga", 1000, 18);
    r.marker = load("data/inter/fish.tga", 200, 4, "data/inter/_fish.tga");
    r.bubbles = load("data\\bubbles.tga", 40, 8);
    r.soapBubble = load("data\\soapbubble.tga", 100, 18);
    r.caustic = load("data\\gameinterf\\caustic2.tga", 2500, 32);
    // Made from the caustic picture, so that has to be loaded first.
    r.causticTile = grLoadStretchedFrame(r.caustic, kCausticTile, kCausticTile, kCausticTint);
    r.stone = load("data\\bubbles\\line.tga");
    r.rain = load("data\\bubbles\\rain.tga", 1000, 50);
    r.rainAdd = load("data\\bubbles\\rainadd.tga", 1000, 24);
    r.shadow = load("data\\bubbles\\shad.tga");
    r.ring = load("data/inter/ring.tga", 250, 5, "data/inter/_ring.tga");
    r.flare = load("data/inter/flare.tga", 250, 10);
    r.bonusGlow = load("data\\bubbles\\bonus_glow.tga");
    r.redGlow = load("data\\fx\\red_glow.tga");
    r.restoredPearl = load("data/fx/restored_pearl.tga", 1200, 12, "data/fx/_restored_pearl.tga");
    loadPearlImages(pearlStyle);
    sndLoadLibrary(kGameSounds);
    // Both lookups come after sndLoadLibrary, which provides the sounds they name.
    r.move = sndGet("move", SNDTYPE_SOUND);
    r.bonusScore = sndGet("bonus_score", SNDTYPE_SOUND);
    setRollingSound(r.move);
    setUpEmitters(r);
    loadGameTexts();
    r.loaded = true;
}

void releaseGameResources() {
    GameResources& r = gameResources();
    if (!r.loaded) return;
    // Has its own type and so cannot join the list below; it goes before the picture it was made
    // from.
    grReleaseSprite(r.causticTile);
    for (Sprite* s : {r.gunStop, r.gunShot, r.gunWin,     r.gunLose,   r.mob,     r.mobLastic,    r.shell,
                      r.marker,  r.bubbles, r.soapBubble, r.caustic,   r.stone,   r.rain,         r.rainAdd,
                      r.shadow,  r.ring,    r.flare,      r.bonusGlow, r.redGlow, r.restoredPearl})
        grReleaseSprite(s);
    for (Emitter& e : r.emitters) grReleaseSprite(e.sprite);
    // Drops the sound functions' pointer before the library that owns the sound is unloaded.
    setRollingSound(nullptr);
    releasePearlImages();
    sndUnloadLibrary(kGameSounds);
    // Clears the pointers and the loaded flag together, so a second release does nothing and a new
    // load starts afresh.
    r = GameResources();
}

}  // namespace nacre

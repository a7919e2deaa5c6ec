// What a level needs of the screen that shows it: the HUD elements by name, the message
// panel, the particle pools and the strategy targets, and the way out when the level ends.
// The game screen provides it; a level run without a screen (tests, benchmarks) has none, and
// then the effects, texts and routes simply do nothing.
#pragma once

#include "game/message_panel.h"
#include "game/particles.h"
#include "game/targets.h"

namespace nacre {

class Font;
class Sprite;

class GameHost {
public:
    virtual ~GameHost() = default;

    // HUD elements by name (letter case ignored); an unknown name does nothing. Texts are UTF-8.
    virtual void hudSetText(const char* element, const char* text) = 0;
    virtual void hudSetValue(const char* element, float value) = 0;
    virtual void hudShow(const char* element, bool shown) = 0;
    // The element's text and position; false for an unknown name.
    virtual bool hudElement(const char* element, const char16_t*& text, int& x, int& y) = 0;
    // The element's normal picture (may be null) and position; false for an unknown name.
    virtual bool hudPicture(const char* element, Sprite*& image, int& x, int& y) = 0;

    // The font the announcements are drawn in, to line them up by their widths; null: none.
    virtual const Font* levelFont() const = 0;

    // The level is over: won (the profile already advanced and saved, unless keepsProfile) or lost.
    virtual void leaveWon(int playTimeMs, int bestShot, bool stage) = 0;
    // retry: the same level again; otherwise the game is over.
    virtual void leaveLost(bool retry) = 0;

    // Set once the level has handed over to the next screen; nothing may finish it again.
    bool finished = false;
    // A level played beside the player's progress (the editor's test-play, a custom level):
    // its end changes and saves nothing of the profile, and a lost life ends it.
    bool keepsProfile = false;
    // The game's particle pool (drawn first among the effects) and its second pool.
    ParticlePool particles;
    ParticlePool effects;
    MessagePanel messages;
    StrategyTargets targets;
};

}  // namespace nacre

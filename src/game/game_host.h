// What a level needs of the screen that shows it: the HUD elements by name, the message
// panel, the particle pools and the strategy targets, the level's sounds and music, and the way
// out when the level ends. The game screen provides it. The base itself is a host without a
// screen (no HUD, no routes, the real sounds), for levels run headless that should be heard; a
// level with no host at all (the bot's trials) shows nothing and is silent.
#pragma once

#include <cstdint>
#include <optional>

#include "game/message_panel.h"
#include "game/particles.h"
#include "game/targets.h"

namespace nacre {

class Font;
class Sprite;

// How a level's sound starts: always, only while no instance of it plays, or at the music's
// volume.
enum class SoundStart : uint8_t { Always, IfIdle, AsMusic };

class GameHost {
public:
    virtual ~GameHost() = default;

    // HUD elements by name (letter case ignored); an unknown name does nothing. Texts are UTF-8.
    virtual void hudSetText(const char* /*element*/, const char* /*text*/) {}
    virtual void hudSetValue(const char* /*element*/, float /*value*/) {}
    virtual void hudShow(const char* /*element*/, bool /*shown*/) {}
    // The element's text and position; false for an unknown name.
    virtual bool hudElement(const char* /*element*/, const char16_t*& /*text*/, int& /*x*/, int& /*y*/) {
        return false;
    }
    // The element's normal picture (may be null) and position; false for an unknown name.
    virtual bool hudPicture(const char* /*element*/, Sprite*& /*image*/, int& /*x*/, int& /*y*/) { return false; }
    // The font the announcements are drawn in, to line them up by their widths; null: none.
    virtual const Font* levelFont() const { return nullptr; }

    // A sound of the level by name, panned when pan is given (-0.5 the left edge, 0.5 the right).
    virtual void playSound(const char* name, SoundStart start, std::optional<float> pan);
    // The chains' rolling sound: looping at the volume, or stopped.
    virtual void rollingSoundVolume(float volume);
    virtual void rollingSoundStop();
    // The level's music by name; null stops it.
    virtual void playMusic(const char* name);
    // The looping count of the win's bonus points, started or stopped.
    virtual void bonusCountSound(bool on);
    // The level has changed the profile it plays for at its end (level, score, lives): keep it.
    virtual void saveProfile();

    // A step of the ambient fish's swim, taken during play.
    virtual void ambientFishStep() {}

    // The level is over: won (the profile already advanced and saved, unless keepsProfile) or lost.
    virtual void leaveWon(int /*playTimeMs*/, int /*bestShot*/, bool /*stage*/) {}
    // retry: the same level again; otherwise the game is over.
    virtual void leaveLost(bool /*retry*/) {}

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

// The assists and the comfort setting a player can switch on: reduced motion (the effects that
// only move the picture stand still), a slower game speed and the aim guide. They live in the
// player settings file, section "access", and change how the game is shown and paced, never
// its rules: a step is the same step whatever they say.
#pragma once

namespace nacre {

constexpr int kGameSpeeds[] = {100, 85, 70};
constexpr int kGameSpeedCount = 3;

struct AccessSettings {
    bool reducedMotion = false;
    int gameSpeed = 0;  // an entry of kGameSpeeds
    bool aimGuide = false;
};

// Read at start; a value out of range reads as the default.
void loadAccessSettings();
void saveAccessSettings();
AccessSettings& accessSettings();

bool reducedMotion();
// The percentage of real time the game runs at.
int gameSpeedPercent();
// An assist makes the game easier: a high score made with one is marked.
bool assistOn();

// A step of a game played with an assist on; the next high score taken is marked.
void noteAssistedStep();
// True when an assist played a step since the last call (or is on now); clears the note.
bool takeAssisted();

// The offset of a shaking picture as drawn: none under reduced motion.
int shownShake(int offset);
// The clock of an animation that only decorates: stopped at its first frame under reduced motion.
int shownAnimationTime(int time);

}  // namespace nacre

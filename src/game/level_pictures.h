// The pictures a level loads for itself (its seabed, the boss's animations, the creature's
// pictures): held here, beside the level's state, so that the state is a plain value that the
// bot copies in one assignment while the pictures stay loaded once, for the original.
#pragma once

#include <vector>

namespace nacre {

class Sprite;

class LevelPictures {
public:
    LevelPictures() = default;
    ~LevelPictures();
    LevelPictures(const LevelPictures&) = delete;
    LevelPictures& operator=(const LevelPictures&) = delete;

    // The named picture, held until release(); null when it cannot be loaded.
    Sprite* load(const char* name);
    // The same with its animation: cycle ms over frames (nothing for a single frame).
    Sprite* loadAnimated(const char* name, int cycle, int frames);
    // Gives back every picture loaded since the last release.
    void release();

private:
    std::vector<Sprite*> held_;
};

}  // namespace nacre

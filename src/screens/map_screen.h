// The adventure map: a drawn path with a mark on every level won and a blinking mark on the
// next one, creatures that join the picture as the stages are passed, and a short animation
// that swims in when the screen opens. Point i of "data\maps\maps.p" is where level i stands.
#pragma once

#include <memory>

#include "game/track.h"
#include "gui/screen.h"

namespace nacre {

constexpr const char* kMapLayout = "data\\map.ini";
constexpr const char* kMapPathFile = "data\\maps\\maps.p";
constexpr int kMapIntroFrames = 90;
// The intro's creature makes itself heard at this frame.
constexpr int kMapSoundFrame = 50;

class MapScreen : public Screen {
public:
    MapScreen();
    ~MapScreen() override;
    int OnCommand(Window* source) override;
    int Update(int ms) override;
    int Draw() override;

    Sprite* pointImage = nullptr;
    Sprite* pointActiveImage = nullptr;
    Sprite* markerImage = nullptr;
    Sprite* introImage = nullptr;
    PointList path;
    int introFrame = 0;
    int blinkA = 0, blinkB = 0;
};

std::unique_ptr<Screen> CreateMapScreen();

}  // namespace nacre

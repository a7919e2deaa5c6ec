// Touch screens: the first finger down becomes the game's pointer, so the game sees the mouse
// it knows. Over a level's playfield a touch aims (the pointer follows the finger) and its
// lift fires there (a left click), and a tap on the gun swaps its pearls (a right click);
// everywhere else a touch presses the left button where it lands, a drag holds it and the lift
// lets it go. Other fingers down at the same time are ignored.
#pragma once

namespace nacre::platform {

// Each step of a level: whether its playfield takes touches, and where its gun stands (in
// 640x480 coordinates). Off when the level is paused or gone.
void touchPlayfield(bool active, int gunX = 0, int gunY = 0);

// True once the machine showed a touch screen (a browser page knows at its start, SDL
// elsewhere once a device is seen).
bool touchScreen();

}  // namespace nacre::platform

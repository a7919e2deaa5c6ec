// The window's icon, made from one of the game's own pearl pictures.
#pragma once

namespace nacre {

// Gives the window the picture (with its alpha picture) as its icon; nothing when the
// picture does not load.
void setWindowIconFromPicture(const char* picture, const char* alpha);

}  // namespace nacre

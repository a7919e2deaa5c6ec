// The main loop's driver. On the desktop the program owns its loop; a browser page must hand
// control back after every frame, so there the browser's frame callback runs each pass. The
// passes themselves are the same on both, so the same input gives the same game.
#pragma once

#include <functional>

namespace nacre::platform {

// Runs pass until it returns false, then finish, whose result is the exit code. On the desktop
// it returns that code. In a browser it returns nothing at all: the page keeps the program
// (and everything on the caller's stack) alive, runs one pass per display frame, and after
// finish ends the program with its code.
int runMainLoop(const std::function<bool()>& pass, const std::function<int()>& finish);

}  // namespace nacre::platform

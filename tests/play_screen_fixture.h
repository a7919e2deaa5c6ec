// Opens the first level of a mode on the screen stack, as the direct start does, for a player
// with three lives on the normal difficulty.
#pragma once

#include <gtest/gtest.h>

#include "game/profile.h"
#include "gui/screen_stack.h"
#include "play/game_screen.h"

namespace nacre::test {

inline GameScreen& openFirstLevel(int mode) {
    gProfile = Profile();
    gProfile.mode = mode;
    for (int& lives : gProfile.lives) lives = 3;
    gProfile.difficulty = 1;
    gProfile.sensitivity = 0.7f;
    PushScreen(createGameScreen(false));
    collectClosedScreens();
    EXPECT_NE(currentGame, nullptr);
    return *currentGame;
}

}  // namespace nacre::test

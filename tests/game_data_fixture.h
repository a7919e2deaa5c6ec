// The shipped game data on the null graphics device, with a fresh user directory: the base of
// the tests that load real levels and screens.
#pragma once

#include <gtest/gtest.h>

#include "core/ini.h"
#include "core/paths.h"
#include "core/trig.h"
#include "gfx/gfx.h"
#include "platform/message_box.h"
#include "support/temp_dir.h"

namespace nacre::test {

class GameDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setMessageBoxesHeadless(true);
        buildTrigTables();
        setDataDir(NACRE_BUILD_DATA_DIR);
        setUserDir(user.path());
        iniFreeCache();
    }
    void TearDown() override {
        grDone();
        iniFreeCache();
    }
    TempDir user;
};

}  // namespace nacre::test

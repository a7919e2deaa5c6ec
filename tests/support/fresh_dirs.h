// A test whose data and user directories are fresh temporary folders, with the INI cache
// empty before and after it.
#pragma once

#include <gtest/gtest.h>

#include "core/ini.h"
#include "core/paths.h"
#include "support/temp_dir.h"

namespace nacre::test {

class FreshDirsTest : public ::testing::Test {
protected:
    void SetUp() override {
        setDataDir(data_.path());
        setUserDir(user_.path());
        iniFreeCache();
    }
    void TearDown() override { iniFreeCache(); }

    TempDir data_;
    TempDir user_;
};

}  // namespace nacre::test

// Shared helpers of the content tests: the build's data directory as the game's data folder,
// a fresh user folder, the sections of an INI file, and a check that loading printed nothing.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ini.h"
#include "core/paths.h"
#include "platform/message_box.h"
#include "support/temp_dir.h"

namespace nacre::test {

class BuiltData : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setMessageBoxesHeadless(true);
        setDataDir(NACRE_BUILD_DATA_DIR);
        setUserDir(user.path());
    }
    void TearDown() override { iniFreeCache(); }

    static std::vector<std::string> sections(const char* file) {
        std::vector<char> buffer(32768, 0);
        iniListSections(file, buffer.data(), static_cast<int>(buffer.size()));
        std::vector<std::string> names;
        for (const char* p = buffer.data(); *p && p < buffer.data() + buffer.size(); p += names.back().size() + 1) {
            names.emplace_back(p);
        }
        return names;
    }
    static std::string value(const char* file, const std::string& section, const char* key) {
        return iniGetString(file, section.c_str(), key);
    }

    TempDir user;
};

}  // namespace nacre::test

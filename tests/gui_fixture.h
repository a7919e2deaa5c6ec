// What the GUI tests share: fresh data and user directories with layouts and tiny pictures
// written by the test, a parent that records the commands its widgets report, a font of
// known widths, and the log's lines.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ini.h"
#include "core/log.h"
#include "core/paths.h"
#include "gfx/gfx.h"
#include "gfx_pictures.h"
#include "gui/panel.h"
#include "gui/widget_factory.h"
#include "platform/message_box.h"
#include "support/temp_dir.h"

namespace nacre::test {

// A parent that writes down the id of every command that reaches it.
class CommandLog : public Panel {
public:
    int OnCommand(Window* source) override {
        commands.push_back(source ? source->id : "(none)");
        return 1;
    }
    std::vector<std::string> commands;
};

inline std::string text8(const Window& w) {
    char buffer[kWindowTextSize];
    w.GetText(buffer);
    return buffer;
}

class GuiTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setMessageBoxesHeadless(true);
        setDataDir(data.path());
        setUserDir(user.path());
        iniFreeCache();
    }
    void TearDown() override {
        if (fontMenu) grReleaseFont(fontMenu);
        fontMenu = nullptr;
        iniFreeCache();
        logClose();
    }

    // A font whose letters are 10 pixels wide, its space 10 (half its 20-pixel height).
    Font* tenPixelFont() {
        data.write("font.tga", solidTga(16, 20, 0xFFFFFF));
        std::string metrics = "0 20 52\n";
        for (char c = 'a'; c <= 'z'; ++c) metrics += std::to_string(int(c)) + " 0 0 0 10 0\n";
        for (char c = 'A'; c <= 'Z'; ++c) metrics += std::to_string(int(c)) + " 0 0 0 10 0\n";
        data.write("font.fh", metrics);
        return grLoadFont("data/font.tga", nullptr);
    }

    // The lines the run has logged so far.
    std::string logText() {
        logClose();
        return std::filesystem::exists(user / "gerr.log") ? user.read("gerr.log") : "";
    }

    TempDir data;
    TempDir user;
};

// Counts the lines of text that contain needle.
inline int linesWith(const std::string& text, const std::string& needle) {
    int n = 0;
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
    return n;
}

}  // namespace nacre::test

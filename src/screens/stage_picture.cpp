// The stage pictures and where each one leads.
#include "screens/stage_picture.h"

#include <cstdio>

#include "core/file.h"
#include "core/ini.h"
#include "gui/hero.h"
#include "gui/screen_stack.h"
#include "screens/high_scores.h"
#include "screens/pause_menu.h"
#include "screens/routes.h"
#include "screens/scores_screen.h"
#include "screens/shop_screen.h"

namespace nacre {

namespace {

// Ties a picture code to its layout file and to the screen that comes after it. The constructor
// turns the code into a file name, which StageLayout holds in a temporary that lives until
// Screen's constructor has returned. "ok" and otherwise unhandled key releases both end in goOn,
// which chooses the next screen by the same code.
struct StageLayout {
    char file[32];
    explicit StageLayout(int code) { std::snprintf(file, sizeof file, "data/image%d.ini", code / 10); }
};

}  // namespace

StagePicture::StagePicture(int code) : Screen(StageLayout(code).file), levelCode(code) {
    HeroSay(0);
    stageValue = iniGetInt(layoutFile(), "select", "stage");
    addElement("menu", kStateIgnore);
    addElement("ok", kStateNormal);
    addElement("select", kStateIgnore, stageValue);
    for (const char* line : {"line0", "line1", "line2", "line3"}) addElement(line, kStateIgnore, 1);
    focusElement("ok");
}

int StagePicture::OnKeyUp(int key, uint32_t data) {
    // The base class goes first, so a release that it or an element has handled does not also
    // leave the picture.
    if (const int handled = Screen::OnKeyUp(key, data)) return handled;
    // An Escape that went down elsewhere is the one key that does not lead on.
    if (key == kKeyEscape) return 0;
    goOn();
    return 1;
}

int StagePicture::OnCommand(Window* source) {
    if (!source) return 0;
    if (strCompareNoCase(source->id, kEscapeElement) == 0) {
        PushScreen(CreatePauseMenu(false));
        return 1;
    }
    if (strCompareNoCase(source->id, "ok") == 0) {
        goOn();
        return 1;
    }
    return 0;
}

void StagePicture::goOn() {
    switch (levelCode) {
        case kStageStart: SwitchToScreen(ScreenStartingLevel()); break;
        case 10:
        case 20:
        case 30: SwitchToScreen(CreateShopScreen()); break;
        // The last stage shows two pictures in a row: code 40, then kStageEnd, whose own goOn
        // takes the default branch and starts the mode over.
        case 40: SwitchToScreen(CreateStagePicture(kStageEnd)); break;
        case kStageLost: SwitchToScreen(ScreenAfterGame(true)); break;
        default: SwitchToScreen(ScreenAfterGame(false)); break;
    }
}

std::unique_ptr<Screen> CreateStagePicture(int levelCode) { return std::make_unique<StagePicture>(levelCode); }

}  // namespace nacre

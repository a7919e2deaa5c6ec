// The loading screen, the exit screen and start-up's progress.
#include "screens/loading_screen.h"

#include <chrono>

#include "core/log.h"
#include "gfx/gfx.h"
#include "gui/hero.h"
#include "gui/progress.h"
#include "gui/screen_stack.h"
#include "platform/video.h"
#include "screens/routes.h"

namespace nacre {

namespace {

float gProgress = 0.0f;

constexpr int kLoadingLeadOnMs = 7000;
constexpr int kExitEndMs = 5000;

// Start-up's steps often come faster than a screen shows frames, and on a software rasteriser
// each frame costs milliseconds of the start: a step within a frame's time of the last frame
// drawn only updates the screen, and the next step draws what it shows. The first and the
// last step always draw.
using Clock = std::chrono::steady_clock;
constexpr auto kFrameGap = std::chrono::duration<double, std::milli>(platform::kPacedFrameMs);
bool gDrawnYet = false;
Clock::time_point gLastDrawn;

void loadingFrame(bool last) {
    RootWindow* root = rootWindow();
    if (!root) return;
    const bool draw = last || !gDrawnYet || Clock::now() - gLastDrawn >= kFrameGap;
    if (draw) {
        if (!gDrawnYet) {
            // The first frame shows pictures not decoded yet: they decode together.
            grBeginGather();
            root->Draw();
            grEndGather();
        }
        grBeginFrame();
        root->Draw();
    }
    root->Update(1);
    if (draw) {
        grFlip();
        gLastDrawn = Clock::now();
        gDrawnYet = true;
    }
    root->collectClosed();
}

}  // namespace

LoadingScreen::LoadingScreen() : Screen(kLoadingLayout) {
    addElement("tagline", kStateIgnore);
    addElement("loading", kStateIgnore, 0);
    if (Window* press = addElement("press", kStateIgnore, 1)) press->hidden = true;
    addElement("loading_text", kStateIgnore, 1);
    if (Window* bar = FindChild("loading")) bar->SetValue(0.0f);
    done = false;
}

void LoadingScreen::goOn() { SwitchToScreen(ScreenAfterLoading()); }

int LoadingScreen::OnKeyDown(int key, uint32_t data) {
    if (!done) return Screen::OnKeyDown(key, data);
    goOn();
    return 1;
}

int LoadingScreen::Update(int ms) {
    if (gProgress <= 1.0f) {
        if (Window* bar = FindChild("loading")) bar->SetValue(gProgress);
    }
    if (gProgress >= 1.0f) {
        done = true;
        if (Window* press = FindChild("press")) press->hidden = false;
        if (Window* text = FindChild("loading_text")) text->hidden = true;
    }
    if (age > kLoadingLeadOnMs && done) {
        goOn();
        return 1;
    }
    return Screen::Update(ms);
}

ExitScreen::ExitScreen() : Screen(kExitLayout) {
    for (const char* name : {"logo", "tagline", "developer", "developer_line", "publisher", "publisher_line"})
        addElement(name, kStateIgnore);
    focusElement("logo");
    HeroSay(kHeroEventHide);  // the credits stand alone
    leaving = false;
}

void ExitScreen::leave() {
    if (leaving) return;
    leaving = true;
    SwitchToScreen(nullptr);
}

int ExitScreen::OnKeyDown(int, uint32_t) {
    leave();
    return 1;
}

int ExitScreen::Update(int ms) {
    if (leaving) return 1;
    Screen::Update(ms);
    if (age > kExitEndMs) leave();
    return 1;
}

std::unique_ptr<Screen> CreateLoadingScreen() {
    gProgress = 0.0f;
    gDrawnYet = false;
    return std::make_unique<LoadingScreen>();
}

std::unique_ptr<Screen> CreateExitScreen() { return std::make_unique<ExitScreen>(); }

void AdvanceLoading(float step) {
    gProgress = gProgress + step;
    if (gProgress > 1.0f) gProgress = 1.0f;
    loadingFrame(false);
}

void CompleteLoading() {
    gProgress = 1.0f;
    loadingFrame(true);
    logMoment("loading complete");
}

float loadingProgress() { return gProgress; }

}  // namespace nacre

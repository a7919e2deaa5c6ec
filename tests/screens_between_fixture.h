// What the tests of the screens between the levels share: the shipped layouts and pictures on
// the null graphics device, a fresh user directory, the screen stack, a current profile in
// the middle of a game, and input sent the way the shell's client sends it (each call, then
// the closed screens collected).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/file.h"
#include "game/game_resources.h"
#include "game/pearl_images.h"
#include "game/profile.h"
#include "game_data_fixture.h"
#include "gfx/gfx.h"
#include "gui/screen.h"
#include "gui/screen_stack.h"
#include "gui/window.h"
#include "gui_fixture.h"
#include "snd/sound.h"

namespace nacre::test {

class BetweenScreensTest : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        grLoadSpriteLibrary("data/bubbles/bubbles.ini");
        createRootWindow();
        gProfile = Profile();
        copyName(gProfile.name, sizeof gProfile.name, "Nerys");
        for (int m = 0; m < kModeCount; ++m) gProfile.lives[m] = 3;
        gProfile.difficulty = 1;
        gProfile.sensitivity = 0.7f;
        ResetUpgrades(gProfile);
    }
    void TearDown() override {
        destroyRootWindow();
        gProfile = Profile();
        releaseGameResources();
        releasePearlImages();
        grFreeSpriteLibrary("data/bubbles/bubbles.ini");
        // The screens start music with or without a device; none of it outlives the test.
        sndSetKindVolume(1.0f, SNDTYPE_SOUND);
        sndSetKindVolume(1.0f, SNDTYPE_MUSIC);
        sndDone();
        GameDataTest::TearDown();
    }

    // Shows the screen alone and runs its first step, after which it takes input.
    template <typename T>
    T& show(std::unique_ptr<T> screen) {
        T& shown = *screen;
        SwitchToScreen(std::move(screen));
        step();
        return shown;
    }
    Screen* top() { return static_cast<Screen*>(rootWindow()->focusedChild()); }
    int screenCount() { return rootWindow()->childCount(); }
    std::string topLayout() { return top() ? top()->layoutFile() : "(none)"; }

    template <typename Call>
    void send(Call&& call) {
        call(*rootWindow());
        collectClosedScreens();
    }
    void step(int count = 1) {
        for (int i = 0; i < count; ++i) send([](RootWindow& r) { r.Update(25); });
    }
    void tap(int key, uint32_t data = 0) {
        send([&](RootWindow& r) { r.OnKeyDown(key, data); });
        send([&](RootWindow& r) { r.OnKeyUp(key, data); });
        step();
    }
    void click(int x, int y) {
        send([&](RootWindow& r) { r.OnMouseMove(0, packPosition(x, y)); });
        tap(kKeyLeftButton, packPosition(x, y));
    }
    // A click in the middle of the top screen's element.
    void clickOn(const char* name) {
        Window* w = top()->FindChild(name);
        ASSERT_NE(w, nullptr) << name;
        click(w->x + w->width / 2, w->y + w->height / 2);
    }
    bool shows(const char* name) {
        Window* w = top() ? top()->FindChild(name) : nullptr;
        return w && !w->hidden;
    }
};

}  // namespace nacre::test

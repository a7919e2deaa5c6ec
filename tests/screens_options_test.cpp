// The options screen on the shipped layout: changes take effect at once, "back" keeps them,
// Escape restores the sensitivity, the pearl style and the volumes (not the difficulty),
// the music row exists only with a sound device, and a music slider at 0 stops the music. The
// assists' screen behind it saves each change, and a new run reads it back; the controls
// screen behind that takes the next key, refuses a taken one and puts the defaults back.
#include <gtest/gtest.h>

#include "core/access_settings.h"
#include "core/key_map.h"
#include "core/keys.h"
#include "core/player_settings.h"
#include "core/text.h"
#include "game/pearl_images.h"
#include "gfx/sprite.h"
#include "gui/hero.h"
#include "gui/screen_elements.h"
#include "platform/video.h"
#include "screens/access_screen.h"
#include "screens/controls_screen.h"
#include "screens/help_page.h"
#include "screens/options_screen.h"
#include "screens_between_fixture.h"
#include "snd/sound_system.h"

namespace nacre {
namespace {

// Drives the options, assists and controls screens with clicks and keys, and compares what a row
// shows with the setting behind it and with what uses that setting, such as the sound volumes or
// the pearl pictures. The helpers work on the top screen, so a test shows one first. The settings
// are globals, so a test that expects Escape to bring a value back sets it before opening the
// screen. The assists and the keys are also loaded again, to tell a saved change from one that is
// only in memory.
class OptionsTest : public test::BetweenScreensTest {
protected:
    OptionsScreen& open() { return show(std::make_unique<OptionsScreen>()); }
    // Clicks a slider at a fraction of its length.
    void slide(const char* name, float at) {
        Window* s = top()->FindChild(name);
        ASSERT_NE(s, nullptr) << name;
        // The slider's right edge is one pixel past its last column, so a full slide steps back by
        // one: at x 100 with width 200, 0.5 clicks 200 and 1.0 clicks 299 rather than 300.
        click(s->x + int(at * float(s->width)) - (at >= 1.0f ? 1 : 0), s->y + s->height / 2);
    }
    void escape() { tap(kKeyEscape); }
    std::string shown(const char* name) { return test::text8(*top()->FindChild(name)); }
    bool musicPlaying() {
        std::lock_guard lock(soundLock());
        return sndIsPlaying(soundState().currentMusic);
    }
};

TEST_F(OptionsTest, WithoutASoundDeviceThereIsNoMusicRowAndEscapeRestoresTheSound) {
    ASSERT_FALSE(sndAvailable());
    sndSetKindVolume(0.8f, SNDTYPE_SOUND);
    open();
    for (const char* name : {"music", "strmusic", "varmusic"}) EXPECT_EQ(top()->FindChild(name), nullptr) << name;
    EXPECT_EQ(shown("varsound"), "8");
    slide("sound", 0.3f);
    EXPECT_NEAR(gProfile.soundVolume, 0.3f, 0.01f);
    EXPECT_NEAR(sndGetKindVolume(SNDTYPE_SOUND), 0.3f, 0.01f);
    escape();
    EXPECT_EQ(screenCount(), 0) << "the screen closed";
    EXPECT_NEAR(sndGetKindVolume(SNDTYPE_SOUND), 0.8f, 0.001f);
    EXPECT_NEAR(gProfile.soundVolume, 0.8f, 0.001f);
}

TEST_F(OptionsTest, TheSensitivityAtItsEndShowsTenAndEscapeBringsBackTheOldOne) {
    gProfile.sensitivity = 0.7f;
    open();
    // The slider runs from 0.5 to 1.5 and shows tenths of the way: (0.7 - 0.5) * 10 gives 2.
    EXPECT_EQ(shown("varsens"), "2");
    slide("sensitivity", 1.0f);
    EXPECT_EQ(shown("varsens"), "10");
    EXPECT_FLOAT_EQ(gProfile.sensitivity, 1.5f);
    escape();
    EXPECT_FLOAT_EQ(gProfile.sensitivity, 0.7f);
}

TEST_F(OptionsTest, BackKeepsEveryChangeAndEscapeKeepsOnlyTheDifficulty) {
    // Both values are set again for each pass, since going back leaves difficulty 2 and
    // sensitivity 0.5 behind.
    for (const bool viaBack : {true, false}) {
        gProfile.difficulty = 1;
        gProfile.sensitivity = 0.7f;
        open();
        top()->SetFocus(top()->IndexOfChild("diff"), 0);
        tap(kKeyRight);
        EXPECT_EQ(gProfile.difficulty, 2);
        slide("sensitivity", 0.0f);
        EXPECT_FLOAT_EQ(gProfile.sensitivity, 0.5f);
        if (viaBack) {
            clickOn("back");
        } else {
            escape();
        }
        EXPECT_EQ(screenCount(), 0);
        EXPECT_EQ(gProfile.difficulty, 2) << viaBack;
        EXPECT_FLOAT_EQ(gProfile.sensitivity, viaBack ? 0.5f : 0.7f);
    }
}

TEST_F(OptionsTest, APearlStyleChangeReachesTheGamesPearlsAndEscapeTakesItBack) {
    gProfile.bubbleStyle = 0;
    open();
    ASSERT_NE(pearlImage(0, 0), nullptr);
    EXPECT_EQ(pearlImage(0, 0)->name, "red_pearl0");
    top()->SetFocus(top()->IndexOfChild("bubbles"), 0);
    // Left from style 0 wraps to the last one, 2; the digit at the end of a picture's name is the
    // style.
    tap(kKeyLeft);
    EXPECT_EQ(gProfile.bubbleStyle, 2);
    EXPECT_EQ(pearlImage(3, 0)->name, "yellow_pearl2") << "the colour-blind style with a symbol per colour";
    escape();
    EXPECT_EQ(gProfile.bubbleStyle, 0);
    EXPECT_EQ(pearlImage(3, 0)->name, "yellow_pearl0");
}

TEST_F(OptionsTest, TheAssistsAreSavedAsTheyChangeAndReadBackAtTheNextStart) {
    accessSettings() = AccessSettings();
    open();
    clickOn("access");
    ASSERT_EQ(std::string(top()->layoutFile()), kAccessLayout);
    for (const char* row : {"motion", "speed", "aim"}) {
        top()->SetFocus(top()->IndexOfChild(row), 0);
        tap(kKeyLeft);
    }
    EXPECT_TRUE(reducedMotion());
    EXPECT_EQ(gameSpeedPercent(), 70) << "left from 100 % wraps to the slowest";
    EXPECT_TRUE(accessSettings().aimGuide);
    escape();
    EXPECT_EQ(std::string(top()->layoutFile()), kOptionsLayout) << "back to the options";
    // Wiping the values in memory first means that what is read below can only have come from the
    // saved settings.
    accessSettings() = AccessSettings();
    loadAccessSettings();
    EXPECT_TRUE(reducedMotion() && accessSettings().aimGuide);
    EXPECT_EQ(gameSpeedPercent(), 70);
    EXPECT_TRUE(assistOn());

    // A bad stored speed gives 100, not the nearest one allowed, which would be 70.
    playerSetInt("access", "game_speed", 7);
    loadAccessSettings();
    EXPECT_EQ(gameSpeedPercent(), 100) << "a speed out of range reads as full speed";
    accessSettings() = AccessSettings();
}

TEST_F(OptionsTest, TheControlsTakeTheNextKeyRefuseATakenOneAndGoBackToTheDefaults) {
    keyMap() = KeyMap();
    show(std::make_unique<ControlsScreen>());
    // This reference is good only while the controls screen stays open; it is not used after the
    // help page is shown below.
    const auto& screen = static_cast<ControlsScreen&>(*top());
    clickOn("key_fire");
    EXPECT_EQ(screen.waitingAction(), kActionFire);
    tap(kKeySpace);
    EXPECT_EQ(keyMap().key(kActionFire), kKeySpace);
    EXPECT_EQ(shown("key_fire"), "Space");
    // loadKeyMap() returns its own map read from the settings, so this checks the saved key apart
    // from the live one.
    EXPECT_EQ(loadKeyMap().key(kActionFire), kKeySpace) << "saved at once";

    clickOn("key_swap");
    // This tap answers the wait that the click began: swap keeps A, and the status names the
    // action that holds Space.
    tap(kKeySpace);
    EXPECT_EQ(keyMap().key(kActionSwap), kKeyA) << "space is fire's";
    EXPECT_NE(shown("status").find("Fire"), std::string::npos) << shown("status");

    clickOn("key_left");
    tap(kKeyEscape);
    EXPECT_EQ(keyMap().key(kActionTurnLeft), kKeyLeft) << "Escape cancels";
    EXPECT_EQ(shown("status"), "Nothing changed") << "rather than being refused as back's key";
    EXPECT_EQ(std::string(top()->layoutFile()), kControlsLayout) << "and leaves the screen open";

    show(CreateHelpPage(5, kHelpBrowser));
    EXPECT_EQ(shown("line1"), "Fire with the left button or Space.") << "the help names the player's keys";
    show(std::make_unique<ControlsScreen>());

    clickOn("defaults");
    EXPECT_EQ(keyMap().key(kActionFire), kKeyEnter);
    EXPECT_EQ(loadKeyMap().key(kActionFire), kKeyEnter);
    escape();
    EXPECT_EQ(screenCount(), 0);
}

TEST_F(OptionsTest, TheMusicStopsAtZeroAndEscapeStartsItAgainWithItsVolume) {
    // Sound has to be started before the screen opens, or the music row would not be there.
    sndInitOffline();
    sndLoadLibrary("data/snd/snd1.ini");
    sndSetKindVolume(0.6f, SNDTYPE_MUSIC);
    musicPlay("menu");
    // Without music playing here, the later check that the slider stopped it would prove nothing.
    ASSERT_TRUE(musicPlaying());
    open();
    ASSERT_NE(top()->FindChild("music"), nullptr);
    EXPECT_EQ(shown("varmusic"), "6");
    slide("music", 0.0f);
    EXPECT_EQ(shown("varmusic"), "0");
    EXPECT_FALSE(musicPlaying());
    EXPECT_FLOAT_EQ(gProfile.musicVolume, 0.0f);
    escape();
    EXPECT_TRUE(musicPlaying());
    EXPECT_NEAR(sndGetKindVolume(SNDTYPE_MUSIC), 0.6f, 0.001f);
    EXPECT_NEAR(gProfile.musicVolume, 0.6f, 0.001f);
    sndUnloadLibrary("data/snd/snd1.ini");
}

TEST_F(OptionsTest, EveryControlBringsItsOwnTip) {
    open();
    const struct {
        const char* control;
        int phrase;
    } tips[] = {
        {"mode", kPhraseOptionsScreen}, {"bubbles", kPhraseOptionsBubble}, {"sensitivity", kPhraseOptionsSensitivity},
        {"sound", kPhraseOptionsSound}, {"diff", kPhraseMenuDiff},         {"back", kPhraseOptionsBack},
    };
    for (const auto& t : tips) {
        // Moving the focus is enough to bring a tip; hero().text holds the number of the phrase,
        // not its words.
        top()->SetFocus(top()->IndexOfChild(t.control), 0);
        EXPECT_EQ(hero().text, t.phrase) << t.control;
    }
}

TEST_F(OptionsTest, TheDisplaySelectorFollowsASwitchMadeElsewhere) {
    open();
    // Whichever mode the run starts in, one of the two passes is a real change.
    for (const int fullScreen : {1, 0}) {
        platform::setFullScreenFlag(fullScreen);  // as Alt+Enter leaves it
        // The selector picks up the flag in its update, so it needs a step to catch up.
        step();
        EXPECT_EQ(selectedEntry(top()->FindChild("mode")), fullScreen);
    }
}

}  // namespace
}  // namespace nacre

// The options screen.
#include "screens/options_screen.h"

#include <algorithm>
#include <cmath>

#include "game/pearl_images.h"
#include "game/profile.h"
#include "gfx/device.h"
#include "gfx/draw.h"
#include "gfx/sprite.h"
#include "gui/screen_elements.h"
#include "gui/screen_stack.h"
#include "platform/video.h"
#include "screens/access_screen.h"
#include "snd/sound.h"

namespace nacre {

namespace {

// Each control shows a value taken from the profile, the sound system or the display, and each
// command applies its change at once. The constructor copies the sensitivity, both volumes and the
// pearl style into the saved fields while it fills the controls. Escape runs restore() to write
// those copies back before closing, while "back" just closes because the changes are already in
// place. Update keeps the mode selector in step with the display, and Draw adds sample pearls on
// top of the elements.
constexpr float kSensitivityBase = 0.5f;  // the slider's 0 to 1 stands for 0.5 to 1.5

// Sets the style and loads its pictures in one step, for the selector and for restore(), so the
// profile and the loaded pictures change together.
void applyBubbleStyle(int style) {
    gProfile.bubbleStyle = style;
    loadPearlImages(style);
}

constexpr FocusPhrase kFocusPhrases[] = {{"bubbles", 22},     {"diff", 17}, {"sound", 25}, {"music", 24},
                                         {"sensitivity", 26}, {"back", 28}, {"mode", 23}};

}  // namespace

OptionsScreen::OptionsScreen() : Screen(kOptionsLayout) {
    loadPearlImages(gProfile.bubbleStyle);
    addElement("menu", kStateIgnore);
    addElement("logo", kStateIgnore);
    for (const char* control : {"mode", "bubbles", "sensitivity", "sound", "music", "diff", "back", "access"}) {
        addElement(control, kStateNormal);
    }
    for (const char* label :
         {"strmode", "strbubbles", "strsound", "strmusic", "strsens", "varsound", "varmusic", "varsens", "strdiff"}) {
        addElement(label, kStateIgnore);
    }
    // Entry 1 is full screen and entry 0 is windowed; OnCommand and Update use the same numbering.
    selectEntry(FindChild("mode"), platform::isFullScreen() ? 1 : 0);

    savedSensitivity = gProfile.sensitivity;
    // The base is taken off here and added back in OnCommand: a sensitivity of 1.2 puts the slider
    // at 0.7 and shows 7.
    setSlider("sensitivity", "varsens", gProfile.sensitivity - kSensitivityBase);

    // The volumes are read from the sound system, not from the profile; restore() later writes
    // them to both.
    savedSoundVolume = sndGetKindVolume(SNDTYPE_SOUND);
    setSlider("sound", "varsound", savedSoundVolume);
    selectEntry(FindChild("diff"), gProfile.difficulty);

    savedBubbleStyle = gProfile.bubbleStyle;
    selectEntry(FindChild("bubbles"), gProfile.bubbleStyle);

    // Without a sound system the music elements go, and savedMusicVolume keeps its initial 0,
    // which is no real volume.
    if (sndAvailable()) {
        savedMusicVolume = sndGetKindVolume(SNDTYPE_MUSIC);
        setSlider("music", "varmusic", savedMusicVolume);
    } else {
        for (const char* element : {"varmusic", "strmusic", "music"}) {
            if (Window* w = FindChild(element)) RemoveChild(w);
        }
    }
    focusElement("back");
}

void OptionsScreen::showValue(const char* element, float value) {
    // Shown in tenths, rounded to the nearest: 0.74 reads 7 and 0.75 reads 8. lround returns a
    // long, hence %ld.
    if (Window* w = FindChild(element)) w->SetTextF("%ld", std::lround(value * 10.0f));
}

// The text is taken from the slider after it is set, not from the value passed in: a request for
// 1.3 shows 10, not 13. If the slider is missing, the text is left alone too.
void OptionsScreen::setSlider(const char* element, const char* valueText, float value) {
    Window* slider = FindChild(element);
    if (!slider) return;
    slider->SetValue(value);
    // The slider keeps its value within 0 to 1, whatever the profile held.
    showValue(valueText, slider->GetValue());
}

// A missing slider reads the same as one at 0.
float OptionsScreen::sliderValue(const char* element) {
    Window* slider = FindChild(element);
    return slider ? slider->GetValue() : 0.0f;
}

int OptionsScreen::OnCommand(Window* source) {
    if (!source) return 0;
    if (isElement(source, "mode")) {
        grInit(640, 480, 16, selectedEntry(source) == 1 ? 1 : 0);
    } else if (isElement(source, "bubbles")) {
        // A negative entry counts as 0, so no negative style reaches the profile or the loader.
        applyBubbleStyle(std::max(selectedEntry(source), 0));
    } else if (isElement(source, "sensitivity")) {
        const float v = sliderValue("sensitivity");
        showValue("varsens", v);
        gProfile.sensitivity = v + kSensitivityBase;
    } else if (isElement(source, "sound")) {
        const float v = sliderValue("sound");
        showValue("varsound", v);
        gProfile.soundVolume = v;
        sndSetKindVolume(v, SNDTYPE_SOUND);
    } else if (isElement(source, "music")) {
        const float v = sliderValue("music");
        showValue("varmusic", v);
        gProfile.musicVolume = v;
        sndSetKindVolume(v, SNDTYPE_MUSIC);
        // At 0 the music is stopped, not played silently. Any higher value asks it to resume, on
        // each change of the slider and not only on leaving 0.
        if (v > 0.0f) {
            musicResume();
        } else {
            musicStop();
        }
    } else if (isElement(source, "diff")) {
        gProfile.difficulty = std::max(selectedEntry(source), 0);
    } else if (isElement(source, "access")) {
        PushScreen(CreateAccessScreen());
    } else if (isElement(source, "back")) {
        CloseScreen(this);
    } else if (isElement(source, kEscapeElement)) {
        // restore() reads the music slider and the saved fields, so it has to run before the
        // screen is closed.
        restore();
        CloseScreen(this);
    } else {
        return 0;
    }
    return 1;
}

void OptionsScreen::restore() {
    gProfile.sensitivity = savedSensitivity;
    applyBubbleStyle(savedBubbleStyle);
    gProfile.soundVolume = savedSoundVolume;
    sndSetKindVolume(savedSoundVolume, SNDTYPE_SOUND);
    // Without sound the saved music volume is just the initial 0; going on would overwrite the
    // profile's music volume with it.
    if (!sndAvailable()) return;
    gProfile.musicVolume = savedMusicVolume;
    sndSetKindVolume(savedMusicVolume, SNDTYPE_MUSIC);
    // A slider at 0 stopped the music; it plays again with the volume it had.
    if (sliderValue("music") == 0.0f) musicResume();
}

int OptionsScreen::Update(int ms) {
    // Alt+Enter switches the display anywhere; the selector shows the mode there is.
    Window* mode = FindChild("mode");
    const int shown = platform::isFullScreen() ? 1 : 0;
    // The entry is set only when it differs, so a selector that is already right is left
    // untouched.
    if (mode && selectedEntry(mode) != shown) selectEntry(mode, shown);
    return Screen::Update(ms);
}

void OptionsScreen::OnFocusChanged() {
    Screen::OnFocusChanged();
    sayFocusPhrase(kFocusPhrases);
}

int OptionsScreen::Draw() {
    Screen::Draw();
    const Window* bubbles = FindChild("bubbles");
    if (!bubbles) return 1;
    // 96 is half of the 192 pixels that six pearls 32 apart take up, which centres the row: a
    // selector at x 200 and 100 wide starts it at 154.
    const int x0 = bubbles->x + bubbles->width / 2 - 96, y = bubbles->y + bubbles->height / 2 - 16;
    for (int c = 0; c < kOptionsSamplePearls; ++c) {
        // A colour without a picture leaves a gap; the others keep their places.
        if (Sprite* pearl = pearlImage(c, 0)) grDrawSprite(x0 + c * kOptionsSampleSpacing, y, pearl, age);
    }
    return 1;
}

std::unique_ptr<Screen> CreateOptionsScreen() { return std::make_unique<OptionsScreen>(); }

}  // namespace nacre

// The endless level selection.
#include "screens/endless_select.h"

#include <cstdio>
#include <utility>

#include "core/keys.h"
#include "core/text.h"
#include "game/custom_levels.h"
#include "game/profile.h"
#include "gfx/draw.h"
#include "gfx/font.h"
#include "gui/fonts.h"
#include "gui/hero.h"
#include "gui/menu_fish_school.h"
#include "gui/screen_elements.h"
#include "gui/screen_stack.h"
#include "play/side_level_screen.h"
#include "screens/high_scores.h"
#include "screens/routes.h"
#include "screens/scores_screen.h"

namespace nacre {

namespace {

// Where the player's own levels stand when today's level goes below them.
constexpr int kOwnLevelsTop = 352;

}  // namespace

// Offers the endless level, the player's own levels and today's level. Own and daily levels are
// pushed as side levels, while a new choice in a selector replaces this screen with a fresh one,
// so what must survive is kept in gProfile or the static chosenCustom_. Today's level is made in
// slices by Update while daily_ is set; during that time commands and keys are held back. Its
// score is picked up in Activate when the side level has closed.
EndlessSelect::EndlessSelect(bool focusLevel) : Screen(kEndlessSelectLayout) {
    addElement("menu", kStateIgnore);
    Window* level = addElement("level", kStateNormal);
    addElement("start", kStateNormal);
    addElement("back", kStateNormal);
    for (const char* decoration : {"select", "cexit", "pearl"}) addElement(decoration, kStateIgnore);
    char icon[16];
    std::snprintf(icon, sizeof icon, "ico%d", int(gProfile.level[kModeEndless]));
    addElement(icon, kStateIgnore);
    selectEntry(level, gProfile.level[kModeEndless]);
    // Must come before the search for "mine" below, which exists just when there are custom
    // levels.
    addCustomLevels();
    Window* daily = addElement("daily", kStateNormal);
    // Where the player's own levels are offered too, they and today's take the place of the
    // mode's line of text, and today's stands below them inside the frame.
    if (Window* mine = FindChild("mine"); daily && mine) {
        // Both elements move by the same distance and keep their places relative to each other:
        // with "mine" at 400 the shift is 48, and "minenext" also goes up 48.
        const int shift = mine->y - kOwnLevelsTop;
        for (const char* moved : {"mine", "minenext"})
            if (Window* w = FindChild(moved)) w->y = int16_t(w->y - shift);
        if (Window* blurb = FindChild("cexit")) blurb->hidden = true;
        // Uses the already moved position: with "mine" at 352 and 30 high, today's level stands at
        // 386.
        daily->y = int16_t(mine->y + mine->height + 4);
    }
    focusElement(focusLevel ? "level" : "start");
    HeroSay(1);
}

namespace {

// The time a frame gives to making today's level.
constexpr int kDailyBudgetMs = 30;

}  // namespace

// The player's own levels, one named at a time.
void EndlessSelect::addCustomLevels() {
    custom_ = customLevels();
    if (custom_.empty()) return;
    // "minenext" only counts up and the list may have shrunk since the last visit, so the index
    // wraps here: with three levels, 3 becomes 0. The empty list has to return first, as the
    // remainder by zero is undefined.
    chosenCustom_ %= int(custom_.size());
    if (Window* mine = addElement("mine", kStateNormal)) {
        std::u16string caption = iniTranslate("#sel_mine");
        for (char c : custom_[size_t(chosenCustom_)]) caption += char16_t(c);
        mine->SetText16(caption.c_str());
    }
    if (custom_.size() > 1) addElement("minenext", kStateNormal);
}

int EndlessSelect::chosenCustom_ = 0;

void EndlessSelect::playDaily() {
    // Source and date are taken before the maker is destroyed. Resetting daily_ also lets the
    // screen accept input again once the side level closes.
    const LevelSource source = daily_->source();
    dailyPlayed_ = daily_->date().text();
    daily_.reset();
    PushScreen(createSideLevel(source, kModeEndless));
}

void EndlessSelect::Activate() {
    Screen::Activate();
    if (dailyPlayed_.empty()) return;
    // Emptied as it is read, so the score is entered once: when the scores screen pushed below
    // closes and this one is activated again, there is no date left.
    const std::string date = std::exchange(dailyPlayed_, {});
    // Only the score counts, not lastWon, so a lost level can enter the table too.
    if (SideLevelScreen::lastScore <= 0) return;
    const int row = InsertDailyScore(date, gProfile.name, SideLevelScreen::lastScore);
    if (row >= 0) PushScreen(std::make_unique<ScoresScreen>(kDailyScoresPage, row));
}

// While the level is being made every key is swallowed; Escape also drops the maker, and with it
// the progress made so far.
int EndlessSelect::OnKeyDown(int key, uint32_t data) {
    if (!daily_) return Screen::OnKeyDown(key, data);
    if (key == kKeyEscape) daily_.reset();
    return 1;
}

int EndlessSelect::Update(int ms) {
    // A finished maker is consumed at once by playDaily(), so advance() is not called on it again.
    if (daily_ && daily_->advance(kDailyBudgetMs)) playDaily();
    return Screen::Update(ms);
}

int EndlessSelect::Draw() {
    Screen::Draw();
    if (!daily_) return 1;
    // The bar over the selection, with what it is for.
    grFillRect(120, 200, 520, 280, 0xE0000000);
    grDrawText(fontGame, 320, 214, iniTranslate("#sel_daily_making"), kStateNormal, 0, -1);
    grFillRect(140, 248, 500, 264, 0xFF203040);
    // Progress counts in thousandths over a bar 360 wide: 500 adds 180 and ends the fill at 320.
    grFillRect(140, 248, 140 + 360 * daily_->progress() / 1000, 264, 0xFF60C0E0);
    return 1;
}

int EndlessSelect::OnCommand(Window* source) {
    if (daily_) return 1;
    if (isElement(source, "daily")) {
        daily_ = std::make_unique<DailyMaker>(today());
        // When the level is ready at once it starts without the bar being shown.
        if (daily_->ready()) playDaily();
        return 1;
    }
    if (isElement(source, "mine") && !custom_.empty()) {
        PushScreen(createSideLevel(customLevelSource(custom_[size_t(chosenCustom_)]), kModeEndless));
        return 1;
    }
    if (isElement(source, "minenext")) {
        // May run past the end of the list; the constructor of the replacement screen wraps it.
        ++chosenCustom_;
        CloseScreen(this, CreateEndlessSelect(false));
        return 1;
    }
    if (isElement(source, "start")) {
        if (StartSelectedMode()) MenuFishSetEnabled(false);
        return 1;
    }
    if (isElement(source, "level")) {
        // Stored before the rebuild, because the new screen reads its icon and selected entry from
        // the profile.
        gProfile.level[kModeEndless] = selectedEntry(source);
        CloseScreen(this, CreateEndlessSelect(true));
        return 1;
    }
    if (isElement(source, "back") || isElement(source, kEscapeElement)) {
        CloseScreen(this);
        return 1;
    }
    return 0;
}

void EndlessSelect::OnFocusChanged() {
    Screen::OnFocusChanged();
    static constexpr FocusPhrase kPhrases[] = {{"start", 4}, {"level", 49}, {"back", 21}};
    sayFocusPhrase(kPhrases);
}

std::unique_ptr<Screen> CreateEndlessSelect(bool focusLevel) { return std::make_unique<EndlessSelect>(focusLevel); }

}  // namespace nacre

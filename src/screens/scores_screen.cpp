// The high-score screen, the clear confirmation and the end of a game.
#include "screens/scores_screen.h"

#include <algorithm>
#include <cstdio>

#include "game/daily_level.h"
#include "game/profile.h"
#include "gui/fonts.h"
#include "gui/screen_elements.h"
#include "gui/screen_stack.h"
#include "screens/high_scores.h"
#include "screens/main_menu.h"
#include "screens/routes.h"
#include "snd/sound.h"

namespace nacre {

namespace {

// Shows a high-score table that is read once, in the constructor, so paging to another mode,
// asking to clear and coming back from that question each replace the screen with a newly built
// one. The page number travels through those constructors, and each of them passes it through
// validPage. ScreenAfterGame settles the profile at a game's end and tries the score against the
// table. It leads to the table when the score gets in, else to the main menu.
constexpr int kStageLength = 10;

int validMode(int mode) { return mode >= 0 && mode < kModeCount ? mode : 0; }
// The table's page: a mode's, or today's level's after the modes.
int validPage(int page) { return page == kDailyScoresPage ? page : validMode(page); }

HighScoreTable tableOf(int page) {
    return page == kDailyScoresPage ? ReadDailyScores(today().text()) : ReadHighScores(page);
}

}  // namespace

ScoresScreen::ScoresScreen(int shownMode, int highlightRow, const char* focus)
    : Screen(kScoresLayout), mode(validPage(shownMode)) {
    addElement("menu", kStateIgnore);
    addElement("logo", kStateIgnore);
    addElement("back", kStateNormal);
    // The option index is the page number itself, so the layout has to list the modes in order and
    // the daily table after them.
    selectEntry(addElement("type", kStateNormal), mode);
    addElement("clear", kStateNormal);
    const HighScoreTable table = tableOf(mode);
    for (int r = 0; r < kHighScoreRows; ++r) {
        const HighScoreRow& row = table.rows[r];
        Window* name = addElement("name", kStateIgnore);
        Window* score = addElement("scores", kStateIgnore);
        for (Window* text : {name, score}) {
            if (!text) continue;
            // Every row is loaded from the same section and so starts at the same place. With a
            // height of 20, row 3 moves down by 60.
            text->y = int16_t(text->y + r * text->height);
            if (r == highlightRow) {
                // The new entry stands out in the menu font and the active look.
                text->setFont(fontMenu);
                text->select = kStateActive;
            }
        }
        if (name) name->SetText(row.name);
        if (score) {
            // A score of 0 marks an unused row, which stays blank.
            if (row.score != 0) {
                score->SetTextF(row.assisted ? "%d *" : "%d", row.score);
            } else {
                score->SetText("");
            }
        }
    }
    focusElement(focus);
}

int ScoresScreen::OnCommand(Window* source) {
    if (isElement(source, "back") || isElement(source, kEscapeElement)) {
        RootWindow* root = rootWindow();
        // As the bottom screen, this one has nothing beneath it to uncover, so the main menu takes
        // its place. Pushed over another screen, it just closes.
        if (root && root->child(0) == this) {
            SwitchToScreen(CreateMainMenu(false));
        } else {
            CloseScreen(this);
        }
        return 1;
    }
    if (isElement(source, "type")) {
        CloseScreen(this, std::make_unique<ScoresScreen>(selectedEntry(source), -1, "type"));
        return 1;
    }
    if (isElement(source, "clear")) {
        CloseScreen(this, CreateClearConfirmation(selectedEntry(FindChild("type"))));
        return 1;
    }
    return 0;
}

void ScoresScreen::OnFocusChanged() {
    Screen::OnFocusChanged();
    static constexpr FocusPhrase kPhrases[] = {{"back", 21}, {"clear", 18}, {"type", 42}};
    sayFocusPhrase(kPhrases);
}

ClearScoresDialog::ClearScoresDialog(int clearedMode)
    : ConfirmDialog(kClearScoresLayout), mode(validPage(clearedMode)) {}

int ClearScoresDialog::OnCommand(Window* source) {
    // Clearing has to come before the new ScoresScreen is built below, because its constructor
    // reads the table.
    if (isElement(source, "yes") && mode == kDailyScoresPage) ClearDailyScores(today().text());
    if (isElement(source, "yes") && mode != kDailyScoresPage) ClearHighScores(mode);
    CloseScreen(this, std::make_unique<ScoresScreen>(mode, -1));
    return 1;
}

std::unique_ptr<Screen> CreateScoresScreen(int mode, int highlightRow) {
    return std::make_unique<ScoresScreen>(mode, highlightRow);
}

std::unique_ptr<Screen> CreateClearConfirmation(int mode) { return std::make_unique<ClearScoresDialog>(mode); }

std::unique_ptr<Screen> ScreenAfterGame(bool keepStage) {
    musicPlay("menu");
    const int mode = validMode(gProfile.mode);
    if (!keepStage) {
        gProfile.level[mode] = 0;
    } else if (mode == kModeAdventure) {
        // Integer division drops the levels won within the stage: level 27 goes back to 20 and
        // level 7 to 0.
        gProfile.level[mode] = std::max(gProfile.level[mode] / kStageLength * kStageLength, 0);
    }
    gProfile.lives[mode] = 3;
    if (mode == kModeAdventure) ResetUpgrades(gProfile);
    sndStopKind(SNDTYPE_SOUND);
    // Neither call is handed a score, so the profile's score may be zeroed only after both.
    const bool entered = ScoreQualifies();
    const int row = entered ? InsertHighScore() : -1;
    gProfile.score[mode] = 0;
    // The table holds the score now: saved at once, the profile cannot give it a second time.
    SaveProfiles();
    if (!entered) return CreateMainMenu(false);
    return CreateScoresScreen(mode, row);
}

}  // namespace nacre

// The high-score screen of one mode, its paging between the modes and the confirmation before
// a table is cleared; and the end of a game, which resets the mode's progress as the mode's
// rules say and enters the final score into the table when it is good enough.
#pragma once

#include <memory>

#include "core/content_names.h"
#include "gui/screen.h"
#include "screens/dialogs.h"

namespace nacre {

constexpr const char* kScoresLayout = "data/scores.ini";
constexpr const char* kClearScoresLayout = "data/dlgclear.ini";
// The page after the modes' tables: today's level's table of today.
constexpr int kDailyScoresPage = kModeCount;

class ScoresScreen : public Screen {
public:
    // highlightRow -1 highlights nothing; focus names the element that takes the focus.
    ScoresScreen(int mode, int highlightRow, const char* focus = "back");
    int OnCommand(Window* source) override;
    void OnFocusChanged() override;

    int mode = 0;
};

// Any answer leads back to the table, with the focus on "back"; "yes" clears it first.
class ClearScoresDialog : public ConfirmDialog {
public:
    explicit ClearScoresDialog(int mode);
    int OnCommand(Window* source) override;

    int mode = 0;
};

std::unique_ptr<Screen> CreateScoresScreen(int mode, int highlightRow);
std::unique_ptr<Screen> CreateClearConfirmation(int mode);

// keepStage: a lost game (adventure goes back to the start of its stage of ten levels);
// cleared: the mode was finished and starts over at level 0.
std::unique_ptr<Screen> ScreenAfterGame(bool keepStage);

}  // namespace nacre

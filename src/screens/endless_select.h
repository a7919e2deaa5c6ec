// The endless level selection, pushed over the main menu: a selector of the level with the
// level's icon beside it ("ico<level>"), "start" and "back". Choosing another level rebuilds
// the screen, so that the new level's icon is the one shown. Levels the player made in the
// editor follow: "mine" plays the one it names (beside the endless progress), "minenext"
// names the next. "daily" plays today's level (game/daily_level.h), beside the progress too; it
// is made on the first press of the day, a bar showing how far, Escape giving up; a score good
// enough for the day's table is entered there and the table shown.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/daily_level.h"
#include "gui/screen.h"

namespace nacre {

constexpr const char* kEndlessSelectLayout = "data/select.ini";

class EndlessSelect : public Screen {
public:
    explicit EndlessSelect(bool focusLevel);
    int OnCommand(Window* source) override;
    int OnKeyDown(int key, uint32_t data) override;
    void OnFocusChanged() override;
    int Update(int ms) override;
    int Draw() override;
    void Activate() override;

private:
    void addCustomLevels();
    void playDaily();

    std::vector<std::string> custom_;
    std::unique_ptr<DailyMaker> daily_;  // while today's level is being made
    std::string dailyPlayed_;            // the date of today's level on the screen above
    // Which of the player's own levels "mine" names; kept while the screen is rebuilt.
    static int chosenCustom_;
};

std::unique_ptr<Screen> CreateEndlessSelect(bool focusLevel);

}  // namespace nacre

// Help pages. The browser pages through every page with its "nhelp" selector and closes back
// to where it was opened; a mode's single page is shown before the mode's first game, starts
// the game on "ok", and its "show" check button decides whether it comes again next time.
// Page n lives in "data/help<n>.ini"; the pages 0 to 3 are also the single pages of the modes.
#pragma once

#include <cstdint>
#include <memory>

#include "gui/screen.h"

namespace nacre {

// The pageMode of the browser.
constexpr int kHelpBrowser = -1;

class HelpPage : public Screen {
public:
    HelpPage(int page, int pageMode);
    int OnCommand(Window* source) override;

    int8_t pageMode = kHelpBrowser;
};

// pageMode negative: the browser at page; 0 to 3: the single page of that mode.
std::unique_ptr<Screen> CreateHelpPage(int page, int pageMode);

}  // namespace nacre

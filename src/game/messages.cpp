// The message panel as the gameplay calls it (onto the panel of the screen showing the
// level), and the texts of the collapse.
#include "game/messages.h"

#include <cstdio>

#include "core/text.h"
#include "game/game_host.h"
#include "game/game_state.h"
#include "gfx/font.h"

namespace nacre {

// Fills one global set of texts from the translation file and passes message calls on to the
// host's panel. loadGameTexts has to run before a collapse looks up its texts here, and without a
// host the show and hide calls do nothing.
GameTexts gGameTexts;

namespace {
void readText(char16_t (&out)[33], const char* key) {
    const char16_t* text = iniGetText(kTranslationFile, "game", key);
    int n = 0;
    while (n < 32 && text[n]) {
        out[n] = text[n];
        ++n;
    }
    // At most 32 characters are copied, which leaves the last of the 33 places for the terminator.
    out[n] = 0;
}
}  // namespace

void placePair(const Font* font, const char16_t* left, const char16_t* right, bool joined, int& leftX, int& rightX) {
    constexpr int kScreenMiddle = 320;
    const int textX = MessageEntry().textX;
    const int wl = grTextWidth(font, left, kMessageTextLimit), wr = grTextWidth(font, right, kMessageTextLimit);
    const int gap = joined ? 0 : font->spaceAdvance;
    // Widths 100 and 60 with a gap of 10 start at 320 - 85 = 235. Taking off the text's inset of
    // 20 gives leftX 215 and rightX 325.
    const int start = kScreenMiddle - (wl + gap + wr) / 2;
    leftX = start - textX;
    rightX = start + wl + gap - textX;
}

void loadGameTexts() {
    char key[16];
    for (int i = 0; i < 4; ++i) {
        std::snprintf(key, sizeof key, "Combo%d", i);
        readText(gGameTexts.combo[i], key);
    }
    // collapseRun uses a pearl's kind, 1 to 12, as the index into these texts.
    for (int i = 0; i < 13; ++i) {
        std::snprintf(key, sizeof key, "Bonus%d", i);
        readText(gGameTexts.bonus[i], key);
    }
    readText(gGameTexts.bestShot, "BestShot");
    readText(gGameTexts.inARow, "In_a_row");
}

void showMessage(GameState& game, const MessageSpec& message) {
    if (game.host) game.host->messages.show(message);
}

void hideMessages(GameState& game) {
    if (game.host) game.host->messages.hideAll();
}

void hideOpeningMessages(GameState& game) {
    if (game.host) game.host->messages.hideGroup(MessageGroup::Opening);
}

}  // namespace nacre

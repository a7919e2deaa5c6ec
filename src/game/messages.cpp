// The message panel as the gameplay calls it, and the texts of the collapse.
#include "game/messages.h"

#include <cstdio>

#include "core/text.h"

namespace nacre {

GameTexts gGameTexts;

namespace {
void readText(char16_t (&out)[33], const char* key) {
    const char16_t* text = iniGetText(kTranslationFile, "game", key);
    int n = 0;
    while (n < 32 && text[n]) {
        out[n] = text[n];
        ++n;
    }
    out[n] = 0;
}
}  // namespace

void loadGameTexts() {
    char key[16];
    for (int i = 0; i < 4; ++i) {
        std::snprintf(key, sizeof key, "Combo%d", i);
        readText(gGameTexts.combo[i], key);
    }
    for (int i = 0; i < 13; ++i) {
        std::snprintf(key, sizeof key, "Bonus%d", i);
        readText(gGameTexts.bonus[i], key);
    }
    readText(gGameTexts.bestShot, "BestShot");
    readText(gGameTexts.inARow, "In_a_row");
}

// Filled by the game screen work: the ten message entries and their phases.
void showMessage(GameState&, const char*, const char*, const char16_t*, int, int, int, int, int, int, int, int, int) {}

// Filled by the game screen work.
void hideMessages(GameState&) {}

}  // namespace nacre

// The probe of the top screen and the live game.
#include "app/probe.h"

#include <cinttypes>
#include <cstdio>
#include <string>

#include "core/file.h"
#include "game/profile.h"
#include "game/state_digest.h"
#include "gui/hero.h"
#include "gui/screen_stack.h"
#include "play/game_screen.h"

namespace nacre {

// Collects all four lines first and writes them with a single call. It only reads the state of the
// game and the screens.
void writeProbe(const char* file) {
    const RootWindow* root = rootWindow();
    // The cast gives null both when no child has the focus and when the focused one is not a
    // Screen; either way the line says "none".
    const auto* top = root ? dynamic_cast<const Screen*>(root->focusedChild()) : nullptr;
    std::string text = std::string("screen ") + (top ? top->layoutFile() : "none") + "\n";
    char digest[32] = "none";
    if (currentGame) std::snprintf(digest, sizeof digest, "%016" PRIx64, stateDigest(currentGame->state));
    text += std::string("digest ") + digest + "\n";
    text += "score " +
            (currentGame ? std::to_string(currentGame->state.profile.score[currentGame->state.mode()]) : "none") + "\n";
    const Hero& h = hero();
    text += "hero " + std::to_string(h.event) + "\nsays ";
    // A text index of 0 means the hero says nothing, which leaves the line empty. Two lines "A"
    // and "B" become "A|B".
    for (int line = 0; h.text && line < h.lineCount(h.text); ++line) {
        if (line) text += '|';
        for (const char16_t* c = h.texts[h.text][line]; *c; ++c) text += char(*c);
    }
    text += "\n";
    fileWriteAll(file, text.data(), int(text.size()));
}

}  // namespace nacre

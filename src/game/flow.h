// The phases of a level on the game screen's clock: the opening announcements, play with its
// won and out-of-shots tests, the level-up, the win with its free-track count, the defeat into
// the finish hole, the strategy targets, and the hand-over to the screen that follows.
#pragma once

#include "core/vec2.h"

namespace nacre {

class GameState;

// The level's goal is reached: the level-up pause starts (once).
void levelUp(GameState& game);
// A chain reached its finish (or the shots ran out): the defeat phase starts now.
void defeat(GameState& game);
void finishWon(GameState& game);
void finishLost(GameState& game);

// The win starts when the level-up pause has ended.
void phaseTimersStep(GameState& game);
// The announcements at their fixed times: the defeat's, the opening's first pair, and the
// opening's leaving once play is under way.
void announcementsStep(GameState& game);
// The end of the preview: the opening's second pair.
void openingCloseStep(GameState& game);
// The tests at the end of play: won, puzzle out of shots, the progress bar.
void playTests(GameState& game);
// One step of the win count and of the defeat sequence, which replace play.
void winSequenceStep(GameState& game);
// The win of a mode's last level, with its ceremony: the last pearl restored, the finale's music.
bool finalWinRunning(const GameState& game);
void defeatSequenceStep(GameState& game);

// Strategy mode: one target per entry of the level's point-pair list.
void createTargets(GameState& game);
// Strategy mode: targets near the marker's position while it is visible appear.
void armTargetsNear(GameState& game, Vec2 pos);
// Strategy mode: floating targets within 21 pixels of a popping pearl are freed.
void popTargetsNear(GameState& game, Vec2 pos);

// Pearls of the pool sitting on a track (in a chain: on it, being inserted or dying).
int pearlsOnTracks(const GameState& game);

}  // namespace nacre

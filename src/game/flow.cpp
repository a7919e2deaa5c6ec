// The flow of a level: phase changes, announcements, the win count and the defeat sequence.
#include "game/flow.h"

#include <cstdio>

#include "game/game_host.h"
#include "game/game_resources.h"
#include "game/game_state.h"
#include "game/level_sound.h"
#include "game/messages.h"
#include "game/profile.h"
#include "snd/sound.h"

namespace nacre {

namespace {

// The opening's first words come half a second in and stay until the pearls roll.
constexpr int kGetReadyAt = 500;
// One pass moves a track's marker 16 pixels along the path, so a free stretch of 160 pixels takes
// ten passes.
constexpr Fixed kCountStep = 16_fx;

// Difficulty 0 pays 5 points a step, difficulty 2 pays 15.
int pointsPerStep(const GameState& game) { return 5 + 5 * game.difficulty(); }

// Two announcements without images: r slides in from the right, l from the left, each to its
// element's height, holds, and leaves back to where it came from. lText replaces l's text. The
// words read as one line centred on the screen, a space between them unless joined (one word
// split in two), placed by their widths in the level font so that every language lines up;
// without that font they go to their elements' places.
void showPair(GameState& game, const char* r, const char* l, int hold, const char16_t* lText = nullptr,
              MessageGroup group = MessageGroup::Play, bool joined = false) {
    if (!game.host) return;
    const char16_t* rText = nullptr;
    const char16_t* layoutLText = nullptr;
    int rx = 0, ry = 0, lx = 0, ly = 0;
    const bool hasR = game.host->hudElement(r, rText, rx, ry);
    const bool hasL = game.host->hudElement(l, layoutLText, lx, ly);
    if (!lText) lText = layoutLText;
    // placePair overwrites only lx and rx, and only when both elements exist, since centring the
    // line needs both widths. Otherwise the positions read from the HUD stand.
    if (const Font* font = game.host->levelFont(); font && hasR && hasL) placePair(font, lText, rText, joined, lx, rx);
    if (hasR) showMessage(game, {nullptr, nullptr, rText, 150, {690, 224}, hold, {rx, ry}, 100, {690, 224}, group});
    if (hasL) showMessage(game, {nullptr, nullptr, lText, 150, {-50, 224}, hold, {lx, ly}, 100, {-50, 224}, group});
}

void showOpeningPair(GameState& game, const char* r, const char* l, int hold, bool joined = false) {
    showPair(game, r, l, hold, nullptr, MessageGroup::Opening, joined);
}

void hudShow(GameState& game, const char* element) {
    if (game.host) game.host->hudShow(element, true);
}

// "%d" in a wide text replaced by n.
void formatCount(char16_t* out, int capacity, const char16_t* format, int n) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d", n);
    int o = 0;
    // Stops one short of capacity to leave room for the terminator, so capacity must be at least
    // 1. A null format gives an empty text.
    for (int i = 0; format && format[i] && o < capacity - 1; ++i) {
        // Looking at i + 1 stays within the text: format[i] is not the terminator here, so at
        // worst the terminator itself is read.
        if (format[i] == u'%' && format[i + 1] == u'd') {
            for (const char* d = digits; *d && o < capacity - 1; ++d) out[o++] = char16_t(*d);
            // Skips the 'd'; the loop's own step then passes the '%'.
            ++i;
        } else {
            out[o++] = format[i];
        }
    }
    out[o] = 0;
}

// One pass of the free-track count over the tracks; the points it paid.
int countPass(GameState& game) {
    // Zero means that no marker can advance any further, which is how finishWon's loop knows that
    // the count is complete.
    int paid = 0;
    for (int t = 0; t < game.trackCount; ++t) {
        Track& track = game.tracks[t];
        // Path length in raw fixed-point units, 4096 to the pixel, widened to 64 bits so that a
        // long track cannot overflow.
        const int64_t end = int64_t(track.path.trackLength()) * 4096;
        // Only whole steps are paid. On a track of 100 pixels a marker at 80 moves to 96 and then
        // stays, because 112 would pass the end.
        if (int64_t(track.marker.dist.raw()) + kCountStep.raw() > end) continue;
        game.updateMarker(t, track.marker.dist + kCountStep);
        game.levelBonus += pointsPerStep(game);
        paid += pointsPerStep(game);
    }
    if (paid > 0 && game.host) {
        char text[24];
        std::snprintf(text, sizeof text, "+%d", game.levelBonus);
        game.host->hudSetText("bonusNumber", text);
    }
    return paid;
}

// Follows the next links to the foremost pearl. An empty chain's negative head comes back
// unchanged, so callers must test for it.
int chainFront(const GameState& game, int head) {
    int p = head;
    while (p >= 0 && game.pearls[p].next >= 0) p = game.pearls[p].next;
    return p;
}

// A pending shot still counts as a chance, so the puzzle is not lost while one waits.
bool puzzleOutOfShots(const GameState& game) {
    return !game.shotPending && game.config.nShot <= 0 && game.mode() == kModePuzzle;
}

}  // namespace

int pearlsOnTracks(const GameState& game) {
    int n = 0;
    for (const Pearl& p : game.pearls)
        n += p.state == kPearlOnTrack || p.state == kPearlInserting || p.state == kPearlDying ? 1 : 0;
    return n;
}

void levelUp(GameState& game) {
    levelMusic(game, nullptr);
    // playTests calls this on every step while the goal stays met, so a running pause must not be
    // restarted. Once it has run out, winTimer has to be set before the next call, or the pause
    // would begin again.
    if (game.levelUpTimer.isRunning(game.now)) return;
    game.levelUpTimer.restart(game.now, 2000);
    game.current.setKind(kKindPlain);
    levelSound(game, "LevelUp");
}

void defeat(GameState& game) {
    // defeatSequenceStep and announcementsStep measure all their times from this start, and
    // finishLost follows at its end.
    game.defeatTimer.restart(game.now, 5000);
    levelMusic(game, nullptr);
    levelSound(game, "Defeat");
}

void phaseTimersStep(GameState& game) {
    // The kNever test lets the win start just once, although the ended level-up timer may be seen
    // on many steps.
    if (game.levelUpTimer.hasEnded(game.now) && game.winTimer.start == Interval::kNever)
        game.winTimer.restart(game.now, 5000);
    // An exact match, as with the other announcements: the clock must land on this very
    // millisecond or the event is missed. The sum is 64-bit so that an extreme start value cannot
    // wrap.
    if (game.now == int64_t(game.winTimer.start) + 500) game.winShown = true;
}

void announcementsStep(GameState& game) {
    const int32_t t = game.now;
    if (t == int64_t(game.defeatTimer.start) + 1000) {
        // finishLost takes the life only when the defeat phase ends, so it is deducted here in
        // advance. With 3 lives stored the text says 2, with 2 it is the last-life pair, with 1
        // the no-life pair, and with 0 the result is -1 and the game-over pair appears.
        hudShow(game, "bonus");
        // The lives the HUD shows once this loss is paid.
        const int lives = game.profile.lives[kModeAdventure] - 1;
        if (game.mode() == kModeAdventure && lives > 1) {
            const char16_t* format = nullptr;
            int x = 0, y = 0;
            char16_t text[kMessageTextLimit + 1];
            if (game.host && game.host->hudElement("you_have", format, x, y)) {
                formatCount(text, kMessageTextLimit + 1, format, lives);
                showPair(game, "left_life", "you_have", 5600, text);
            }
        } else if (game.mode() == kModeAdventure && lives == 1) {
            showPair(game, "life_left", "last", 5600);
        } else if (game.mode() == kModeAdventure && lives == 0) {
            showPair(game, "left_life", "no_life", 5600);
        } else {
            showPair(game, "over", "game", 5600);
        }
    }
    if (t == int64_t(game.openingTimer.start) + kGetReadyAt) {
        if (game.mode() == kModeStrategy) {
            showOpeningPair(game, "fish", "save", kPreviewLength - kGetReadyAt);
        } else {
            showOpeningPair(game, "ready", "get", kPreviewLength - kGetReadyAt);
        }
    }
    if (t == int64_t(game.openingTimer.start) + kOpeningLength + 500) hideOpeningMessages(game);
}

void openingCloseStep(GameState& game) {
    // Matches on a single step, so the pair is shown once.
    if (game.now != int64_t(game.openingTimer.start) + kPreviewLength) return;
    // Must come before the new pair, which it would otherwise hide as well.
    hideMessages(game);
    showOpeningPair(game, "o", "g", 2000, true);
}

void playTests(GameState& game) {
    const int onTracks = pearlsOnTracks(game);
    // An empty track is not enough, since pearls may still be due: all nElem must have been
    // spawned too. Strategy mode can also win by freeing its last target. Once winTimer is set,
    // levelUp is no longer called.
    if (game.winTimer.start == Interval::kNever && ((onTracks == 0 && game.spawned >= game.config.nElem) ||
                                                    (game.mode() == kModeStrategy && game.targetsLeft == 0))) {
        levelUp(game);
    } else if (!game.isWon() && puzzleOutOfShots(game) && !game.isQuakeRunning()) {
        // Defeat waits until each pearl is free or settled on a track, because one still moving,
        // inserting or dying could yet clear the level.
        bool resting = true;
        for (const Pearl& p : game.pearls) resting = resting && (p.state == kPearlFree || p.state == kPearlOnTrack);
        if (resting) defeat(game);
    }
    const int m = game.mode();
    // The bar falls as pearls are removed: with nElem 100, 40 spawned and 10 still on the tracks,
    // 30 are gone and it shows 0.7. The nElem test prevents a division by zero.
    if ((m == kModeAdventure || m == kModePuzzle) && game.host && game.config.nElem > 0)
        game.host->hudSetValue("bar", 1.0f - float(game.spawned - onTracks) / float(game.config.nElem));
}

void winSequenceStep(GameState& game) {
    const int32_t t = game.now;
    // Reached on each step from here on; the host's finished flag turns the repeated calls into
    // no-ops.
    if (t >= int64_t(game.winTimer.start) + 5000) {
        finishWon(game);
        return;
    }
    const int m = game.mode();
    // The finale returns before the count below, leaving any unpaid steps to finishWon.
    if (finalWinRunning(game)) {
        if (t == int64_t(game.winTimer.start) + 500) levelMusic(game, "finale");
        hudShow(game, "congr");
        hudShow(game, "you_win");
        return;
    }
    hudShow(game, "bonus");
    hudShow(game, "bonusNumber");
    if (m != kModeStrategy) hudShow(game, "bonustitle");
    if (m == kModeStrategy) {
        if (t == int64_t(game.winTimer.start) + 500) showPair(game, "lup", "leve", 5600);
        return;
    }
    // One pass per step keeps the markers and the number visibly running. The sound is switched
    // off in finishWon, not here.
    if (countPass(game) > 0 && game.host) game.host->bonusCountSound(true);
}

// Levels count from zero: in a mode of 10 levels, level 9 is the last, as 9 + 1 reaches 10.
bool finalWinRunning(const GameState& game) {
    return game.now >= int64_t(game.winTimer.start) + 500 &&
           game.profile.level[game.mode()] + 1 >= modeLevelCount(game.mode());
}

void finishWon(GameState& game) {
    if (game.host && game.host->finished) return;
    if (game.host) game.host->bonusCountSound(false);
    const int m = game.mode();
    // Pays in one go whatever the animated count had no time for, so the bonus does not depend on
    // how long the win was shown.
    if (m != kModeStrategy)
        while (countPass(game) > 0) {
        }
    if (!game.host || !game.host->keepsProfile) {
        // Tested before level advances below, since it asks whether another level follows; the
        // bonus joins the score only then.
        if (game.profile.level[m] + 1 < modeLevelCount(m)) game.profile.score[m] += game.levelBonus;
        game.profile.level[m] += 1;
        if (game.host) game.host->saveProfile();
    }
    if (game.host) {
        // Set ahead of the hand-over, so a further call during leaveWon already returns at the
        // top.
        game.host->finished = true;
        game.host->leaveWon(game.now, game.bestShot, game.boss.has_value());
    }
}

void finishLost(GameState& game) {
    if (game.host && game.host->finished) return;
    const int m = game.mode();
    const bool keep = game.host && game.host->keepsProfile;
    if (!keep) {
        game.profile.lives[m] -= 1;
        if (game.host) game.host->saveProfile();
    }
    // Zero lives left still allows a retry: going from 1 to 0 replays the level, going from 0 to
    // -1 ends the game.
    const bool retry = !keep && m == kModeAdventure && game.profile.lives[m] >= 0;
    if (!retry) levelMusic(game, "gameover");
    if (game.host) {
        game.host->finished = true;
        game.host->leaveLost(retry);
    }
}

void defeatSequenceStep(GameState& game) {
    const int32_t t = game.now;
    const int32_t start = game.defeatTimer.start;
    if (t >= int64_t(start) + 5000) {
        finishLost(game);
        return;
    }
    // With no shots left, no chain has reached the finish, so each track simply loses its head
    // pearl on every step.
    if (puzzleOutOfShots(game)) {
        for (int k = 0; k < game.trackCount; ++k)
            if (game.tracks[k].head >= 0) game.popPearl(game.tracks[k].head);
        return;
    }
    // For the first half second only a front pearl that touches the finish is popped, at most one
    // per track and step; the next pearl becomes the front for the following step.
    if (t - start < 500) {
        for (int k = 0; k < game.trackCount; ++k) {
            const Track& track = game.tracks[k];
            const int front = chainFront(game, track.head);
            if (front < 0) continue;
            // The finish size may be stored negative, so its magnitude is used.
            const int w = track.finishW < 0 ? -track.finishW : track.finishW;
            const int h = track.finishH < 0 ? -track.finishH : track.finishH;
            const int cx = track.finishX + w / 2, cy = track.finishY + h / 2;
            const int dx = roundToInt(game.pearls[front].pos.x) - cx;
            const int dy = roundToInt(game.pearls[front].pos.y) - cy;
            // Compares squared distances, avoiding a root. A finish of 60 by 40 gives 46 * 20 =
            // 920, a reach of about 30 pixels.
            if (int64_t(dx) * dx + int64_t(dy) * dy < int64_t(w / 2 + 16) * (h / 2)) {
                levelSound(game, "move_forward", SoundStart::IfIdle);
                game.popPearl(front);
            }
        }
        return;
    }
    // The sweep is timed from the defeat's start, not from the end of the first half second, so it
    // begins already partly advanced.
    Interval swallow;
    swallow.restart(start, 3500);
    const float p = swallow.progress(t);
    for (int k = 0; k < game.trackCount; ++k) {
        const Track& track = game.tracks[k];
        // The limit runs from the track's full length back to 0, and pearls beyond it are popped.
        // On a track of 2000 pixels, progress 0.25 pops those past 1500.
        const float limit = float(track.path.trackLength()) * (1.0f - p);
        const int edge = int(limit < 0 ? limit - 0.5f : limit + 0.5f);
        for (int q = track.head; q >= 0;) {
            // Read before popPearl can change the pearl's links.
            const int next = game.pearls[q].next;
            if (game.pearls[q].dist > Fixed::fromInt(edge)) {
                levelSound(game, "move_forward", SoundStart::IfIdle);
                game.popPearl(q);
            }
            q = next;
        }
    }
}

void createTargets(GameState& game) {
    if (!game.host) return;
    const PointPairList& list = game.config.puzzlepoint;
    Vec2 points[kTargetLimit];
    Vec2 shapes[kTargetLimit];
    // Entries beyond kTargetLimit are dropped, which keeps the two local arrays within bounds.
    const int n = list.count < kTargetLimit ? list.count : kTargetLimit;
    for (int i = 0; i < n; ++i) {
        points[i] = list.points[i];
        shapes[i] = list.vectors[i];
    }
    game.host->targets.create(points, shapes, n);
}

void armTargetsNear(GameState& game, Vec2 pos) {
    if (game.host) game.host->targets.armNear(pos);
}

void popTargetsNear(GameState& game, Vec2 pos) {
    // popNear's result is subtracted from targetsLeft, whose reaching zero wins the level in
    // playTests.
    if (game.host) game.targetsLeft -= game.host->targets.popNear(pos);
}

}  // namespace nacre

// Matching and scoring: runs of one colour, the three match modes, the collapse with its
// combo, streak and aquabomb reward, the best shot, popping a pearl and adding points.
#include <cstdio>
#include <cstdlib>

#include "game/bonus.h"
#include "game/effects.h"
#include "game/flow.h"
#include "game/game_state.h"
#include "game/hud.h"
#include "game/level_sound.h"
#include "game/messages.h"
#include "game/profile.h"

namespace nacre {

namespace {

// Decides what a pearl sets off and carries it out. checkMatch runs the blast of a special shot,
// measures the runs beside the pearl with countRun and hands their two ends to collapseRun. That
// pops the pearls between them through popPearl, gathers their bonuses, scores through addScore
// and finally lets refreshGunColours adapt the gun. combo, streak, popCount and shotPending are
// members that these steps share, so the order in which they are read and reset matters.
void showCollapseMessage(GameState& game, const char16_t* text) {
    showMessage(game, {"data\\gameinterf\\mob.tga",
                       "data\\gameinterf\\mobLastic.tga",
                       text,
                       250,
                       {640, 440},
                       1500,
                       {400, 440},
                       100,
                       {640, 440}});
}

// text followed by " - n", cut to the panel's 63 characters.
void appendCount(char16_t* out, int capacity, const char16_t* text, int n) {
    // Stopping at capacity - 1 keeps room for the terminator, and a long text loses its count
    // first.
    int at = 0;
    while (text[at] && at < capacity - 1) {
        out[at] = text[at];
        ++at;
    }
    char tail[16];
    std::snprintf(tail, sizeof tail, " - %d", n);
    for (const char* c = tail; *c && at < capacity - 1; ++c) out[at++] = char16_t(*c);
    out[at] = 0;
}

}  // namespace

// Walks from p along the links while the colour stays the same and returns how many pearls it
// passed, not counting p itself; end receives the last one reached.
int GameState::countRun(int p, bool forward, int& end) const {
    // Past the end of the chain, end stays untouched, so the caller's preset value stands.
    if (p < 0) return 0;
    const uint8_t c = pearls[p].colour;
    int at = p;
    int count = 0;
    for (;;) {
        const int n = forward ? pearls[at].next : pearls[at].prev;
        if (n < 0 || pearls[n].colour != c) break;
        // Linked pearls can still lie apart: a gap wider than one diameter ends the run even when
        // the colours agree.
        const int32_t gap = pearls[n].dist.raw() - pearls[at].dist.raw();
        if (std::abs(gap) > kPearlDiameter.raw()) break;
        at = n;
        ++count;
    }
    end = at;
    return count;
}

bool GameState::checkMatch(int p, MatchMode matchMode) {
    Pearl& pearl = pearls[p];
    // A pearl that a collapse has just taken away has no neighbours left to match.
    if (pearl.state == kPearlFree) return false;
    // Cleared before the blasts, so that the test for ten or more below sees only this call's
    // pearls.
    popCount = 0;
    int bonusPoints = 0;
    bool collapsed = false;
    if (pearl.kind == kKindMulticolour && pearl.state != kPearlOnTrack) {
        shotPending = false;
        return false;
    }
    if (pearl.kind == kKindAquabomb) {
        levelSoundAt(*this, "bomb_aqua", pearl.pos.x, SoundStart::IfIdle);
        bonusPoints = areaBlast(*this, floorToInt(pearl.pos.x), floorToInt(pearl.pos.y),
                                BonusValue(profile, kKindAquabomb, mode()));
    } else if (pearl.kind == kKindStone) {
        bonusPoints =
            stoneHit(*this, floorToInt(pearl.pos.x), floorToInt(pearl.pos.y), BonusValue(profile, kKindRocket, mode()));
    }
    if (popCount >= 10) levelSound(*this, "manyball", SoundStart::IfIdle);

    // Checked again because a blast above may have changed the pearl's state; aquabombs and stones
    // never collapse a run themselves.
    if (pearl.state != kPearlDying && pearl.kind != kKindAquabomb && pearl.kind != kKindStone) {
        int rear = p;
        int front = p;
        const int back = countRun(p, false, rear);
        const int ahead = countRun(p, true, front);
        if (pearl.kind != kKindMulticolour && matchMode == MatchMode::Run) {
            // The pearl itself is not in either count: one behind and one ahead make 2, a run of
            // three, which is enough.
            if (back + ahead < 2) {
                shotPending = false;
                return false;
            }
            collapseRun(rear, front);
            collapsed = true;
        } else if ((matchMode == MatchMode::PairAndRunsBeside && (back >= 1 || ahead >= 1)) ||
                   matchMode == MatchMode::RunsBeside || pearl.kind == kKindMulticolour) {
            // Widened: the runs of whatever colours lie on both sides go with it.
            countRun(pearl.prev, false, rear);
            // When there is no neighbour on a side, its end keeps the value found by the first
            // count.
            countRun(pearl.next, true, front);
            collapseRun(rear, front);
            collapsed = true;
        }
    }
    addScore(bonusPoints);
    if (!collapsed) shotPending = false;
    return collapsed;
}

void GameState::collapseRun(int rear, int front) {
    // Taken before the increment: combo 0 gives k = -1 and no combo message, combo 1 gives k = 0,
    // the first combo text.
    const int k = combo - 1;
    combo = int8_t(combo + 1);
    streak = int8_t(streak + 1);
    popCount = 0;

    // combo was 3 here, so this is the fourth collapse since it stood at 0. The reset starts a new
    // count, while k still picks this collapse's message below.
    if (k == 2 && current.kind == kKindPlain) {
        levelSound(*this, "aquabomb");
        combo = 0;
        current.setKind(kKindAquabomb);
    }
    const bool quake = isQuakeRunning();
    // k < 0 limits the streak message to a collapse that opens a combo, so it never competes with
    // the combo message below.
    if (streak >= 2 && k < 0 && !quake) {
        hideMessages(*this);
        char16_t text[64];
        appendCount(text, 64, gGameTexts.inARow, streak);
        showCollapseMessage(*this, text);
    }
    if (k >= 0 && k < 4 && !quake) {
        hideMessages(*this);
        shotPending = false;
        showCollapseMessage(*this, gGameTexts.combo[k]);
    }

    const int each = pointsPerPearl(difficulty());
    int points = 0;
    int multiplier = 1;
    int firstKind = 0;
    int sumX = 0;
    for (int i = rear; i >= 0;) {
        Pearl& p = pearls[i];
        if (p.state == kPearlDying) break;
        // Read before the pearl is popped, as unlinking it may clear its links.
        const int following = p.next;
        points += each;
        if (firstKind == 0) firstKind = p.kind;
        if (p.kind == kKindX2 || p.kind == kKindX3) {
            // A later X2 or X3 replaces the multiplier instead of adding to it. With 10 points a
            // pearl and a returned 2, three pearls give 30 * 2 = 60.
            multiplier = bonusEffect(*this, i);
        } else if (p.kind != kKindPlain) {
            points += bonusEffect(*this, i);
        }
        // The bonus effect may already have freed this pearl, which must not be popped twice.
        if (p.state != kPearlFree) {
            sumX += floorToInt(p.pos.x);
            popPearl(i);
            popCount = int8_t(popCount + 1);
        }
        if (i == front) break;
        i = following;
    }

    if (popCount < 10) {
        // The mean x of the popped pearls sets the pan, and the factor is 1/640: a mean of 480
        // gives 0.25. With nothing popped the middle, 320, avoids a division by zero.
        const int meanX = popCount > 0 ? sumX / popCount : 320;
        const float pan = float(meanX - 320) * 0.0015625f;
        levelSoundPanned(*this, "collapse", pan, SoundStart::IfIdle);
    } else {
        levelSound(*this, "manyball", SoundStart::IfIdle);
    }
    const int total = points * multiplier;
    addScore(total);

    const char16_t* message = nullptr;
    // A new best shot takes precedence over the text of the first bonus found in the run.
    if (total > bestShot) {
        bestShot = total;
        message = gGameTexts.bestShot;
    } else if (firstKind >= 1 && firstKind <= 12) {
        message = gGameTexts.bonus[firstKind];
    }
    if (message && message[0]) {
        hideMessages(*this);
        showCollapseMessage(*this, message);
    }
    // Has to follow the loop: the popped pearls have left the on-track state by now, so their
    // colours no longer count as present.
    refreshGunColours();
}

void GameState::refreshGunColours() {
    bool onBoard[kColourCount] = {};
    int lowest = -1;
    for (const Pearl& p : pearls)
        if (p.state == kPearlOnTrack) onBoard[p.colour] = true;
    // Counting down leaves the lowest colour present in lowest. With 2 and 5 on the track, a gun
    // pearl of colour 4 becomes 2 and one of colour 5 stays.
    for (int c = kColourCount - 1; c >= 0; --c)
        if (onBoard[c]) lowest = c;
    // With no pearl on the track there is no colour to choose, so the gun keeps its own.
    if (lowest < 0) return;
    for (Pearl* p : {&current, &nextPearl})
        if (!onBoard[p->colour]) p->setColour(lowest);
}

void GameState::popPearl(int index) {
    Pearl& p = pearls[index];
    if (mode() == kModeStrategy) popTargetsNear(*this, p.pos);
    if (p.visible) {
        gameEmit(*this, GameEmitter::Pearl, roundToInt(p.pos.x), roundToInt(p.pos.y));
        gameEmit(*this, GameEmitter::SparkStar, roundToInt(p.pos.x), roundToInt(p.pos.y));
    }
    if (p.state == kPearlOnTrack) {
        // A pearl on the track stays linked while it dies; others are unlinked at once. Its kind
        // is wiped here, so collapseRun has to read the bonus first.
        p.state = kPearlDying;
        p.kind = kKindPlain;
        p.stamp = now;
    } else {
        unlinkPearl(index);
    }
}

void GameState::addScore(int n) {
    int32_t& score = profile.score[mode()];
    // Added as unsigned because signed overflow is undefined; the sum wraps instead.
    score = int32_t(uint32_t(score) + uint32_t(n));
    char text[16];
    std::snprintf(text, sizeof text, "%d", score);
    hudSetText(*this, "scores", text);
}

}  // namespace nacre

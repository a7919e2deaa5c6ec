// Bonus effects, the blasts, the timed bonuses and the placement and expiry of bonus pearls.
// The blasts walk the pool in index order and fire the bonuses they destroy, so one bomb may
// set off an earthquake or a colour bomb; a bomb never sets off another bomb, the stone does.
#include "game/bonus.h"

#include <algorithm>
#include <iterator>

#include "game/game_state.h"
#include "game/level_sound.h"
#include "game/profile.h"
#include "game/stars.h"

namespace nacre {

namespace {

constexpr int kQuakeLength = 3000;

// The circle's edge is outside: with r = 50, an offset of (30, 40) gives 2500 < 2500 and misses. A
// radius of 0 therefore catches nothing.
bool within(const Pearl& p, int x, int y, int r) {
    const int64_t dx = floorToInt(p.pos.x) - x;
    const int64_t dy = floorToInt(p.pos.y) - y;
    return dx * dx + dy * dy < int64_t(r) * r;
}

// The pop that every blast shares; its points.
int blastPop(GameState& game, int p) {
    // The points are returned, not added to the score here, so that a blast can multiply its whole
    // sum.
    game.popPearl(p);
    game.popCount = int8_t(game.popCount + 1);
    return pointsPerPearl(game.difficulty());
}

// The kinds a level hands out, 0 to n - 1: only the thirteen with pictures.
int bonusKindCount(const GameState& game) {
    return std::min(game.config.byTime(game.config.BonusStart, game.config.BonusFinish, game.now), kImageKinds);
}

}  // namespace

void startBonuses(GameState& game) { game.bonus.lastStarScore = game.profile.score[game.mode()]; }

// Does not pop pearl p itself; the blasts do that afterwards. The result is a factor for the two
// multiplier kinds and points for the rest, so callers must tell them apart before adding. Nested
// blasts come to an end because areaBlast never fires a bomb and colourBomb fires no effect but
// the stars'.
int bonusEffect(GameState& game, int p) {
    const Pearl& pearl = game.pearls[p];
    const Fixed px = pearl.pos.x;
    const int x = floorToInt(px);
    BonusState& b = game.bonus;
    switch (pearl.kind) {
        case kKindX2: levelSoundAt(game, "bonus_2", px, SoundStart::IfIdle); return 2;
        case kKindX3: levelSoundAt(game, "bonus_3", px, SoundStart::IfIdle); return 3;
        case kKindHelp: startAimHelp(game, x); return 0;
        case kKindPause:
            // Pause, back, bomb, colour bomb, star and a newly begun quake end a running aim help.
            // The multipliers, the multicolour and the rocket leave it on.
            b.aimHelp = false;
            startStopBonus(game, x);
            return 0;
        case kKindColour:
            grantMulticolour(game);
            levelSoundAt(game, "bonus_color", px, SoundStart::IfIdle);
            return 0;
        case kKindBack:
            b.aimHelp = false;
            startBackBonus(game, x);
            return 0;
        case kKindBomb:
            levelSoundAt(game, "bomb", px);
            b.aimHelp = false;
            return areaBlast(game, x, floorToInt(pearl.pos.y), BonusValue(game.profile, kKindBomb, game.mode()));
        case kKindRocket:
            levelSoundAt(game, "bonus_rock", px, SoundStart::IfIdle);
            // The rocket turns the pearl now loaded in the gun into the stone; the gun's pearls
            // are placed again after the change.
            game.current.setKind(kKindStone);
            game.placeGunPearls();
            return 0;
        case kKindColourBomb: b.aimHelp = false; return colourBomb(game, pearl.colour);
        case kKindQuake:
            // A second quake pearl during a quake does nothing: the timer is not extended, no
            // sound plays and the aim help stays.
            if (!game.isQuakeRunning()) {
                b.aimHelp = false;
                levelSound(game, "bonus_quake", SoundStart::IfIdle);
                game.quakeTimer.restart(game.now, kQuakeLength);
            }
            return 0;
        case kKindStar:
            levelSoundAt(game, "bonus_star", px, SoundStart::IfIdle);
            b.aimHelp = false;
            collectStar(game, p);
            return 0;
        default: return 0;
    }
}

// The multiplier covers the whole sum, including points gathered before its pearl was reached.
// Five pearls at 10 points with an x3 among them give 150, wherever the x3 sits in the pool.
int areaBlast(GameState& game, int x, int y, int r) {
    int multiplier = 1;
    int points = 0;
    for (int i = 0; i < kPearlPool; ++i) {
        // Read afresh for each index, because an effect fired earlier in the loop, such as a
        // colour bomb, may have popped pearls further on.
        const Pearl& p = game.pearls[i];
        // The stone that set the bomb off flies on through the blast to the next bomb.
        if (p.state == kPearlFree || p.kind == kKindStone || !within(p, x, y, r)) continue;
        if (p.kind == kKindX2 || p.kind == kKindX3) {
            // Assigned, not multiplied: with an x2 and an x3 in one blast, the one later in the
            // pool decides.
            multiplier = bonusEffect(game, i);
        } else if (p.kind != kKindPlain && p.kind != kKindBomb) {
            points += bonusEffect(game, i);
        }
        points += blastPop(game, i);
    }
    return points * multiplier;
}

int stoneHit(GameState& game, int x, int y, int r) {
    levelSoundAt(game, "rock_fly", Fixed::fromInt(x), SoundStart::IfIdle);
    int multiplier = 1;
    int points = 0;
    for (int i = 0; i < kPearlPool; ++i) {
        const Pearl& p = game.pearls[i];
        // Pearls in flight are left alone here, unlike in areaBlast, which takes any pearl in use.
        if (p.state != kPearlOnTrack || !within(p, x, y, r)) continue;
        if (p.kind == kKindX2 || p.kind == kKindX3) {
            multiplier = bonusEffect(game, i);
        } else if (p.kind != kKindPlain) {
            points += bonusEffect(game, i);
        }
        // A stone on a track earns nothing and stays, since bonusEffect returns 0 for its kind.
        if (game.pearls[i].kind != kKindStone) points += blastPop(game, i);
    }
    return points * multiplier;
}

int colourBomb(GameState& game, int c) {
    levelSound(game, "bomb_color", SoundStart::IfIdle);
    int points = 0;
    for (int i = 0; i < kPearlPool; ++i) {
        const Pearl& p = game.pearls[i];
        if (p.state == kPearlFree || p.colour != c) continue;
        // The star is collected before the pop, while its pearl is still in place. Other bonuses
        // of this colour are popped without firing.
        if (p.kind == kKindStar) collectStar(game, i);
        points += blastPop(game, i);
    }
    return points;
}

void startAimHelp(GameState& game, int x) {
    // Picking up a second help while one runs refills the count; it does not add to it.
    game.bonus.aimHelp = true;
    game.bonus.aimHelpSteps = kAimHelpSteps;
    levelSoundAt(game, "bonus_prompt", Fixed::fromInt(x), SoundStart::IfIdle);
}

void startStopBonus(GameState& game, int x) {
    game.stopTimer.restart(game.now, BonusValue(game.profile, kKindPause, game.mode()));
    levelSoundAt(game, "bonus_stop", Fixed::fromInt(x), SoundStart::IfIdle);
}

void startBackBonus(GameState& game, int x) {
    game.backTimer.restart(game.now, BonusValue(game.profile, kKindBack, game.mode()));
    levelSoundAt(game, "bonus_back", Fixed::fromInt(x), SoundStart::IfIdle);
}

// Each gun pearl that is changed costs one shot. With nShotsElem 3 and no shots left over, two
// plain gun pearls both change and 1 shot remains; pearls already multicoloured cost nothing. A
// stone in the gun is replaced too.
void grantMulticolour(GameState& game) {
    game.multiShots += game.config.nShotsElem;
    for (Pearl* p : {&game.current, &game.nextPearl}) {
        if (game.multiShots > 0 && p->kind != kKindMulticolour) {
            p->setKind(kKindMulticolour);
            game.multiShots -= 1;
        }
    }
}

void aimHelpStep(GameState& game) {
    BonusState& b = game.bonus;
    if (!b.aimHelp) return;
    // The step that finds the count at 0 switches the help off, so a full count of 1000 ends on
    // the 1001st call.
    if (b.aimHelpSteps > 0) {
        b.aimHelpSteps -= 1;
    } else {
        b.aimHelp = false;
    }
}

void bonusPlacementStep(GameState& game) {
    BonusState& b = game.bonus;
    // The pass counts upwards from 0, so -1 matches no pearl.
    b.chosen = -1;
    const int period = game.config.BonusTrack;
    // The period is tested before the remainder, which keeps a period of 0 from dividing. The draw
    // is scaled to the last pass's count: 16384 with 40 pearls picks 16384 * 40 / 32768 = 20. If
    // fewer pearls are on the tracks this time, the index may never be reached and no bonus is
    // given.
    if (bonusKindCount(game) >= 0 && game.openingOver() && period > 0 && game.now % period == 0)
        b.chosen = int(int64_t(game.rng.next()) * b.onTrackCount / 32768);
    // Cleared only after the draw, which needs the count of the previous pass.
    b.onTrackCount = 0;
    if (starDue(game) && !game.isBackRunning()) placeStar(game);
}

// Must run once for each pearl on a track, as every call moves the pass index on by one. A chosen
// pearl that already has a bonus keeps it and is only checked for expiry.
void bonusPearlStep(GameState& game, int p) {
    BonusState& b = game.bonus;
    Pearl& pearl = game.pearls[p];
    if (pearl.kind == kKindPlain && b.onTrackCount == b.chosen) {
        if (game.debugMode) {
            // The lowest kind switched on is given; with none on, the chosen pearl stays plain.
            for (int k = 0; k < int(std::size(game.cheatKinds)); ++k) {
                if (!game.cheatKinds[k]) continue;
                pearl.setKind(k);
                pearl.stamp = game.now;
                break;
            }
        } else {
            // The same scaling as for the choice of pearl: with 13 kinds, a draw of 16384 gives
            // kind 6.
            pearl.setKind(int(int64_t(game.rng.next()) * bonusKindCount(game) / 32768));
            pearl.stamp = game.now;
        }
    } else if (pearl.kind != kKindPlain) {
        const bool puzzleStar = pearl.kind == kKindStar && game.mode() == kModePuzzle;
        // A bonus stamped at 5000 turns plain on the first pass at 25000 or later. In puzzle mode
        // stars do not expire.
        if (game.now - pearl.stamp >= kBonusLifeMs && !puzzleStar) pearl.setKind(kKindPlain);
    }
    // Raised after the tests, so the first pearl of the pass has index 0.
    b.onTrackCount = int16_t(b.onTrackCount + 1);
}

}  // namespace nacre

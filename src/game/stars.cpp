// Star placement, star flights and the HUD pulse. A flight that misses its icon ends where it
// leaves the screen; the pulse grows the icon by a pixel a step to 10 pixels over its size
// and back.
#include "game/stars.h"

#include <cmath>

#include "core/trig.h"
#include "game/bonus.h"
#include "game/game_host.h"
#include "game/game_state.h"
#include "game/level_sound.h"
#include "game/profile.h"
#include "gfx/sprite.h"

namespace nacre {

namespace {

// Turns random plain pearls into stars, credits them when collected, and animates the flight to
// the HUD icon and the icon's pulse. placeStar does not check that a star is due, so starDue has
// to be asked first. collectStar pays out at once and only queues the picture, so a missing HUD
// icon costs the player nothing. Flights and pulse live in game.bonus, where starsStep moves them,
// and a flight that ends starts the pulse.
constexpr const char* kStarIcon = "starssprite";
constexpr uint32_t kStarPulse = 0x64FEEE00u;
constexpr float kStarSpeed = 16.0f;

bool hudPicture(const GameState& game, const char* element, Sprite*& image, int& x, int& y) {
    image = nullptr;
    return game.host && game.host->hudPicture(element, image, x, y);
}

int spriteHeight(const Sprite* s) { return s ? s->frameHeight : 0; }
int spriteWidth(const Sprite* s) { return s ? s->width : 0; }

}  // namespace

Velocity velocityToward(int tx, int ty, float fx, float fy, float speed) {
    // The angle runs from the positive y axis, so x takes the sine and y the cosine; 162.9748 is
    // 1024 / (2 * pi). A target straight to the right gives 256, and one straight to the left
    // gives -256, which the mask wraps to 768.
    const float turn = std::atan2(float(tx) - fx, float(ty) - fy) * 162.9748f;
    const int a = int(turn) & (kAngleSteps - 1);
    return {speed * float(sinTable[a].raw()) * (1.0f / 4096.0f), speed * float(cosTable[a].raw()) * (1.0f / 4096.0f)};
}

bool starDue(const GameState& game) {
    const int32_t now = game.now;
    switch (game.mode()) {
        case kModeAdventure:
            // Counts from the score at the last star: with scoreStars 5000 and a star placed at
            // 12000, the next is due from 17000. The sum is 64-bit so that it cannot overflow.
            return game.config.scoreStars > 0 && int64_t(game.profile.score[kModeAdventure]) >=
                                                     int64_t(game.bonus.lastStarScore) + game.config.scoreStars;
        case kModePuzzle: {
            const Interval& opening = game.openingTimer;
            return game.starCount < game.config.nStar && now >= opening.end() &&
                   now >= int64_t(opening.start) + kPreviewLength && !game.winTimer.isRunning(now) &&
                   !game.levelUpTimer.isRunning(now) && !game.defeatTimer.isRunning(now);
        }
        default: return false;
    }
}

void placeStar(GameState& game) {
    const int i = int(int64_t(game.rng.next()) * game.spawned / 32768);
    if (i < 0 || i >= kPearlPool) return;
    Pearl& p = game.pearls[i];
    // A miss leaves lastStarScore alone, so in adventure mode the star stays due and a later call
    // can try again.
    if (p.state != kPearlOnTrack || p.kind != kKindPlain) return;
    p.setKind(kKindStar);
    game.starCount += 1;
    p.stamp = game.now;
    game.bonus.lastStarScore = game.profile.score[game.mode()];
}

void collectStar(GameState& game, int p) {
    BonusState& b = game.bonus;
    b.starsFlying = true;
    const int k = b.nextFlight;
    Sprite* icon = nullptr;
    int x = 0, y = 0;
    if (hudPicture(game, kStarIcon, icon, x, y)) {
        StarFlight& f = b.flights[k];
        f.x = float(game.pearls[p].pos.x.raw()) / 4096.0f;
        f.y = float(game.pearls[p].pos.y.raw()) / 4096.0f;
        const Velocity v = velocityToward(x, y, f.x, f.y, kStarSpeed);
        f.vx = v.x;
        f.vy = v.y;
        f.active = true;
        b.starImage = icon;
    }
    // Slots are used in turn, so a flight still under way is overwritten once the ring comes round
    // to it.
    b.nextFlight = k + 1 > kStarFlights - 1 ? 0 : k + 1;
    if (game.mode() != kModePuzzle) game.profile.stars() += 1;
    game.config.nShot += 2;
    game.starCount -= 1;
    game.showShotsOrStars();
}

void startPulse(GameState& game, const char* element, uint32_t colour) {
    BonusState& b = game.bonus;
    Sprite* image = nullptr;
    int x = 0, y = 0;
    if (!hudPicture(game, element, image, x, y)) return;
    b.pulseImage = image;
    b.pulseOn = true;
    b.pulseW = spriteWidth(image);
    b.pulseH = spriteHeight(image);
    b.pulseX = x;
    b.pulseY = y;
    b.pulseColour = colour;
}

bool starsHiddenByBanner(const GameState& game) {
    return game.levelUpTimer.isRunning(game.now) || game.winTimer.isRunning(game.now);
}

void starsStep(GameState& game) {
    BonusState& b = game.bonus;
    if (b.starsFlying) {
        Sprite* icon = nullptr;
        int x = 0, y = 0;
        const bool target = hudPicture(game, kStarIcon, icon, x, y);
        bool anyActive = false;
        for (StarFlight& f : b.flights) {
            if (!f.active) continue;
            anyActive = true;
            f.x += f.vx;
            f.y += f.vy;
            // The box is 20 pixels across and a flight moves 16 a step, so one heading through its
            // middle cannot jump over it.
            const bool home =
                target && float(x - 10) < f.x && f.x < float(x + 10) && float(y - 10) < f.y && f.y < float(y + 10);
            if (!home && f.y >= 0 && f.x >= 0) continue;
            f = StarFlight();
            startPulse(game, kStarIcon, kStarPulse);
            game.showShotsOrStars();
        }
        // A flight ending in this step still counted as active, so the closing sound waits for the
        // next step and plays once.
        if (!anyActive) {
            b.starsFlying = false;
            b.starImage = nullptr;
            levelSoundPanned(game, "finish_star", 1.0f, SoundStart::AsMusic);
        }
    }
    if (b.pulseOn && b.pulseImage) {
        const int w0 = b.pulseImage->width, h0 = b.pulseImage->frameHeight;
        // The pulse begins at the picture's own size, so only a negative step may end it. A
        // 32-pixel icon with a step of 1 grows to 42, shrinks to 32 and stops on the step after.
        if ((b.pulseW <= w0 || b.pulseH <= h0) && b.pulseStep < 0) {
            b.pulseImage = nullptr;
            b.pulseStep = 1;
            b.pulseOn = false;
            return;
        }
        if (b.pulseStep > 0 && (b.pulseW >= w0 + 10 || b.pulseH >= h0 + 10)) b.pulseStep = -b.pulseStep;
        b.pulseW += b.pulseStep;
        b.pulseH += b.pulseStep;
    }
}
}  // namespace nacre

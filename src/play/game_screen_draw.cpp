// The game screen's drawing, in its fixed order: the seabed, the finish shells and the
// preview marker, the caustics (those kept as one picture while they stay the same), the
// pearls with their bonus pictures and badges, the gun and its aim guide, then the effects,
// the targets, the HUD, the final win's ceremony and the messages.
#include <cmath>

#include "core/access_settings.h"
#include "core/trig.h"
#include "game/boss.h"
#include "game/fish.h"
#include "game/flow.h"
#include "game/game_resources.h"
#include "game/pearl_images.h"
#include "game/pearl_rule.h"
#include "game/profile.h"
#include "gfx/device.h"
#include "gfx/draw.h"
#include "gfx/sprite.h"
#include "gfx/stretched_frame.h"
#include "gui/fonts.h"
#include "play/aquatik_draw.h"
#include "play/boss_draw.h"
#include "play/fish_draw.h"
#include "play/game_screen.h"
#include "play/message_panel_draw.h"
#include "play/particles_draw.h"
#include "play/rotated_draw.h"
#include "play/stars_draw.h"
#include "play/targets_draw.h"

namespace nacre {

namespace {

constexpr uint32_t kModeTintedAdd = grMode(kAlphaModulate, kColourModulate, kStageOff, kBlendAdd);
constexpr uint32_t kModeFaded = grMode(kAlphaModulate, kColourTexture, kStageOff, kBlendAlpha);
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kFaintGuide = 0x80FFFFFFu;  // the aim guide assist's dots, half seen

void drawCentred(uint32_t mode, Sprite* s, float cx, float cy, float w, float h, uint32_t colour, int time) {
    if (!s) return;
    grDrawSpriteStretchColor(mode, int(std::lround(cx - w / 2)), int(std::lround(cy - h / 2)), int(std::lround(w)),
                             int(std::lround(h)), s, 0, 0, s->width, s->frameHeight, colour, time);
}

// The unit heading of a pearl (its dir may be a track heading or a shot's movement).
void headingOf(const Pearl& p, float& ux, float& uy) {
    ux = p.dir.x.toFloat();
    uy = p.dir.y.toFloat();
    const float length = std::sqrt(ux * ux + uy * uy);
    if (length < 1e-3f) {
        ux = 1;
        uy = 0;
        return;
    }
    ux /= length;
    uy /= length;
}

}  // namespace

namespace {

struct Painter {
    const GameState& g;
    const GameResources& r;
    int shakeX, shakeY;

    void pearl(Vec2 pos, const Pearl& p, int size, bool withShadow = true) const {
        if (size < 2) return;
        const float x = pos.x.toFloat(), y = pos.y.toFloat();
        const bool puzzleStar = p.kind == kKindStar && g.mode() == kModePuzzle;
        const int kind = shownKind(p.kind, g.now - p.stamp, puzzleStar);
        Sprite* image = p.kind == kKindStone ? r.stone : pearlImage(p.colour, kind == kKindMulticolour ? 0 : kind);
        if (!image) return;
        const bool upgraded = kind != kKindPlain && kind <= kKindAquabomb && UpgradeLevel(g.profile, kind) > 0;
        const bool animated = grSpriteFrameCount(image) > 1;
        // Plain, colour and multicoloured pearls always roll (the last two under their rain);
        // bonus pictures that do not animate sit upright on their glowing background.
        const bool rolls = kind == kKindPlain || kind == kKindColour || kind == kKindMulticolour;
        const bool straight = !rolls && (upgraded || kind == kKindAquabomb || !animated);
        if (straight) {
            if (p.kind != kKindStone && kind != kKindAquabomb) {
                if (Sprite* back = pearlBackImage(p.colour))
                    drawCentred(grSpriteMode(back), back, x, y, back->width, back->frameHeight, kWhite, g.now);
                if (r.bonusGlow)
                    drawCentred(kModeFaded, r.bonusGlow, x, y, r.bonusGlow->width, r.bonusGlow->frameHeight,
                                uint32_t(g.glowPulse) << 24 | 0xFFFFFF, g.now);
            }
            const float w = float(image->width) * float(size) / 32.0f;
            const float h = float(image->frameHeight) * float(size) / 32.0f;
            drawCentred(grSpriteMode(image), image, x, y, w, h, kWhite, g.now);
            return;
        }
        float ux, uy;
        headingOf(p, ux, uy);
        const float half = float(size) / 2;
        if (withShadow && p.kind != kKindStone && r.shadow) shadow(pos, p, size);
        drawTurned(grSpriteMode(image), image, x, y, ux, uy, half, half, kWhite, g.now);
        if (p.kind == kKindColour && r.rainAdd)
            drawTurned(kModeAdditive, r.rainAdd, x, y, ux, uy, half, half, kWhite, g.now);
        if (p.kind == kKindMulticolour && r.rain)
            drawTurned(grSpriteMode(r.rain), r.rain, x, y, ux, uy, half, half, kWhite, g.now);
    }

    void shadow(Vec2 pos, const Pearl& p, int size) const {
        float ux, uy;
        headingOf(p, ux, uy);
        const float half = float(size) / 2;
        drawTurned(grSpriteMode(r.shadow), r.shadow, pos.x.toFloat() + 2, pos.y.toFloat() + 3, ux, uy, half, half,
                   kWhite, 0);
    }

    void badge(Vec2 pos, const Pearl& p) const {
        if (p.kind == kKindPlain || p.kind > kKindAquabomb) return;
        const int level = UpgradeLevel(g.profile, p.kind);
        if (level < 1 || level > 3) return;
        Sprite* up = bonusUpImage(level);
        if (up)
            drawCentred(grSpriteMode(up), up, pos.x.toFloat(), pos.y.toFloat(), up->width, up->frameHeight, kWhite,
                        g.now);
    }

    Vec2 shaken(Vec2 v) const { return v + Vec2{Fixed::fromInt(shakeX), Fixed::fromInt(shakeY)}; }

    void finishShell(const Track& t) const {
        const int w = t.finishW, h = t.finishH;
        const float cx = float(t.finishX) + std::abs(w) / 2.0f, cy = float(t.finishY) + std::abs(h) / 2.0f;
        const uint32_t glow = uint32_t(std::min(t.glowAlpha, 255)) << 24 | 0xFFFFFF;
        // Without alpha the glow leaves the picture as it is: no pixels to fill for it.
        const bool glows = r.redGlow && (glow >> 24) != 0;
        if (glows) drawCentred(kModeFaded, r.redGlow, cx, cy, r.redGlow->width, r.redGlow->frameHeight, glow, 0);
        if (r.shell) {
            const int cycle = grSpriteCycleTime(r.shell), frames = grSpriteFrameCount(r.shell);
            const int time = frames > 0 ? t.shellFrame * cycle / frames : 0;
            // Negative sizes mirror the shell: draw from the far corner.
            const int x = w < 0 ? t.finishX - w : t.finishX, y = h < 0 ? t.finishY - h : t.finishY;
            grDrawSpriteStretchColor(grSpriteMode(r.shell), x, y, w, h, r.shell, 0, 0, r.shell->width,
                                     r.shell->frameHeight, kWhite, time);
        }
        if (glows) drawCentred(kModeFaded, r.redGlow, cx, cy, r.redGlow->width, r.redGlow->frameHeight, glow, 0);
    }

    void marker(const Track& t) const {
        const Pearl& m = t.marker;
        if (!m.visible || m.dist.toFloat() >= float(t.path.trackLength())) return;
        float ux, uy;
        headingOf(m, ux, uy);
        const float x = m.pos.x.toFloat(), y = m.pos.y.toFloat();
        if (r.marker)
            drawTurned(grSpriteMode(r.marker), r.marker, x, y, ux, uy, r.marker->width / 2.0f,
                       r.marker->frameHeight / 2.0f, kWhite, g.now);
        if (r.ring) drawCentred(grSpriteMode(r.ring), r.ring, x, y, r.ring->width, r.ring->frameHeight, kWhite, g.now);
    }

    // Every tile shows the same frame, so it is stretched and tinted once (when the frame
    // changes) and copied into the tiles; drawn the plain way, each tile filters and tints it.
    void caustics() const {
        if (!r.caustic) return;
        const bool stretched = r.causticTile && grShortcutsOn();
        const int time = shownAnimationTime(g.now);
        if (stretched) r.causticTile->show(time);
        for (int row = 0; row * kCausticTile < 480; ++row)
            for (int col = 0; col * kCausticTile < 640; ++col) {
                const int x = col * kCausticTile, y = row * kCausticTile;
                if (stretched)
                    grDrawSpriteColor(kModeAdditive, x, y, r.causticTile, kWhite, 0);
                else
                    grDrawSpriteStretchColor(kModeTintedAdd, x, y, kCausticTile, kCausticTile, r.caustic, 0, 0,
                                             r.caustic->width, r.caustic->frameHeight, kCausticTint, time);
            }
    }

    bool gunBusy() const { return g.shotTimer.isRunning(g.now) || g.shortTimer.isRunning(g.now); }
    bool quietPhase() const { return !g.openingOver() || g.isWon() || g.isLost(); }

    // The loaded pearl sits in front of the gun, under its picture, and waits out the quiet
    // phases and the shot; the next pearl always shows in the gun's centre at half its size.
    void gun() const {
        const bool levelUp = g.levelUpTimer.isRunning(g.now) || g.winTimer.start <= g.now;
        const int grown = int(g.shortTimer.progress(g.now) * 32.0f);
        const bool showCurrent = !quietPhase() && !g.shotTimer.isRunning(g.now) && g.current.state != kPearlFree;
        Sprite* image = r.gunStop;
        int time = g.now;
        if (levelUp) {
            image = r.gunWin;
        } else if (g.isLost()) {
            image = r.gunLose;
        } else if (gunBusy()) {
            image = r.gunShot;
            time = g.gunAnim;
        }
        if (showCurrent) pearl(shaken(g.current.pos), g.current, grown);
        const Vec2 d = dirFromAngle(g.gunAngle);
        const float dx = d.x.toFloat(), dy = d.y.toFloat();
        const float gx = float(g.gunX + shakeX), gy = float(g.gunY + shakeY);
        if (image)
            drawTurned(grSpriteMode(image), image, gx, gy, dy, -dx, image->width / 2.0f, image->frameHeight / 2.0f,
                       kWhite, time);
        if (g.nextPearl.state != kPearlFree) pearl(shaken(g.nextPearl.pos), g.nextPearl, grown / 2);
        if (showCurrent) badge(shaken(g.current.pos), g.current);
    }

    bool nearChain(Vec2 p) const {
        const int px = roundToInt(p.x), py = roundToInt(p.y);
        for (const Pearl& q : g.pearls) {
            if (q.state != kPearlOnTrack || !q.visible) continue;
            const int dx = px - roundToInt(q.pos.x), dy = py - roundToInt(q.pos.y);
            if (dx * dx + dy * dy < 32 * 32) return true;
        }
        return false;
    }

    // The short guide of the difficulty, or the whole line for a stone and the aim-help
    // bonus; the aim guide assist draws that line always, fainter where the bonus does not.
    void aimGuide() const {
        if (quietPhase() || g.current.state == kPearlFree) return;
        const bool helped = g.current.kind == kKindStone || g.bonus.aimHelp;
        const bool faint = !helped && accessSettings().aimGuide;
        const bool long_ = helped || faint;
        const int dots = long_ ? 1000 : 3 - g.difficulty();
        Vec2 step = dirFromAngle(g.gunAngle) * 24;
        if (!long_) step = {step.x / 2, step.y / 2};
        Vec2 at = shaken(g.current.pos);
        for (int i = 0; i < dots; ++i) {
            at += step;
            if (at.x.raw() < 0 || at.y.raw() < 0 || at.x > 640_fx || at.y > 480_fx || nearChain(at)) return;
            if (faint) {
                faintDot(at);
            } else {
                pearl(at, g.current, 8);
            }
        }
    }

    void faintDot(Vec2 at) const {
        Sprite* image = pearlImage(g.current.colour, 0);
        if (image) drawCentred(kModeFaded, image, at.x.toFloat(), at.y.toFloat(), 8, 8, kFaintGuide, g.now);
    }
};

// A player's playfield has a plain seabed: a soft groove shows where each track runs, and
// it stops where a tunnel hides the track.
void drawGroove(const Track& track) {
    const TrackPath& path = track.path;
    for (int k = 1; k < path.count; ++k) {
        const int along = k * path.step;
        bool hidden = false;
        for (const Tunnel& t : track.tunnels)
            hidden = hidden || (t.finish > 0 && along >= t.start && along <= t.finish);
        if (hidden) continue;
        const int x0 = floorToInt(path.points[k - 1].x), y0 = floorToInt(path.points[k - 1].y);
        const int x1 = floorToInt(path.points[k].x), y1 = floorToInt(path.points[k].y);
        for (int d = -2; d <= 2; ++d) grDrawLine(x0 + d, y0, x1 + d, y1, d == 0 ? 0x70182838u : 0x40182838u);
    }
}

// The seabed, the grooves, the finish shells with the markers and the caustics; while they
// show what the device's kept picture shows, that picture is copied instead.
void drawBackdrop(const Painter& paint, KeptBackdrop& kept) {
    const GameState& g = paint.g;
    // A software rasteriser spends some 50 ms setting up its first copy into the kept
    // picture. The first frame of the level, which comes late anyway, makes a copy of nothing
    // and throws it away, so that the first backdrop kept in play (when the opening's markers
    // have run) does not stall. A draw outside a frame (the screen's gathering pass) copies
    // nothing and leaves this to the first frame.
    if (!kept.readied) kept.readied = grKeepFrame() != 0;
    BackdropKey key;
    const bool keepable = grShortcutsOn() && backdropKey(g, paint.r, key);
    if (keepable && key == kept.key && grDrawKeptFrame(kept.number)) return;
    if (g.background) grDrawSprite(paint.shakeX, paint.shakeY, g.background, g.now);
    if (g.drawsGrooves)
        for (int t = 0; t < g.trackCount; ++t) drawGroove(g.tracks[t]);
    const bool preview = g.now < g.openingTimer.start + kPreviewLength;
    const bool counting = g.now >= int64_t(g.winTimer.start) + 500;
    for (int t = 0; t < g.trackCount; ++t) {
        paint.finishShell(g.tracks[t]);
        if (preview || counting) paint.marker(g.tracks[t]);
    }
    paint.caustics();
    kept.number = keepable ? grKeepFrame() : 0;
    kept.key = key;
}

// The final win's ceremony: the board dims, and the last pearl rises from the gun, growing and
// shining above the congratulations.
void drawCeremony(const GameState& g, const GameResources& r) {
    if (!r.restoredPearl || !finalWinRunning(g)) return;
    const float t = std::min(1.0f, float(g.now - (int64_t(g.winTimer.start) + 500)) / 1500.0f);
    const float ease = t * t * (3 - 2 * t);
    grFillRect(0, 0, 640, 480, uint32_t(std::lround(ease * 110)) << 24 | 0x000a1830u);
    const float size = 40 + 110 * ease;
    const float x = float(g.gunX) + (320 - float(g.gunX)) * ease, y = float(g.gunY) + (112 - float(g.gunY)) * ease;
    drawCentred(grSpriteMode(r.restoredPearl), r.restoredPearl, x, y, size, size, kWhite, g.now);
}

}  // namespace

int GameScreen::Draw() {
    if (!shown) return 1;
    const GameResources& r = gameResources();
    const GameState& g = state;
    Painter paint{g, r, shownShake(roundToInt(g.shakeX)), shownShake(roundToInt(g.shakeY))};

    drawBackdrop(paint, backdrop_);

    for (const Pearl& p : g.pearls) {
        if (p.state == kPearlDying) {
            const float scale = float(p.stamp - g.now + 250) / 250.0f;
            if (scale > 0 && r.flare)
                drawCentred(kModeAdditive, r.flare, p.pos.x.toFloat(), p.pos.y.toFloat(), r.flare->width * scale,
                            r.flare->frameHeight * scale, kWhite, g.now - p.stamp);
        }
    }
    // The shadows of the chains first, in one batch, then the pearls over them.
    for (const Pearl& p : g.pearls)
        if (p.state != kPearlFree && p.state != kPearlDying && p.visible && p.size >= 2 && p.kind != kKindStone &&
            r.shadow)
            paint.shadow(paint.shaken(p.pos), p, p.size);
    for (const Pearl& p : g.pearls)
        if (p.state != kPearlFree && p.state != kPearlDying && p.visible)
            paint.pearl(paint.shaken(p.pos), p, p.size, false);
    for (const Pearl& p : g.pearls)
        if (p.state != kPearlFree && p.state != kPearlDying && p.visible) paint.badge(paint.shaken(p.pos), p);
    paint.gun();
    paint.aimGuide();

    drawParticlePool(particles);
    drawTargets(targets);
    AquatikDraw(g.creature);
    if (g.boss && !g.isWon()) drawBoss(*g.boss);
    if (g.debugMode)
        for (int t = 0; t < g.trackCount; ++t) g.tracks[t].path.drawTrack(0, 0);
    drawStarFlights(g);
    DrawFish(gameFish());
    Panel::Draw();  // NOLINT(bugprone-parent-virtual-call): the particles went under the fish
    drawParticlePool(effects);
    drawPulse(g);
    drawCeremony(g, r);
    drawMessages(messages, fontLevel, fontGame);
    return 1;
}

}  // namespace nacre

// Pearl chains: the pool, entering pearls, moving segments with contact and momentum, the
// per-track step (finish glow, preview run, entering, pusher, coasting, roll-back, end test),
// the finish shells, tunnels and the per-pearl pass of pearls on a track and dying pearls.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "game/bonus.h"
#include "game/effects.h"
#include "game/flow.h"
#include "game/game_state.h"
#include "game/level_sound.h"
#include "game/profile.h"

namespace nacre {

namespace {

// With this much room behind the tail a pearl enters at the very start of the track.
constexpr Fixed kEntryRoom = 64_fx;
// Per-mille weight of repeating the last random colour, by the number of colours in play.
constexpr int kRepeatWeight[kColourCount + 1] = {0, 0, 0, 0, 0, 10, 18, 24, 30};
// The finish glow moves by this much alpha a step; a shell open by kGlowingShell frames or
// more keeps it pulsing, a closed one lets it die away.
constexpr int kGlowStep = 15;
constexpr int kGlowFull = 255;
constexpr int kGlowingShell = 2;
// The shell opens over the last fifth of the track, through its 18 frames.
constexpr float kShellOpensAt = 0.8f;
constexpr int kShellFrames = 18;
// A detached segment whose seam colours match is pulled back by 1.5 pixels per step per step,
// unless the segment behind it already rolls back at kPullLimit or faster.
constexpr Fixed kSeamPull = Fixed::fromRaw(6144);
constexpr Fixed kPullLimit = -20_fx;
// A coasting segment stops once its step falls below this (about 0.05 pixel).
constexpr int32_t kCoastStopRaw = 204;

Fixed absolute(Fixed v) { return v.raw() < 0 ? -v : v; }
// Momentum decays by 57/64 per step.
Fixed decayed(Fixed vel) { return Fixed::fromRaw(57 * (vel.raw() >> 6)); }

// The glow falls until it rests at 0; it rises to full and turns while the shell is open
// enough, and holds while the shell is barely open.
void stepFinishGlow(Track& track) {
    if (!track.glowRising || track.shellFrame == 0) {
        track.glowAlpha -= kGlowStep;
        if (track.glowAlpha <= 0) {
            track.glowAlpha = 0;
            track.glowRising = true;
        }
    } else if (track.shellFrame >= kGlowingShell) {
        track.glowAlpha += kGlowStep;
        if (track.glowAlpha >= kGlowFull) {
            track.glowAlpha = kGlowFull;
            track.glowRising = false;
        }
    }
}

// The shell's frame for the marker's place: closed until the marker is four fifths along,
// then opening; closed again once the marker has run past the end.
int shellFrameFor(const Track& track) {
    const int length = track.path.trackLength();
    float f = 0;
    if (length > 0 && track.marker.dist.toFloat() < float(length))
        f = track.marker.dist.toFloat() / float(length) - kShellOpensAt;
    return std::min(kShellFrames - 1, int(std::lround(std::max(f, 0.0f) * 5 * kShellFrames)));
}

}  // namespace

int GameState::allocPearl() {
    for (int i = 0; i < kPearlPool; ++i) {
        Pearl& p = pearls[i];
        if (p.state != kPearlFree) continue;
        p.empty();
        return i;
    }
    return kNoPearl;
}

int GameState::spawnPearl(int t, Fixed d) {
    const int index = allocPearl();
    if (index < 0) return kNoPearl;
    Pearl& p = pearls[index];
    p.state = kPearlOnTrack;
    int colour = config.flevel.take();
    if (colour < 0) {
        const int n = std::clamp(config.byTime(config.BubbleStart, config.BubbleFinish, now), 0, kColourCount);
        if (lastColour != -1 && rng.perMille() < n * kRepeatWeight[n]) {
            colour = lastColour;  // NOLINT(bugprone-signed-char-misuse): a colour, 0 to 7
        } else {
            colour = rng.below(n);
            lastColour = int8_t(colour);
        }
    }
    p.setColour(colour);
    p.dist = d;
    p.track = uint8_t(t);
    Track& track = tracks[t];
    track.path.positionAt(d, p.pos, p.dir);
    p.next = track.head;
    p.prev = kNoPearl;
    if (track.head >= 0) pearls[track.head].prev = int16_t(index);
    track.head = int16_t(index);
    p.vel = Fixed();
    spawned += 1;
    if (mode() == kModeStrategy) config.nElem += 1;
    return index;
}

void GameState::unlinkPearl(int index) {
    Pearl& p = pearls[index];
    if (p.state == kPearlOnTrack || p.state == kPearlInserting || p.state == kPearlDying) {
        if (p.prev >= 0) {
            pearls[p.prev].next = p.next;
        } else if (tracks[p.track].head == index) {
            tracks[p.track].head = p.next;
        }
        if (p.next >= 0) pearls[p.next].prev = p.prev;
    }
    p.state = kPearlFree;
}

int GameState::runEnd(int p, bool forward) const {
    if (p < 0) return kNoPearl;
    int at = p;
    for (;;) {
        const int n = forward ? pearls[at].next : pearls[at].prev;
        if (n < 0 || absolute(pearls[n].dist - pearls[at].dist) > kPearlDiameter) return at;
        at = n;
    }
}

void GameState::moveSegment(int p, bool forward, Fixed delta, Fixed v) {
    int rear = p;
    int front = p;
    if (forward) {
        front = runEnd(p, true);
    } else {
        rear = runEnd(p, false);
    }
    int moving = kNoPearl;
    int other = kNoPearl;
    if (delta.raw() > 0) {
        const int n = pearls[front].next;
        if (n >= 0) {
            const Fixed gap = pearls[n].dist - pearls[front].dist - kPearlDiameter;
            if (delta >= gap) {
                delta = gap;
                v += pearls[n].vel;
                moveSegment(n, forward, Fixed(), v);
                moving = front;
                other = n;
            }
        }
    } else if (delta.raw() < 0) {
        const int q = pearls[rear].prev;
        if (q >= 0) {
            const Fixed gap = pearls[q].dist - pearls[rear].dist + kPearlDiameter;
            if (delta <= gap) {
                delta = gap;
                v += pearls[q].vel;
                moveSegment(q, false, Fixed(), v);
                moving = rear;
                other = q;
            }
        }
    }
    maxVel = std::max(maxVel, absolute(v));

    for (int i = rear;;) {
        Pearl& pearl = pearls[i];
        const int following = pearl.next;
        pearl.vel = v;
        pearl.dist += delta;
        Track& track = tracks[pearl.track];
        track.front = std::max(track.front, pearl.dist);
        if (pearl.state == kPearlOnTrack || pearl.state == kPearlDying)
            track.path.positionAt(pearl.dist, pearl.pos, pearl.dir);
        if (pearl.dist.raw() < 0) {
            // Pushed off the start: it leaves the board and will enter again.
            if (pearl.kind == kKindStar) starCount -= 1;
            unlinkPearl(i);
            spawned -= 1;
            if (mode() == kModeStrategy) config.nElem -= 1;
        }
        if (i == front || following < 0) break;
        i = following;
    }

    if (moving < 0) return;
    const Pearl& a = pearls[moving];
    if (a.colour != pearls[other].colour) {
        levelSoundAt(*this, "collision", a.pos.x);
    } else if (!checkMatch(moving, MatchMode::Run)) {
        levelSoundAt(*this, "collision", a.pos.x, SoundStart::IfIdle);
    }
}

void GameState::applyTunnels(Pearl& pearl) const {
    const int d = roundToInt(pearl.dist);
    for (const Tunnel& tunnel : tracks[pearl.track].tunnels) {
        const int a = tunnel.start;
        const int b = tunnel.finish;
        if (b == 0) break;
        if (!(a - 8 < d && d < b + 8)) continue;
        if (d <= a) {
            pearl.size = uint8_t(roundToInt(Fixed::fromRaw((a - d) * 4096 / 8 * 2 * 16)));
        } else if (d < b) {
            pearl.visible = false;
        } else {
            pearl.size = uint8_t(roundToInt(Fixed::fromRaw((d - b) * 4096 / 8 * 2 * 16)));
        }
    }
}

void GameState::updateMarker(int t, Fixed d) {
    Pearl& marker = tracks[t].marker;
    marker.dist = d;
    tracks[t].path.positionAt(d, marker.pos, marker.dir);
    if (mode() == kModeStrategy && marker.visible) armTargetsNear(*this, marker.pos);
    marker.visible = true;
    marker.size = kPearlSize;
    applyTunnels(marker);
    if (marker.visible) {
        const Vec2 behind = marker.pos - marker.dir * 22;
        gameEmit(*this, GameEmitter::Trail, roundToInt(behind.x), roundToInt(behind.y));
    }
}

// The preview: the marker runs the whole track in the first kPreviewLength ms, then "close".
void GameState::runPreviewMarker(int ti, int32_t t) {
    const int32_t s = openingTimer.start;
    if (s <= t && t < s + kPreviewLength) {
        const float run = float(t - s) / float(kPreviewLength) * float(tracks[ti].path.trackLength());
        updateMarker(ti, Fixed::fromFloat(run));
    }
    if (t == s + kPreviewLength && ti == 0) levelSound(*this, "close");
}

// After the preview a pearl enters behind the tail when there is room, until all have
// entered (or while the back bonus runs); then "bubblestop", once per track.
void GameState::enterPearls(int ti, int32_t t) {
    Track& track = tracks[ti];
    if (t < openingTimer.start + kPreviewLength) return;
    if (spawned < config.nElem && !isBackRunning()) {
        const Fixed d0 = track.head >= 0 ? pearls[track.head].dist : kPearlDiameter;
        const Fixed g = d0 - track.entry;
        if (g >= kEntryRoom) {
            spawnPearl(ti, Fixed());
        } else if (g >= kPearlDiameter) {
            spawnPearl(ti, g - kPearlDiameter);
        } else if (track.head < 0) {
            spawnPearl(ti, g);
        }
    } else if (!track.stopSoundPlayed) {
        levelSound(*this, "bubblestop");
        track.stopSoundPlayed = true;
    }
}

// The push slows linearly from vmax with the chain front at the start to vmin at the end,
// from the front of the previous step; the front is then measured afresh.
void GameState::setPushSpeed(Track& track, int32_t t) {
    const Fixed vmin = config.byTime(config.vMinStart, config.vMinFinish, t);
    const Fixed vmax = config.byTime(config.vMaxStart, config.vMaxFinish, t);
    const int length = track.path.trackLength();
    speed = vmax;
    if (length > 0)
        speed = vmax - Fixed::fromRaw(int32_t(int64_t((vmax - vmin).raw() >> 6) * (track.front.raw() >> 6) / length));
    track.front = Fixed();
}

// The invisible pusher follows the tail once every pearl has entered.
void GameState::movePusher(Track& track) {
    const Pearl& tail = pearls[track.head];
    if (spawned < config.nElem) return;
    if (track.entry <= tail.dist) {
        track.entry += speed;
    } else if (tail.dist.raw() >= 0) {
        track.entry = tail.dist;
    }
}

// The tail segment: fast then slow in the opening, afterwards pushed when the pusher touches
// it (and no stop or back bonus holds it), carrying its decaying momentum; backwards while the
// back bonus runs. Returns the velocity it moved with.
Fixed GameState::pushTail(Track& track, int32_t t) {
    const Pearl& tail = pearls[track.head];
    Fixed v;
    if (t < openingTimer.start + kOpeningLength) {
        v = config.VelocityStartMax -
            scaleBy(config.VelocityStartMax - config.VelocityStartMin, openingTimer.progress(t));
    } else {
        const bool pushed = tail.dist - track.entry <= kPearlDiameter && !isStopRunning() && !isBackRunning();
        v = pushed ? speed : Fixed();
        v += decayed(tail.vel);
        v = std::min(v, speed);
    }
    if (isBackRunning()) v = backSpeed;
    moveSegment(track.head, true, v, v);
    return v;
}

// The segments ahead of the tail's, in order: across a gap of different colours a segment
// coasts to a stop; across one of equal colours it is pulled back towards the gap. With the
// back bonus a detached front segment rolls back too.
void GameState::moveDetachedSegments(Track& track, Fixed v) {
    for (int e = runEnd(track.head, true); e >= 0;) {
        const int n = pearls[e].next;
        if (n >= 0) {
            if (pearls[e].colour != pearls[n].colour) {
                v = decayed(pearls[n].vel);
                if (absolute(v).raw() < kCoastStopRaw) v = Fixed();
            } else if (v > kPullLimit) {
                v = decayed(pearls[n].vel) - kSeamPull;
            }
            moveSegment(n, true, v, v);
        } else if (isBackRunning() && pearls[e].state != kPearlDying && v != backSpeed) {
            v = backSpeed;
            moveSegment(e, false, v, v);
        }
        if (pearls[e].state == kPearlFree) break;
        e = runEnd(pearls[e].next, true);
    }
}

// A pearl past the end of the track loses the level; otherwise the marker follows the front.
void GameState::testChainEnd(Track& track) {
    if (track.front >= Fixed::fromInt(track.path.trackLength())) {
        defeat(*this);
    } else if (track.front.raw() > 0) {
        track.marker.dist = track.front;
    }
}

void GameState::updateChains(int32_t t) {
    maxVel = Fixed();
    for (int ti = 0; ti < trackCount; ++ti) {
        if (isWon() || isLost()) break;
        Track& track = tracks[ti];
        stepFinishGlow(track);
        runPreviewMarker(ti, t);
        enterPearls(ti, t);
        if (track.head < 0) continue;
        setPushSpeed(track, t);
        movePusher(track);
        const Fixed v = pushTail(track, t);
        moveDetachedSegments(track, v);
        testChainEnd(track);
    }
}

void GameState::updateFinishShells() {
    for (int ti = 0; ti < trackCount; ++ti) {
        Track& track = tracks[ti];
        const int frame = shellFrameFor(track);
        if (frame == track.shellFrame) continue;
        levelSoundAt(*this, "open", Fixed::fromInt(track.finishX));
        if (track.glowAlpha == 0) track.glowRising = true;
        track.shellFrame = frame;
    }
}

void GameState::updateRollingSound() {
    if (maxVel < 20_fx) {
        levelRollingSoundStop(*this);
    } else {
        levelRollingSound(*this, std::min(1.0f, (maxVel - 20_fx).toFloat() / 15.0f));
    }
}

void GameState::updatePearlsOnTrack(int32_t t) {
    for (int i = 0; i < kPearlPool; ++i) {
        Pearl& p = pearls[i];
        switch (p.state) {
            case kPearlOnTrack:
                p.visible = true;
                p.size = kPearlSize;
                applyTunnels(p);
                bonusPearlStep(*this, i);
                break;
            case kPearlDying:
                if (t - p.stamp >= 250) unlinkPearl(i);
                break;
            case kPearlFlying: flyShot(i); break;
            case kPearlInserting:
                insertionStep(i);
                applyTunnels(pearls[i]);
                checkMatch(i, MatchMode::Run);
                break;
            default: break;
        }
    }
}

}  // namespace nacre

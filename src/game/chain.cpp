// Pearl chains: the pool, entering pearls, moving segments with contact and momentum, the
// per-track step (opening run, pusher, coasting, roll-back, end test), tunnels and the
// per-pearl pass of pearls on a track and dying pearls.
#include <algorithm>
#include <cstdlib>

#include "game/bonus.h"
#include "game/effects.h"
#include "game/flow.h"
#include "game/game_sound.h"
#include "game/game_state.h"
#include "game/profile.h"

namespace nacre {

namespace {

constexpr Fixed kDiameter = 32_fx;
// Per-mille weight of repeating the last random colour, by the number of colours in play.
constexpr int kRepeatWeight[kColourCount + 1] = {0, 0, 0, 0, 0, 10, 18, 24, 30};

Fixed absolute(Fixed v) { return v.raw() < 0 ? -v : v; }
// Momentum decays by 57/64 per step.
Fixed decayed(Fixed vel) { return Fixed::fromRaw(57 * (vel.raw() >> 6)); }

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
        if (n < 0 || absolute(pearls[n].dist - pearls[at].dist) > kDiameter) return at;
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
            const Fixed gap = pearls[n].dist - pearls[front].dist - kDiameter;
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
            const Fixed gap = pearls[q].dist - pearls[rear].dist + kDiameter;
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
        gamePlayAt("collision", a.pos.x);
    } else if (!checkMatch(moving, 0)) {
        gamePlayIfIdleAt("collision", a.pos.x);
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

void GameState::updateChains(int32_t t) {
    maxVel = Fixed();
    const int32_t s = openingTimer.start;
    for (int ti = 0; ti < trackCount; ++ti) {
        if (isWon() || isLost()) break;
        Track& track = tracks[ti];

        if (!track.glowRising || track.shellFrame == 0) {
            track.glowAlpha -= 15;
            if (track.glowAlpha <= 0) {
                track.glowAlpha = 0;
                track.glowRising = true;
            }
        } else if (track.shellFrame >= 2) {
            track.glowAlpha += 15;
            if (track.glowAlpha >= 255) {
                track.glowAlpha = 255;
                track.glowRising = false;
            }
        }

        if (s <= t && t < s + kPreviewLength) {
            const float run = float(t - s) / float(kPreviewLength) * float(track.path.trackLength());
            updateMarker(ti, Fixed::fromFloat(run));
        }
        if (t == s + kPreviewLength && ti == 0) gamePlay("close");

        if (t >= s + kPreviewLength) {
            if (spawned < config.nElem && !isBackRunning()) {
                const Fixed d0 = track.head >= 0 ? pearls[track.head].dist : kDiameter;
                const Fixed g = d0 - track.entry;
                if (g >= 64_fx) {
                    spawnPearl(ti, Fixed());
                } else if (g >= kDiameter) {
                    spawnPearl(ti, g - kDiameter);
                } else if (track.head < 0) {
                    spawnPearl(ti, g);
                }
            } else if (!track.stopSoundPlayed) {
                gamePlay("bubblestop");
                track.stopSoundPlayed = true;
            }
        }
        if (track.head < 0) continue;

        const Fixed vmin = config.byTime(config.vMinStart, config.vMinFinish, t);
        const Fixed vmax = config.byTime(config.vMaxStart, config.vMaxFinish, t);
        const int length = track.path.trackLength();
        speed = vmax;
        if (length > 0)
            speed =
                vmax - Fixed::fromRaw(int32_t(int64_t((vmax - vmin).raw() >> 6) * (track.front.raw() >> 6) / length));
        track.front = Fixed();

        Pearl& head = pearls[track.head];
        if (spawned >= config.nElem) {
            if (track.entry <= head.dist) {
                track.entry += speed;
            } else if (head.dist.raw() >= 0) {
                track.entry = head.dist;
            }
        }

        Fixed v;
        if (t < s + kOpeningLength) {
            v = config.VelocityStartMax -
                scaleBy(config.VelocityStartMax - config.VelocityStartMin, openingTimer.progress(t));
        } else {
            const bool pushed = head.dist - track.entry <= kDiameter && !isStopRunning() && !isBackRunning();
            v = pushed ? speed : Fixed();
            v += decayed(head.vel);
            v = std::min(v, speed);
        }
        if (isBackRunning()) v = backSpeed;
        moveSegment(track.head, true, v, v);

        for (int e = runEnd(track.head, true); e >= 0;) {
            const int n = pearls[e].next;
            if (n >= 0) {
                if (pearls[e].colour != pearls[n].colour) {
                    v = decayed(pearls[n].vel);
                    if (absolute(v).raw() < 204) v = Fixed();
                } else if (v > -20_fx) {
                    // Equal colours across the gap: the segment rolls back towards it.
                    v = decayed(pearls[n].vel) - Fixed::fromRaw(6144);
                }
                moveSegment(n, true, v, v);
            } else if (isBackRunning() && pearls[e].state != kPearlDying && v != backSpeed) {
                v = backSpeed;
                moveSegment(e, false, v, v);
            }
            if (pearls[e].state == kPearlFree) break;
            e = runEnd(pearls[e].next, true);
        }

        if (track.front >= Fixed::fromInt(track.path.trackLength())) {
            defeat(*this);
        } else if (track.front.raw() > 0) {
            track.marker.dist = track.front;
        }
    }
}

void GameState::updateRollingSound() {
    if (maxVel < 20_fx) {
        rollingSoundStop();
    } else {
        rollingSoundVolume(std::min(1.0f, (maxVel - 20_fx).toFloat() / 15.0f));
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
                checkMatch(i, 0);
                break;
            default: break;
        }
    }
}

}  // namespace nacre

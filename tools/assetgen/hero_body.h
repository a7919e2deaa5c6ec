// The hero's look: a small, friendly coral octopus with big glossy eyes, drawn from a pose
// (how he bobs and leans, where he looks, his mouth, where his two arms reach, what he holds).
// The clips of hero.cpp are functions from time to pose; this draws one frame of any of them.
#pragma once

#include <vector>

#include "canvas.h"

namespace nacre::assetgen {

// Every frame of every clip has this size; the game cuts the top three rows.
inline constexpr int kHeroFrameW = 144;
inline constexpr int kHeroFrameH = 144;

// Where an arm's tip is, relative to its shoulder, and how much the arm bows on the way.
struct Arm {
    double tipX = 0, tipY = 0;
    double bend = 0;  // sideways bulge of the middle of the arm, pixels
};

enum class Prop { None, Pearl, Gear, Question, Trophy, Hanky, NameCard };

struct Bubble {
    double x, y, r, alpha;
};

struct Pose {
    double bob = 0;               // pixels, positive downwards
    double squash = 1;            // vertical scale of the head
    double lean = 0;              // radians, about the base of the head
    double lookX = 0, lookY = 0;  // -1..1, where the pupils point
    double blink = 0;             // 0 open, 1 shut
    double happy = 0;             // 0 round eyes, 1 closed happy arcs
    double mouth = 0;             // 0 closed smile, 1 wide open
    double sway = 0;              // phase of the lower tentacles' sway, in turns
    double swayAmount = 0;
    Arm left, right;              // as seen by the player
    double hue = 0;               // 0 the coral skin; 0..1 runs through the pearl colours and back
    Prop prop = Prop::None;       // held at the left arm's tip
    double propX = 0, propY = 0;  // prop centre relative to that tip
    double propScale = 0, propSpin = 0, propPhase = 0;
    std::vector<Bubble> bubbles;
};

// The arms hanging at rest, curled outwards.
Arm restArm(bool left);
Arm lerp(const Arm& a, const Arm& b, double t);
void drawHero(cairo_t* cr, const Pose& pose);

}  // namespace nacre::assetgen

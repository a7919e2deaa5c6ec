// The hero's pictures: every clip named by data/hero.ini as a strip of frames (the octopus of
// hero_body.cpp posed frame by frame), and the speech cloud. Clips start and end in the resting
// pose so that one leads into the next without a jump; an entrance clip ends in the pose its
// menu item's clip holds, and the exit clip brings him back.
#include <cmath>
#include <functional>
#include <string>

#include "generators.h"
#include "hero_body.h"
#include "palette.h"

namespace nacre::assetgen {
namespace {

double clamp01(double x) { return x < 0 ? 0 : x > 1 ? 1 : x; }
double smooth(double x) {
    x = clamp01(x);
    return x * x * (3 - 2 * x);
}
// 0 before a, easing up to 1 at b.
double ramp(double t, double a, double b) { return smooth((t - a) / (b - a)); }
// Up from a to b, held, down from c to d.
double bump(double t, double a, double b, double c, double d) { return ramp(t, a, b) * (1 - ramp(t, c, d)); }
// Talking: the mouth opens and closes `syllables` times while the envelope is up.
double talk(double t, double syllables, double envelope) {
    return envelope * std::fabs(std::sin(kPi * syllables * t)) * 0.8;
}

Pose rest(double t) {
    Pose p;
    p.left = restArm(true);
    p.right = restArm(false);
    p.sway = t;
    p.swayAmount = 2.2;
    return p;
}

// How each menu item's prop is held: the arm's pose and the prop's place on its tip.
struct Presenting {
    Prop prop;
    Arm arm;
    double propX, propY;
    double lookX, lookY;
};

Presenting presenting(Prop prop) {
    switch (prop) {
        case Prop::Pearl: return {prop, {10, -44, 7}, 0, -10, -0.6, -0.7};
        case Prop::Gear: return {prop, {28, -20, 9}, -2, -10, -0.9, -0.3};
        case Prop::Question: return {prop, {16, -30, 8}, 0, -18, -0.7, -0.9};
        case Prop::Trophy: return {prop, {6, -52, 6}, 0, -10, -0.4, -1};
        default: return {prop, {8, -50, 5}, 0, 0, -0.5, -0.6};  // the hanky
    }
}

void present(Pose& p, const Presenting& how, double amount) {
    p.left = lerp(restArm(true), how.arm, amount);
    p.prop = how.prop;
    p.propX = how.propX;
    p.propY = how.propY;
    p.lookX = how.lookX * amount;
    p.lookY = how.lookY * amount;
    p.lean = -0.05 * amount;
}

// A few bubbles rising from (x, y), released at the given times.
void rise(Pose& p, double t, double x, double y, std::initializer_list<double> releases) {
    int k = 0;
    for (const double at : releases) {
        const double u = (t - at) / 0.5;
        if (u > 0 && u < 1) {
            p.bubbles.push_back({x + 5 * std::sin(u * 6 + k), y - 50 * u, 4.5 + 2.5 * (k % 2), 1 - 0.5 * u});
        }
        ++k;
    }
}

// The entrance: the prop pops out of a bubble as the arm comes up.
Pose entrance(Prop prop, double t) {
    Pose p = rest(t);
    const Presenting how = presenting(prop);
    present(p, how, ramp(t, 0, 0.75));
    const double pop = ramp(t, 0.35, 0.8);
    p.propScale = pop * (1 + 0.25 * std::sin(kPi * pop));
    p.propPhase = t * 0.5;
    if (t > 0.3 && t < 0.6) p.bubbles.push_back({40 - 20 * t, 40 - 30 * t, 9 * (1 - (t - 0.3) / 0.3) + 2, 0.7});
    p.mouth = bump(t, 0.4, 0.6, 0.8, 1) * 0.5;
    return p;
}

// The item's own clip, shown while his comment is read: the prop does its trick, he talks.
Pose item(Prop prop, double t, double syllables) {
    Pose p = rest(t);
    present(p, presenting(prop), 1);
    p.propScale = 1;
    p.propPhase = t;
    p.propSpin = t * 2 * kPi / 8;  // one tooth a loop, so the gear turns on without a jump
    p.mouth = talk(t, syllables, 1);
    p.right = lerp(restArm(false), {24, -8, 10}, std::sin(kPi * t) * 0.8);  // a small gesture
    if (prop == Prop::Question) p.propY += 3 * std::sin(2 * kPi * t);
    if (prop == Prop::Trophy) p.happy = bump(t, 0.3, 0.35, 0.65, 0.7);
    if (prop == Prop::Hanky) p.left.tipX += 6 * std::sin(2 * kPi * 2 * t);
    return p;
}

// The exit: the prop bursts into bubbles and the arm comes back down.
Pose leaving(Prop prop, double t) {
    Pose p = rest(t);
    present(p, presenting(prop), 1 - ramp(t, 0.25, 1));
    p.propScale = 1 - ramp(t, 0, 0.4);
    p.propPhase = 0.5;
    rise(p, t, 36, 40, {0.15, 0.25, 0.35});
    return p;
}

Pose hello(double t) {
    Pose p = rest(t);
    p.bob = -7 * bump(t, 0, 0.06, 0.1, 0.2);  // a hop of joy
    const double up = bump(t, 0.04, 0.15, 0.85, 1);
    Arm wave{12 + 12 * std::sin(2 * kPi * 3 * ramp(t, 0.15, 0.85)), -58, 6};
    p.right = lerp(restArm(false), wave, up);
    p.lean = 0.06 * up;
    p.mouth = talk(t, 8, bump(t, 0.1, 0.15, 0.7, 0.8));
    p.happy = bump(t, 0.8, 0.82, 0.95, 0.97);
    p.lookX = 0.2 * up;
    return p;
}

Pose breathe(double t) {
    Pose p = rest(t);
    p.bob = 2 * std::sin(2 * kPi * t);
    p.squash = 1 + 0.02 * std::sin(2 * kPi * t);
    return p;
}

Pose blink(double t) {
    Pose p = rest(t);
    p.blink = bump(t, 0.25, 0.45, 0.55, 0.75);
    return p;
}

Pose lookAround(double t) {
    Pose p = rest(t);
    p.lookX = -bump(t, 0.05, 0.2, 0.4, 0.5) + bump(t, 0.5, 0.6, 0.8, 0.95);
    p.lean = 0.05 * p.lookX;
    p.blink = bump(t, 0.47, 0.49, 0.51, 0.53);
    return p;
}

Pose scratchHead(double t) {
    Pose p = rest(t);
    const double up = bump(t, 0, 0.2, 0.8, 1);
    Arm scratch{-4 + 3 * std::sin(2 * kPi * 5 * t), -60, 12};
    p.right = lerp(restArm(false), scratch, up);
    p.lookY = -0.7 * up;
    p.lookX = 0.4 * up;
    p.lean = 0.04 * up;
    return p;
}

Pose blowBubbles(double t) {
    Pose p = rest(t);
    const double puff = bump(t, 0.05, 0.25, 0.7, 0.9);
    p.mouth = 0.35 * puff;
    p.squash = 1 + 0.04 * bump(t, 0.05, 0.25, 0.3, 0.35);
    p.lookY = -0.8 * puff;
    rise(p, t, 72, 70, {0.3, 0.4, 0.5, 0.62});
    return p;
}

Pose stretch(double t) {
    Pose p = rest(t);
    const double up = bump(t, 0, 0.3, 0.7, 1);
    p.left = lerp(restArm(true), {16, -56, 10}, up);
    p.right = lerp(restArm(false), {16, -56, 10}, up);
    p.squash = 1 + 0.07 * up;
    p.mouth = 0.9 * bump(t, 0.25, 0.4, 0.55, 0.7);
    p.happy = bump(t, 0.3, 0.35, 0.65, 0.7);
    p.swayAmount = 2.2 + 2 * up;
    return p;
}

Pose twirl(double t) {
    Pose p = rest(t);
    const double dance = bump(t, 0, 0.1, 0.9, 1);
    p.lean = 0.22 * std::sin(2 * kPi * 2 * t) * dance;
    p.bob = -5 * std::fabs(std::sin(2 * kPi * 2 * t)) * dance;
    p.left = lerp(restArm(true), {30, -26 + 10 * std::sin(2 * kPi * 2 * t), 8}, dance);
    p.right = lerp(restArm(false), {30, -26 - 10 * std::sin(2 * kPi * 2 * t), 8}, dance);
    p.happy = bump(t, 0.15, 0.2, 0.8, 0.85);
    p.mouth = 0.3 * dance;
    p.swayAmount = 2.2 + 4 * dance;
    p.sway = 2 * t;
    return p;
}

Pose speaking(double t, int gesture) {
    Pose p = rest(t);
    const double on = bump(t, 0, 0.15, 0.85, 1);
    p.mouth = talk(t, 4 + gesture, 1);
    switch (gesture) {
        case 0: p.right = lerp(restArm(false), {30, 4, 9}, on); break;
        case 1:
            p.left = lerp(restArm(true), {26, 0, 8}, on);
            p.right = lerp(restArm(false), {26, 0, 8}, on);
            p.lean = 0.03 * std::sin(2 * kPi * t);
            break;
        default:
            p.left = lerp(restArm(true), {6, -40, 4}, on);
            p.lookY = -0.3 * on;
            break;
    }
    p.bob = 1.5 * std::sin(2 * kPi * t);
    return p;
}

Pose changeName(double t) {
    Pose p = rest(t);
    const double hold = bump(t, 0, 0.15, 0.85, 1);
    p.left = lerp(restArm(true), {16, -4, 5}, hold);
    p.prop = Prop::NameCard;
    p.propX = 10;
    p.propY = -8;
    p.propScale = ramp(t, 0.02, 0.15) * (1 - ramp(t, 0.9, 0.98));
    p.propPhase = ramp(t, 0.2, 0.7);
    const double write = bump(t, 0.15, 0.22, 0.7, 0.78);
    p.right = lerp(restArm(false), {-34 + 8 * ramp(t, 0.2, 0.7) + 2 * std::sin(t * 90), 8, 10}, write);
    p.lookX = -0.7 * hold;
    p.lookY = 0.5 * hold * (1 - ramp(t, 0.7, 0.75));
    p.happy = bump(t, 0.74, 0.76, 0.86, 0.88);
    p.mouth = 0.3 * bump(t, 0.74, 0.76, 0.86, 0.88);
    return p;
}

Pose changeMode(double t) {
    Pose p = rest(t);
    const double magic = bump(t, 0, 0.12, 0.88, 1);
    p.hue = ramp(t, 0.08, 0.92);
    p.left = lerp(restArm(true), {20, -50, 10}, magic);
    p.right = lerp(restArm(false), {20, -50, 10}, magic);
    p.bob = -4 * std::fabs(std::sin(2 * kPi * 3 * t)) * magic;
    p.happy = bump(t, 0.3, 0.35, 0.7, 0.75);
    p.mouth = 0.5 * magic;
    rise(p, t, 34, 40, {0.2, 0.45});
    rise(p, t, 110, 40, {0.3, 0.55});
    return p;
}

Pose laugh(double t) {
    Pose p = rest(t);
    const double on = bump(t, 0, 0.08, 0.88, 1);
    p.happy = bump(t, 0.02, 0.05, 0.92, 0.95);
    p.mouth = on * (0.55 + 0.4 * std::fabs(std::sin(kPi * 7 * t)));
    p.bob = on * (2.5 * std::sin(2 * kPi * 7 * t) - 2);
    p.lean = on * 0.06 * std::sin(2 * kPi * 3.5 * t);
    p.squash = 1 + on * 0.04 * std::sin(2 * kPi * 7 * t);
    p.left = lerp(restArm(true), {-12, 22, 9}, on);
    p.right = lerp(restArm(false), {-12, 22, 9}, on);
    p.swayAmount = 2.2 + 3 * on;
    p.sway = 3 * t;
    rise(p, t, 76, 72, {0.2, 0.35, 0.5});
    return p;
}

struct Clip {
    const char* name;
    int frames;
    std::function<Pose(double)> pose;
};

// Frame counts here and "length" in data/hero.ini go together.
const Clip kClips[] = {
    {"hello", 30, hello},
    {"stop0", 12, breathe},
    {"stop1", 8, blink},
    {"stop2", 16, lookAround},
    {"stop3", 16, scratchHead},
    {"stop6", 20, blowBubbles},
    {"stop8", 16, stretch},
    {"stop10", 20, twirl},
    {"speak1", 12, [](double t) { return speaking(t, 0); }},
    {"speak2", 12, [](double t) { return speaking(t, 1); }},
    {"speak3", 12, [](double t) { return speaking(t, 2); }},
    {"start_in", 8, [](double t) { return entrance(Prop::Pearl, t); }},
    {"start", 24, [](double t) { return item(Prop::Pearl, t, 12); }},
    {"start_out", 8, [](double t) { return leaving(Prop::Pearl, t); }},
    {"option_in", 8, [](double t) { return entrance(Prop::Gear, t); }},
    {"option", 16, [](double t) { return item(Prop::Gear, t, 5); }},
    {"option_out", 8, [](double t) { return leaving(Prop::Gear, t); }},
    {"help_in", 8, [](double t) { return entrance(Prop::Question, t); }},
    {"help", 16, [](double t) { return item(Prop::Question, t, 5); }},
    {"help_out", 8, [](double t) { return leaving(Prop::Question, t); }},
    {"scores_in", 8, [](double t) { return entrance(Prop::Trophy, t); }},
    {"scores", 16, [](double t) { return item(Prop::Trophy, t, 5); }},
    {"scores_out", 8, [](double t) { return leaving(Prop::Trophy, t); }},
    {"exit_in", 8, [](double t) { return entrance(Prop::Hanky, t); }},
    {"exit", 16, [](double t) { return item(Prop::Hanky, t, 5); }},
    {"exit_out", 8, [](double t) { return leaving(Prop::Hanky, t); }},
    {"change_name", 24, changeName},
    {"change_mode", 24, changeMode},
    {"laugh", 20, laugh},
};

// The speech cloud: a puffy bubble-cloud whose lower fifth is the tail of small bubbles that
// leads down to him. The game adds it to the picture whatever its alpha, so it is painted over
// black: brightness is its whole colour.
void writeCloud(Output& out) {
    constexpr int kW = 170, kH = 130;
    Canvas cloud(kW, kH);
    cairo_t* cr = cloud.cr();
    setColour(cr, {0, 0, 0});
    cairo_paint(cr);
    const double puffs[][3] = {{34, 56, 28},  {62, 36, 28}, {98, 34, 30}, {132, 50, 28}, {140, 74, 22},
                               {110, 82, 24}, {70, 84, 26}, {32, 78, 22}, {85, 58, 34}};
    // The rim first, as the same puffs a little larger, so only the outer edge shows.
    auto puffPath = [&](double grow) {
        cairo_new_path(cr);
        for (const auto& c : puffs) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, c[0], c[1], c[2] + grow, 0, 2 * kPi);
        }
        cairo_new_sub_path(cr);
        cairo_arc(cr, 128, 106, 7 + grow, 0, 2 * kPi);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 140, 120, 4.5 + grow, 0, 2 * kPi);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    };
    puffPath(1.5);
    setColour(cr, {0.6, 0.82, 1.0}, 0.95);
    cairo_fill(cr);
    puffPath(0);
    cairo_pattern_t* g = cairo_pattern_create_radial(80, 40, 10, 85, 60, 95);
    addStop(g, 0, {0.96, 0.99, 1.0}, 0.95);
    addStop(g, 0.7, {0.86, 0.94, 1.0}, 0.92);
    addStop(g, 1, {0.7, 0.85, 1.0}, 0.88);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // A glint on the top left, as on every bubble of the sea.
    softGlow(cr, 50, 30, 12, {1, 1, 1}, 0.5);
    savePicture(out, "cloud.tga", cloud);
}

}  // namespace

void generateHero(Output& out) {
    for (const Clip& clip : kClips) {
        Canvas strip(kHeroFrameW, kHeroFrameH * clip.frames);
        strip.frames(clip.frames, [&](cairo_t* cr, int i, double) {
            // One-shot clips: the first frame and the last are both the pose at the ends.
            drawHero(cr, clip.pose(static_cast<double>(i) / (clip.frames - 1)));
        });
        // Colour as JPEG, alpha as its own picture: a third of the size of a colour TGA.
        savePicture(out, std::string("hero/") + clip.name + ".jpg", strip);
    }
    writeCloud(out);
}

}  // namespace nacre::assetgen

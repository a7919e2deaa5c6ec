// The gun: a friendly nautilus that spits pearls. Seen from above, its mouth points down the
// picture (angle 0); the game turns it. Four animations of 96 by 96 frames: resting (15 frames,
// a glint and a blink), firing (19, recoil and a puff of bubbles), winning (30, a happy bounce
// in a ring of sparkles) and losing (17, it pales and droops).
#include <cmath>

#include "generators.h"
#include "palette.h"

namespace nacre::assetgen {
namespace {

constexpr double kSize = 96;

enum class Eyes { Open, Closed, Happy, Sad };

struct Pose {
    double lift = 0;     // body moved back (up the picture) in pixels
    double mouth = 1.0;  // mouth opening scale
    double glint = 0.0;  // position of the travelling glint, 0..1 round the rim
    double pale = 0.0;   // 0 healthy, 1 washed out
    Eyes eyes = Eyes::Open;
};

void eye(cairo_t* cr, double x, double y, Eyes look) {
    setColour(cr, {1, 1, 1});
    cairo_arc(cr, x, y, 5.2, 0, 2 * kPi);
    cairo_fill(cr);
    setColour(cr, hexColour(0x20304a), 0.9);
    cairo_set_line_width(cr, 1.2);
    cairo_arc(cr, x, y, 5.2, 0, 2 * kPi);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    switch (look) {
        case Eyes::Open:
            setColour(cr, hexColour(0x0a1020));
            cairo_arc(cr, x, y + 1.3, 2.9, 0, 2 * kPi);
            cairo_fill(cr);
            setColour(cr, {1, 1, 1});
            cairo_arc(cr, x + 0.9, y + 0.2, 1.0, 0, 2 * kPi);
            cairo_fill(cr);
            break;
        case Eyes::Closed:
            setColour(cr, hexColour(0x0a1020));
            cairo_set_line_width(cr, 1.6);
            cairo_move_to(cr, x - 3.5, y + 1);
            cairo_line_to(cr, x + 3.5, y + 1);
            cairo_stroke(cr);
            break;
        case Eyes::Happy:
            setColour(cr, hexColour(0x0a1020));
            cairo_set_line_width(cr, 1.8);
            cairo_arc_negative(cr, x, y + 2.5, 3.2, -0.2, -kPi + 0.2);
            cairo_stroke(cr);
            break;
        case Eyes::Sad:
            setColour(cr, hexColour(0x0a1020));
            cairo_arc(cr, x, y + 2.2, 2.2, 0, 2 * kPi);
            cairo_fill(cr);
            setColour(cr, hexColour(0x0a1020));
            cairo_set_line_width(cr, 1.4);
            cairo_move_to(cr, x - 4, y - 2.5);
            cairo_line_to(cr, x + 3, y - 4.5);
            cairo_stroke(cr);
            break;
    }
}

// Layout inside the 96-pixel frame: the coiled shell behind (top), the soft head in front
// (bottom) with its eyes, the mouth at the lower edge where the loaded pearl waits just outside
// the picture, and between shell and head a nacre cradle where the next pearl rests.
void nautilus(cairo_t* cr, const Pose& pose) {
    const double cx = kSize / 2, cy = 35 - pose.lift;
    const Rgb shellLight = mix(hexColour(0xffe2a8), hexColour(0xc8c8c8), pose.pale);
    const Rgb shellDark = mix(hexColour(0xd9772e), hexColour(0x707078), pose.pale);
    const Rgb stripe = mix(hexColour(0xa8461c), hexColour(0x5a5a60), pose.pale);
    const Rgb skin = mix(hexColour(0xf29a8a), hexColour(0xb0a0a0), pose.pale);

    // Soft shadow on the sea floor.
    cairo_save(cr);
    cairo_translate(cr, cx + 4, 48 + 4);
    cairo_scale(cr, 0.9, 1.0);
    softGlow(cr, 0, 0, 46, hexColour(0x000814), 0.45);
    cairo_restore(cr);

    // Tentacles fanning round the mouth.
    const double hy = 66 - pose.lift * 0.5;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int k = -3; k <= 3; ++k) {
        if (k == 0) continue;
        const double a = kPi / 2 + k * 0.36;
        const double x0 = cx + 10 * std::cos(a), y0 = hy + 8 * std::sin(a);
        const double x1 = cx + 30 * std::cos(a), y1 = hy + 26 * std::sin(a);
        setColour(cr, darken(skin, 0.25));
        cairo_set_line_width(cr, 6.0);
        cairo_move_to(cr, x0, y0);
        cairo_curve_to(cr, x0 + k, y0 + 8, x1 - k * 2, y1 - 6, x1, y1);
        cairo_stroke_preserve(cr);
        setColour(cr, skin);
        cairo_set_line_width(cr, 3.6);
        cairo_stroke(cr);
    }

    // The head: a soft hood in front of the shell.
    cairo_save(cr);
    cairo_translate(cr, cx, hy);
    cairo_scale(cr, 1.0, 0.8);
    cairo_pattern_t* head = cairo_pattern_create_radial(-6, -8, 2, 0, 0, 24);
    addStop(head, 0, lighten(skin, 0.45));
    addStop(head, 0.7, skin);
    addStop(head, 1, darken(skin, 0.3));
    cairo_set_source(cr, head);
    cairo_arc(cr, 0, 0, 23, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(head);
    cairo_restore(cr);

    // Shell body with growth stripes.
    cairo_pattern_t* body = cairo_pattern_create_radial(cx - 10, cy - 12, 4, cx, cy, 34);
    addStop(body, 0, lighten(shellLight, 0.5));
    addStop(body, 0.5, shellLight);
    addStop(body, 1, shellDark);
    cairo_set_source(cr, body);
    cairo_arc(cr, cx, cy, 30, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
    cairo_save(cr);
    cairo_arc(cr, cx, cy, 29.5, 0, 2 * kPi);
    cairo_clip(cr);
    setColour(cr, stripe, 0.6);
    cairo_set_line_width(cr, 3.4);
    for (int k = 0; k < 9; ++k) {
        const double a = kPi * 0.95 + k * 0.42;
        cairo_move_to(cr, cx + 4 * std::cos(a), cy - 6 + 4 * std::sin(a));
        cairo_curve_to(cr, cx + 16 * std::cos(a + 0.3), cy - 6 + 16 * std::sin(a + 0.3), cx + 26 * std::cos(a + 0.5),
                       cy + 26 * std::sin(a + 0.5), cx + 40 * std::cos(a + 0.6), cy + 40 * std::sin(a + 0.6));
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // The spiral coil.
    setColour(cr, darken(shellDark, 0.25), 0.85);
    cairo_set_line_width(cr, 2.2);
    cairo_new_path(cr);
    for (int step = 0; step <= 64; ++step) {
        const double a = -kPi / 2 + step * 0.2;
        const double r = 1.5 + step * 0.2;
        const double x = cx + r * std::cos(a), y = cy - 6 + r * std::sin(a);
        if (step == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_stroke(cr);
    setColour(cr, darken(shellDark, 0.45), 0.9);
    cairo_set_line_width(cr, 2.0);
    cairo_arc(cr, cx, cy, 30, 0, 2 * kPi);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, cx - 12, cy - 14);
    cairo_rotate(cr, -0.5);
    cairo_scale(cr, 1.0, 0.55);
    setColour(cr, {1, 1, 1}, 0.45);
    cairo_arc(cr, 0, 0, 11, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_restore(cr);
    const double ga = 2 * kPi * pose.glint - kPi / 2;
    softGlow(cr, cx + 27 * std::cos(ga), cy + 27 * std::sin(ga), 7, {1, 1, 0.9}, 0.8 * (1 - pose.pale));

    // The cradle of the next pearl (drawn by the game 8 pixels below the gun's centre).
    cairo_pattern_t* cradle = cairo_pattern_create_radial(cx, 56, 3, cx, 56, 11);
    addStop(cradle, 0, hexColour(0xbfd8ff));
    addStop(cradle, 0.7, hexColour(0x6a7fb0));
    addStop(cradle, 1, hexColour(0x2a3050));
    cairo_set_source(cr, cradle);
    cairo_arc(cr, cx, 56, 10.5, 0, 2 * kPi);
    cairo_fill(cr);
    setColour(cr, mix(kGold, hexColour(0x909090), pose.pale));
    cairo_set_line_width(cr, 1.8);
    cairo_arc(cr, cx, 56, 10.5, 0, 2 * kPi);
    cairo_stroke(cr);

    // Mouth at the lower edge, facing the loaded pearl.
    cairo_save(cr);
    cairo_translate(cr, cx, 84 - pose.lift * 0.3);
    cairo_scale(cr, pose.mouth, pose.mouth * 0.7);
    cairo_pattern_t* lip = cairo_pattern_create_radial(0, 0, 3, 0, 0, 9);
    addStop(lip, 0, hexColour(0x2a0a18));
    addStop(lip, 0.6, hexColour(0x6a1830));
    addStop(lip, 1, darken(skin, 0.1));
    cairo_set_source(cr, lip);
    cairo_arc(cr, 0, 0, 9, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(lip);
    cairo_restore(cr);

    eye(cr, cx - 17, hy + 2, pose.eyes);
    eye(cr, cx + 17, hy + 2, pose.eyes);
}

void bubblePuff(cairo_t* cr, double t) {
    for (int k = 0; k < 5; ++k) {
        const double spread = (k - 2) * 7.0 * t;
        const double y = 86 + t * (8 + k % 3 * 2);
        const double r = (2.5 + (k % 2) * 1.5) * (1 - t * 0.5);
        soapBubble(cr, kSize / 2 + spread, y, r, k * 0.2, 1 - t);
    }
}

void sparkleRing(cairo_t* cr, double t) {
    for (int k = 0; k < 8; ++k) {
        const double a = 2 * kPi * (k / 8.0 + t * 0.25);
        const double r = 40 + 3 * std::sin(2 * kPi * (t * 2 + k / 4.0));
        const double x = kSize / 2 + r * std::cos(a), y = 48 + r * std::sin(a);
        const double s = 0.5 + 0.5 * std::sin(2 * kPi * (t * 3 + k / 8.0));
        softGlow(cr, x, y, 6 * (0.6 + s * 0.6), hexColour(0xfff0a0), 0.9);
        setColour(cr, {1, 1, 1}, 0.9);
        cairo_set_line_width(cr, 1.0);
        cairo_move_to(cr, x - 3.5 * s, y);
        cairo_line_to(cr, x + 3.5 * s, y);
        cairo_move_to(cr, x, y - 3.5 * s);
        cairo_line_to(cr, x, y + 3.5 * s);
        cairo_stroke(cr);
    }
}

void animation(Output& out, const char* name, int frames, const std::function<void(cairo_t*, int, double)>& draw) {
    Canvas canvas(static_cast<int>(kSize), static_cast<int>(kSize) * frames);
    canvas.frames(frames, draw);
    savePicture(out, name, canvas);
}

}  // namespace

void generateGun(Output& out) {
    animation(out, "gun/stop.tga", 15, [](cairo_t* cr, int i, double t) {
        Pose pose;
        pose.glint = t;
        pose.lift = std::sin(2 * kPi * t) * 0.8;
        if (i == 11 || i == 12) pose.eyes = Eyes::Closed;
        nautilus(cr, pose);
    });
    animation(out, "gun/shot.tga", 19, [](cairo_t* cr, int i, double) {
        const double p = i / 18.0;
        Pose pose;
        // A sharp kick back, then an easing return.
        pose.lift = i < 3 ? i * 1.7 : 3.4 * std::pow(1 - (i - 3) / 15.0, 2);
        pose.mouth = 1.0 + 0.35 * std::sin(kPi * std::min(1.0, p * 2.5));
        pose.eyes = i < 6 ? Eyes::Closed : Eyes::Open;
        nautilus(cr, pose);
        if (i > 0) bubblePuff(cr, p);
    });
    animation(out, "gun/win.tga", 30, [](cairo_t* cr, int, double t) {
        Pose pose;
        pose.lift = std::fabs(std::sin(2 * kPi * t * 2)) * 3.5;
        pose.eyes = Eyes::Happy;
        pose.glint = t * 2 - std::floor(t * 2);
        sparkleRing(cr, t);
        nautilus(cr, pose);
    });
    animation(out, "gun/lose.tga", 17, [](cairo_t* cr, int i, double) {
        const double p = i / 16.0;
        Pose pose;
        pose.pale = p * 0.85;
        pose.lift = -p * 4;
        pose.mouth = 1.0 - 0.4 * p;
        pose.eyes = Eyes::Sad;
        nautilus(cr, pose);
    });
}

}  // namespace nacre::assetgen

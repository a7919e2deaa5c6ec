// Triangles by edge functions in fixed point: exact, so two triangles sharing an edge never
// both draw (nor both miss) a pixel centre on it. Attributes are planes over the triangle,
// evaluated at each span's first pixel and stepped along it.
#include "gfx/soft/soft_raster.h"

#include <algorithm>
#include <cmath>

namespace nacre {

namespace {

constexpr int kSubpixel = 256;

struct Point {
    int64_t x, y;
};

Point snapped(const GrVertex& v) {
    return {std::llround(double(v.x) * kSubpixel), std::llround(double(v.y) * kSubpixel)};
}

int64_t floorDiv(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}
int64_t ceilDiv(int64_t a, int64_t b) { return -floorDiv(-a, b); }

// floor((a + b * y) / d) for d > 0 and y counting up by one: a division once, then additions.
class FloorStepper {
public:
    FloorStepper(int64_t a, int64_t b, int64_t d, int64_t y) : d_(d) {
        const int64_t n = a + b * y;
        q_ = floorDiv(n, d);
        r_ = n - q_ * d;
        qStep_ = floorDiv(b, d);
        rStep_ = b - qStep_ * d;
    }
    int64_t value() const { return q_; }
    void next() {
        q_ += qStep_;
        r_ += rStep_;
        if (r_ >= d_) r_ -= d_, ++q_;
    }

private:
    int64_t d_, q_ = 0, r_ = 0, qStep_ = 0, rStep_ = 0;
};

// One edge from p to q of a triangle turned so that its inside is where the edge function is
// positive; a pixel centre exactly on the edge counts for left and bottom edges only (GL's
// rule for its upward rows: the left and the top edges of the picture turned over). Along a row
// y the function is E(x) = e0(y) + k * x with e0(y) = dx * (256 y - py) + dy * px and
// k = -256 dy, so the row's pixels inside start or end at floor((e0(y) - threshold) / |k|).
class Edge {
public:
    Edge(Point p, Point q, int64_t firstRow)
        : dx_(q.x - p.x),
          dy_(q.y - p.y),
          bound_(-dx_ * p.y + dy_ * p.x - threshold(dx_, dy_), dx_ * kSubpixel,
                 std::max<int64_t>(std::abs(dy_) * kSubpixel, 1), firstRow) {
        if (dy_ == 0) e0_ = -dx_ * p.y - threshold(dx_, dy_) + dx_ * kSubpixel * firstRow, e0Step_ = dx_ * kSubpixel;
    }
    // Narrows [first, last] to the pixels of the current row inside the edge.
    void limit(int64_t& first, int64_t& last) const {
        if (dy_ < 0) {  // k > 0: x >= (threshold - e0) / k
            first = std::max(first, -bound_.value());
        } else if (dy_ > 0) {
            last = std::min(last, bound_.value());
        } else if (e0_ < 0) {
            last = first - 1;
        }
    }
    void nextRow() {
        if (dy_ != 0)
            bound_.next();
        else
            e0_ += e0Step_;
    }

private:
    static int64_t threshold(int64_t dx, int64_t dy) { return dy < 0 || (dy == 0 && dx < 0) ? 0 : 1; }
    int64_t dx_, dy_;
    FloorStepper bound_;
    int64_t e0_ = 0, e0Step_ = 0;  // e0 - threshold, for a horizontal edge
};

// An attribute as a plane: value = at + x * perX + y * perY.
struct Plane {
    double at = 0, perX = 0, perY = 0;
    float start(int x, int y) const { return float(at + perX * x + perY * y); }
};

struct Planes {
    double ax, ay, bx, by, cx, cy, det;
    Plane plane(double fa, double fb, double fc) const {
        Plane p;
        p.perX = ((fb - fa) * (cy - ay) - (fc - fa) * (by - ay)) / det;
        p.perY = ((fc - fa) * (bx - ax) - (fb - fa) * (cx - ax)) / det;
        p.at = fa - p.perX * ax - p.perY * ay;
        return p;
    }
};

double byte(uint32_t argb, int shift) { return double((argb >> shift) & 0xFF); }

}  // namespace

namespace {

// The pixels inside a convex polygon (its corners in the order that makes its area positive),
// shaded with the attribute planes through the vertices a, b and c.
void fillPolygon(const SoftPicture& picture, const Point* corners, int n, const GrVertex& va, const GrVertex& vb,
                 const GrVertex& vc, const SpanShade& shade) {
    int64_t minY = corners[0].y, maxY = corners[0].y;
    for (int i = 1; i < n; ++i) minY = std::min(minY, corners[i].y), maxY = std::max(maxY, corners[i].y);
    const GrViewport& clip = picture.clip;
    const int64_t top = std::max<int64_t>({ceilDiv(minY, kSubpixel), clip.top, 0});
    const int64_t bottom =
        std::min<int64_t>({floorDiv(maxY, kSubpixel), int64_t(clip.bottom) - 1, int64_t(picture.height) - 1});
    const int64_t left = std::max<int64_t>(clip.left, 0);
    const int64_t right = std::min<int64_t>(clip.right, picture.width) - 1;
    if (top > bottom || left > right) return;

    const Planes planes{va.x,
                        va.y,
                        vb.x,
                        vb.y,
                        vc.x,
                        vc.y,
                        (double(vb.x) - va.x) * (double(vc.y) - va.y) - (double(vc.x) - va.x) * (double(vb.y) - va.y)};
    if (planes.det == 0) return;
    const double w = shade.texture ? shade.texture->width : 0, h = shade.texture ? shade.texture->height : 0;
    const Plane s = planes.plane(va.u * w, vb.u * w, vc.u * w), t = planes.plane(va.v * h, vb.v * h, vc.v * h);
    Plane colour[4], specular[3];
    static constexpr int kShifts[4] = {24, 16, 8, 0};
    if (shade.diffuse)
        for (int k = 0; k < 4; ++k)
            colour[k] =
                planes.plane(byte(va.diffuse, kShifts[k]), byte(vb.diffuse, kShifts[k]), byte(vc.diffuse, kShifts[k]));
    if (shade.specular)
        for (int k = 0; k < 3; ++k)
            specular[k] = planes.plane(byte(va.specular, kShifts[k + 1]), byte(vb.specular, kShifts[k + 1]),
                                       byte(vc.specular, kShifts[k + 1]));

    SpanStart start;
    start.ds = float(s.perX), start.dt = float(t.perX);
    for (int k = 0; k < 4; ++k) start.colourStep[k] = float(colour[k].perX);
    for (int k = 0; k < 3; ++k) start.specularStep[k] = float(specular[k].perX);
    Edge edges[4] = {Edge(corners[0], corners[1], top), Edge(corners[1], corners[2], top),
                     Edge(corners[2], corners[n > 3 ? 3 : 0], top), Edge(corners[3 % n], corners[0], top)};
    for (int64_t y = top; y <= bottom; ++y) {
        int64_t first = left, last = right;
        for (int e = 0; e < n; ++e) edges[e].limit(first, last), edges[e].nextRow();
        if (first > last) continue;
        const int x = int(first), row = int(y);
        start.s = s.start(x, row), start.t = t.start(x, row);
        for (int k = 0; k < 4; ++k) start.colour[k] = colour[k].start(x, row);
        for (int k = 0; k < 3; ++k) start.specular[k] = specular[k].start(x, row);
        shadeSpan(shade, start, int(last - first + 1),
                  picture.pixels + size_t(row) * size_t(picture.width) + size_t(x));
    }
}

int64_t doubledArea(Point a, Point b, Point c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// True when the fourth corner's attribute is what the plane through the other three gives.
bool onePlane(double a, double b, double c, double d, double tolerance) {
    return std::fabs(a + d - b - c) <= tolerance;
}

bool coloursOnOnePlane(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    for (int shift = 0; shift < 32; shift += 8)
        if (!onePlane(byte(a, shift), byte(b, shift), byte(c, shift), byte(d, shift), 0)) return false;
    return true;
}

}  // namespace

void drawTriangle(const SoftPicture& picture, const GrVertex& a, const GrVertex& b, const GrVertex& c,
                  const SpanShade& shade) {
    Point corners[3] = {snapped(a), snapped(b), snapped(c)};
    const int64_t area = doubledArea(corners[0], corners[1], corners[2]);
    if (area == 0) return;
    if (area < 0) std::swap(corners[1], corners[2]);
    fillPolygon(picture, corners, 3, a, b, c, shade);
}

void drawQuad(const SoftPicture& picture, const GrVertex* q, const SpanShade& shade) {
    // Corners top-left, bottom-left, top-right, bottom-right.
    const Point p[4] = {snapped(q[0]), snapped(q[1]), snapped(q[2]), snapped(q[3])};
    const double w = shade.texture ? shade.texture->width : 0, h = shade.texture ? shade.texture->height : 0;
    const bool parallelogram =
        p[0].x + p[3].x == p[1].x + p[2].x && p[0].y + p[3].y == p[1].y + p[2].y &&
        onePlane(q[0].u * w, q[1].u * w, q[2].u * w, q[3].u * w, 1e-3) &&
        onePlane(q[0].v * h, q[1].v * h, q[2].v * h, q[3].v * h, 1e-3) &&
        (!shade.diffuse || coloursOnOnePlane(q[0].diffuse, q[1].diffuse, q[2].diffuse, q[3].diffuse)) &&
        (!shade.specular || coloursOnOnePlane(q[0].specular, q[1].specular, q[2].specular, q[3].specular));
    if (!parallelogram) {
        drawTriangle(picture, q[0], q[1], q[2], shade);
        drawTriangle(picture, q[1], q[3], q[2], shade);
        return;
    }
    // One pass over the whole quad: around it top-left, bottom-left, bottom-right, top-right.
    Point corners[4] = {p[0], p[1], p[3], p[2]};
    const int64_t area = doubledArea(corners[0], corners[1], corners[2]);
    if (area == 0) return;
    if (area < 0) std::swap(corners[1], corners[3]);
    fillPolygon(picture, corners, 4, q[0], q[1], q[2], shade);
}

void drawLine(const SoftPicture& picture, const GrVertex& from, const GrVertex& to, const SpanShade& shade) {
    const double dx = double(to.x) - from.x, dy = double(to.y) - from.y;
    const bool alongX = std::fabs(dx) >= std::fabs(dy);
    const double length = alongX ? dx : dy;
    if (length == 0) return;
    const double startMajor = alongX ? from.x : from.y, startMinor = alongX ? from.y : from.x;
    const double slope = (alongX ? dy : dx) / length;
    const int64_t step = length > 0 ? 1 : -1;
    // Only the stretch over the picture is walked, however far the ends lie.
    const double limit = alongX ? picture.width : picture.height;
    const auto first = int64_t(std::lround(std::clamp(startMajor, -1.0, limit)));
    const auto end = int64_t(std::lround(std::clamp(startMajor + length, -1.0, limit)));
    const GrViewport& clip = picture.clip;
    SpanStart start;
    for (int64_t major = first; major != end; major += step) {
        const double along = (double(major) - startMajor) / length;
        const auto minor = int64_t(std::floor(startMinor + (double(major) - startMajor) * slope + 0.5));
        const int64_t x = alongX ? major : minor, y = alongX ? minor : major;
        if (x < std::max(clip.left, 0) || x >= std::min(clip.right, picture.width) || y < std::max(clip.top, 0) ||
            y >= std::min(clip.bottom, picture.height))
            continue;
        static constexpr int kShifts[4] = {24, 16, 8, 0};
        for (int k = 0; k < 4; ++k)
            start.colour[k] = float(byte(from.diffuse, kShifts[k]) +
                                    (byte(to.diffuse, kShifts[k]) - byte(from.diffuse, kShifts[k])) * along);
        shadeSpan(shade, start, 1, picture.pixels + size_t(y) * size_t(picture.width) + size_t(x));
    }
}

}  // namespace nacre

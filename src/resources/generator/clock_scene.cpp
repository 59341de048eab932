// The twin-bell alarm clock seen from the front, as shapes with their
// materials: what colour the clock has at a point, if any. Units are pixels
// of the 360 x 355 picture, measured from the dial's centre, y downwards.
#include "src/resources/generator/clock_scene.h"

#include <algorithm>
#include <cmath>

#include "src/resources/generator/artwork.h"

namespace artwork {

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double EdgeWidth = 1.1;

struct Vec {
    double x = 0, y = 0, z = 0;
};

Vec Normalised(Vec v) {
    const double l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return Vec{v.x / l, v.y / l, v.z / l};
}

double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

double SmoothStep(double a, double b, double x) {
    const double t = std::clamp((x - a) / (b - a), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// The light comes from the upper left, in front of the clock.
const Vec Light = Normalised(Vec{-0.5, -0.75, 0.9});
const Vec Half = Normalised(Vec{Light.x, Light.y, Light.z + 1});

// Polished metal: the reflection of a bright sky above a dark horizon and a
// dim floor, with the lamp's highlight.
Rgb ChromeAt(Vec n) {
    const Vec r{2 * n.z * n.x, 2 * n.z * n.y, 2 * n.z * n.z - 1};
    const double up = -r.y;
    double env;
    if (up > 0.1) {
        env = 0.5 + 0.45 * std::pow((up - 0.1) / 0.9, 0.7);
    } else if (up > -0.1) {
        env = 0.5 - 0.36 * SmoothStep(0.1, -0.02, up);
    } else {
        env = 0.14 + 0.3 * SmoothStep(-0.1, -0.9, up);
    }
    env += 0.08 * -r.x;
    const double highlight = std::pow(std::max(0.0, Dot(r, Light)), 30);
    return Chrome(std::clamp(env + 0.5 * highlight, 0.0, 1.0));
}

Rgb EnamelAt(Vec n) {
    const double diffuse = std::max(0.0, Dot(n, Light));
    const double highlight = std::pow(std::max(0.0, Dot(n, Half)), 60);
    return Enamel(std::clamp(0.12 + 0.42 * diffuse + 0.46 * highlight, 0.0, 1.0));
}

// The normal of a rounded part whose cross-section turns from angle a0 to
// a1 (radians from facing the viewer) as u runs from 0 to 1 outwards along
// the direction (dx, dy).
Vec Profile(double dx, double dy, double u, double a0, double a1) {
    const double a = a0 + (a1 - a0) * std::clamp(u, 0.0, 1.0);
    return Vec{std::sin(a) * dx, std::sin(a) * dy, std::cos(a)};
}

// A rounded bar seen side on, or a ball: the normal from how far across it
// the point lies.
Vec Bulge(double dx, double dy, double radius) {
    const double nx = dx / radius, ny = dy / radius;
    const double nz2 = 1 - nx * nx - ny * ny;
    return Normalised(Vec{nx, ny, std::sqrt(std::max(nz2, 0.02))});
}

// A part seen at a point: how far inside its outline the point is (negative
// outside) and its colour there.
struct Surface {
    double inside = -1;
    Rgb colour;
    bool rimmed = true;  // a thin dark rim round the part's outline
};

Surface Ball(double px, double py, double cx, double cy, double radius) {
    const double dx = px - cx, dy = py - cy;
    Surface s;
    s.inside = radius - std::hypot(dx, dy);
    if (s.inside > 0) s.colour = ChromeAt(Bulge(dx, dy, radius));
    return s;
}

// A bar with round ends from (ax, ay) to (bx, by), radius r0 at a, r1 at b.
Surface Bar(double px, double py, double ax, double ay, double bx, double by, double r0, double r1) {
    const double vx = bx - ax, vy = by - ay;
    const double t = std::clamp(((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy), 0.0, 1.0);
    const double qx = ax + vx * t, qy = ay + vy * t;
    const double radius = r0 + (r1 - r0) * t;
    const double dx = px - qx, dy = py - qy;
    Surface s;
    s.inside = radius - std::hypot(dx, dy);
    if (s.inside > 0) s.colour = ChromeAt(Bulge(dx, dy, radius));
    return s;
}

// Dial marks: sixty minutes on a track round the numerals, the fives longer
// and broader.
bool OnMark(double r, double angle) {
    if (r > ClockGeometry::TrackOuter - 1.0 && r < ClockGeometry::TrackOuter) return true;
    const double step = 2 * Pi / 60;
    const double k = std::round(angle / step);
    const double across = std::fabs(r * std::sin(angle - k * step));
    const bool five = static_cast<long>(k) % 5 == 0;
    const double inner = five ? ClockGeometry::FiveInner : ClockGeometry::MinuteInner;
    const double half = five ? 1.9 : 0.8;
    return r > inner && r < ClockGeometry::TrackOuter && across < half;
}

Surface DialAt(double px, double py, double radius, bool marks) {
    const double r = std::hypot(px, py);
    Surface s;
    s.inside = radius - r;
    s.rimmed = false;  // the bezel's shade on the dial stands for its rim
    if (s.inside <= 0) return s;
    const double rr = r / radius;
    double shade = 0.66 - 0.22 * rr * rr + 0.1 * (-(px + py) / (radius * 1.4142));
    // The raised bezel shades the rim of the dial.
    shade -= 0.4 * SmoothStep(radius - 8, radius, r);
    s.colour = Dial(std::clamp(shade, 0.05, 1.0));
    const double angle = std::atan2(px, -py);
    if (marks && OnMark(r, angle < 0 ? angle + 2 * Pi : angle)) s.colour = Cream;
    return s;
}

Surface RingAt(double px, double py, double inner, double outer, bool chrome, double a0, double a1) {
    const double r = std::hypot(px, py);
    Surface s;
    s.inside = outer - r;
    if (s.inside <= 0) return s;
    const double dx = r > 0 ? px / r : 0, dy = r > 0 ? py / r : 0;
    const Vec n = Profile(dx, dy, (r - inner) / (outer - inner), a0, a1);
    s.colour = chrome ? ChromeAt(n) : EnamelAt(n);
    return s;
}

// A bell on the left (side -1) or right (+1): a dome whose crown points
// away from the case, a rolled lip at its mouth and a nut on the crown.
Surface BellAt(double px, double py, int side) {
    const double tilt = ClockGeometry::BellAngle * Pi / 180;
    const double ax = side * std::sin(tilt), ay = -std::cos(tilt);  // crown direction
    const double bx = ax * ClockGeometry::BellDistance, by = ay * ClockGeometry::BellDistance;
    const double dx = px - bx, dy = py - by;
    const double along = dx * ax + dy * ay;
    const double across = dx * -ay + dy * ax;
    const double depth = ClockGeometry::BellDepth, half = ClockGeometry::BellHalfWidth;

    Surface nut = Ball(px, py, bx + ax * (depth + 3), by + ay * (depth + 3), 5.5);
    if (nut.inside > 0) return nut;

    Surface s;
    const double lipAlong = along / 6.5, lipAcross = across / (half + 3);
    const double lip = 1 - std::sqrt(lipAlong * lipAlong + lipAcross * lipAcross);
    const double domeAlong = std::max(along, 0.0) / depth, domeAcross = across / half;
    const double domeLength = std::sqrt(domeAlong * domeAlong + domeAcross * domeAcross);
    const double dome = along >= 0 ? 1 - domeLength : -1;
    if (dome > 0 && (dome * half > lip * 6.5 || lip <= 0)) {
        s.inside = dome * std::min(depth, half);
        const double nz = std::sqrt(std::max(1 - domeLength * domeLength, 0.0));
        const double na = domeAlong / depth * half, nc = domeAcross;
        const Vec n = Normalised(Vec{na * ax - nc * ay, na * ay + nc * ax, nz * 1.2});
        s.colour = ChromeAt(n);
        return s;
    }
    if (lip > 0) {
        s.inside = lip * 6.5;
        const double nz = std::sqrt(std::max(1 - lipAlong * lipAlong, 0.0));
        const Vec n = Normalised(Vec{lipAlong * ax + lipAcross * 0.3 * -ay, lipAlong * ay + lipAcross * 0.3 * ax, nz});
        s.colour = ChromeAt(n);
        return s;
    }
    // The bell's post, from the case to the mouth.
    return Bar(px, py, ax * (ClockGeometry::CaseRadius - 8), ay * (ClockGeometry::CaseRadius - 8), bx, by, 4.5, 4.5);
}

// The hammer between the bells: a post from the top of the case with a
// ball striker.
Surface HammerAt(double px, double py) {
    const double top = -ClockGeometry::CaseRadius;
    Surface head = Bar(px, py, -5.5, top - 10, 5.5, top - 10, 5.5, 5.5);
    if (head.inside > 0) return head;
    Surface post = Bar(px, py, 0, top + 6, 0, top - 6, 2.8, 2.8);
    if (post.inside > 0) return post;
    // The bridge the hammer and bells are carried on.
    return Bar(px, py, -20, top + 3, 20, top + 3, 4.2, 4.2);
}

// A splayed leg ending in a ball foot.
Surface FootAt(double px, double py, int side) {
    const double tilt = ClockGeometry::FootAngle * Pi / 180;
    const double lx = side * std::sin(tilt), ly = std::cos(tilt);
    const double fx = side * ClockGeometry::FootX, fy = ClockGeometry::FootY;
    Surface ball = Ball(px, py, fx, fy, ClockGeometry::FootBall);
    if (ball.inside > 0) return ball;
    return Bar(px, py, lx * (ClockGeometry::CaseRadius - 12), ly * (ClockGeometry::CaseRadius - 12), fx, fy - 2, 6.0,
               4.2);
}

// The hands at ten past ten, for the icon only.
Surface HandsAt(double px, double py) {
    const double hour = 305 * Pi / 180, minute = 60 * Pi / 180;
    Surface cap = Ball(px, py, 0, 0, 9);
    if (cap.inside > 0) return cap;
    Surface s;
    const Surface h = Bar(px, py, 0, 0, 80 * std::sin(hour), -80 * std::cos(hour), 10, 8);
    const Surface m = Bar(px, py, 0, 0, 112 * std::sin(minute), -112 * std::cos(minute), 8, 6);
    s.inside = std::max(h.inside, m.inside);
    s.colour = Rgb{255, 255, 255};
    return s;
}

}  // namespace

bool ClockColourAt(double px, double py, const SceneOptions& options, Rgb* colour) {
    Surface parts[11];
    int count = 0;
    if (options.icon) parts[count++] = HandsAt(px, py);
    // The hands begin 10 to 15 pixels out; the boss they turn on fills the
    // middle.
    if (!options.icon) parts[count++] = Ball(px, py, 0, 0, ClockGeometry::BossRadius);
    // Shrunk to an icon, the marks would blur into a grey ring and the thin
    // case would vanish: the icon's dial is plain and its case broader.
    const double dialRadius = options.icon ? ClockGeometry::DialRadius - 16 : ClockGeometry::DialRadius;
    parts[count++] = DialAt(px, py, dialRadius, !options.icon);
    parts[count++] = RingAt(px, py, dialRadius, ClockGeometry::BezelRadius - (options.icon ? 8 : 0), true, -1.1, 1.2);
    parts[count++] = RingAt(px, py, ClockGeometry::BezelRadius - (options.icon ? 8 : 0), ClockGeometry::CaseRadius,
                            false, 0.1, 1.45);
    parts[count++] = HammerAt(px, py);
    parts[count++] = BellAt(px, py, -1);
    parts[count++] = BellAt(px, py, 1);
    parts[count++] = FootAt(px, py, -1);
    parts[count++] = FootAt(px, py, 1);
    for (int i = 0; i < count; ++i) {
        if (parts[i].inside > 0) {
            // The rims keep parts in front clear of those behind, and the
            // outline blends into the ground through one colour.
            *colour = (parts[i].rimmed && parts[i].inside < EdgeWidth) ? EdgeDark : parts[i].colour;
            return true;
        }
    }
    return false;
}

}  // namespace artwork

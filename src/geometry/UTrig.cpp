#include "geometry/UTrig.h"

#include "base/Rounding.h"

#include <cmath>
#include <limits>
#include <utility>

namespace tavro {

double PointDistance(double x1, double y1, double x2, double y2) {
    const double dx = std::fabs(x1 - x2);
    const double dy = std::fabs(y1 - y2);
    const double s = dx * dx + dy * dy;
    return s > 0.0 ? std::sqrt(s) : 0.0;
}

RPoint MidPoint(double x1, double y1, double x2, double y2) {
    return {x1 + (x2 - x1) / 2.0, y1 + (y2 - y1) / 2.0};
}

double NormalizeAngle(double a) {
    // Repeatedly stepping by 360 never ends for infinity, nor for magnitudes
    // where subtracting 360 no longer changes the number. fmod is exact, so it
    // lands on the same value the stepping reaches wherever that finishes.
    if (!std::isfinite(a)) return std::numeric_limits<double>::quiet_NaN();
    a = std::fmod(a, 360.0);
    if (a < 0.0) a += 360.0;   // may round to 360 for a tiny negative, as the stepping would
    return a == 0.0 ? 0.0 : a; // no -0
}

double SegmentAngle(double x1, double y1, double x2, double y2) {
    if (x1 == x2 && y1 == y2) return 0.0;

    // An exactly axis-parallel direction gets a 1e-7 offset in the slope and in
    // the start point used by the quadrant tests below; the result sits just off
    // the axis angle rather than on it, and callers are tuned to that.
    double dy = std::fabs(y2 - y1);
    if (dy == 0.0) {
        dy = 1e-7;
        y1 += 1e-7;
    }
    double dx = std::fabs(x2 - x1);
    if (dx == 0.0) {
        dx = 1e-7;
        x1 += 1e-7;
    }

    // A truncated degrees-per-radian factor rather than 180/pi, so results agree
    // to the last digit with the angles other code expects (2.4e-9 lower at 45).
    double a = std::atan(dy / dx) * 57.29577951;
    if (x1 > x2 && y1 < y2) a = 180.0 - a;
    if (x1 > x2 && y1 > y2) a = a + 180.0;
    if (x1 < x2 && y1 > y2) a = 360.0 - a;
    return NormalizeAngle(a);
}

namespace {

struct SlopeIntercept {
    double m;
    double b;
};

SlopeIntercept LineOf(const RSegment& s) {
    double run = s.P1.x - s.P2.x;
    // The sign is dropped on purpose: a (near) vertical segment becomes a steep
    // line through its first point, which is what clipping against walls needs.
    if (std::fabs(run) < 1e-6) run = 1e-6;
    const double m = (s.P1.y - s.P2.y) / run;
    return {m, s.P1.y - m * s.P1.x};
}

} // namespace

int LineIntersection(const RSegment& S1, const RSegment& S2, double& X, double& Y) {
    const SlopeIntercept l1 = LineOf(S1);
    const SlopeIntercept l2 = LineOf(S2);
    double dm = l1.m - l2.m;
    if (dm == 0.0) return kLinesParallel;
    if (std::fabs(dm) < 1e-6) dm = 1e-6;
    X = (l2.b - l1.b) / dm;
    Y = l1.m * X + l1.b;
    return kLinesMeet;
}

void ScaleSegment(RSegment& S, double f) {
    S.P2.x = S.P1.x + (S.P2.x - S.P1.x) * f / 40.0;
    S.P2.y = S.P1.y + (S.P2.y - S.P1.y) * f / 40.0;
    if (f < 0.0) std::swap(S.P1, S.P2);
}

int PointSide(double x1, double y1, double x2, double y2, double x3, double y3) {
    const double v = (x2 - x1) * (y3 - y1) - (x3 - x1) * (y2 - y1);
    if (v > 0.0) return 1;
    if (v < 0.0) return -1;
    return 0;
}

bool IntersectionPoint(double& X, double& Y, double x1, double y1, double x2, double y2, double x3,
                       double y3, double x4, double y4) {
    const double dxA = x2 - x1;
    const double dyA = y2 - y1;
    const double dxB = x4 - x3;
    const double dyB = y4 - y3;
    const double denom = dxA * dyB - dyA * dxB;
    if (denom != 0.0) {
        const double t = (dxB * (y1 - y3) - (x1 - x3) * dyB) / denom;
        X = x1 + t * dxA;
        Y = y1 + t * dyA;
    } else if (PointSide(x1, y1, x2, y2, x3, y3) == 0) {
        X = x3;
        Y = y3;
    } else {
        X = x4;
        Y = y4;
    }
    return PointSide(x1, y1, x2, y2, x3, y3) != PointSide(x1, y1, x2, y2, x4, y4) &&
           PointSide(x3, y3, x4, y4, x1, y1) != PointSide(x3, y3, x4, y4, x2, y2);
}

namespace {

struct Hit {
    bool counts = false;
    double x = 0.0;
    double y = 0.0;
};

Hit Meet(const RSegment& line, const RSegment& boundary) {
    Hit h;
    h.counts = LineIntersection(line, boundary, h.x, h.y) == kLinesMeet;
    return h;
}

} // namespace

// A rise of more than this many millimetres per millimetre of run makes a line
// steep. The walls below are steep lines of slope height x 1e6 (the run of a
// vertical segment counts as 1e-6), so a line this steep can have nearly the
// wall's slope and "meet" it anywhere, even 1e15 mm away.
constexpr double kInclinacaoIngreme = 1e6;

void limitaLinha(RSegment& S, int comprimentoMm, int alturaMm) {
    const double L = comprimentoMm;
    const double H = alturaMm;

    // A steep line never reaches the far wall; it leaves the room through the
    // floor going down and through the top going up, right below or above
    // where it starts.
    const double dx = S.P2.x - S.P1.x;
    const double dy = S.P2.y - S.P1.y;
    if (dy != 0.0 && std::fabs(dx) * kInclinacaoIngreme < std::fabs(dy)) {
        const double y = dy < 0.0 ? 0.0 : H;
        S.P2.x = S.P1.x + (y - S.P1.y) * (dx / dy);
        S.P2.y = y;
        return;
    }

    const Hit topHit = Meet(S, {{0.0, H}, {L, H}});
    const Hit wallHit = Meet(S, {{L, H}, {L, 0.0}});
    Hit floorHit = Meet(S, {{0.0, 0.0}, {L, 0.0}});

    // A rise of less than half a millimetre does not make a line "upward", so
    // such a line is judged like a level one below. It can still never reach the
    // floor ahead of it: its floor crossing lies behind the start, and taking it
    // would draw the line back through the rig.
    if (S.P2.y > S.P1.y) floorHit.counts = false;

    const bool upward = std::nearbyint(S.P2.y) > std::nearbyint(S.P1.y);
    const Hit* end = nullptr;
    if (topHit.counts && upward) {
        end = (wallHit.counts && wallHit.x < topHit.x) ? &wallHit : &topHit;
    } else if (wallHit.counts) {
        end = (floorHit.counts && floorHit.x < wallHit.x) ? &floorHit : &wallHit;
    } else if (floorHit.counts) {
        end = &floorHit;
    }
    if (end) {
        S.P2.x = end->x;
        S.P2.y = end->y;
    }
}

ContornoZona1 ContornoAmb1(double larguraIniM, double larguraFinM, double comprimentoM) {
    const int w1 = MetresToMm(larguraIniM);
    const int w2 = MetresToMm(larguraFinM);
    const int lz = MetresToMm(comprimentoM);
    const double h = std::fabs(static_cast<double>(w2) - static_cast<double>(w1)) / 2.0;
    const int hr = RoundHalfEven(h);
    if (w2 < w1) return {{0, w1}, {lz, w2 + hr}, {lz, hr}, {0, 0}};
    return {{0, w1 + hr}, {lz, w2}, {lz, 0}, {0, hr}};
}

void limitaLinhaAmb(RSegment& S, double larguraIniM, double larguraFinM, double comprimentoM) {
    const ContornoZona1 z = ContornoAmb1(larguraIniM, larguraFinM, comprimentoM);
    auto real = [](IPoint p) { return RPoint{double(p.x), double(p.y)}; };
    const RPoint a = real(z.P0);
    const RPoint b = real(z.P1);
    const RPoint c = real(z.P2);
    const RPoint d = real(z.P3);

    // The sides reach five lengths back past the near edge so that lines from
    // sets standing behind it, or turned backwards, still meet them.
    RSegment sideOne{d, c};
    ScaleSegment(sideOne, -200.0);
    sideOne.P2 = c;
    RSegment sideTwo{a, b};
    ScaleSegment(sideTwo, -200.0);
    sideTwo.P2 = b;
    const RSegment farEdge{b, c};

    ScaleSegment(S, 1000.0);
    const RSegment* const edges[] = {&sideTwo, &farEdge, &sideOne};
    for (const RSegment* edge : edges) {
        double x = 0.0;
        double y = 0.0;
        if (IntersectionPoint(x, y, S.P1.x, S.P1.y, S.P2.x, S.P2.y, edge->P1.x, edge->P1.y,
                              edge->P2.x, edge->P2.y)) {
            S.P2.x = x;
            S.P2.y = y;
        }
    }
}

} // namespace tavro

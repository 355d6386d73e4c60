/*
 * Tests the plane-geometry helpers: distance and midpoint, bringing angles into range, the
 * direction of a segment in degrees, crossings of infinite lines and of finite segments,
 * stretching a segment about its first point, and which side of a line a point lies on. Many
 * checks are exact or have tight tolerances and pin down special cases. These include how
 * NormalizeAngle treats huge and non-finite input and how SegmentAngle and LineIntersection handle
 * zero runs, rises and slope differences, so a changed formula shows up as a changed number.
 */
#include "geometry/UTrig.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>

namespace tavro {
namespace {

// Outputs start as NaN in the crossing tests, so a helper that leaves them unwritten fails the
// NEAR checks.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(UTrig, DistanceOfAPointWithItselfIsExactlyZero) {
    EXPECT_EQ(PointDistance(1234.5, -987.25, 1234.5, -987.25), 0.0);
    // The differences of signed zeros can be -0.0. The result must still be +0.0, not negative
    // zero.
    EXPECT_FALSE(std::signbit(PointDistance(-0.0, 0.0, 0.0, -0.0)));
    // This is a 3-4-5 triangle scaled by 1000: a run of 3000 and a rise of 4000 give exactly 5000
    // in either direction.
    EXPECT_DOUBLE_EQ(PointDistance(1000, 2000, 4000, 6000), 5000.0);
    EXPECT_DOUBLE_EQ(PointDistance(4000, 6000, 1000, 2000), 5000.0);
}

TEST(UTrig, MidPointAveragesBothCoordinates) {
    EXPECT_EQ(MidPoint(1, 2, 4, 7), (RPoint{2.5, 4.5}));
}

// Reference: the angle brought into range by stepping 360 at a time.
double SteppedAngle(double a) {
    // Slow but plainly right: 123456.789 takes 342 steps to come down to 336.789.
    while (a >= 360.0)
        a -= 360.0;
    while (a < 0.0)
        a += 360.0;
    return a;
}

TEST(UTrig, NormalizeAngleMatchesStepping) {
    const double cases[] = {0.0,     359.5,    360.0,          720.5,      -90.0,
                            -360.0,  -720.0,   -0.25,          1e-300,     -1e-20,
                            3601.75, -3601.75, 359.9999999943, 123456.789, -98765.4321};
    for (double a : cases) {
        SCOPED_TRACE(a);
        // Equality is exact, so NormalizeAngle must reproduce the stepped value. For example,
        // 3601.75 gives 1.75 and -3601.75 gives 358.25.
        EXPECT_EQ(NormalizeAngle(a), SteppedAngle(a));
    }
}

TEST(UTrig, NormalizeAngleEndsForHugeAndNonFiniteValues) {
    // 2^60 = 136 (mod 360): 2^12 = 1 (mod 45) and 2^60 = 0 (mod 8).
    EXPECT_EQ(NormalizeAngle(0x1p60), 136.0);
    // -2^60 is -136 mod 360, which is 360 - 136 = 224.
    EXPECT_EQ(NormalizeAngle(-0x1p60), 224.0);
    // Stepping could never finish here, because 1e300 - 360 equals 1e300 in double. The result
    // only has to lie in [0, 360).
    for (double a : {1e300, -1e300, std::numeric_limits<double>::max()}) {
        SCOPED_TRACE(a);
        const double r = NormalizeAngle(a);
        EXPECT_GE(r, 0.0);
        EXPECT_LT(r, 360.0);
    }
    // Infinities and NaN return NaN, and the call still returns.
    EXPECT_TRUE(std::isnan(NormalizeAngle(kInf)));
    EXPECT_TRUE(std::isnan(NormalizeAngle(-kInf)));
    EXPECT_TRUE(std::isnan(NormalizeAngle(kNaN)));
}

TEST(UTrig, SegmentAngleInEachQuadrant) {
    struct Case {
        double degrees;
        double x1, y1;
    };
    // Off-diagonal angles so that a swapped dx/dy or a wrong quadrant formula shows.
    const Case cases[] = {{30, 0, 0},      {60, -500, 250}, {120, 0, 0}, {150, 4000, 900},
                          {210, 100, -40}, {240, 0, 0},     {300, 0, 0}, {330, 7000, 3000}};
    // Each case builds a segment 2000 long at the given angle from its start point and reads the
    // angle back in degrees, counter-clockwise from +x.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        const double r = c.degrees * std::numbers::pi / 180.0;
        const double x2 = c.x1 + 2000.0 * std::cos(r);
        const double y2 = c.y1 + 2000.0 * std::sin(r);
        EXPECT_NEAR(SegmentAngle(c.x1, c.y1, x2, y2), c.degrees, 1e-6);
    }
}

TEST(UTrig, SegmentAngleAlongTheAxesSitsJustOffTheAxisAngle) {
    struct Case {
        const char* name;
        double x1, y1, x2, y2;
        double above; // result lies in (above, above + 1e-6) ...
        bool below;   // ... or in (above - 1e-6, above) when set
    };
    const Case cases[] = {
        {"+x", 0, 0, 1000, 0, 360, true},
        {"+y", 0, 0, 0, 1000, 90, false},
        {"-x", 0, 0, -1000, 0, 180, false},
        {"-y", 0, 0, 0, -1000, 270, true},
        {"+x far from origin", 25000, 7000, 26000, 7000, 360, true},
        // A nonzero rise, however small, is an ordinary angle just above 0.
        {"+x rising 1e-9", 0, 0, 1000, 1e-9, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double a = SegmentAngle(c.x1, c.y1, c.x2, c.y2);
        if (c.below) {
            EXPECT_LT(a, c.above);
            EXPECT_GT(a, c.above - 1e-6);
        } else {
            EXPECT_GT(a, c.above);
            EXPECT_LT(a, c.above + 1e-6);
        }
    }
    // Exact equality pins the formula: a zero rise over a run of 1000 gives 360 minus atan(1e-10)
    // in degrees, using 57.29577951, about 5.7e-9 below 360.
    EXPECT_EQ(SegmentAngle(0, 0, 1000, 0), 360.0 - std::atan(1e-10) * 57.29577951);
    // A zero-length segment gives exactly 0 instead of one of the near-axis values.
    EXPECT_EQ(SegmentAngle(500, -3, 500, -3), 0.0);
}

// Builds an RSegment from four coordinates to keep the case tables short.
RSegment Seg(double x1, double y1, double x2, double y2) {
    return {{x1, y1}, {x2, y2}};
}

TEST(UTrig, LineIntersectionOfParallelLinesLeavesOutputsAlone) {
    struct Case {
        const char* name;
        RSegment s1, s2;
    };
    const Case cases[] = {
        {"two horizontals", Seg(0, 0, 1000, 0), Seg(-50, 500, 900, 500)},
        {"same slope", Seg(0, 0, 10, 20), Seg(5, 0, 15, 20)},
        {"two verticals with equal rise", Seg(300, 0, 300, 1000), Seg(800, 0, 800, 1000)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        double x = -123.0;
        double y = 456.0;
        EXPECT_EQ(LineIntersection(c.s1, c.s2, x, y), kLinesParallel);
        // The constant's value, 902, is pinned as well, and a repeated call gives the same result.
        EXPECT_EQ(LineIntersection(c.s1, c.s2, x, y), 902);
        // On parallel lines x and y keep whatever they held, so a caller must check the result
        // before reading them.
        EXPECT_EQ(x, -123.0);
        EXPECT_EQ(y, 456.0);
    }
}

TEST(UTrig, LineIntersectionCrossings) {
    struct Case {
        const char* name;
        RSegment s1, s2;
        double x, y;
        double tolX, tolY; // Y of a steep S1 comes from a slope near 1e9
    };
    // y = x and y = 10 - x meet at (5, 5). The lines are infinite, so segments far from the
    // crossing give the same point.
    const Case cases[] = {
        {"general", Seg(0, 0, 1, 1), Seg(0, 10, 1, 9), 5, 5, 1e-12, 1e-12},
        {"segments need not reach the crossing", Seg(0, 0, 1, 1), Seg(100, -90, 101, -91), 5, 5,
         1e-9, 1e-9},
        // A vertical is a line of slope rise * 1e6 through its first point.
        {"horizontal then vertical", Seg(0, 500, 1000, 500), Seg(300, 0, 300, 1000), 300, 500, 1e-6,
         1e-9},
        {"vertical then horizontal", Seg(300, 1000, 300, 0), Seg(0, 500, 1000, 500), 300, 500, 1e-6,
         1e-3},
        // A tiny negative run is replaced by +1e-6, not -1e-6: the steep line
        // then leans back and meets y = 500 just left of x = 300.
        {"run sign dropped", Seg(300, 0, 300 + 1e-7, 1000), Seg(0, 500, 1000, 500), 300 - 5e-7, 500,
         1e-9, 1e-3},
        // Slopes 0 and 1e-7 differ by less than 1e-6, so the difference is
        // taken as +1e-6 and the crossing lands at x = 1e6 instead of -1e7.
        {"near-parallel slope floor", Seg(0, 0, 1000, 0), Seg(0, 1, 1000, 1 + 1e-4), 1e6, 0, 1e-3,
         1e-9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        double x = kNaN;
        double y = kNaN;
        ASSERT_EQ(LineIntersection(c.s1, c.s2, x, y), kLinesMeet);
        // The tolerances differ per case because y read from a slope near 1e9 carries far more
        // rounding than x.
        EXPECT_NEAR(x, c.x, c.tolX);
        EXPECT_NEAR(y, c.y, c.tolY);
    }
}

TEST(UTrig, ScaleSegment) {
    struct Case {
        const char* name;
        double f;
        RSegment expected;
    };
    const RSegment start{{10, 20}, {13, 24}};
    const Case cases[] = {
        {"80 doubles, keeps P1", 80, {{10, 20}, {16, 28}}},
        {"40 keeps", 40, start},
        {"0 collapses", 0, {{10, 20}, {10, 20}}},
        // Reflected through P1, then the ends swap.
        {"-40 reflects and swaps", -40, {{7, 16}, {10, 20}}},
        {"-200 puts P1 five lengths back", -200, {{-5, 0}, {10, 20}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RSegment s = start;
        // A factor of 40 means no change, so P2 moves to P1 + (f / 40)(P2 - P1). With 80, (10, 20)
        // + 2 * (3, 4) gives (16, 28). With -200, -5 * (3, 4) reaches (-5, 0), which then becomes
        // P1.
        ScaleSegment(s, c.f);
        EXPECT_EQ(s, c.expected);
    }

    RSegment forty{{-5, 3}, {35, 3}};
    ScaleSegment(forty, 1000);
    // The segment is 40 long, and 1000 / 40 = 25 stretches it to exactly 1000.
    EXPECT_EQ(forty.P2.x - forty.P1.x, 1000.0);
}

TEST(UTrig, PointSide) {
    // The result is +1 left of the direction from the first point to the second and -1 right of
    // it. A point on the line gives 0 even outside the segment, as with x = 50, and swapping the
    // ends flips the sign.
    EXPECT_EQ(PointSide(0, 0, 10, 0, 5, 1), 1);
    EXPECT_EQ(PointSide(0, 0, 10, 0, 5, -1), -1);
    EXPECT_EQ(PointSide(0, 0, 10, 0, 50, 0), 0);
    EXPECT_EQ(PointSide(10, 0, 0, 0, 5, 1), -1);
}

TEST(UTrig, IntersectionPoint) {
    struct Case {
        const char* name;
        double x1, y1, x2, y2, x3, y3, x4, y4;
        bool crosses;
        double x, y;
    };
    const Case cases[] = {
        {"proper crossing", 0, 0, 10, 10, 0, 10, 10, 0, true, 5, 5},
        {"shared end", 0, 0, 10, 0, 10, 0, 10, 10, true, 10, 0},
        {"T touch", 0, 0, 10, 0, 4, 0, 4, 7, true, 4, 0},
        {"lines cross beyond the segments", 0, 0, 4, 4, 10, 0, 20, -10, false, 5, 5},
        {"touch point outside A", 0, 0, 10, 0, 20, 0, 20, 10, false, 20, 0},
        {"collinear overlap", 0, 0, 10, 0, 5, 0, 15, 0, false, 5, 0},
        {"collinear apart", 0, 0, 10, 0, 20, 0, 30, 0, false, 20, 0},
        {"parallel", 0, 0, 10, 0, 0, 5, 10, 5, false, 10, 5},
    };
    // The result is true only when the crossing lies on both segments, ends included. x and y are
    // checked in every case, so the false cases also pin what is written, such as (5, 5) for lines
    // crossing beyond the segments.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        double x = kNaN;
        double y = kNaN;
        EXPECT_EQ(IntersectionPoint(x, y, c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4),
                  c.crosses);
        EXPECT_NEAR(x, c.x, 1e-12);
        EXPECT_NEAR(y, c.y, 1e-12);
    }
}

} // namespace
} // namespace tavro

/*
 * Tests the outline helpers on polygons placed in a test scene. Rear and front reference points
 * come only from polygons whose names start with lowercase "caixa_" or "tavro_"; every other name,
 * and every non-polygon object, gets the zero point. The points follow the polygon through MoveTo
 * and Rotate. Top and bottom heights are the extreme vertex y values. A box outline with too few
 * vertices makes the axis lookup throw RangeError.
 */
#include "drawing/OutlineReference.h"

#include "DrawingFixture.h"

#include <gtest/gtest.h>
#include <numbers>

namespace tavro {
namespace {

using test::kBox;
using test::Scene;

// The set symbol of the plan view: centre, then the middle of the front face.
const std::array<IPoint, 13> kSet = {{{0, 0},
                                      {280, 0},
                                      {280, 157},
                                      {280, 314},
                                      {0, 314},
                                      {-280, 314},
                                      {-280, 0},
                                      {-280, -314},
                                      {0, -314},
                                      {280, -314},
                                      {280, -157},
                                      {280, 0},
                                      {0, 0}}};

// Each case pairs a name with the outline drawn under it. "Caixa_1" shows that the prefix check is
// case-sensitive, and bare "caixa" shows that the prefix needs its suffix; both give the zero
// point, as "bumper_1" does.
TEST(OutlineReference, AxisPointsDependOnTheNamePrefix) {
    struct Case {
        const char* name;
        const std::array<IPoint, 13>* pts;
        RPoint rear;
        RPoint front;
    };
    const Case cases[] = {
        {"caixa_1", &kBox, {0, 106}, {370, 106}},
        {"caixa_12", &kBox, {0, 106}, {370, 106}},
        {"tavro_2", &kSet, {0, 0}, {280, 0}},
        {"bumper_1", &kBox, {0, 0}, {0, 0}},
        {"Caixa_1", &kBox, {0, 0}, {0, 0}},
        {"caixa", &kBox, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        Scene s;
        PolygonObject* p = s.Named(*c.pts, c.name);
        EXPECT_EQ(RearReferencePoint(*p), c.rear) << c.name;
        EXPECT_EQ(FrontReferencePoint(*p), c.front) << c.name;
    }
}

TEST(OutlineReference, AxisFollowsTheMovedAndTurnedBox) {
    Scene s;
    PolygonObject* box = s.Named(kBox, "caixa_3");
    box->MoveTo({314, 4367});
    // Moving the box shifts both axis ends by the same amount: the rear goes from (0, 106) to
    // (-30, 4273), and the front stays 370 mm ahead of it.
    EXPECT_EQ(RearReferencePoint(*box), (RPoint{-30, 4273}));
    EXPECT_EQ(FrontReferencePoint(*box), (RPoint{340, 4273}));
    // A quarter turn about the hinge points the axis straight up.
    box->Rotate({0, 0}, std::numbers::pi / 2);
    // After the quarter turn both ends share x = 408 and lie 370 apart in y, the same length as
    // the unturned axis.
    EXPECT_EQ(RearReferencePoint(*box), (RPoint{408, 4023}));
    EXPECT_EQ(FrontReferencePoint(*box), (RPoint{408, 4393}));
    // Midpoints keep the half unit of an odd sum.
    box->Rotate({0, 0}, std::numbers::pi / 4);
    const RPoint f = FrontReferencePoint(*box);
    // The box's front point is the midpoint of vertices 4 and 5, computed in doubles so an odd sum
    // keeps its .5.
    EXPECT_DOUBLE_EQ(f.x, (box->Vertex(4).x + box->Vertex(5).x) / 2.0);
    EXPECT_DOUBLE_EQ(f.y, (box->Vertex(4).y + box->Vertex(5).y) / 2.0);
}

TEST(OutlineReference, OtherObjectsHaveNoAxis) {
    Scene s;
    LineObject* l = s.lines->MakeLine({5, 5}, {6, 6});
    EXPECT_EQ(RearReferencePoint(*l), (RPoint{}));
    EXPECT_EQ(FrontReferencePoint(*l), (RPoint{}));
    // The text carries a box name but is not a polygon, so it still has no axis and zero heights.
    TextObject* t = s.texts->MakeText({5, 5}, "caixa_1");
    EXPECT_EQ(FrontReferencePoint(*t), (RPoint{}));
    EXPECT_EQ(OutlineTopY(*t), 0);
    EXPECT_EQ(OutlineBottomY(*t), 0);
}

TEST(OutlineReference, TopAndBottomAreTheExtremeVertexHeights) {
    Scene s;
    PolygonObject* box = s.Named(kBox, "caixa_1");
    EXPECT_EQ(OutlineTopY(*box), 213);
    EXPECT_EQ(OutlineBottomY(*box), 0);
    box->MoveTo({-30, 2450});
    // Moving the box shifts both extremes by the same amount, so the height stays 213: 2463 -
    // 2250.
    EXPECT_EQ(OutlineTopY(*box), 2463);
    EXPECT_EQ(OutlineBottomY(*box), 2250);
}

TEST(OutlineReference, ABoxWithTooFewVerticesIsARangeError) {
    Scene s;
    const std::array<IPoint, 3> tri = {{{0, 0}, {1, 0}, {0, 1}}};
    // Three vertices cannot supply vertices 4 and 5, which the box axis reads.
    PolygonObject* p = s.Named(tri, "caixa_1");
    EXPECT_THROW(RearReferencePoint(*p), RangeError);
}

} // namespace
} // namespace tavro

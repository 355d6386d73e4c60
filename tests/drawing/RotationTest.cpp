/*
 * Checks how drawing objects turn about a centre. Each test builds its own Scene, makes objects
 * through its creators, calls Rotate and compares the whole-unit vertices or reference points with
 * worked values. Rotate turns about vertex 0, or a line's start, unless SetRotateAboutPoint(true)
 * makes it use the centre passed in. The exact outline is kept apart from the rounded vertices, so
 * repeated turns are checked both as integers and through ExactVertex.
 */
#include "DrawingFixture.h"

#include <gtest/gtest.h>
#include <numbers>
#include <vector>

namespace tavro {
namespace {

using test::kBox;
using test::Scene;

// Rotate takes radians, so every angle in the tables goes through this; for example, Rad(90) is
// pi/2.
double Rad(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

// Lets the expected outlines be written inline in the case table and compared with Vertices() by
// ==.
std::vector<IPoint> Pts(std::initializer_list<IPoint> l) {
    return l;
}

TEST(Rotation, EveryVertexIsRoundedToWholeUnits) {
    struct Case {
        double degrees;
        IPoint centre;
        bool aboutPoint;
        std::vector<IPoint> expected;
    };
    // Expected values worked out independently (exact rotation, then round
    // half to even per coordinate).
    const Case cases[] = {
        {5,
         {0, 0},
         false,
         Pts({{344, 200},
              {344, 200},
              {347, 213},
              {355, 209},
              {373, 170},
              {383, 47},
              {373, 7},
              {365, 1},
              {22, 13},
              {14, 23},
              {5, 130},
              {11, 141},
              {347, 213}})},
        {10,
         {0, 0},
         false,
         Pts({{344, 200},
              {344, 200},
              {346, 213},
              {354, 210},
              {375, 173},
              {397, 51},
              {390, 10},
              {383, 4},
              {40, -14},
              {31, -5},
              {12, 101},
              {17, 112},
              {346, 213}})},
        // With the flag set the given centre is used instead of vertex 0.
        {30,
         {0, 0},
         true,
         Pts({{198, 345},
              {198, 345},
              {195, 358},
              {204, 358},
              {236, 330},
              {298, 223},
              {306, 182},
              {301, 174},
              {-15, 40},
              {-26, 45},
              {-80, 139},
              {-79, 151},
              {195, 358}})},
    };
    // A new Scene per case means no turn carries into the next. The degree count in the failure
    // message tells the cases apart.
    for (const Case& c : cases) {
        Scene s;
        PolygonObject* box = s.Named(kBox, "caixa_1");
        box->SetRotateAboutPoint(c.aboutPoint);
        // In the first two cases the flag is false, so the centre {0, 0} is ignored and vertex 0
        // is the pivot, which is why it stays at {344, 200}. In the third case, 344 cos 30 - 200
        // sin 30 = 197.9 and 344 sin 30 + 200 cos 30 = 345.2 give {198, 345}.
        box->Rotate(c.centre, Rad(c.degrees));
        EXPECT_EQ(box->Vertices(), c.expected) << c.degrees << " degrees";
    }
}

TEST(Rotation, TurningBackAndForthReturnsTheOutlineExactly) {
    // The exact outline turns and is rounded once per turn, so no rounding of
    // one turn is fed into the next: there and back is the identity, at any
    // angle and however often.
    for (double degrees : {5.0, 7.0, 3.5, 10.0, 90.0, 0.3}) {
        Scene s;
        PolygonObject* box = s.Named(kBox, "caixa_1");
        // The flag is left unset, so the box turns about its default pivot. Whatever that pivot
        // is, 500 pairs of +degrees and -degrees must end exactly on kBox.
        for (int i = 0; i < 500; ++i) {
            box->Rotate({0, 0}, Rad(degrees));
            box->Rotate({0, 0}, Rad(-degrees));
        }
        // kBox is copied into a vector so it compares element by element with Vertices().
        EXPECT_EQ(box->Vertices(), std::vector<IPoint>(kBox.begin(), kBox.end())) << degrees;
    }
}

TEST(Rotation, ManySmallTurnsLandWhereOneBigTurnDoes) {
    Scene s;
    PolygonObject* a = s.Named(kBox, "caixa_1");
    PolygonObject* b = s.Named(kBox, "caixa_2");
    a->SetRotateAboutPoint(true);
    b->SetRotateAboutPoint(true);
    // Each of the 100 turns is 0.1 degrees, which adds up to the single 10 degree turn given to b
    // about the same centre.
    for (int i = 0; i < 100; ++i) a->Rotate({-500, 300}, Rad(0.1));
    b->Rotate({-500, 300}, Rad(10));
    // ExactVertex gives the unrounded coordinates. The 1e-6 tolerance covers floating error built
    // up over 100 separate sin and cos steps.
    for (int i = 0; i < a->VertexCount(); ++i) {
        EXPECT_NEAR(a->ExactVertex(i).x, b->ExactVertex(i).x, 1e-6) << i;
        EXPECT_NEAR(a->ExactVertex(i).y, b->ExactVertex(i).y, 1e-6) << i;
    }
    EXPECT_EQ(a->Vertices(), b->Vertices());
}

TEST(Rotation, QuarterTurnsAreExact) {
    Scene s;
    PolygonObject* box = s.Named(kBox, "caixa_1");
    box->SetRotateAboutPoint(true);
    // cos(pi/2) in double is about 6e-17, not zero. After four quarter turns about {1000, -500},
    // the rounded outline must still be exactly kBox.
    for (int i = 0; i < 4; ++i)
        box->Rotate({1000, -500}, Rad(90));
    EXPECT_EQ(box->Vertices(), std::vector<IPoint>(kBox.begin(), kBox.end()));
    box->Rotate({0, 0}, Rad(90));
    // Vertex 0 at {344, 200}, turned 90 degrees about the origin, goes to {-200, 344}.
    EXPECT_EQ(box->Vertex(0), (IPoint{-200, 344}));
}

TEST(Rotation, EachKindTurnsItsOwnGeometry) {
    Scene s;
    LineObject* line = s.lines->MakeLine({1000, 0}, {2000, 0});
    line->SetRotateAboutPoint(true);
    line->Rotate({0, 0}, Rad(90));
    // With the flag set, both ends turn about the origin, so {1000, 0} becomes {0, 1000}.
    EXPECT_EQ(line->Start(), (IPoint{0, 1000}));
    EXPECT_EQ(line->End(), (IPoint{0, 2000}));

    // About its own start a line keeps the start and swings the end.
    LineObject* ray = s.lines->MakeLine({100, 100}, {1100, 100});
    ray->Rotate({0, 0}, Rad(8));
    // The flag is unset, so the start is the pivot and stays put even though {0, 0} was passed.
    EXPECT_EQ(ray->Start(), (IPoint{100, 100}));
    EXPECT_EQ(ray->End(), (IPoint{1090, 239})); // 1000 cos 8 = 990.27, 1000 sin 8 = 139.17

    TextObject* text = s.texts->MakeText({10, 0}, "t");
    text->SetRotateAboutPoint(true);
    text->Rotate({0, 0}, Rad(180));
    // A half turn about the origin negates the reference point, taking {10, 0} to {-10, 0}.
    EXPECT_EQ(text->Reference(), (IPoint{-10, 0}));

    PointObject* p = s.points->MakePoint({0, 7});
    p->SetRotateAboutPoint(true);
    p->Rotate({0, 0}, Rad(-90));
    // A negative angle turns clockwise, taking {0, 7} to {7, 0}.
    EXPECT_EQ(p->Reference(), (IPoint{7, 0}));
}

} // namespace
} // namespace tavro

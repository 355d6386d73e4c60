/*
 * Checks the dimension line that measures between two points: its printed length, its length per
 * orientation, its attachment to the first point, which points it will join, and that deleting
 * either point takes it along. DimScene lets the dimension creator connect to its own point
 * creator, then starts a dimension at a so the tests can connect it to b.
 */
#include "DrawingFixture.h"

#include <gtest/gtest.h>

namespace tavro {
namespace {

using test::Scene;

struct DimScene : Scene {
    PointObject* a = nullptr;
    PointObject* b = nullptr;
    DimensionLineObject* dim = nullptr;
    DimScene() {
        // Lets dims connect to points made by points; points from other creators are refused.
        dims->SetConnectableCreator(points);
        a = points->MakePoint({-800, 3000});
        b = points->MakePoint({-800, 0});
        dim = dims->MakeDimension(*a);
    }
};

TEST(DimensionLine, PrintsTheLengthInMetresWithADecimalComma) {
    struct Case {
        int topY;
        const char* text;
    };
    // Lengths print with a leading space, in metres to two places with a decimal comma, rounding
    // halves up: 5005 gives 5,01 and 5004 gives 5,00.
    const Case cases[] =
        {
            {3000, " 3,00m"},  {5000, " 5,00m"}, {4367, " 4,37m"}, {0, " 0,00m"},
            {5005, " 5,01m"},  {5004, " 5,00m"}, {1, " 0,00m"},    {12345, " 12,35m"},
            {-2500, " 2,50m"}, // below the second point: still a length
        };
    for (const Case& c : cases) {
        DimScene s;
        ASSERT_TRUE(s.dim->Connect(*s.b));
        s.a->MoveTo({-800, c.topY});
        EXPECT_EQ(s.dim->Text(), c.text) << c.topY;
    }
}

TEST(DimensionLine, VerticalOrientationMeasuresHeightOnly) {
    struct Case {
        DimensionOrientation o;
        double length;
    };
    // From (0,0) to (3000,4000): vertical measures 4000, horizontal 3000, aligned the 5000
    // diagonal.
    const Case cases[] = {{DimensionOrientation::Vertical, 4000},
                          {DimensionOrientation::Horizontal, 3000},
                          {DimensionOrientation::Aligned, 5000}};
    for (const Case& c : cases) {
        Scene s;
        s.dims->SetOrientation(c.o);
        PointObject* a = s.points->MakePoint({0, 0});
        PointObject* b = s.points->MakePoint({3000, 4000});
        DimensionLineObject* d = s.dims->MakeDimension(*a);
        ASSERT_TRUE(d->Connect(*b));
        EXPECT_DOUBLE_EQ(d->Length(), c.length);
        EXPECT_EQ(d->Orientation(), c.o);
    }
}

TEST(DimensionLine, FollowsItsPointsAndHangsFromTheFirst) {
    DimScene s;
    // Until the second point is connected the dimension is incomplete and prints nothing.
    EXPECT_FALSE(s.dim->IsComplete());
    EXPECT_EQ(s.dim->Text(), "");
    ASSERT_TRUE(s.dim->Connect(*s.b));
    EXPECT_EQ(s.dim->Master(), s.a);
    EXPECT_EQ(s.dim->FirstPoint(), s.a);
    EXPECT_EQ(s.dim->SecondPoint(), s.b);
    EXPECT_EQ(s.dim->Reference(), (IPoint{-800, 3000}));

    s.a->MoveTo({-800, 1867}); // the anchor goes to the underside of the last box
    EXPECT_EQ(s.dim->Text(), " 1,87m");
    EXPECT_EQ(s.dim->Reference(), (IPoint{-800, 1867}));
    // Bounds span both points, from the second at y 0 to the first at 1867.
    EXPECT_EQ(s.dim->Bounds(), (IRect{-800, 0, -800, 1867}));
    // Moving the dimension line itself leaves its points alone.
    s.dim->MoveBy(100, 100);
    EXPECT_EQ(s.a->Reference(), (IPoint{-800, 1867}));
    EXPECT_EQ(s.b->Reference(), (IPoint{-800, 0}));
}

TEST(DimensionLine, ConnectsOnlyToAcceptedPoints) {
    DimScene s;
    auto strangers = std::make_shared<PointCreator>("outros", 42, &s.store);
    PointObject* foreign = strangers->MakePoint({0, 0});
    EXPECT_FALSE(s.dim->Connect(*foreign));
    // Its own first point is refused as the second point.
    EXPECT_FALSE(s.dim->Connect(*s.a)) << "not to its own first point";
    EXPECT_EQ(s.dims->MakeDimension(*foreign), nullptr);
    EXPECT_TRUE(s.dim->Connect(*s.b));
}

TEST(DimensionLine, GoesWithEitherOfItsPoints) {
    for (bool first : {true, false}) {
        DimScene s;
        ASSERT_TRUE(s.dim->Connect(*s.b));
        ObjectRef<DimensionLineObject> ref(s.dim);
        (first ? s.a : s.b)->Mark();
        // Deleting either marked point deletes the dimension with it, so 2 objects go, the
        // reference empties and only the other point remains.
        EXPECT_EQ(s.store.DeleteMarked(), 2) << (first ? "first" : "second");
        EXPECT_FALSE(ref);
        EXPECT_EQ(s.store.Count(), 1);
    }
}

} // namespace
} // namespace tavro

/*
 * Tests the store lookup helpers. GetItemCount and GetItemID count and index only polygon and
 * gradient-polygon objects, in store order. GetItemIDByType and FindPolygon find one of them by
 * its exact name. MarkByCreatorID and MarkVisible decide the mark of one object at a time and are
 * run over the store through ForEach, after which DeleteMarked removes what was marked.
 * SideLikeScene fills a store with many kinds of object, so counts and indexes have other objects
 * to skip.
 */
#include "drawing/SceneLookup.h"

#include "DrawingFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace tavro {
namespace {

using test::kBox;
using test::Scene;

// A store shaped like the side view: rulers, anchors, a box chain with
// labels, a dimension line and venue lines mixed in between.
struct SideLikeScene : Scene {
    // The two rulers take indexes 0 and 1 and the anchors 2 to 4. The points and the dimension
    // come next, then each box followed by its label, and last the line.
    SideLikeScene() {
        rulers->MakeRuler({0, 0});
        rulers->MakeRuler({0, 0});
        for (int i = 1; i <= 3; ++i)
            Named(test::Anchor(), "singlepoint_" + std::to_string(i));
        PointObject* a = points->MakePoint({-800, 3000});
        PointObject* b = points->MakePoint({-800, 0});
        // The dimension and its two points add store entries that the polygon count has to skip.
        dims->MakeDimension(*a)->Connect(*b);
        for (int k = 1; k <= 12; ++k) {
            PolygonObject* box = Named(kBox, "caixa_" + std::to_string(k));
            texts->MakeAttached(*box, -1350, -100, "caixa " + std::to_string(k) + "(0º)___");
        }
        lines->MakeLine({0, 1200}, {15000, 1200});
    }
};

TEST(SceneLookup, GetItemCountCountsOnlyPolygonsAndGradientPolygons) {
    struct Case {
        const char* what;
        std::function<void(Scene&)> make;
        int count;
    };
    // A vertex array for the kinds that take arbitrary vertices rather than kBox.
    const std::array<IPoint, 3> tri = {{{0, 0}, {10, 0}, {0, 10}}};
    const Case cases[] = {
        {"polygon", [&](Scene& s) { s.polygons->MakePolygon(kBox); }, 1},
        {"gradient polygon", [&](Scene& s) { s.gradients->MakePolygon(tri); }, 1},
        {"line",
         [](Scene& s) {
             s.lines->MakeLine({0, 0}, {1, 1});
         },
         0},
        {"polyline", [&](Scene& s) { s.lines->MakePolyline(tri); }, 0},
        {"text",
         [](Scene& s) {
             s.texts->MakeText({0, 0}, "t");
         },
         0},
        {"point",
         [](Scene& s) {
             s.points->MakePoint({0, 0});
         },
         0},
        {"dimension line",
         [](Scene& s) {
             s.dims->MakeDimension(*s.points->MakePoint({0, 0}));
         },
         0},
        {"ruler",
         [](Scene& s) {
             s.rulers->MakeRuler({0, 0});
         },
         0},
    };
    // Each case makes one object of a single kind in a fresh Scene. The dimension case also makes
    // a point, which counts 0 as well.
    for (const Case& c : cases) {
        Scene s;
        c.make(s);
        EXPECT_EQ(GetItemCount(s.store), c.count) << c.what;
    }
}

TEST(SceneLookup, GetItemIdFindsTheNthPolygonInStoreOrder) {
    SideLikeScene s;
    // 15 is 3 anchors plus 12 boxes. Rulers, points, the dimension, the labels and the line are
    // all skipped.
    EXPECT_EQ(GetItemCount(s.store), 15);
    // Two rulers come first, then the anchors at indexes 2..4.
    EXPECT_EQ(GetItemID(s.store, 0), 2);
    // The newest polygon, the way a freshly made outline is found to name it.
    const int last = GetItemID(s.store, GetItemCount(s.store) - 1);
    // The last valid index, count - 1 = 14, maps to caixa_12 even though its label and the line
    // sit after it in the store.
    EXPECT_EQ(static_cast<PolygonObject&>(s.store.At(last)).Name(), "caixa_12");
    // An index of count or more, and any negative index, both give -1.
    EXPECT_EQ(GetItemID(s.store, 15), -1);
    EXPECT_EQ(GetItemID(s.store, -1), -1);
}

TEST(SceneLookup, NameLookupIsWholeNameAndCaseSensitive) {
    SideLikeScene s;
    const int box12 = GetItemIDByType(s.store, "caixa_12");
    ASSERT_GE(box12, 0);
    // Marking and then deleting removes caixa_12, so its name must no longer be found.
    s.store.At(box12).Mark();
    s.store.DeleteMarked();

    struct Case {
        const char* name;
        const char* found; // name of the object found, or null for -1
    };
    // A name must match in full. caixa_1 must not hit caixa_10 or caixa_11 by prefix, and a change
    // of case, a trailing space or a cut-off name all miss.
    const Case cases[] = {
        {"caixa_1", "caixa_1"},
        {"caixa_11", "caixa_11"},
        {"caixa_12", nullptr},
        {"Caixa_1", nullptr},
        {"caixa_", nullptr},
        {"caixa_1 ", nullptr},
        {"bumper_1", nullptr},
        {"", nullptr},
        {"singlepoint_3", "singlepoint_3"},
        {"caixa 1(0º)___", nullptr}, // texts have no name to be found by
    };
    // On a miss the two helpers must agree, with -1 from one and null from the other. On a hit
    // both must lead to the same object.
    for (const Case& c : cases) {
        const int i = GetItemIDByType(s.store, c.name);
        if (!c.found) {
            EXPECT_EQ(i, -1) << c.name;
            EXPECT_EQ(FindPolygon(s.store, c.name), nullptr) << c.name;
            continue;
        }
        ASSERT_GE(i, 0) << c.name;
        EXPECT_EQ(static_cast<PolygonObject&>(s.store.At(i)).Name(), c.found);
        EXPECT_EQ(FindPolygon(s.store, c.name), &s.store.At(i));
    }
}

TEST(SceneLookup, NameLookupTakesTheFirstMatchOfEitherPolygonKind) {
    Scene s;
    const std::array<IPoint, 3> tri = {{{0, 0}, {10, 0}, {0, 10}}};
    GradientPolygonObject* map = s.gradients->MakePolygon(tri);
    // A freshly made gradient polygon is named gradiente_, with nothing after the underscore.
    EXPECT_EQ(map->Name(), "gradiente_");
    s.Named(kBox, "gradiente_1");
    map->SetName("gradiente_1");
    // Both objects are now named gradiente_1. The gradient polygon at index 0 wins over the plain
    // polygon at index 1 because it comes first in store order.
    EXPECT_EQ(GetItemIDByType(s.store, "gradiente_1"), 0);
    // After SetName the old name no longer finds anything.
    EXPECT_EQ(GetItemIDByType(s.store, "gradiente_"), -1);
}

TEST(SceneLookup, MarkByCreatorIdMarksOnlyThatCreatorsObjects) {
    SideLikeScene s;
    // Only the 12 labels made by the texts creator get marked.
    s.store.ForEach([&](DrawObject& o) { MarkByCreatorID(o, s.texts->Id()); });
    EXPECT_EQ(s.store.MarkedCount(), 12);
    EXPECT_EQ(s.store.DeleteMarked(), 12);
    // The polygon count is unchanged, because no polygon was made by that creator.
    EXPECT_EQ(GetItemCount(s.store), 15) << "the boxes stay, only their labels went";
}

TEST(SceneLookup, MarkVisibleSkipsHiddenObjectsLayersAndCreators) {
    Scene s;
    LineObject* shown = s.lines->MakeLine({0, 0}, {1, 0});
    LineObject* hidden = s.lines->MakeLine({0, 0}, {1, 0});
    hidden->SetVisible(false);
    // The layer on the generator is set before the text is made, so the text lands on layer 9.
    // Hiding the layer afterwards still hides it.
    s.texts->Generator().layer = 9;
    TextObject* onHiddenLayer = s.texts->MakeText({0, 0}, "9");
    s.store.SetLayerHidden(9, true);
    PointObject* hiddenCreator = s.points->MakePoint({0, 0});
    // The creator is hidden only after its point exists, yet the point is left unmarked.
    // MarkVisible reads the creator's state when it runs.
    s.points->Generator().hidden = true;

    // An object is marked only when the object, its layer and its creator are all shown.
    s.store.ForEach([](DrawObject& o) { MarkVisible(o); });
    EXPECT_TRUE(shown->Marked());
    EXPECT_FALSE(hidden->Marked());
    EXPECT_FALSE(onHiddenLayer->Marked());
    EXPECT_FALSE(hiddenCreator->Marked());
}

} // namespace
} // namespace tavro

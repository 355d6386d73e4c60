/*
 * Checks the fixed set of drawing components behind the two views. Each canvas shows its own store
 * and both share one zoom range, the creators have distinct ids and names and feed the right
 * store, and the side view's pens, fonts and options are as set. Further tests show that the
 * height dimension joins only its own points and that label creators make TTextWbrkObj texts. They
 * also show that gradient polygons copy their creator's values once and that existing rulers can
 * be restyled.
 */
#include "drawing/DrawingComponents.h"

#include "drawing/SceneLookup.h"

#include <gtest/gtest.h>
#include <set>

namespace tavro {
namespace {

TEST(DrawingComponents, CanvasesShowTheirOwnStores) {
    DrawingComponents c;
    // Each canvas is bound to its own store at construction.
    EXPECT_EQ(c.cdDrawbox1.DataModule(), &c.cdDataModule1);
    EXPECT_EQ(c.cdDrawbox2.DataModule(), &c.cdDataModule2);
    // Both views share one zoom range, 1:10 to 1:2000.
    for (const Drawbox* box : {&c.cdDrawbox1, &c.cdDrawbox2}) {
        EXPECT_EQ(box->ScaleLimit(), 10);
        EXPECT_EQ(box->MinimumZoomFactor(), 0.0005);
        // Both start at a reciprocal of 100, a factor of 0.01.
        EXPECT_EQ(box->ReciprocalScale(), 100);
    }
}

TEST(DrawingComponents, CreatorsHaveDistinctIdsAndTheirStores) {
    DrawingComponents c;
    // All twenty creators of both views, listed so uniqueness is checked across the whole set.
    const std::shared_ptr<Creator> all[] = {c.cdPolygons1,
                                            c.cdText1,
                                            c.cdPointsCota,
                                            c.cdCotas,
                                            c.cdScales1,
                                            c.cdLinhaOuvinte,
                                            c.cdLinhaAmbiente,
                                            c.cdLinhasDirectividadeSugerida,
                                            c.cdLinhasDirectividadeAtual,
                                            c.cdLinhasAnguloCobertura,
                                            c.cdGradPolygons1,
                                            c.cdScales2,
                                            c.cdPolygons2,
                                            c.cdText2,
                                            c.cdLinhaTAVRO,
                                            c.cdLinesLocal,
                                            c.cdLinesLocal2,
                                            c.cdGradPolygons2,
                                            c.cdLinhaRegua,
                                            c.cdTextRegua};
    std::set<std::uint16_t> ids;
    std::set<std::string> names;
    for (const auto& cr : all) {
        ids.insert(cr->Id());
        names.insert(cr->Name());
        // Only the ruler text creator draws on layer 9; every other creator listed stays on layer
        // 0.
        EXPECT_EQ(cr->Generator().layer, cr == c.cdTextRegua ? 9 : 0) << cr->Name();
    }
    // Set sizes equal to the array size prove no id or name repeats.
    EXPECT_EQ(ids.size(), std::size(all));
    EXPECT_EQ(names.size(), std::size(all));
    // cdPolygons2 draws into the second store and cdCotas into the first.
    EXPECT_EQ(c.cdPolygons2->Store(), &c.cdDataModule2);
    EXPECT_EQ(c.cdCotas->Store(), &c.cdDataModule1);
}

TEST(DrawingComponents, SideViewLooks) {
    DrawingComponents c;
    struct Case {
        std::shared_ptr<Creator> creator;
        Pen pen;
    };
    // Expected side view pens as colour, width and style; polygons and the venue line share the
    // orange 252, 118, 41 at widths 7 and 40.
    const Case cases[] = {
        {c.cdPolygons1, {Rgb{252, 118, 41}, 7, PenStyle::Solid}},
        {c.cdCotas, {Rgb{0, 128, 255}, 6, PenStyle::Solid}},
        {c.cdScales1, {kWhite, 0, PenStyle::Solid}},
        {c.cdLinhaOuvinte, {Rgb{51, 220, 0}, 20, PenStyle::Solid}},
        {c.cdLinhaAmbiente, {Rgb{252, 118, 41}, 40, PenStyle::Solid}},
        {c.cdLinhasDirectividadeSugerida, {Rgb{51, 220, 0}, 1, PenStyle::Dot}},
        {c.cdLinhasDirectividadeAtual, {Rgb{252, 118, 41}, 1, PenStyle::Dot}},
        {c.cdLinhasAnguloCobertura, {Rgb{168, 168, 168}, 1, PenStyle::Solid}},
    };
    for (const Case& k : cases)
        EXPECT_EQ(k.creator->Generator().pen, k.pen) << k.creator->Name();
    EXPECT_EQ(c.cdText1->Generator().font, (Font{"Lucida Console", 200, Rgb{0, 128, 255}, true}));
    EXPECT_EQ(c.cdText1->Generator().anchor, TextAnchor::TopLeft);
    // Side view texts cannot be picked, polygons can be rotated, and the height dimension measures
    // vertically.
    EXPECT_FALSE(c.cdText1->Generator().options.pickable);
    EXPECT_TRUE(c.cdPolygons1->Generator().options.rotatable);
    EXPECT_EQ(c.cdCotas->Orientation(), DimensionOrientation::Vertical);
}

TEST(DrawingComponents, HeightDimensionJoinsOnlyItsOwnPoints) {
    DrawingComponents c;
    PointObject* a = c.cdPointsCota->MakePoint({-800, 3000});
    PointObject* b = c.cdPointsCota->MakePoint({-800, 0});
    DimensionLineObject* dim = c.cdCotas->MakeDimension(*a);
    ASSERT_NE(dim, nullptr);
    // A point from another creator on the same store is still refused; with a point of its own the
    // dimension prints 3000 units as 3,00m.
    auto stray = std::make_shared<PointCreator>("outro", 99, &c.cdDataModule1);
    EXPECT_FALSE(dim->Connect(*stray->MakePoint({0, 0})));
    ASSERT_TRUE(dim->Connect(*b));
    EXPECT_EQ(dim->Text(), " 3,00m");
}

TEST(DrawingComponents, LabelsOfBothViewsAreWordWrappingTexts) {
    DrawingComponents c;
    EXPECT_EQ(c.cdText1->MakeText({0, 0}, "piso")->ClassName(), "TTextWbrkObj");
    EXPECT_EQ(c.cdText2->MakeText({0, 0}, "Largura final: 10m")->ClassName(), "TTextWbrkObj");
    // Another text class is not a label.
    auto plainText = std::make_shared<TextCreator>("cdPlain", 77, &c.cdDataModule1, false);
    EXPECT_NE(plainText->MakeText({0, 0}, "x")->ClassName(), "TTextWbrkObj");
}

TEST(DrawingComponents, GradientPolygonsCarryTheCreatorsValuesAtCreation) {
    DrawingComponents c;
    c.cdGradPolygons1->SetGradDistance(7000);
    c.cdGradPolygons1->SetGradDistPixels(264.5);
    c.cdGradPolygons1->SetCaixas(7);
    const std::array<IPoint, 4> pts = {{{-30, 3000}, {15000, 1200}, {15000, 0}, {-30, 2000}}};
    GradientPolygonObject* g = c.cdGradPolygons1->MakePolygon(pts);
    // Settings changed after creation do not reach the polygon, which keeps 7.
    c.cdGradPolygons1->SetCaixas(3); // later settings do not reach it
    EXPECT_EQ(g->Name(), "gradiente_");
    EXPECT_DOUBLE_EQ(g->GradDistance(), 7000);
    EXPECT_DOUBLE_EQ(g->GradDistPixels(), 264.5);
    EXPECT_EQ(g->Caixas(), 7);
    EXPECT_EQ(g->ClassName(), "GradientPolygonObject");
    EXPECT_EQ(GetItemIDByType(c.cdDataModule1, "gradiente_"), 0);
    // Side view gradients draw with no outline, and second view gradients fill solid red.
    EXPECT_EQ(c.cdGradPolygons1->Generator().pen.style, PenStyle::Clear);
    EXPECT_EQ(c.cdGradPolygons2->Generator().brush, (Brush{BrushStyle::Solid, Rgb{255, 0, 0}}));
}

TEST(DrawingComponents, RulerColourSwitchRestylesExistingRulers) {
    DrawingComponents c;
    // Direction is read from the creator as each ruler is made, so two rulers from one creator can
    // differ.
    c.cdScales1->SetDirection(RulerDirection::Vertical);
    RulerObject* v = c.cdScales1->MakeRuler({0, 0});
    c.cdScales1->SetDirection(RulerDirection::Horizontal);
    RulerObject* h = c.cdScales1->MakeRuler({0, 0});
    EXPECT_EQ(v->Direction(), RulerDirection::Vertical);
    EXPECT_EQ(h->Direction(), RulerDirection::Horizontal);
    EXPECT_EQ(v->Style().pen.color, kWhite);

    c.cdDrawbox1.SetBackground(Rgb{235, 235, 235});
    c.cdScales1->Generator().pen.color = kBlack;
    c.cdScales1->Generator().font.color = kBlack;
    // RestyleObjects pushes the creator's current pen and font colours onto rulers already made.
    c.cdScales1->RestyleObjects();
    for (RulerObject* r : {v, h}) {
        EXPECT_EQ(r->Style().pen.color, kBlack);
        EXPECT_EQ(r->Style().font.color, kBlack);
    }
}

} // namespace
} // namespace tavro

/*
 * Checks the Drawbox canvas: how the zoom factor is clamped by the scale limit and by the minimum
 * factor, and the reciprocal scale shown for it. It also covers the world-to-pixel mapping,
 * fitting the view to the shown objects, text extents, repaint notices and their batching, and the
 * canvas outliving its store. World lengths are in millimetres, so a factor of 0.01 is 1:100.
 */
#include "drawing/Drawbox.h"

#include "DrawingFixture.h"

#include <gtest/gtest.h>
#include <memory>

namespace tavro {
namespace {

using test::kBox;
using test::Scene;

// Screen pixels per millimetre at 96 pixels per inch and 25.4 mm per inch, about 3.78.
constexpr double kPxPerMm = 96.0 / 25.4;

TEST(Drawbox, ZoomFactorAndReciprocalScale) {
    struct Case {
        int limit;
        double set;
        double factor;
        int reciprocal;
    };
    // The reciprocal is 1/factor rounded: 0.012 gives 83.3, so 83, and 0.007 gives 142.9, so 143.
    // A limit of 10 caps the factor at 1/10, so 0.105 becomes 0.1, and a negative factor counts as
    // 1 before that cap.
    const Case cases[] = {
        {0, 0.01, 0.01, 100}, {0, 0.012, 0.012, 83}, {0, 0.007, 0.007, 143}, {0, 0.003, 0.003, 333},
        {10, 1.0, 0.1, 10},   {10, 0.105, 0.1, 10},  {10, 0.05, 0.05, 20},   {0, 1.0, 1.0, 1},
        {0, -2.0, 1.0, 1},    {10, -2.0, 0.1, 10},
    };
    for (const Case& c : cases) {
        Drawbox box;
        box.SetScaleLimit(c.limit);
        box.SetZoomFactor(c.set);
        EXPECT_DOUBLE_EQ(box.ZoomFactor(), c.factor) << c.set << " limit " << c.limit;
        EXPECT_EQ(box.ReciprocalScale(), c.reciprocal) << c.set << " limit " << c.limit;
    }
}

TEST(Drawbox, TheMinimumFactorBoundsEveryWayOfZoomingOut) {
    Drawbox box;
    box.SetViewportSize(400, 300);
    box.SetZoomFactor(0.002);
    box.SetMinimumZoomFactor(0.005);
    EXPECT_DOUBLE_EQ(box.ZoomFactor(), 0.005); // a minimum set later lifts the factor
    box.SetZoomFactor(0.001);
    EXPECT_DOUBLE_EQ(box.ZoomFactor(), 0.005);
    box.SetZoomFactor(-1.0); // counts as 1
    EXPECT_DOUBLE_EQ(box.ZoomFactor(), 1.0);
    // A 10 km square cannot fit at the minimum, so the factor stops at 0.005; with the minimum
    // cleared to 0 it goes lower.
    box.ZoomToRect({0, 0, 10000000, 10000000});
    EXPECT_DOUBLE_EQ(box.ZoomFactor(), 0.005);
    box.SetMinimumZoomFactor(0);
    box.ZoomToRect({0, 0, 10000000, 10000000});
    EXPECT_LT(box.ZoomFactor(), 0.005);
}

TEST(Drawbox, ALimitSetLaterCapsTheCurrentFactor) {
    Drawbox box;
    box.SetZoomFactor(0.5);
    box.SetScaleLimit(10);
    // Setting the limit to 1:10 pulls the current 0.5 down to 0.1 at once.
    EXPECT_DOUBLE_EQ(box.ZoomFactor(), 0.1);
}

TEST(Drawbox, WorldToPixelHasItsOriginBottomLeftAndYUp) {
    Drawbox box;
    box.SetViewportSize(800, 600);
    box.SetScrollOrigin({0, 0});
    // At 1:100 one metre is 1000 mm x 0.01 x 96/25.4 = 37.8 pixels.
    EXPECT_NEAR(box.LengthToPixels(1000), 37.795, 1e-3);
    const PixelPoint o = box.WorldToPixel(0, 0);
    // World (0,0) at the scroll origin maps to the bottom-left pixel, y 600 in an 800 x 600
    // viewport, because screen y grows downwards.
    EXPECT_DOUBLE_EQ(o.x, 0.0);
    EXPECT_DOUBLE_EQ(o.y, 600.0);
    const PixelPoint p = box.WorldToPixel(IPoint{1000, 1000});
    EXPECT_NEAR(p.x, 37.795, 1e-3);
    EXPECT_NEAR(p.y, 600 - 37.795, 1e-3);

    box.SetScrollOrigin({-2000, 500});
    const PixelPoint q = box.WorldToPixel(-2000, 500);
    EXPECT_DOUBLE_EQ(q.x, 0.0);
    EXPECT_DOUBLE_EQ(q.y, 600.0);
    // A pixel taken to world and back comes out where it started.
    const WorldPoint back = box.PixelToWorld(123.0, 45.0);
    const PixelPoint again = box.WorldToPixel(back.x, back.y);
    EXPECT_NEAR(again.x, 123.0, 1e-9);
    EXPECT_NEAR(again.y, 45.0, 1e-9);
}

// Anchors at (-2000, 7000) and (16000, -1000) set the extent the fit tests expect; the ruler and
// the floor line lie inside it.
struct FitScene : Scene {
    Drawbox box{&store};
    FitScene() {
        rulers->MakeRuler({0, 0});
        Named(test::Anchor(), "singlepoint_2")->MoveTo({-2000, 7000});
        Named(test::Anchor(), "singlepoint_3")->MoveTo({16000, -1000});
        lines->MakeLine({0, 0}, {15000, 0});
        box.SetViewportSize(1000, 500);
    }
};

TEST(Drawbox, FitShowsTheExtentOfEveryShownObjectCentred) {
    FitScene s;
    // Hidden objects and rulers do not widen the extent.
    s.lines->MakeLine({-90000, 0}, {90000, 0})->SetVisible(false);
    ASSERT_EQ(s.box.Extent(), (IRect{-2000, -1000, 16000, 7000}));

    // A factor of 0 fits the view: 18000 units across 1000 pixels needs a smaller factor than 8000
    // units across 500 pixels, so the width decides, and the extent's centre (7000, 3000) lands
    // mid-viewport.
    s.box.SetZoomFactor(0);
    const double expected = 1000.0 / (18000 * kPxPerMm); // width decides
    EXPECT_DOUBLE_EQ(s.box.ZoomFactor(), expected);
    const PixelPoint centre = s.box.WorldToPixel(7000, 3000);
    EXPECT_NEAR(centre.x, 500.0, 1e-9);
    EXPECT_NEAR(centre.y, 250.0, 1e-9);
    const PixelPoint left = s.box.WorldToPixel(-2000, 3000);
    EXPECT_NEAR(left.x, 0.0, 1e-9);
}

TEST(Drawbox, FitRespectsTheScaleLimit) {
    for (int limit : {0, 10}) {
        Scene s;
        Drawbox box(&s.store);
        box.SetScaleLimit(limit);
        box.SetViewportSize(1000, 500);
        s.Named(kBox, "caixa_1");
        box.FitToAll();
        // The box's 213 units of height over 500 pixels give a smaller factor than its width does,
        // about 0.62, which a limit of 10 cuts to 0.1; either way the box centre stays
        // mid-viewport.
        const double raw = 500.0 / (213 * kPxPerMm); // height decides
        EXPECT_DOUBLE_EQ(box.ZoomFactor(), limit ? 0.1 : raw) << limit;
        const PixelPoint c = box.WorldToPixel(185, 106.5);
        EXPECT_NEAR(c.x, 500.0, 1e-9);
        EXPECT_NEAR(c.y, 250.0, 1e-9);
    }
}

TEST(Drawbox, FitWithoutViewportOrObjectsLeavesTheZoomAlone) {
    Scene s;
    Drawbox box(&s.store);
    box.SetViewportSize(1000, 500);
    box.FitToAll();
    // An empty store or a zero-size viewport leaves nothing to fit, so the default 0.01 stays.
    EXPECT_DOUBLE_EQ(box.ZoomFactor(), 0.01);
    Drawbox unsized(&s.store);
    s.Named(kBox, "caixa_1");
    unsized.FitToAll();
    EXPECT_DOUBLE_EQ(unsized.ZoomFactor(), 0.01);
}

TEST(Drawbox, TextExtentIsEstimatedBelowItsTopLeftAnchor) {
    Scene s;
    s.texts->Generator().font.height = 200;
    TextObject* t = s.texts->MakeText({100, 1000}, "caixa");
    // Text bounds are estimated at 0.6 of the font height per character, 5 x 120 = 600 for
    // "caixa", and reach one font height below the top-left anchor.
    EXPECT_EQ(t->Bounds(), (IRect{100, 800, 100 + 600, 1000}));
    t->SetText("");
    EXPECT_EQ(t->Bounds(), (IRect{100, 800, 100, 1000}));
    t->SetText("º"); // one character, two bytes
    // A width of 120 shows characters are counted, not bytes.
    EXPECT_EQ(t->Bounds(), (IRect{100, 800, 220, 1000}));
}

TEST(Drawbox, ZoomingKeepsTheMiddleOfTheView) {
    FitScene s;
    s.box.FitToAll();
    const auto [lo, hi] = s.box.VisibleWorld();
    // Changing the factor, and then the viewport size, keeps the world point at the centre of the
    // view fixed.
    s.box.SetZoomFactor(s.box.ZoomFactor() + 0.005);
    const WorldPoint mid = s.box.PixelToWorld(500, 250);
    EXPECT_NEAR(mid.x, (lo.x + hi.x) / 2, 1e-6);
    EXPECT_NEAR(mid.y, (lo.y + hi.y) / 2, 1e-6);
    s.box.SetViewportSize(600, 300);
    const WorldPoint mid2 = s.box.PixelToWorld(300, 150);
    EXPECT_NEAR(mid2.x, mid.x, 1e-6);
    EXPECT_NEAR(mid2.y, mid.y, 1e-6);
}

TEST(Drawbox, RepaintRequestsComeFromStoreAndSettingsAndCanBeBatched) {
    Scene s;
    Drawbox box(&s.store);
    int repaints = 0;
    const int token = box.AddRepaintListener([&] { ++repaints; });

    LineObject* l = s.lines->MakeLine({0, 0}, {1, 0});
    // Creating an object, changing it and changing a canvas setting each send one repaint.
    EXPECT_EQ(repaints, 1);
    l->SetEndX(10);
    box.SetGridVisible(false);
    EXPECT_FALSE(box.Grid().visible);
    EXPECT_EQ(repaints, 3);

    box.BeginUpdate();
    box.BeginUpdate();
    // Inside nested updates the 50 changes are held; only the outermost EndUpdate sends them, as
    // one repaint.
    for (int i = 0; i < 50; ++i)
        l->SetEndX(100 + i);
    box.EndUpdate();
    EXPECT_EQ(repaints, 3);
    box.EndUpdate();
    EXPECT_EQ(repaints, 4);
    box.BeginUpdate();
    box.EndUpdate(); // nothing held, nothing sent
    EXPECT_EQ(repaints, 4);

    box.RemoveRepaintListener(token);
    l->SetEndX(1);
    EXPECT_EQ(repaints, 4);
}

TEST(Drawbox, SurvivesItsStoreAndStopsListeningWhenGone) {
    auto store = std::make_unique<ObjectStore>();
    Drawbox box(store.get());
    store.reset();
    // With its store gone first, the canvas drops the pointer and reports no extent.
    EXPECT_EQ(box.DataModule(), nullptr);
    EXPECT_FALSE(box.Extent());

    ObjectStore other;
    { Drawbox shortLived(&other); }
    auto lines = std::make_shared<LineCreator>("l", 1, &other);
    lines->MakeLine({0, 0}, {1, 1}); // must not reach the destroyed canvas
    EXPECT_EQ(other.Count(), 1);
}

TEST(Drawbox, DefaultsAreTheCanvasLook) {
    Drawbox box;
    EXPECT_EQ(box.Background(), kBlack);
    // Default look: a visible grey dotted grid spaced 1000 by 1000, grey shadows and a zoom of
    // 1:100.
    EXPECT_EQ(box.Grid(), (GridSettings{true, kGrey, PenStyle::Dot, 1000, 1000, 1}));
    EXPECT_EQ(box.Shadows(), (ShadowSettings{10, 7, kGrey}));
    EXPECT_DOUBLE_EQ(box.ZoomFactor(), 0.01);
}

} // namespace
} // namespace tavro

/*
 * Tests copying objects between stores and taking pictures of a canvas. ObjectStore::CopyFrom
 * copies the objects a filter accepts and keeps their ids, pens, creators, visibility and links to
 * other copied objects. ScenePicture::CopyMarked copies the shown, marked objects of a Drawbox
 * into a picture whose frame and pixel size fit around them, and UseFrameOf gives one picture
 * another's frame. The fixture puts an 800 by 400 viewport at zoom 0.05 on top of a Scene store.
 */
#include "drawing/ScenePicture.h"

#include "DrawingFixture.h"
#include "drawing/Drawbox.h"
#include "drawing/SceneLookup.h"

#include <cmath>
#include <gtest/gtest.h>

namespace tavro::test {
namespace {

class ScenePictureTest : public ::testing::Test {
protected:
    // Set before each test so that box.Scale(), which the picture sizes are checked against, is
    // fixed.
    void SetUp() override {
        box.SetViewportSize(800, 400);
        box.SetZoomFactor(0.05);
    }
    static void MarkAll(ObjectStore& s) {
        s.ForEach([](DrawObject& o) { o.Mark(); });
    }

    Scene scene;
    // Members initialise in declaration order, so scene exists before box takes the address of its
    // store.
    Drawbox box{&scene.store};
};

TEST_F(ScenePictureTest, ACopyKeepsIdsLooksAndTheLinksBetweenCopiedObjects) {
    // The pen is set on the generator before MakeLine, so the line is created with it.
    scene.lines->Generator().pen = Pen{Rgb{1, 2, 3}, 9, PenStyle::Dot};
    LineObject* linha = scene.lines->MakeLine({0, 0}, {1000, 0});
    TextObject* rotulo = scene.texts->MakeAttached(*linha, 10, 20, "rótulo");
    PointObject* a = scene.points->MakePoint({0, 0});
    PointObject* b = scene.points->MakePoint({0, 3000});
    DimensionLineObject* cota = scene.dims->MakeDimension(*a);
    ASSERT_TRUE(cota->Connect(*b));
    rotulo->SetVisible(false);

    ObjectStore copia;
    // The filter leaves out b, so 4 of the 5 objects are copied.
    copia.CopyFrom(scene.store, [&](const DrawObject& o) { return &o != b; });
    ASSERT_EQ(copia.Count(), 4);
    const auto* l = dynamic_cast<LineObject*>(copia.Find(linha->Id()));
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->End(), (IPoint{1000, 0}));
    EXPECT_EQ(l->Style().pen, (Pen{Rgb{1, 2, 3}, 9, PenStyle::Dot}));
    EXPECT_EQ(l->CreatorId(), linha->CreatorId());
    const auto* t = dynamic_cast<TextObject*>(copia.Find(rotulo->Id()));
    ASSERT_NE(t, nullptr);
    // The label's master is the copied line, not the original.
    EXPECT_EQ(t->Master(), l);
    EXPECT_FALSE(t->Visible());
    EXPECT_EQ(t->ClassName(), "TTextWbrkObj");
    // The dimension's second point was not copied: the copy measures nothing.
    const auto* d = dynamic_cast<DimensionLineObject*>(copia.Find(cota->Id()));
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->IsComplete());

    // Later changes of the original do not reach the copy.
    linha->MoveBy(500, 500);
    scene.store.Clear();
    // Moving the original line and clearing its store leave the copy's line where it was.
    EXPECT_EQ(l->Start(), (IPoint{0, 0}));
    // A second CopyFrom into the already filled copy throws DrawingError, even with an empty
    // source.
    EXPECT_THROW(copia.CopyFrom(scene.store, [](const DrawObject&) { return true; }), DrawingError);
}

TEST_F(ScenePictureTest, ACopiedMapAreaKeepsItsColourStops) {
    scene.gradients->SetGradDistance(20000);
    // These creator settings are in place before MakePolygon, so the new area gets a non-empty
    // colour scale to compare.
    scene.gradients->SetCaixas(4);
    const IPoint area[] = {{0, 3000}, {20000, 0}, {20000, 9000}};
    GradientPolygonObject* mapa = scene.gradients->MakePolygon(area);
    ASSERT_FALSE(mapa->Gradient().Scale().Empty());

    ObjectStore copia;
    copia.CopyFrom(scene.store, [](const DrawObject&) { return true; });
    const auto* c = dynamic_cast<const GradientPolygonObject*>(copia.Find(mapa->Id()));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Gradient().Scale().Stops(), mapa->Gradient().Scale().Stops());
    EXPECT_EQ(c->Vertices(), mapa->Vertices());
}

TEST_F(ScenePictureTest, APictureFramesTheShownMarkedObjectsAtTheCanvasScale) {
    // Three objects are marked: bumper_1, the hidden line and the ruler. The long line is shown
    // but unmarked.
    scene.Named(kBumper, "bumper_1")->Mark();
    LineObject* oculta = scene.lines->MakeLine({-5000, 0}, {-4000, 0});
    oculta->SetVisible(false);
    oculta->Mark();
    scene.rulers->MakeRuler({0, 0})->Mark();
    scene.lines->MakeLine({0, 0}, {90000, 0}); // not marked

    const auto foto = ScenePicture::CopyMarked(box);
    ASSERT_NE(foto, nullptr);
    EXPECT_EQ(foto->Store().Count(), 1) << "hidden objects and rulers stay out";
    EXPECT_EQ(scene.store.MarkedCount(), 3) << "the marks stay";
    const IRect& q = foto->Frame();
    EXPECT_LT(q.minX, 0);
    EXPECT_GT(q.maxX, 560);
    EXPECT_LT(q.minY, 0);
    EXPECT_GT(q.maxY, 80);
    // The size is the frame in world units times the canvas scale, rounded up. For example, a
    // frame 701 wide at a scale of 0.05 gives ceil(35.05) = 36 pixels.
    EXPECT_EQ(foto->Width(), static_cast<int>(std::ceil(q.Width() * box.Scale())));
    EXPECT_EQ(foto->Height(), static_cast<int>(std::ceil(q.Height() * box.Scale())));
    // The frame's corners are the corners of the picture's own canvas.
    const PixelPoint topo = foto->Box().WorldToPixel(q.minX, q.maxY);
    EXPECT_NEAR(topo.x, 0.0, 1e-9);
    // The top-left world corner maps to pixel x 0 and to y equal to the leftover fraction from
    // ceil. The frame therefore sits against the bottom-left of the picture's canvas, with the
    // spare fraction of a pixel at the top.
    EXPECT_NEAR(topo.y, foto->Height() - q.Height() * box.Scale(), 1e-9);
    EXPECT_FALSE(foto->Box().Grid().visible);
}

TEST_F(ScenePictureTest, NothingMarkedGivesNoPicture) {
    scene.Named(kBumper, "bumper_1");
    // With nothing marked, the result is null rather than an empty picture.
    EXPECT_EQ(ScenePicture::CopyMarked(box), nullptr);
}

TEST_F(ScenePictureTest, TwoPicturesOfOneCanvasShareAFrame) {
    scene.Named(kBumper, "bumper_1")->Mark();
    const auto pequena = ScenePicture::CopyMarked(box);
    scene.lines->MakeLine({-3000, -2000}, {20000, 6000})->Mark();
    const auto grande = ScenePicture::CopyMarked(box);
    ASSERT_NE(pequena, nullptr);
    ASSERT_NE(grande, nullptr);
    // After this the smaller picture uses the larger one's frame and size, so any world point
    // lands on the same pixel in both.
    pequena->UseFrameOf(*grande);
    EXPECT_EQ(pequena->Frame(), grande->Frame());
    EXPECT_EQ(pequena->Width(), grande->Width());
    const PixelPoint a = pequena->Box().WorldToPixel(280, 80);
    const PixelPoint b = grande->Box().WorldToPixel(280, 80);
    EXPECT_DOUBLE_EQ(a.x, b.x);
    EXPECT_DOUBLE_EQ(a.y, b.y);
}

} // namespace
} // namespace tavro::test

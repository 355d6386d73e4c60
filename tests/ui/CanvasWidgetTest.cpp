/*
 * Checks the drawing canvas at two levels: PaintDrawbox rendering a Drawbox and its ObjectStore
 * into a QImage, and the CanvasWidget that shows the same Drawbox on screen and turns mouse, wheel
 * and key input into view changes. The Canvas fixture wires one creator of each object kind to a
 * shared store. It gives each creator a known pen, brush or font and fixes a 400 x 300 view at
 * 1:100, so world coordinates land on known rows and columns. Painting tests draw objects, then
 * count colours along single rows or columns or take the box around all non-background pixels.
 * Widget tests drive the widget with QTest events and read the Drawbox's zoom factor and scroll
 * origin back.
 */
#include "ui/CanvasWidget.h"

#include "drawing/Creator.h"
#include "drawing/Drawbox.h"
#include "drawing/ObjectStore.h"
#include "ui/DrawboxPainter.h"

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QRubberBand>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace tavro::ui {
namespace {

// Image size for Paint() and for the shown widget; every expected row and column below assumes it.
constexpr int kW = 400;
constexpr int kH = 300;
// With the grid off the background is black, which the painting tests expect of every pixel
// nothing was drawn on.
const QColor kBlackPx(0, 0, 0);
const QColor kGreyPx(128, 128, 128);
const QColor kWhitePx(255, 255, 255);
// The same colours as Rgb for the creators' styles; tests compare pixels with their QColor forms,
// e.g. QColor(252, 118, 41) for kOrange.
constexpr Rgb kOrange{252, 118, 41};
constexpr Rgb kBlue{0, 128, 255};

// At 1:100 (zoom factor 0.01) a pixel is 25.4 / 96 / 0.01 = 26.46 mm. With
// the scroll origin at (-500, -500) on a 400 x 300 image, world x falls in
// column floor((x + 500) * 0.0377953) and world y in row
// floor(300 - (y + 500) * 0.0377953):
//   x = 0 -> 18, 1000 -> 56, 2000 -> 94, 2500 -> 113, 4500 -> 188
//   y = 0 -> 281, 1000 -> 243, 1500 -> 224, 3500 -> 148, 5000 -> 92
constexpr int kCol0 = 18;
constexpr int kCol1000 = 56;
constexpr int kCol2000 = 94;
constexpr int kRow0 = 281;
constexpr int kRow1000 = 243;
// y = 2000 -> floor(300 - 2500 * 0.0377953) = floor(205.5) = 205.
constexpr int kRow2000 = 205;

// A square outline of 13 vertices, as the rig outlines have.
std::array<IPoint, 13> Square(int x0, int y0, int x1, int y1) {
    // Starts and ends at the top-left corner, with each corner repeated, which keeps the count at
    // 13.
    return {{{x0, y1},
             {x0, y1},
             {x1, y1},
             {x1, y1},
             {x1, y1},
             {x1, y0},
             {x1, y0},
             {x0, y0},
             {x0, y0},
             {x0, y0},
             {x0, y1},
             {x0, y1},
             {x0, y1}}};
}

struct Canvas {
    // Declared first, so the store is built before the Drawbox and creators that take its address,
    // and destroyed after them.
    ObjectStore store;
    Drawbox box{&store};
    // One creator per object kind, each with its own name and id on the shared store; objects made
    // through a creator take the style set on its Generator().
    std::shared_ptr<PolygonCreator> polygons =
        std::make_shared<PolygonCreator>("cdPolygons1", 1, &store);
    std::shared_ptr<LineCreator> lines = std::make_shared<LineCreator>("cdLinhas", 2, &store);
    std::shared_ptr<TextCreator> texts = std::make_shared<TextCreator>("cdText1", 3, &store);
    std::shared_ptr<PointCreator> points =
        std::make_shared<PointCreator>("cdPointsCota", 4, &store);
    std::shared_ptr<DimLineCreator> dims = std::make_shared<DimLineCreator>("cdCotas", 5, &store);
    std::shared_ptr<RulerCreator> rulers = std::make_shared<RulerCreator>("cdScales1", 6, &store);

    // Styles chosen so each kind paints in a colour the tests can pick out: orange polygons and
    // lines, blue text and dimensions, white rulers.
    explicit Canvas(bool grid = false) {
        polygons->Generator().pen = Pen{kOrange, 7, PenStyle::Solid};
        lines->Generator().pen = Pen{kOrange, 40, PenStyle::Solid};
        texts->Generator().font = Font{"Lucida Console", 200, kBlue, true};
        points->Generator().pen.width = 5;
        dims->Generator().pen = Pen{kBlue, 6, PenStyle::Solid};
        dims->Generator().font = Font{"Lucida Console", 160, kBlue, true};
        rulers->Generator().pen = Pen{kWhite, 0, PenStyle::Solid};
        rulers->Generator().font = Font{"MS Sans Serif", 8, kWhite, false};
        box.SetGridVisible(grid);
        // The default view: 1:100 with world (-500, -500) at the bottom-left pixel, which gives
        // the row and column table above.
        View(0.01, {-500, -500});
    }

    // Viewport first, then zoom, then origin; tests that change the zoom pass an origin worked out
    // for that zoom.
    void View(double factor, WorldPoint origin) {
        box.SetViewportSize(kW, kH);
        box.SetZoomFactor(factor);
        box.SetScrollOrigin(origin);
    }

    // Renders with the same PaintDrawbox the widget uses, into a fresh RGB32 image of the fixed
    // size, so images from two calls can be compared with ==.
    QImage Paint() const {
        QImage image(kW, kH, QImage::Format_RGB32);
        image.fill(Qt::magenta); // anything left unpainted shows
        QPainter painter(&image);
        PaintDrawbox(box, painter, image.size());
        return image;
    }
};

// Pixels of colour c in column col from row0 to row1, both ends included; a full column gives kH.
int CountColumn(const QImage& img, int col, int row0, int row1, const QColor& c) {
    int n = 0;
    for (int r = row0; r <= row1; ++r)
        n += img.pixelColor(col, r) == c;
    return n;
}

// Pixels of colour c in row row from col0 to col1, both ends included; a full row gives kW.
int CountRow(const QImage& img, int row, int col0, int col1, const QColor& c) {
    int n = 0;
    for (int x = col0; x <= col1; ++x)
        n += img.pixelColor(x, row) == c;
    return n;
}

// Bounding box of every pixel that is not `background`.
QRect InkBox(const QImage& img, const QColor& background, const QRect& within) {
    // Starts null and grows by each non-background pixel, so an image with nothing drawn in
    // `within` gives a null rect, which tests read as nothing drawn.
    QRect box;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (img.pixelColor(x, y) != background) box |= QRect(x, y, 1, 1);
    return box;
}

// ---- painting ----

TEST(PaintDrawbox, FillsTheBackgroundColour) {
    // The two opposite corners stand for the whole fill: grid off and no objects.
    Canvas c;
    c.box.SetBackground(Rgb{10, 20, 30});
    const QImage img = c.Paint();
    EXPECT_EQ(img.pixelColor(0, 0), QColor(10, 20, 30));
    EXPECT_EQ(img.pixelColor(kW - 1, kH - 1), QColor(10, 20, 30));
}

TEST(PaintDrawbox, GridLinesFallOnTheMetrePixelsOnePixelWide) {
    Canvas c(true);
    // Grid every 1000 mm, every line drawn: columns 18, 56 and 94 and rows 281, 243 and 205 must
    // be grey end to end.
    c.box.SetGrid(GridSettings{true, kGrey, PenStyle::Solid, 1000, 1000, 1});
    const QImage img = c.Paint();
    // Row 260 lies between the horizontal lines at 243 and 281, and column 70 between the vertical
    // lines at 56 and 94, so pixels sampled there meet no other line; columns 57 to 93 of row 260,
    // 37 pixels, must all stay black.
    for (int col : {kCol0, kCol1000, kCol2000}) {
        EXPECT_EQ(CountColumn(img, col, 0, kH - 1, kGreyPx), kH) << "column " << col;
        // Beside the line only the crossings with horizontal lines are grey.
        EXPECT_EQ(img.pixelColor(col - 1, 260), kBlackPx) << col;
        EXPECT_EQ(img.pixelColor(col + 1, 260), kBlackPx) << col;
    }
    for (int row : {kRow0, kRow1000, kRow2000}) {
        EXPECT_EQ(CountRow(img, row, 0, kW - 1, kGreyPx), kW) << "row " << row;
        EXPECT_EQ(img.pixelColor(70, row - 1), kBlackPx) << row;
        EXPECT_EQ(img.pixelColor(70, row + 1), kBlackPx) << row;
    }
    // Nothing between the lines.
    EXPECT_EQ(CountRow(img, 260, kCol1000 + 1, kCol2000 - 1, kBlackPx), kCol2000 - kCol1000 - 1);
}

TEST(PaintDrawbox, GridHonoursSpacingEveryNthLineAndVisibility) {
    struct Case {
        GridSettings grid;
        std::vector<int> greyColumns;
        std::vector<int> blackColumns;
    };
    // Against the 1000 mm grid with every line drawn: the first case doubles the spacing to 2000
    // mm, the second keeps 1000 mm but draws every second line, and the third turns the grid off;
    // only the full grid puts grey on column 56.
    const Case cases[] = {
        {{true, kGrey, PenStyle::Solid, 2000, 1000, 1}, {kCol0, kCol2000}, {kCol1000}},
        {{true, kGrey, PenStyle::Solid, 1000, 1000, 2}, {kCol0, kCol2000}, {kCol1000}},
        {{false, kGrey, PenStyle::Solid, 1000, 1000, 1}, {}, {kCol0, kCol1000, kCol2000}},
    };
    for (const Case& k : cases) {
        // Canvas() leaves the grid flag off, so here the settings given to SetGrid decide what
        // shows.
        Canvas c;
        c.box.SetGrid(k.grid);
        const QImage img = c.Paint();
        for (int col : k.greyColumns)
            EXPECT_EQ(img.pixelColor(col, 260), kGreyPx) << col;
        for (int col : k.blackColumns)
            EXPECT_EQ(img.pixelColor(col, 260), kBlackPx) << col;
    }
}

TEST(PaintDrawbox, DottedGridLeavesGapsAndItsDotsLineUp) {
    Canvas c;
    c.box.SetGrid(GridSettings{true, Rgb{200, 200, 200}, PenStyle::Dot, 1000, 1000, 1});
    const QImage img = c.Paint();
    const QColor dot(200, 200, 200);
    // Between the horizontal lines at rows 243 and 281.
    int lit = 0;
    // Rows 244 to 280 of column 56: the 37 pixels between two horizontal lines.
    for (int r = kRow1000 + 1; r < kRow0; ++r) {
        const bool on = img.pixelColor(kCol1000, r) == dot;
        lit += on;
        if (on) {
            // A lit pixel followed by another lit one would make a dash, not a dot.
            EXPECT_EQ(img.pixelColor(kCol1000, r + 1), kBlackPx) << "two dots touch at " << r;
        }
        // The vertical lines at x = 1000 and x = 2000 must be dotted in step, row for row.
        EXPECT_EQ(on, img.pixelColor(kCol2000, r) == dot) << "dots of neighbours differ at " << r;
    }
    // span is 37, so between 9 and 19 lit rows, roughly one dot every two to four pixels.
    const int span = kRow0 - kRow1000 - 1;
    EXPECT_GE(lit, span / 4);
    EXPECT_LE(lit, span / 2 + 1);
}

TEST(PaintDrawbox, PolygonEdgesFallOnTheirPixels) {
    struct Case {
        Brush brush;
        QColor inside;
    };
    // Once with no fill, where the inside keeps the black background, and once with a solid dark
    // green fill that reaches the pixel next to each edge.
    const Case cases[] = {
        {Brush{BrushStyle::Clear, kWhite}, kBlackPx},
        {Brush{BrushStyle::Solid, Rgb{0, 90, 0}}, QColor(0, 90, 0)},
    };
    for (const Case& k : cases) {
        Canvas c;
        c.polygons->Generator().brush = k.brush;
        c.polygons->MakePolygon(Square(2500, 1500, 4500, 3500));
        const QImage img = c.Paint();
        const QColor orange(252, 118, 41);
        // Left edge x = 2500 -> column 113, right edge 4500 -> 188, top
        // 3500 -> row 148, bottom 1500 -> row 224; each one pixel wide.
        for (int row : {160, 186, 210}) {
            EXPECT_EQ(img.pixelColor(113, row), orange) << row;
            EXPECT_EQ(img.pixelColor(188, row), orange) << row;
            // The pixels just outside each edge stay black: the 7 mm pen is 0.26 pixel at 1:100
            // and is drawn one pixel wide.
            EXPECT_EQ(img.pixelColor(112, row), kBlackPx) << row;
            EXPECT_EQ(img.pixelColor(189, row), kBlackPx) << row;
            EXPECT_EQ(img.pixelColor(114, row), k.inside) << row;
            EXPECT_EQ(img.pixelColor(187, row), k.inside) << row;
        }
        for (int col : {130, 150, 170}) {
            EXPECT_EQ(img.pixelColor(col, 148), orange) << col;
            EXPECT_EQ(img.pixelColor(col, 224), orange) << col;
            EXPECT_EQ(img.pixelColor(col, 147), kBlackPx) << col;
            EXPECT_EQ(img.pixelColor(col, 225), kBlackPx) << col;
        }
        EXPECT_EQ(img.pixelColor(150, 186), k.inside);
    }
}

// Grid off and both pens clear: InkBox over the whole image is null only if every pixel is still
// the black background.
TEST(PaintDrawbox, ClearPenDrawsNoOutline) {
    Canvas c;
    c.polygons->Generator().pen.style = PenStyle::Clear;
    c.polygons->MakePolygon(Square(2500, 1500, 4500, 3500));
    c.lines->Generator().pen.style = PenStyle::Clear;
    c.lines->MakeLine({0, 0}, {5000, 5000});
    const QImage img = c.Paint();
    EXPECT_TRUE(InkBox(img, kBlackPx, img.rect()).isNull());
}

TEST(PaintDrawbox, HiddenObjectsLeaveNoPixels) {
    // The same extra red objects are hidden three ways: per object, by putting them on layer 3 and
    // hiding that layer in the store, or through their creators' Generator().
    enum class HowHidden { Flag, Layer, Generator };
    for (HowHidden how : {HowHidden::Flag, HowHidden::Layer, HowHidden::Generator}) {
        // Grid on, so a hidden object that still covered or erased grid pixels would change the
        // image.
        Canvas c(true);
        c.polygons->MakePolygon(Square(2500, 1500, 4500, 3500));
        c.lines->MakeLine({-300, 4000}, {6000, 500});
        // The image without the extra objects; every way of hiding must bring it back exactly.
        const QImage before = c.Paint();

        // A second set of creators whose objects get hidden.
        auto polys = std::make_shared<PolygonCreator>("extra", 10, &c.store);
        polys->Generator().pen = Pen{Rgb{255, 0, 0}, 30, PenStyle::Solid};
        polys->Generator().brush = Brush{BrushStyle::Solid, Rgb{255, 0, 0}};
        auto texts = std::make_shared<TextCreator>("extraText", 11, &c.store);
        texts->Generator().font = Font{"Lucida Console", 400, Rgb{255, 0, 0}, true};
        if (how == HowHidden::Layer) {
            polys->Generator().layer = 3;
            texts->Generator().layer = 3;
        }
        auto* p = polys->MakePolygon(Square(1000, 1000, 6000, 5000));
        auto* t = texts->MakeText({0, 6000}, "escondido");
        // The red filled square and the large text change the image while shown, so equality
        // afterwards shows they were hidden and not simply off-screen.
        ASSERT_NE(c.Paint(), before) << "the extra objects must show while shown";

        switch (how) {
        case HowHidden::Flag:
            p->Hide();
            t->Hide();
            break;
        case HowHidden::Layer:
            c.store.SetLayerHidden(3, true);
            break;
        case HowHidden::Generator:
            polys->Generator().hidden = true;
            texts->Generator().hidden = true;
            break;
        }
        EXPECT_EQ(c.Paint(), before) << static_cast<int>(how);
    }
}

TEST(PaintDrawbox, PenWidthIsInWorldUnitsButNeverUnderOnePixel) {
    struct Case {
        double factor;
        int width;
        int fullRows; // rows of the horizontal line painted in its full colour
    };
    // 40 mm at 1:10 is 40 x 0.378 = 15.1 pixels; everything thinner than a
    // pixel at its zoom still draws one.
    const Case cases[] = {
        {0.1, 40, 15}, {0.1, 1, 1}, {0.01, 40, 1}, {0.001, 40, 1}, {0.0001, 7, 1},
    };
    // For example, 40 mm at 1:100 is 1.5 pixels: one row in full colour and the rest as partly
    // covered rows.
    for (const Case& k : cases) {
        Canvas c;
        c.lines->Generator().pen = Pen{kOrange, k.width, PenStyle::Solid};
        // Puts world (0, 0) at pixel (150, 150): o is 150 pixels' worth of world units at this
        // zoom to the left of and below it.
        const WorldPoint o{-150 / (k.factor * kPixelsPerMm), -150 / (k.factor * kPixelsPerMm)};
        c.View(k.factor, o);
        // Along y = 0 from the left edge of the view to three times as far to the right, past the
        // right edge, so column 200 crosses it around row 150.
        c.lines->MakeLine({static_cast<int>(o.x), 0}, {static_cast<int>(-o.x * 3), 0});
        const QImage img = c.Paint();
        // full counts only wholly orange pixels and inked counts every non-black one, so
        // antialiased rows fall between the two counts.
        const int full = CountColumn(img, 200, 0, kH - 1, QColor(252, 118, 41));
        const int inked = kH - CountColumn(img, 200, 0, kH - 1, kBlackPx);
        EXPECT_EQ(full, k.fullRows) << k.factor << " width " << k.width;
        // At most one partly covered row on each side.
        EXPECT_LE(inked, k.fullRows + 2) << k.factor << " width " << k.width;
    }
}

TEST(PaintDrawbox, DottedLinesHaveGapsSolidOnesNone) {
    for (PenStyle style : {PenStyle::Solid, PenStyle::Dot}) {
        Canvas c;
        c.lines->Generator().pen = Pen{kOrange, 1, style};
        c.lines->MakeLine({0, 2000}, {9000, 2000}); // row 205, columns 18..359
        const QImage img = c.Paint();
        // Columns 30 to 330 inclusive, 301 pixels, well inside the line's columns 18 to 359, so
        // the line's ends are not sampled.
        const int lit = CountRow(img, kRow2000, 30, 330, QColor(252, 118, 41));
        if (style == PenStyle::Solid)
            EXPECT_EQ(lit, 301);
        else {
            // A dotted line must light between about a sixth and two thirds of those 301 pixels.
            EXPECT_GT(lit, 50);
            EXPECT_LT(lit, 200);
        }
    }
}

TEST(PaintDrawbox, TextHangsFromItsAnchorAtItsWorldHeight) {
    struct Case {
        int height;       // world units
        int maxInkHeight; // pixels: 200 mm at 1:100 is a 7.6 pixel font
    };
    // 800 mm at 1:100 is 800 x 0.0378 = 30.2 pixels, so at most 31 rows of ink.
    for (const Case& k : {Case{200, 8}, Case{800, 31}}) {
        Canvas c;
        c.texts->Generator().font.height = k.height;
        c.texts->MakeText({2500, 3500}, "HHHH"); // anchor pixel (113, 148)
        const QImage img = c.Paint();
        const QRect ink = InkBox(img, kBlackPx, img.rect());
        ASSERT_FALSE(ink.isNull());
        // The ink starts at or just right of and below the anchor, within a quarter of the font
        // height, so the anchor is the text's top-left corner.
        EXPECT_GE(ink.top(), 148) << k.height;
        EXPECT_LE(ink.top(), 148 + k.maxInkHeight / 4) << k.height;
        EXPECT_GE(ink.left(), 113) << k.height;
        EXPECT_LE(ink.left(), 113 + k.maxInkHeight / 4) << k.height;
        EXPECT_LE(ink.height(), k.maxInkHeight) << k.height;
        EXPECT_GE(ink.height(), k.maxInkHeight / 2) << k.height;
        // The ink is the font's blue, blended into black at the glyph edges.
        int strongest = 0;
        for (int y = ink.top(); y <= ink.bottom(); ++y) {
            for (int x = ink.left(); x <= ink.right(); ++x) {
                const QColor px = img.pixelColor(x, y);
                // Blending (0, 128, 255) into black scales green and blue together, so red stays 0
                // and green never exceeds blue.
                EXPECT_EQ(px.red(), 0);
                EXPECT_LE(px.green(), px.blue());
                strongest = std::max(strongest, px.blue());
            }
        }
        EXPECT_GT(strongest, 160) << k.height;
    }
}

TEST(PaintDrawbox, NamedFontsFallBackToCloseInstalledFamilies) {
    // The test expects neither named family to be installed: CanvasFont must pick a fixed-pitch
    // family for Lucida Console and a proportional one for MS Sans Serif.
    const QFontInfo console(CanvasFont(Font{"Lucida Console", 200, kBlue, true}, 12));
    EXPECT_TRUE(console.fixedPitch());
    EXPECT_TRUE(console.family() == "DejaVu Sans Mono" || console.family() == "Liberation Mono")
        << console.family().toStdString();
    const QFontInfo sans(CanvasFont(Font{"MS Sans Serif", 8, kWhite, false}, 8));
    EXPECT_FALSE(sans.fixedPitch());
    EXPECT_TRUE(sans.family() == "DejaVu Sans" || sans.family() == "Liberation Sans")
        << sans.family().toStdString();
    // A one-unit height with 0 as the second argument must still give a font one pixel high, not
    // zero.
    EXPECT_EQ(QFontInfo(CanvasFont(Font{"Lucida Console", 1, kBlue, true}, 0)).pixelSize(), 1);
}

TEST(PaintDrawbox, RulersLieOnTheirZeroLinesInStoreOrder) {
    Canvas c;
    // Made before the rulers: painted under them.
    c.polygons->Generator().brush = Brush{BrushStyle::Solid, Rgb{0, 0, 200}};
    // A blue square across both axes, made first, so white ruler pixels over it show that later
    // store objects paint over earlier ones.
    c.polygons->MakePolygon(Square(-300, -300, 3000, 3000));
    c.rulers->SetDirection(RulerDirection::Horizontal);
    c.rulers->MakeRuler({0, 0});
    c.rulers->SetDirection(RulerDirection::Vertical);
    c.rulers->MakeRuler({0, 0});
    QImage img = c.Paint();
    // The horizontal ruler on y = 0 fills row 281 across all 400 columns, and the vertical one on
    // x = 0 fills column 18 down all 300 rows.
    EXPECT_EQ(CountRow(img, kRow0, 0, kW - 1, kWhitePx), kW);
    EXPECT_EQ(CountColumn(img, kCol0, 0, kH - 1, kWhitePx), kH);
    // Numbers are written beside the axes: white ink above the horizontal one
    // and right of the vertical one, away from the ticks.
    const QRect above = InkBox(img, kBlackPx, QRect(150, kRow0 - 25, kW - 150, 17));
    EXPECT_FALSE(above.isNull());
    EXPECT_GT(above.width(), 150) << "numbers all along the axis";
    // Columns 26 to 55 over rows 0 to 149, right of the vertical axis in column 18.
    const QRect right = InkBox(img, kBlackPx, QRect(kCol0 + 8, 0, 30, 150));
    EXPECT_FALSE(right.isNull());
    EXPECT_GT(right.height(), 100);

    // A floor line made after the rulers lies on the horizontal one and shows.
    c.lines->MakeLine({0, 0}, {15000, 0});
    img = c.Paint();
    // Column 218 of row 281: the line made after the rulers covers the white ruler there.
    EXPECT_EQ(img.pixelColor(kCol0 + 200, kRow0), ToQColor(kOrange));
}

TEST(PaintDrawbox, ARulerWhoseLineIsOutOfViewStaysAtTheEdge) {
    Canvas c;
    c.rulers->SetDirection(RulerDirection::Horizontal);
    c.rulers->MakeRuler({0, 0});
    c.rulers->SetDirection(RulerDirection::Vertical);
    c.rulers->MakeRuler({0, 0});
    // With origin (500, 500), x = 0 falls at column -18.9 and y = 0 at row 318.9, both outside the
    // image.
    c.View(0.01, {500, 500}); // x = 0 left of the view, y = 0 below it
    const QImage img = c.Paint();
    // Each ruler is drawn along the nearest image edge instead: column 0 and row 299.
    EXPECT_EQ(CountColumn(img, 0, 0, kH - 1, kWhitePx), kH);
    EXPECT_EQ(CountRow(img, kH - 1, 0, kW - 1, kWhitePx), kW);
}

TEST(PaintDrawbox, DimensionLineJoinsItsPointsWithCrossesAndItsText) {
    // Each check compares with shown, so the hidden case must leave black every pixel the visible
    // case inks.
    for (bool shown : {true, false}) {
        Canvas c;
        c.points->Generator().pen.color = Rgb{255, 255, 0};
        // Yellow points at (1000, 5000) and (1000, 1000), which are pixels (56, 92) and (56, 243).
        auto* top = c.points->MakePoint({1000, 5000});
        auto* bottom = c.points->MakePoint({1000, 1000});
        auto* dim = c.dims->MakeDimension(*top);
        ASSERT_TRUE(dim->Connect(*bottom));
        // 4000 mm between the points, written in metres with two decimals and a decimal comma.
        ASSERT_EQ(dim->Text(), " 4,00m");
        dim->SetVisible(shown);
        const QImage img = c.Paint();
        const QColor blue(0, 128, 255);
        // The measuring line in column 56 from row 92 to row 243.
        const int onLine = CountColumn(img, kCol1000, 100, 235, blue);
        EXPECT_EQ(onLine, shown ? 136 : 0);
        // Each end carries a cross that reaches past the line on both sides.
        EXPECT_EQ(img.pixelColor(kCol1000 - 3, 92 - 3) != kBlackPx, shown);
        EXPECT_EQ(img.pixelColor(kCol1000 + 3, 243 + 3) != kBlackPx, shown);
        // The text sits right of the line around its middle (row 167).
        const QRect text = InkBox(img, kBlackPx, QRect(kCol1000 + 2, 150, 80, 35));
        EXPECT_EQ(!text.isNull(), shown);
        // The end points only anchor the line: a hidden dimension leaves no dot.
        EXPECT_EQ(img.pixelColor(kCol1000, 243), shown ? blue : kBlackPx);
        EXPECT_EQ(CountColumn(img, kCol1000, 80, 255, QColor(255, 255, 0)), 0);
    }
}

// ---- the widget ----

class CountingCanvas : public CanvasWidget {
public:
    using CanvasWidget::CanvasWidget;
    // Counts paintEvent calls, so tests can see how many paints a batch of requests produces.
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* e) override {
        ++paints;
        CanvasWidget::paintEvent(e);
    }
};

struct WidgetCanvas : Canvas {
    // Bound to the Drawbox of the Canvas base, which is fully built before this member.
    CountingCanvas widget{box};
    WidgetCanvas() : Canvas(true) {
        polygons->MakePolygon(Square(2500, 1500, 4500, 3500));
        widget.resize(kW, kH);
        widget.show();
        // The widget must be exposed before the tests rely on its paints and its grab().
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&widget));
        // Applies the standard view again once the widget is shown and sized, so widget tests
        // start from the same zoom and origin as Paint().
        View(0.01, {-500, -500});
        // Handles pending resize and paint events, so each test starts from a settled widget.
        QApplication::processEvents();
    }
};

TEST(CanvasWidget, ReportsItsSizeToTheDrawbox) {
    WidgetCanvas c;
    EXPECT_EQ(c.box.ViewportWidth(), kW);
    EXPECT_EQ(c.box.ViewportHeight(), kH);
    // The Drawbox learns the new size only when the resize event is processed.
    c.widget.resize(250, 120);
    QApplication::processEvents();
    EXPECT_EQ(c.box.ViewportWidth(), 250);
    EXPECT_EQ(c.box.ViewportHeight(), 120);
}

TEST(CanvasWidget, PaintsWhatPaintDrawboxPaints) {
    WidgetCanvas c;
    // Converted to RGB32, the format Paint() uses, so that QImage equality compares the pixels.
    const QImage shown = c.widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, c.Paint());
}

TEST(CanvasWidget, ManyRepaintRequestsBecomeOnePaint) {
    WidgetCanvas c;
    // Drops the paints that showing the widget caused.
    c.widget.paints = 0;
    for (int i = 0; i < 25; ++i) {
        c.box.Repaint();
        // Object 0 is the polygon WidgetCanvas made; each move is one more change between the
        // repaint requests.
        c.store.At(0).MoveBy(10, 0);
    }
    QApplication::processEvents();
    EXPECT_EQ(c.widget.paints, 1);
    QApplication::processEvents();
    EXPECT_EQ(c.widget.paints, 1) << "nothing asked for a second paint";
}

TEST(CanvasWidget, StopsListeningWhenDestroyed) {
    WidgetCanvas c;
    {
        // A second widget on the same Drawbox, destroyed at the end of the block before any event
        // is processed.
        CanvasWidget gone(c.box);
        gone.resize(kW, kH);
    }
    // A listener left behind would call into the freed widget here, which the
    // sanitizer build reports; the canvas still showing the box goes on.
    c.widget.paints = 0;
    c.box.Repaint();
    c.store.NotifyChanged();
    QApplication::processEvents();
    EXPECT_EQ(c.widget.paints, 1);
}

TEST(CanvasWidget, RubberBandZoomsToTheDraggedAreaAndReturnsToTheNormalTool) {
    WidgetCanvas c;
    ASSERT_EQ(c.widget.CurrentTool(), CanvasWidget::Tool::Normal);
    c.widget.StartZoomArea();
    EXPECT_EQ(c.widget.CurrentTool(), CanvasWidget::Tool::ZoomArea);
    EXPECT_EQ(c.widget.cursor().shape(), Qt::CrossCursor);

    // A frame from (x 1000, y 5000) to (x 5000, y 1000), dragged right-up to
    // left-down so the corners arrive in no particular order.
    const QPoint from(207, 243);
    const QPoint to(56, 92);
    // World corners of the pixel span 56 to 207 by 92 to 243; the far corner is taken at (208,
    // 244) so the span takes in the whole of its last pixel.
    const WorldPoint a = c.box.PixelToWorld(56, 92);
    const WorldPoint b = c.box.PixelToWorld(208, 244);
    QTest::mousePress(&c.widget, Qt::LeftButton, {}, from);
    // The band is checked mid-drag, after a first move with the button held.
    QTest::mouseMove(&c.widget, QPoint(120, 150));
    auto* band = c.widget.findChild<QRubberBand*>();
    ASSERT_NE(band, nullptr);
    EXPECT_TRUE(band->isVisible());
    QTest::mouseMove(&c.widget, to);
    QTest::mouseRelease(&c.widget, Qt::LeftButton, {}, to);

    EXPECT_FALSE(band->isVisible());
    EXPECT_EQ(c.widget.CurrentTool(), CanvasWidget::Tool::Normal);
    EXPECT_EQ(c.widget.cursor().shape(), Qt::ArrowCursor);
    // The frame is square and the view is wider than high: the frame fills
    // the height and is centred.
    const auto [lo, hi] = c.box.VisibleWorld();
    // Tolerances of 30 world units are about one pixel at 1:100 (26.46 mm).
    EXPECT_NEAR(hi.y - lo.y, a.y - b.y, 30.0);
    EXPECT_NEAR((lo.x + hi.x) / 2, (a.x + b.x) / 2, 30.0);
    EXPECT_NEAR((lo.y + hi.y) / 2, (a.y + b.y) / 2, 30.0);
    // The 152-pixel frame must fill the view's 300 rows: 0.01 x 300 / 152 gives a factor of about
    // 0.0197.
    EXPECT_NEAR(c.box.ZoomFactor(), kH / ((a.y - b.y) * kPixelsPerMm), 1e-3);
}

TEST(CanvasWidget, EscapeOrAClickCancelsTheZoomTool) {
    enum class How { EscapeBeforeDrag, EscapeDuringDrag, Click };
    for (How how : {How::EscapeBeforeDrag, How::EscapeDuringDrag, How::Click}) {
        WidgetCanvas c;
        // The view before the tool starts, compared exactly afterwards: a cancelled zoom must
        // neither move nor scale the view.
        const double factor = c.box.ZoomFactor();
        const WorldPoint origin = c.box.ScrollOrigin();
        c.widget.StartZoomArea();
        switch (how) {
        case How::EscapeBeforeDrag:
            QTest::keyClick(&c.widget, Qt::Key_Escape);
            break;
        case How::EscapeDuringDrag:
            // Escape comes between press and release; the later release must not apply the frame.
            QTest::mousePress(&c.widget, Qt::LeftButton, {}, QPoint(50, 50));
            QTest::mouseMove(&c.widget, QPoint(150, 150));
            QTest::keyClick(&c.widget, Qt::Key_Escape);
            QTest::mouseRelease(&c.widget, Qt::LeftButton, {}, QPoint(150, 150));
            break;
        case How::Click:
            QTest::mouseClick(&c.widget, Qt::LeftButton, {}, QPoint(50, 50));
            break;
        }
        EXPECT_EQ(c.widget.CurrentTool(), CanvasWidget::Tool::Normal) << static_cast<int>(how);
        EXPECT_EQ(c.box.ZoomFactor(), factor) << static_cast<int>(how);
        EXPECT_EQ(c.box.ScrollOrigin().x, origin.x) << static_cast<int>(how);
        EXPECT_EQ(c.box.ScrollOrigin().y, origin.y) << static_cast<int>(how);
    }
}

TEST(CanvasWidget, RightButtonReleaseReportsTheScreenPosition) {
    WidgetCanvas c;
    std::vector<QPoint> calls;
    c.widget.SetRightClickHandler([&](QPoint p) { calls.push_back(p); });
    // A left click at the same place must not call the handler; only the right button reports.
    QTest::mouseClick(&c.widget, Qt::LeftButton, {}, QPoint(30, 40));
    QTest::mouseClick(&c.widget, Qt::RightButton, {}, QPoint(30, 40));
    ASSERT_EQ(calls.size(), 1u);
    // Reported in screen coordinates, not widget ones.
    EXPECT_EQ(calls[0], c.widget.mapToGlobal(QPoint(30, 40)));
}

TEST(CanvasWidget, MiddleDragMovesTheDrawingWithThePointer) {
    WidgetCanvas c;
    // The world point under (100, 100) before the drag must end up under the release point (150,
    // 80), with the zoom unchanged.
    const WorldPoint grabbed = c.box.PixelToWorld(100, 100);
    QTest::mousePress(&c.widget, Qt::MiddleButton, {}, QPoint(100, 100));
    QTest::mouseMove(&c.widget, QPoint(130, 90));
    QTest::mouseMove(&c.widget, QPoint(150, 80));
    QTest::mouseRelease(&c.widget, Qt::MiddleButton, {}, QPoint(150, 80));
    const WorldPoint now = c.box.PixelToWorld(150, 80);
    EXPECT_NEAR(now.x, grabbed.x, 1e-6);
    EXPECT_NEAR(now.y, grabbed.y, 1e-6);
    EXPECT_DOUBLE_EQ(c.box.ZoomFactor(), 0.01);
    EXPECT_EQ(c.widget.cursor().shape(), Qt::ArrowCursor);
}

TEST(CanvasWidget, CtrlWheelZoomsAboutThePointer) {
    struct Case {
        int limit;
        double before;
        int delta;
        double after;
    };
    // One notch (120) up multiplies the factor by 1.25 and one down divides it by 1.25: 0.01 ->
    // 0.0125 and 0.01 -> 0.008. With a scale limit of 10 the factor 0.09 stops at 0.1 instead of
    // 0.1125.
    const Case cases[] = {{0, 0.01, 120, 0.0125}, {0, 0.01, -120, 0.008}, {10, 0.09, 120, 0.1}};
    for (const Case& k : cases) {
        WidgetCanvas c;
        c.box.SetScaleLimit(k.limit);
        c.box.SetZoomFactor(k.before);
        const QPointF at(120, 70);
        // The world point under the pointer before zooming must still be under it afterwards.
        const WorldPoint under = c.box.PixelToWorld(at.x(), at.y());
        // Angle delta (0, k.delta), no pixel delta, Ctrl held, sent straight to the widget.
        QWheelEvent wheel(at, c.widget.mapToGlobal(at), QPoint(), QPoint(0, k.delta), Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&c.widget, &wheel);
        EXPECT_NEAR(c.box.ZoomFactor(), k.after, 1e-12) << k.before << " " << k.delta;
        const WorldPoint still = c.box.PixelToWorld(at.x(), at.y());
        EXPECT_NEAR(still.x, under.x, 1e-6);
        EXPECT_NEAR(still.y, under.y, 1e-6);
    }
}

} // namespace
} // namespace tavro::ui

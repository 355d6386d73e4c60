/*
 * Checks how text attached to a master object is placed and then kept in place. At creation the
 * text lands at an offset from the master's smallest bounding corner. From then on it keeps its
 * offset from the master's reference point, which for a line is its start. Moving, turning or
 * editing the master shifts the label by translation only, while moving or turning the label never
 * touches the master.
 */
#include "DrawingFixture.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <numbers>

namespace tavro {
namespace {

using test::kBox;
using test::kBumper;
using test::Mirrored;
using test::Scene;

// Label position relative to the master's reference point, the quantity that stays fixed once the
// label is attached.
IPoint Offset(const DrawObject& label, const DrawObject& master) {
    return {label.ReferenceX() - master.ReferenceX(), label.ReferenceY() - master.ReferenceY()};
}

TEST(Attachment, TextIsPlacedFromTheMastersSmallestCornerAtCreation) {
    struct Case {
        const char* what;
        std::function<DrawObject*(Scene&)> master;
        IPoint offset;
        IPoint anchor;        // where the text lands
        IPoint fromReference; // and its offset from the master's reference point
    };
    // Each case checks that the anchor is the master's corner plus the offset, e.g. the listener
    // line at y 1200 has its corner at 1192, so offset y -250 lands at 942; fromReference is that
    // anchor less the master's reference, which differs from the corner for boxes and for lines
    // drawn leftwards.
    const Case cases[] = {
        {"box, hung",
         [](Scene& s) { return s.Named(kBox, "caixa_1"); },
         {-1350, -100},
         {-1350, -100},
         {-1694, -300}},
        {"box, stacked (mirrored)",
         [](Scene& s) { return s.Named(Mirrored(kBox), "caixa_1"); },
         {-1350, 80},
         {-1350, -133},
         {-1694, 67}},
        {"bumper, hung",
         [](Scene& s) { return s.Named(kBumper, "bumper_1"); },
         {-200, 60},
         {-200, 60},
         {-480, -20}},
        {"bumper, stacked",
         [](Scene& s) { return s.Named(Mirrored(kBumper), "bumper_1"); },
         {-200, 60},
         {-200, -20},
         {-480, 60}},
        // Horizontal lines reach 8 units below their start point.
        {"listener line",
         [](Scene& s) {
             return s.lines->MakeLine({0, 1200}, {15000, 1200});
         },
         {200, -250},
         {200, 942},
         {200, -258}},
        {"floor line",
         [](Scene& s) {
             return s.lines->MakeLine({0, 0}, {15000, 0});
         },
         {200, 50},
         {200, 42},
         {200, 42}},
        // A vertical line reaches 8 units left of its start.
        {"vertical line",
         [](Scene& s) {
             return s.lines->MakeLine({0, 0}, {0, 5000});
         },
         {100, 820},
         {92, 820},
         {92, 820}},
        // The rule takes the start point, not the smaller end.
        {"short line drawn leftwards",
         [](Scene& s) {
             return s.lines->MakeLine({100, 100}, {95, 104});
         },
         {0, 0},
         {92, 92},
         {-8, -8}},
        {"ends exactly 8 apart in x, 9 in y",
         [](Scene& s) {
             return s.lines->MakeLine({0, 9}, {8, 0});
         },
         {0, 0},
         {-8, 0},
         {-8, -9}},
        {"long line drawn leftwards",
         [](Scene& s) {
             return s.lines->MakeLine({15000, 300}, {0, 20});
         },
         {10, 10},
         {10, 30},
         {-14990, -270}},
    };
    for (const Case& c : cases) {
        Scene s;
        DrawObject* master = c.master(s);
        // The offset is passed as two coordinates, and the returned label is already tied to the
        // master.
        TextObject* t = s.texts->MakeAttached(*master, c.offset.x, c.offset.y, "x");
        EXPECT_EQ(t->Reference(), c.anchor) << c.what;
        EXPECT_EQ(Offset(*t, *master), c.fromReference) << c.what;
        // The label's master is the very object it was made for, and every attached label reports
        // the class name TTextWbrkObj.
        EXPECT_EQ(t->Master(), master) << c.what;
        EXPECT_EQ(t->ClassName(), "TTextWbrkObj") << c.what;
    }
}

TEST(Attachment, ALabelOnAMovedAnchorIsPlacedFromWhereTheAnchorIsNow) {
    Scene s;
    const int M = 10000;
    PolygonObject* anchor = s.Named(test::Anchor(), "singlepoint_2");
    // The anchor moves before the label is made, so placement uses its current spot: -2200 - 3050
    // = -5250 and 11000 + 5250 = 16250.
    anchor->MoveTo({-2200, M + 1000});
    TextObject* t = s.texts->MakeAttached(*anchor, -3050, M / 2 + 250, "Largura inicial: 10m");
    EXPECT_EQ(t->Reference(), (IPoint{-5250, M + M / 2 + 1250}));
}

TEST(Attachment, AttachedTextMovesWithItsMastersReferencePoint) {
    Scene s;
    PolygonObject* box = s.Named(kBox, "caixa_1");
    TextObject* label = s.texts->MakeAttached(*box, -1350, -100, "caixa 1(0º)___");

    box->MoveTo({-30, 4367});
    // The fixed offset (-1694, -300) applied to the new reference (-30, 4367) gives (-1724, 4067);
    // moving down by 213 then carries the label to 3854.
    EXPECT_EQ(label->Reference(), (IPoint{-1724, 4067}));
    box->MoveBy(0, -213);
    EXPECT_EQ(label->Reference(), (IPoint{-1724, 3854}));
    EXPECT_EQ(Offset(*label, *box), (IPoint{-1694, -300}));
}

TEST(Attachment, LineLabelFollowsTheStartPointOnly) {
    Scene s;
    LineObject* line = s.lines->MakeLine({0, 1200}, {15000, 1200});
    TextObject* label = s.texts->MakeAttached(*line, 200, -250, "altura do ouvinte");
    line->SetStartX(3000);
    line->SetStartY(1500);
    // With the start moved to (3000, 1500) the label keeps its offset (200, -258) from the start
    // and lands at (3200, 1242); moving the end leaves it there.
    EXPECT_EQ(label->Reference(), (IPoint{3200, 1242}));
    line->SetEndX(20000);
    line->SetEndY(0);
    EXPECT_EQ(label->Reference(), (IPoint{3200, 1242}));
    EXPECT_EQ(line->End(), (IPoint{20000, 0}));
}

TEST(Attachment, TurningTheMasterMovesTheLabelByTranslationOnly) {
    Scene s;
    PolygonObject* box = s.Named(kBox, "caixa_1");
    TextObject* label = s.texts->MakeAttached(*box, -1350, -100, "l");
    const IPoint before = label->Reference();

    // About its own reference point: the label stays put.
    box->SetRotateAboutPoint(false);
    box->Rotate({0, 0}, -10 * std::numbers::pi / 180);
    // Turned about its own reference point the box keeps that point at (344, 200), so the label
    // does not move.
    EXPECT_EQ(box->Reference(), (IPoint{344, 200}));
    EXPECT_EQ(label->Reference(), before);

    // About another point: the label shifts by the reference point's
    // displacement and is not turned itself.
    box->SetRotateAboutPoint(true);
    box->Rotate({280, 1000}, 30 * std::numbers::pi / 180);
    const IPoint ref = box->Reference();
    // (344,200) about (280,1000) by 30 degrees, rounded.
    EXPECT_EQ(ref, (IPoint{735, 339}));
    // The label moves by exactly the reference point's shift: 735 - 344 = 391 and 339 - 200 = 139.
    EXPECT_EQ(label->Reference(), (IPoint{before.x + 391, before.y + 139}));
}

TEST(Attachment, MovingTheLabelChangesItsOffsetAndLeavesTheMaster) {
    Scene s;
    LineObject* floor = s.lines->MakeLine({0, 0}, {15000, 0});
    TextObject* label = s.texts->MakeAttached(*floor, 200, 50, "piso");
    // Moving the label redefines its offset, so the floor's later move of 1000 in x carries the
    // label from (500, 500) to (1500, 500).
    label->MoveTo({500, 500});
    EXPECT_EQ(floor->Start(), (IPoint{0, 0}));
    floor->MoveBy(1000, 0);
    EXPECT_EQ(label->Reference(), (IPoint{1500, 500}));
    // Turning the label does not reach the master either.
    label->SetRotateAboutPoint(true);
    label->Rotate({0, 0}, std::numbers::pi / 2);
    // A quarter turn about the origin takes (1500, 500) to (-500, 1500).
    EXPECT_EQ(label->Reference(), (IPoint{-500, 1500}));
    EXPECT_EQ(floor->Start(), (IPoint{1000, 0}));
}

} // namespace
} // namespace tavro

/*
 * Builds the drawing components: each canvas is bound to its own object store, both get the same
 * zoom limits, and every object creator is made and styled. Creator ids come from one counter,
 * starting at 1 and increasing in creation order, so the first creator gets 1 and cdTextRegua gets
 * 20. Moving or inserting a creator in this sequence shifts the id of every creator after it. Each
 * creator is bound to store 1 or store 2 when it is made. A creator gets only the pen, brush,
 * font, layer and options set here, and keeps its defaults for the rest.
 */
#include "drawing/DrawingComponents.h"

namespace tavro {

namespace {

// These colours are shared by several creators below; the other colours appear only once, inline.
constexpr Rgb kOrange{252, 118, 41};
constexpr Rgb kGreen{51, 220, 0};
constexpr Rgb kLabelBlue{0, 128, 255};

// Builds options with the first flag always off and the second taken from the caller. The second
// flag is false by default, and only the polygon creators pass true.
GeneratorOptions NotPickable(bool rotatable = false) {
    return {false, rotatable};
}

// Every label font has the same family, blue colour and final true flag; only the height differs
// (200, 160 and 400 below).
Font LabelFont(int height) {
    return Font{"Lucida Console", height, kLabelBlue, true};
}

// Both rulers, one for each store, are styled alike. SetNumberEvery(1) asks for a number at every
// division.
void SetUpRulers(RulerCreator& c) {
    GeneratorSettings& g = c.Generator();
    g.pen = Pen{kWhite, 0, PenStyle::Solid};
    g.font = Font{"MS Sans Serif", 8, kWhite, false};
    g.options = NotPickable();
    c.SetNumberEvery(1);
}

// Each line creator keeps the caller's pen and gets a Clear-style brush.
void SetUpLines(LineCreator& c, Pen pen) {
    c.Generator().pen = pen;
    c.Generator().brush = Brush{BrushStyle::Clear, kWhite};
    c.Generator().options = NotPickable();
}

} // namespace

// Canvas 1 is bound to store 1 (side view) and canvas 2 to store 2 (plan view).
DrawingComponents::DrawingComponents() : cdDrawbox1(&cdDataModule1), cdDrawbox2(&cdDataModule2) {
    // Both views zoom within one range, whatever zooms them: buttons, keys,
    // the wheel, a fit or a dragged frame.
    for (Drawbox* canvas : {&cdDrawbox1, &cdDrawbox2}) {
        // The closest scale and the farthest zoom factor are both set on each canvas, so neither
        // end of the range is left at the canvas default.
        canvas->SetScaleLimit(kEscalaMaisProxima);
        canvas->SetMinimumZoomFactor(kFatorMaisAfastado);
    }

    // Because next() increments before returning, the first id handed out is 1, not 0.
    std::uint16_t id = 0;
    auto next = [&id] { return ++id; };

    cdPolygons1 = std::make_shared<PolygonCreator>("cdPolygons1", next(), &cdDataModule1);
    cdPolygons1->Generator().pen = Pen{kOrange, 7, PenStyle::Solid};
    cdPolygons1->Generator().options = NotPickable(true);

    cdText1 = std::make_shared<TextCreator>("cdText1", next(), &cdDataModule1);
    cdText1->Generator().font = LabelFont(200);
    cdText1->Generator().options = NotPickable();

    cdPointsCota = std::make_shared<PointCreator>("cdPointsCota", next(), &cdDataModule1);
    // Only the pen width is changed; colour and style stay as the creator sets them.
    cdPointsCota->Generator().pen.width = 5;
    cdPointsCota->Generator().options = NotPickable();

    // cdPointsCota is made before this creator so it exists when it is named as the connectable
    // creator. DimensionLineObject::Connect refuses any point that AcceptsPoint rejects.
    cdCotas = std::make_shared<DimLineCreator>("cdCotas", next(), &cdDataModule1);
    cdCotas->Generator().pen = Pen{kLabelBlue, 6, PenStyle::Solid};
    cdCotas->Generator().font = LabelFont(160);
    cdCotas->SetOrientation(DimensionOrientation::Vertical);
    cdCotas->SetConnectableCreator(cdPointsCota);

    cdScales1 = std::make_shared<RulerCreator>("cdScales1", next(), &cdDataModule1);
    SetUpRulers(*cdScales1);

    cdLinhaOuvinte = std::make_shared<LineCreator>("cdLinhaOuvinte", next(), &cdDataModule1);
    SetUpLines(*cdLinhaOuvinte, Pen{kGreen, 20, PenStyle::Solid});
    cdLinhaAmbiente = std::make_shared<LineCreator>("cdLinhaAmbiente", next(), &cdDataModule1);
    SetUpLines(*cdLinhaAmbiente, Pen{kOrange, 40, PenStyle::Solid});
    cdLinhasDirectividadeSugerida =
        std::make_shared<LineCreator>("cdLinhasDirectividadeSugerida", next(), &cdDataModule1);
    SetUpLines(*cdLinhasDirectividadeSugerida, Pen{kGreen, 1, PenStyle::Dot});
    cdLinhasDirectividadeAtual =
        std::make_shared<LineCreator>("cdLinhasDirectividadeAtual", next(), &cdDataModule1);
    SetUpLines(*cdLinhasDirectividadeAtual, Pen{kOrange, 1, PenStyle::Dot});
    cdLinhasAnguloCobertura =
        std::make_shared<LineCreator>("cdLinhasAnguloCobertura", next(), &cdDataModule1);
    SetUpLines(*cdLinhasAnguloCobertura, Pen{Rgb{168, 168, 168}, 1, PenStyle::Solid});

    cdGradPolygons1 =
        std::make_shared<GradPolygonCreator>("cdGradPolygons1", next(), &cdDataModule1);
    // Both pen and brush use Clear styles; the colour of these polygons comes from the gradient
    // each object owns.
    cdGradPolygons1->Generator().pen = Pen{kWhite, 6, PenStyle::Clear};
    cdGradPolygons1->Generator().brush = Brush{BrushStyle::Clear, kWhite};
    cdGradPolygons1->Generator().options = NotPickable(true);

    cdScales2 = std::make_shared<RulerCreator>("cdScales2", next(), &cdDataModule2);
    SetUpRulers(*cdScales2);

    cdPolygons2 = std::make_shared<PolygonCreator>("cdPolygons2", next(), &cdDataModule2);
    cdPolygons2->Generator().pen = Pen{Rgb{128, 0, 128}, 8, PenStyle::Solid};
    cdPolygons2->Generator().options = NotPickable(true);

    cdText2 = std::make_shared<TextCreator>("cdText2", next(), &cdDataModule2);
    cdText2->Generator().font = LabelFont(400);
    cdText2->Generator().options = NotPickable();

    cdLinhaTAVRO = std::make_shared<LineCreator>("cdLinhaTAVRO", next(), &cdDataModule2);
    SetUpLines(*cdLinhaTAVRO, Pen{Rgb{100, 100, 100}, 2, PenStyle::Solid});
    cdLinesLocal = std::make_shared<LineCreator>("cdLinesLocal", next(), &cdDataModule2);
    SetUpLines(*cdLinesLocal, Pen{kOrange, 100, PenStyle::Solid});
    cdLinesLocal2 = std::make_shared<LineCreator>("cdLinesLocal2", next(), &cdDataModule2);
    SetUpLines(*cdLinesLocal2, Pen{kBlack, 100, PenStyle::Dot});

    cdGradPolygons2 =
        std::make_shared<GradPolygonCreator>("cdGradPolygons2", next(), &cdDataModule2);
    cdGradPolygons2->Generator().pen = Pen{kBlack, 6, PenStyle::Clear};
    // Unlike the side-view gradient polygons, these get a solid red brush and are not rotatable.
    cdGradPolygons2->Generator().brush = Brush{BrushStyle::Solid, Rgb{255, 0, 0}};
    cdGradPolygons2->Generator().options = NotPickable();

    // These last two creators are made on the side-view store and take ids 19 and 20.
    cdLinhaRegua = std::make_shared<LineCreator>("cdLinhaRegua", next(), &cdDataModule1);
    SetUpLines(*cdLinhaRegua, Pen{kGrey, 1, PenStyle::Solid});
    cdTextRegua = std::make_shared<TextCreator>("cdTextRegua", next(), &cdDataModule1);
    cdTextRegua->Generator().font = Font{"Arial", 160, kGrey, true};
    // This is the only creator whose layer is set here; every other creator keeps its default
    // layer.
    cdTextRegua->Generator().layer = 9;
    cdTextRegua->Generator().options = NotPickable();
}

} // namespace tavro

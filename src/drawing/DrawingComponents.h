#pragma once
// The drawing components of the main window: both canvases with their
// object stores and every object creator, with their design-time settings.
// Creator ids are their positions in this list, starting at 1.

#include "drawing/Creator.h"
#include "drawing/Drawbox.h"
#include "drawing/ObjectStore.h"

#include <memory>

namespace tavro {

/// Closest view of both canvases, 1:10 (a box fills a hand's width of screen).
inline constexpr int kEscalaMaisProxima = 10;
/// Farthest view of both canvases, 1:2000: at least twice as far out as the
/// fit of the largest venue (65 m by 50 m) in the smallest window.
inline constexpr double kFatorMaisAfastado = 0.0005;

struct DrawingComponents {
    DrawingComponents();
    DrawingComponents(const DrawingComponents&) = delete;
    DrawingComponents& operator=(const DrawingComponents&) = delete;

    // Stores first: canvases and creators point at them.
    ObjectStore cdDataModule1; ///< side view
    ObjectStore cdDataModule2; ///< plan view
    Drawbox cdDrawbox1;        ///< side view
    Drawbox cdDrawbox2;        ///< plan view

    // Side view.
    std::shared_ptr<PolygonCreator> cdPolygons1;
    std::shared_ptr<TextCreator> cdText1;
    std::shared_ptr<PointCreator> cdPointsCota;
    std::shared_ptr<DimLineCreator> cdCotas;
    std::shared_ptr<RulerCreator> cdScales1;
    std::shared_ptr<LineCreator> cdLinhaOuvinte;
    std::shared_ptr<LineCreator> cdLinhaAmbiente;
    std::shared_ptr<LineCreator> cdLinhasDirectividadeSugerida;
    std::shared_ptr<LineCreator> cdLinhasDirectividadeAtual;
    std::shared_ptr<LineCreator> cdLinhasAnguloCobertura;
    std::shared_ptr<GradPolygonCreator> cdGradPolygons1;

    // Plan view.
    std::shared_ptr<RulerCreator> cdScales2;
    std::shared_ptr<PolygonCreator> cdPolygons2;
    std::shared_ptr<TextCreator> cdText2;
    std::shared_ptr<LineCreator> cdLinhaTAVRO;
    std::shared_ptr<LineCreator> cdLinesLocal;
    std::shared_ptr<LineCreator> cdLinesLocal2;
    std::shared_ptr<GradPolygonCreator> cdGradPolygons2;

    // Report rulers; their store is set before each use.
    std::shared_ptr<LineCreator> cdLinhaRegua;
    std::shared_ptr<TextCreator> cdTextRegua;
};

} // namespace tavro

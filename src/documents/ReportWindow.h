#pragma once
// What the report reads and drives in the main window, handed over by the
// form: the controls and design state, the record with the project name,
// the drawing components, the ribbon and the two settings panels, and hooks
// into the map, the colour scale, the labels and the height dimension.

#include "documents/DrawCommands.h"
#include "documents/ReportPage5.h"

#include <functional>
#include <memory>
#include <optional>

namespace tavro {

class DesignControls;
class ObjectStore;
class Platform;
class Ribbon;
class RollPanel;
struct DesignState;
struct DrawingComponents;
struct SideViewObjects;
struct TProjeto;

struct ReportWindow {
    Platform& platform;
    DesignControls& ctl;
    DesignState& estado;
    TProjeto& projeto;
    DrawingComponents& cd;
    SideViewObjects& obj;
    Ribbon& ribbon;
    RollPanel& pnVistaLateral;
    RollPanel& pnVistaSuperior;
};

/// Calls into other parts of the window. Each may be left empty: the report
/// then does without that part (no map drawn, no colour scale, labels left
/// as they are).
struct ReportHooks {
    /// Draws the sound-pressure map in the view in front, its colour scale
    /// and the scale's label picture.
    std::function<void()> DesenhaEscala;
    /// Removes the map of the view in front and hides the colour scale.
    std::function<void()> ApagaEscala;
    /// The colour bar picture of the scale panel.
    std::function<std::shared_ptr<const report::RasterImage>()> ImagemEscala;
    /// The scale's label texts as a vector picture the size of the panel.
    std::function<std::shared_ptr<const report::VectorPicture>()> FiguraRotulosEscala;
    /// Gives every label of a store the labels switch's visibility.
    std::function<void(ObjectStore&)> EscondeLegendas;
    /// Places the rig's height dimension.
    std::function<void()> AtualizaCotas;
    /// With the prediction map chosen, what the fifth page shows; nothing
    /// otherwise (and the report keeps its four pages).
    std::function<std::optional<report::PaginaDaPrevisao>()> Previsao;
};

} // namespace tavro

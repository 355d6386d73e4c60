#pragma once
// Zoom of both canvases: the automatic fit, zoom to an area, zoom out and in.

#include <functional>

namespace tavro {

class DesignControls;
class Drawbox;
class Platform;
class Ribbon;
struct DesignState;
struct DrawingComponents;
struct SideViewObjects;

/// The canvas of the ribbon page in front (page 0 side view, page 1 plan view).
Drawbox& CanvasAtivo(const Ribbon& ribbon, DrawingComponents& cd);

class Zoom {
public:
    /// A zoom step at 1:100 and closer adds or takes 0.005 off the factor;
    /// farther out that would overshoot, so a step there is a factor of 1.25.
    static constexpr double kPassoZoom = 0.005;
    static constexpr double kLimiarPassoFixo = 0.01;
    static constexpr double kRazaoPasso = 1.25;

    /// `aleatorio(n)` gives a whole number from 0 to n - 1 (the fit's small
    /// changing margin). Wires ribbon buttons 10 to 13.
    Zoom(const DesignControls& ctl, const DesignState& estado, DrawingComponents& cd,
         SideViewObjects& obj, Ribbon& ribbon, Platform& platform,
         std::function<int(int)> aleatorio);

    /// Fits the active view: the side view frames the rig's height, the
    /// venue's length and any raised zone with a margin.
    void ZoomAuto();
    void ZoomArea();
    void ZoomMenos();
    void ZoomMais();

    /// The canvas of the ribbon page in front.
    Drawbox& CanvasAtivo();

private:
    const DesignControls& ctl_;
    const DesignState& estado_;
    DrawingComponents& cd_;
    SideViewObjects& obj_;
    Ribbon& ribbon_;
    Platform& platform_;
    std::function<int(int)> aleatorio_;
};

} // namespace tavro

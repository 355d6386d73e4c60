#pragma once
// Zoom and keyboard commands of both canvases: the automatic fit, zoom to an
// area, zoom out and in, and the window's key handler.

namespace tavro {

class Drawbox;
class MainForm;

/// Key codes the window's key handler understands (the keyboard's virtual key numbers).
namespace tecla {
inline constexpr int kEnter = 13;
inline constexpr int k0 = 48;
inline constexpr int kF = 70;
inline constexpr int kG = 71;
inline constexpr int kR = 82;
inline constexpr int kNumpad0 = 96;
inline constexpr int kNumpadMais = 107;
inline constexpr int kNumpadMenos = 109;
inline constexpr int kMais = 187;
inline constexpr int kMenos = 189;
} // namespace tecla

class Zoom {
public:
    /// A zoom step at 1:100 and closer adds or takes 0.005 off the factor;
    /// farther out that would overshoot, so a step there is a factor of 1.25.
    static constexpr double kPassoZoom = 0.005;
    static constexpr double kLimiarPassoFixo = 0.01;
    static constexpr double kRazaoPasso = 1.25;

    explicit Zoom(MainForm& form);

    /// Fits the active view: the side view frames the rig's height, the
    /// venue's length and any raised zone with a margin.
    void ZoomAuto();
    void ZoomArea();
    void ZoomMenos();
    void ZoomMais();

    /// The window's key handler: sees every key before the focused control
    /// and consumes none.
    void FormKeyDown(int key, bool ctrl, bool alt);

    /// The canvas of the ribbon page in front.
    Drawbox& CanvasAtivo();

private:
    MainForm& f_;
};

} // namespace tavro

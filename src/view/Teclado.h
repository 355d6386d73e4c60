#pragma once
// The window's key handler: it sees every key before the focused control and
// turns the shortcuts into view commands and undo and redo.

#include <functional>

namespace tavro {

class CanvasAppearance;
class Platform;
class Zoom;
struct DrawingComponents;

/// Key codes the window's key handler understands (the keyboard's virtual key numbers).
namespace tecla {
inline constexpr int kEnter = 13;
inline constexpr int k0 = 48;
inline constexpr int kF = 70;
inline constexpr int kG = 71;
inline constexpr int kR = 82;
inline constexpr int kY = 89;
inline constexpr int kZ = 90;
inline constexpr int kNumpad0 = 96;
inline constexpr int kNumpadMais = 107;
inline constexpr int kNumpadMenos = 109;
inline constexpr int kMais = 187;
inline constexpr int kMenos = 189;
} // namespace tecla

class Teclado {
public:
    Teclado(Zoom& zoom, CanvasAppearance& aparencia, DrawingComponents& cd, Platform& platform)
        : zoom_(zoom), aparencia_(aparencia), cd_(cd), platform_(platform) {}

    /// True when the key was a command the focused control must not also
    /// take (undo and redo: a text box would undo its own typing too).
    bool FormKeyDown(int key, bool ctrl, bool alt, bool shift = false);

    /// Undo and redo of the design, wired by the form.
    std::function<void()> Desfazer, Refazer;

private:
    Zoom& zoom_;
    CanvasAppearance& aparencia_;
    DrawingComponents& cd_;
    Platform& platform_;
};

} // namespace tavro

#include "view/Teclado.h"

#include "drawing/DrawingComponents.h"
#include "shell/Platform.h"
#include "venue/Legends.h"
#include "view/CanvasAppearance.h"
#include "view/Zoom.h"

namespace tavro {

bool Teclado::FormKeyDown(int key, bool ctrl, bool alt, bool shift) {
    using namespace tecla;
    // Ctrl+Z undoes; Ctrl+Shift+Z and Ctrl+Y redo.
    if (ctrl && !alt && (key == kZ || key == kY)) {
        const bool refaz = key == kY || shift;
        const auto& comando = refaz ? Refazer : Desfazer;
        if (comando) comando();
        return true;
    }
    // The service shortcuts first; a key with Ctrl and Alt also passes the
    // Ctrl-only tests below.
    if (ctrl && alt) {
        if (key == kR) {
            cd_.cdDataModule1.ForEach([](DrawObject& o) { Legends::RedimensionaLegendas(o); });
            cd_.cdDrawbox1.Repaint();
        } else if (key == kF) {
            aparencia_.TrocaCorFundo();
        } else if (key == kG) {
            aparencia_.TrocaPadraoGrid();
        }
    }
    if (ctrl) {
        if (key == k0 || key == kNumpad0) zoom_.ZoomAuto();
        if (key == kMenos || key == kNumpadMenos) zoom_.ZoomMenos();
        if (key == kMais || key == kNumpadMais) zoom_.ZoomMais();
    }
    if (key == kEnter) platform_.FocusNextControl();
    return false;
}

} // namespace tavro

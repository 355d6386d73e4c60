#include "view/Zoom.h"

#include "drawing/SceneLookup.h"
#include "shell/UMain.h"

namespace tavro {

Zoom::Zoom(MainForm& form) : f_(form) {
    Ribbon& r = form.bsRibbon1;
    r.Button(10).OnClick = [this](Control&) { ZoomArea(); };
    r.Button(11).OnClick = [this](Control&) { ZoomMenos(); };
    r.Button(12).OnClick = [this](Control&) { ZoomMais(); };
    r.Button(13).OnClick = [this](Control&) { ZoomAuto(); };
}

Drawbox& Zoom::CanvasAtivo() {
    return f_.bsRibbon1.ActivePage() == 0 ? f_.cd.cdDrawbox1 : f_.cd.cdDrawbox2;
}

void Zoom::ZoomAuto() {
    ObjectStore& side = f_.cd.cdDataModule1;
    PolygonObject* esquerda = FindPolygon(side, "singlepoint_2");
    PolygonObject* direita = FindPolygon(side, "singlepoint_3");
    if (esquerda) esquerda->MoveTo({0, 0});
    if (direita) direita->MoveTo({0, 0});

    if (f_.bsRibbon1.ActivePage() == 0) {
        Drawbox& canvas = f_.cd.cdDrawbox1;
        canvas.SetZoomFactor(1.0);
        // The anchors widen what the fit sees: the rig's height with room
        // above it, the venue's length with a margin that changes a little
        // at every call, and any raised zone.
        if (esquerda) esquerda->MoveTo({-2000, f_.estado.AlturaRigMm + 2000});
        if (direita)
            direita->MoveTo({f_.ctl.sldCompAmb(1).Value() + 1000 + 100 * f_.Random(5), -1000});
        for (int k = 3; k >= 2; --k) {
            if (!f_.ctl.gbAmbAtivo(k).Checked()) continue;
            const LineObject* ouvinte = f_.obj.LinhaOuvinte[k].Get();
            if (!ouvinte) continue;
            if (esquerda && esquerda->ReferenceY() < ouvinte->EndY() + 1000)
                esquerda->MoveTo({-2000, ouvinte->EndY() + 1000});
            if (direita && direita->ReferenceX() < ouvinte->EndX() + 1000)
                direita->MoveTo({ouvinte->EndX() + 1000, -1000});
        }
        canvas.SetZoomFactor(0);
        canvas.Repaint();
    } else {
        Drawbox& canvas = f_.cd.cdDrawbox2;
        canvas.SetZoomFactor(canvas.ZoomFactor() + 0.01);
        canvas.SetZoomFactor(0);
        canvas.SetZoomFactor(0);
    }
}

void Zoom::ZoomArea() { f_.platform.ActivateZoomTool(f_.bsRibbon1.ActivePage()); }

// The canvas keeps the factor within its range, so both commands stop at
// the same limits as the wheel.
void Zoom::ZoomMenos() {
    Drawbox& canvas = CanvasAtivo();
    const double f = canvas.ZoomFactor();
    canvas.SetZoomFactor(f > kLimiarPassoFixo ? f - kPassoZoom : f / kRazaoPasso);
}

void Zoom::ZoomMais() {
    Drawbox& canvas = CanvasAtivo();
    const double f = canvas.ZoomFactor();
    canvas.SetZoomFactor(f >= kLimiarPassoFixo ? f + kPassoZoom : f * kRazaoPasso);
}

void Zoom::FormKeyDown(int key, bool ctrl, bool alt) {
    using namespace tecla;
    // The service shortcuts first; a key with Ctrl and Alt also passes the
    // Ctrl-only tests below.
    if (ctrl && alt) {
        if (key == kR) {
            f_.cd.cdDataModule1.ForEach([](DrawObject& o) { Legends::RedimensionaLegendas(o); });
            f_.cd.cdDrawbox1.Repaint();
        } else if (key == kF) {
            f_.appearance.TrocaCorFundo();
        } else if (key == kG) {
            f_.appearance.TrocaPadraoGrid();
        }
    }
    if (ctrl) {
        if (key == k0 || key == kNumpad0) ZoomAuto();
        if (key == kMenos || key == kNumpadMenos) ZoomMenos();
        if (key == kMais || key == kNumpadMais) ZoomMais();
    }
    if (key == kEnter) f_.platform.FocusNextControl();
}

} // namespace tavro

#include "view/Zoom.h"

#include "drawing/DrawingComponents.h"
#include "drawing/SideViewObjects.h"
#include "shell/DesignControls.h"
#include "shell/DesignState.h"
#include "shell/Menus.h"
#include "shell/ModelosDaJanela.h"
#include "shell/Platform.h"

namespace tavro {

Drawbox& CanvasAtivo(const Ribbon& ribbon, DrawingComponents& cd) {
    return ribbon.ActivePage() == 0 ? cd.cdDrawbox1 : cd.cdDrawbox2;
}

Zoom::Zoom(const DesignControls& ctl, const DesignState& estado, DrawingComponents& cd,
           SideViewObjects& obj, Ribbon& ribbon, Platform& platform,
           std::function<int(int)> aleatorio)
    : ctl_(ctl), estado_(estado), cd_(cd), obj_(obj), ribbon_(ribbon), platform_(platform),
      aleatorio_(std::move(aleatorio)) {
    ribbon.Button(10).OnClick = [this](Control&) { ZoomArea(); };
    ribbon.Button(11).OnClick = [this](Control&) { ZoomMenos(); };
    ribbon.Button(12).OnClick = [this](Control&) { ZoomMais(); };
    ribbon.Button(13).OnClick = [this](Control&) { ZoomAuto(); };
}

Drawbox& Zoom::CanvasAtivo() {
    return tavro::CanvasAtivo(ribbon_, cd_);
}

void Zoom::ZoomAuto() {
    PolygonObject* esquerda = obj_.SinglePoint[2].Get();
    PolygonObject* direita = obj_.SinglePoint[3].Get();
    if (esquerda) esquerda->MoveTo({0, 0});
    if (direita) direita->MoveTo({0, 0});

    if (ribbon_.ActivePage() == 0) {
        Drawbox& canvas = cd_.cdDrawbox1;
        canvas.SetZoomFactor(1.0);
        // The anchors widen what the fit sees: the rig's height with room
        // above it, the venue's length with a margin that changes a little
        // at every call, and any raised zone.
        if (esquerda) esquerda->MoveTo({-2000, estado_.AlturaRigMm + 2000});
        if (direita)
            direita->MoveTo({ctl_.sldCompAmb(1).Value() + 1000 + 100 * aleatorio_(5), -1000});
        const ModeloPlateia plateia = ModeloPlateiaDaJanela(ctl_, estado_);
        for (int k = 3; k >= 2; --k) {
            // A raised zone counts once its lines are drawn.
            if (!ctl_.gbAmbAtivo(k).Checked() || !obj_.LinhaOuvinte[k].Get()) continue;
            const IPoint fim = PontoDesenhado(plateia.Zona(k).ouvinte.P2);
            if (esquerda && esquerda->ReferenceY() < fim.y + 1000)
                esquerda->MoveTo({-2000, fim.y + 1000});
            if (direita && direita->ReferenceX() < fim.x + 1000)
                direita->MoveTo({fim.x + 1000, -1000});
        }
        canvas.SetZoomFactor(0);
        canvas.Repaint();
    } else {
        // The fit replaces whatever factor the plan view had, and a second
        // fit of the same objects gives the same view: one fit is enough.
        cd_.cdDrawbox2.SetZoomFactor(0);
    }
}

void Zoom::ZoomArea() {
    platform_.ActivateZoomTool(ribbon_.ActivePage());
}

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

} // namespace tavro

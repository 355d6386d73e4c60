/*
 * Keeps the labels of both drawings in step with one shared flag: ribbon button 1 flips it, sets
 * the rig height dimension to match, applies it to every object of both stores, repaints each
 * drawbox, swaps the button image and notifies the redraw tracker.
 */
#include "venue/Legends.h"

#include "drawing/DrawingComponents.h"
#include "drawing/SideViewObjects.h"
#include "shell/Menus.h"
#include "shell/Redesenho.h"

namespace tavro {

Legends::Legends(bool& legendasVisiveis, DrawingComponents& cd, SideViewObjects& obj,
                 Ribbon& ribbon, Redesenho& redesenho)
    : legendasVisiveis_(legendasVisiveis), cd_(cd), obj_(obj), ribbon_(ribbon),
      redesenho_(redesenho) {
    ribbon.Button(1).OnClick = [this](Control&) { bsRibbon1Buttons1Click(); };
}

void Legends::EscondeLegendas(DrawObject& o) const {
    AplicaVisibilidadeDeRotulo(o, legendasVisiveis_);
}

void Legends::EscondeLegendasEm(ObjectStore& store) const {
    AplicaVisibilidadeDeRotulos(store, legendasVisiveis_);
}

void Legends::RedimensionaLegendas(DrawObject& o) {
    if (!o.IsShown()) o.Show();
}

void Legends::bsRibbon1Buttons1Click() {
    legendasVisiveis_ = !legendasVisiveis_;
    if (DimensionLineObject* cota = obj_.LinhaCotaRig.Get()) cota->SetVisible(legendasVisiveis_);
    EscondeLegendasEm(cd_.cdDataModule2);
    cd_.cdDrawbox2.Repaint();
    EscondeLegendasEm(cd_.cdDataModule1);
    cd_.cdDrawbox1.Repaint();
    // The flag converts to 1 or 0, giving image 9 while labels show and 1 while hidden.
    ribbon_.Button(1).SetImageIndex(8 * legendasVisiveis_ + 1);
    redesenho_.LegendasAlternadas();
}

} // namespace tavro

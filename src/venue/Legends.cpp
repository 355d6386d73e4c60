#include "venue/Legends.h"

#include "shell/UMain.h"

namespace tavro {

Legends::Legends(MainForm& form) : f_(form) {
    form.bsRibbon1.Button(1).OnClick = [this](Control&) { bsRibbon1Buttons1Click(); };
}

void Legends::EscondeLegendas(DrawObject& o) const {
    if (o.ClassName() == kClasseRotulo) o.SetVisible(f_.estado.LegendasVisiveis);
}

void Legends::EscondeLegendasEm(ObjectStore& store) const {
    store.ForEach([this](DrawObject& o) { EscondeLegendas(o); });
}

void Legends::RedimensionaLegendas(DrawObject& o) {
    if (!o.IsShown()) o.Show();
}

void Legends::bsRibbon1Buttons1Click() {
    DesignState& s = f_.estado;
    s.LegendasVisiveis = !s.LegendasVisiveis;
    if (DimensionLineObject* cota = f_.obj.LinhaCotaRig.Get()) cota->SetVisible(s.LegendasVisiveis);
    EscondeLegendasEm(f_.cd.cdDataModule2);
    f_.cd.cdDrawbox2.Repaint();
    EscondeLegendasEm(f_.cd.cdDataModule1);
    f_.cd.cdDrawbox1.Repaint();
    f_.bsRibbon1.Button(1).SetImageIndex(8 * s.LegendasVisiveis + 1);
    f_.venue.AtualizaCotas();
}

} // namespace tavro

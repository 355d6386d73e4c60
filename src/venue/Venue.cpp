#include "venue/Venue.h"

#include "base/Rounding.h"
#include "drawing/SideViewObjects.h"
#include "geometry/UTrig.h"
#include "shell/DesignControls.h"
#include "shell/DesignState.h"
#include "shell/ModeloRig.h"
#include "shell/ModelosDaJanela.h"
#include "shell/Redesenho.h"

#include <algorithm>

namespace tavro {

namespace {

// Heights become millimetres as value x 100 x 10, rounded to even.
int AlturaMm(double metros) {
    return RoundHalfEven(metros * 100 * 10);
}

// The start of zone 1 stays at least a metre before its end.
void LimitaDistAmb1(NumericEdit& dist, double comp) {
    if (dist.Value() >= comp) dist.SetValue(comp - 1);
    if (dist.Value() < 0) dist.SetValue(0);
}

} // namespace

Venue::Venue(DesignControls& ctl, DesignState& estado, SideViewObjects& obj, Redesenho& redesenho)
    : ctl_(ctl), estado_(estado), obj_(obj), redesenho_(redesenho) {
    // Each handler checks the loading flag itself, so a caller that runs one
    // directly (opening a project) gets the same guard as the control's event.
    DesignControls& c = ctl;
    auto on = [this](void (Venue::*h)()) { return [this, h](Control&) { (this->*h)(); }; };
    auto onK = [this](void (Venue::*h)(int), int k) {
        return [this, h, k](Control&) { (this->*h)(k); };
    };
    c.sldCompAmb(1).OnChange = on(&Venue::sldCompAmb1Change);
    c.edtCompAmb(1).OnExit = on(&Venue::edtCompAmb1Exit);
    c.edtDistAmb(1).OnExit = on(&Venue::edtDistAmb1Exit);
    c.edtAltIniAmb(1).OnExit = on(&Venue::edtAltIniAmb1Exit);
    c.edtAltFinAmb(1).OnExit = on(&Venue::edtAltFinAmb1Exit);
    for (int k = 1; k <= 3; ++k)
        c.sldCompAmb(k).OnMouseUp = on(&Venue::sldCompAmbMouseUp);
    for (int k = 2; k <= 3; ++k) {
        c.edtCompAmb(k).OnExit = onK(&Venue::edtCompAmbExit, k);
        c.sldCompAmb(k).OnChange = onK(&Venue::sldCompAmbChange, k);
        c.edtDistAmb(k).OnExit = onK(&Venue::edtDistAmbExit, k);
        c.edtAltIniAmb(k).OnExit = onK(&Venue::edtAltIniAmbExit, k);
        c.edtAltFinAmb(k).OnExit = onK(&Venue::edtAltFinAmbExit, k);
        c.gbAmbAtivo(k).OnChecked = onK(&Venue::gbAmbAtivoChecked, k);
    }
    c.edtAlturaOuvinte.OnExit = on(&Venue::edtAlturaOuvinteExit);
    c.edtLargIniAmb1.OnChange = on(&Venue::edtLargAmb1Change);
    c.edtLargFinAmb1.OnChange = on(&Venue::edtLargAmb1Change);
}

int AlturaDoQuadroMm(int alturaMaximaRigMm, const ModeloRig& rig) {
    constexpr int kFolga = 1000;
    int topo = alturaMaximaRigMm + kFolga;
    // The lines start at the boxes; a hung rig's boxes are always below the
    // slider's top, a stack's may stand above it.
    for (int k = 1; k <= rig.qtdCaixas; ++k)
        topo = std::max(topo, TopoDesenhadoMm(rig.Caixa(k).contorno) + kFolga);
    return topo;
}

void limitaLinhaAmb(const DesignControls& c, RSegment& s) {
    limitaLinhaAmb(s, c.edtLargIniAmb1.Value(), c.edtLargFinAmb1.Value(), c.edtCompAmb(1).Value());
}

bool Venue::Carregando() const {
    return estado_.Carregando;
}

// ------------------------------------------------------------------ zone 1

void Venue::sldCompAmb1Change() {
    if (Carregando()) return;
    DesignControls& c = ctl_;
    DesignState& s = estado_;
    redesenho_.DesenhoVaiMudar();
    s.AlterandoAmb1 = true;
    c.edtCompAmb(1).SetValue(c.sldCompAmb(1).Value() / 100.0 / 10.0);
    c.sldCompAmb(1).SetHint(c.edtCompAmb(1).Text() + "m");
    // Zones 2 and 3 are pushed against the new far end and cut to fit. The
    // test is on zone 2 for both, so zone 3's limits follow even while off.
    // With zone 2 off the zones keep their place and are only kept inside
    // zone 1, so that switching them on never shows a zone past the far wall.
    for (int k = 2; k <= 3; ++k) {
        c.sldCompAmb(k).SetMax(MaximoZonaMm(k));
        if (c.gbAmbAtivo(2).Checked()) {
            const double comp1 = c.edtCompAmb(1).Value();
            c.edtCompAmb(k).SetValue(RoundHalfEven(c.sldCompAmb(k).Value() / 100.0) / 10.0);
            c.edtDistAmb(k).SetValue(comp1 - c.edtCompAmb(k).Value());
            edtCompAmbExit(k);
            edtDistAmbExit(k);
        } else {
            LimitaZona(k);
            PosicionaZonaX(k);
        }
    }
    // A shorter venue may leave zone 1's start beyond its end; the edit's exit
    // handler would pull it back only after the lines were placed (and a
    // dragged slider has no exit at all), leaving the floor drawn backwards.
    LimitaDistAmb1(c.edtDistAmb(1), c.edtCompAmb(1).Value());
    PosicionaZona1X();
    redesenho_.ComprimentoMudou();
    s.AlterandoAmb1 = false;
}

void Venue::PosicionaZona1X() {
    const int inicio = RoundHalfEven(ctl_.edtDistAmb(1).Value() * 1000);
    const int fim = ctl_.sldCompAmb(1).Value();
    for (LineObject* l : {obj_.LinhaPiso[1].Get(), obj_.LinhaOuvinte[1].Get()}) {
        if (!l) continue;
        l->SetStartX(inicio);
        l->SetEndX(fim);
    }
}

void Venue::sldCompAmbMouseUp() {
    if (Carregando()) return;
    redesenho_.ZonaMudou();
}

void Venue::edtCompAmb1Exit() {
    if (Carregando()) return;
    DesignControls& c = ctl_;
    NumericEdit& comp = c.edtCompAmb(1);
    NumericEdit& dist = c.edtDistAmb(1);
    comp.SetValue(ArredondaDecimais(comp.Value(), 1));
    c.sldCompAmb(1).SetValue(RoundHalfEven(comp.Value() * 1000));
    LimitaDistAmb1(dist, comp.Value());
    redesenho_.ComprimentoConfirmado();
}

void Venue::edtDistAmb1Exit() {
    if (Carregando()) return;
    DesignControls& c = ctl_;
    LimitaDistAmb1(c.edtDistAmb(1), c.edtCompAmb(1).Value());
    sldCompAmb1Change();
    redesenho_.ZonaMudou();
}

void Venue::edtAltIniAmb1Exit() {
    if (Carregando()) return;
    PosicionaZonaY(1, true, ctl_.edtAltIniAmb(1).Value());
    redesenho_.ZonaMudou();
}

void Venue::edtAltFinAmb1Exit() {
    if (Carregando()) return;
    PosicionaZonaY(1, false, ctl_.edtAltFinAmb(1).Value());
    redesenho_.ZonaMudou();
}

// --------------------------------------------------------------- zones 2, 3

void Venue::PosicionaZonaX(int k) {
    DesignControls& c = ctl_;
    const int inicio = RoundHalfEven(c.edtDistAmb(k).Value() * 1000);
    const int fim = inicio + c.sldCompAmb(k).Value();
    for (LineObject* l : {obj_.LinhaPiso[k].Get(), obj_.LinhaOuvinte[k].Get()}) {
        if (!l) continue;
        l->SetStartX(inicio);
        l->SetEndX(fim);
    }
}

void Venue::PosicionaZonaY(int k, bool inicio, double alturaM) {
    const int piso = AlturaMm(alturaM);
    const int ouvinte = piso + MetresToMm(ctl_.edtAlturaOuvinte.Value());
    if (LineObject* l = obj_.LinhaPiso[k].Get()) inicio ? l->SetStartY(piso) : l->SetEndY(piso);
    if (LineObject* l = obj_.LinhaOuvinte[k].Get())
        inicio ? l->SetStartY(ouvinte) : l->SetEndY(ouvinte);
}

int Venue::MaximoZonaMm(int k) const {
    const DesignControls& c = ctl_;
    return RoundHalfEven(std::min(c.edtCompAmb(1).Value(), c.edtCompAmb(k).Max()) * 1000);
}

void Venue::LimitaZona(int k) {
    DesignControls& c = ctl_;
    const double comp1 = c.edtCompAmb(1).Value();
    NumericEdit& comp = c.edtCompAmb(k);
    NumericEdit& dist = c.edtDistAmb(k);
    if (comp.Value() > comp1) comp.SetValue(comp1);
    if (dist.Value() + comp.Value() > comp1) dist.SetValue(comp1 - comp.Value());
    if (dist.Value() < 0) dist.SetValue(0);
}

double Venue::AlturaMaximaZona() const {
    // A raised zone stays below the top of the room the rig may reach.
    return ctl_.sldAlturaRig.Max() / 1000.0 - ctl_.edtAlturaOuvinte.Value();
}

void Venue::edtCompAmbExit(int k) {
    if (Carregando()) return;
    DesignControls& c = ctl_;
    NumericEdit& comp = c.edtCompAmb(k);
    comp.SetValue(std::clamp(comp.Value(), 5.0, 20.0));
    comp.SetValue(ArredondaDecimais(comp.Value(), 1));
    Slider& sld = c.sldCompAmb(k);
    const int mm = RoundHalfEven(comp.Value() * 1000);
    sld.SetValue(mm);
    // The slider is capped at zone 1's length; when it could not take the
    // value (and so did not fire), the edit must not claim a longer zone than
    // the one drawn.
    if (sld.Value() != mm) comp.SetValue(sld.Value() / 100.0 / 10.0);
    // A longer zone keeps its end before the far wall by starting earlier.
    LimitaZona(k);
    PosicionaZonaX(k);
    if (!estado_.AlterandoAmb1) redesenho_.ZonaMudou();
}

void Venue::sldCompAmbChange(int k) {
    if (Carregando()) return;
    DesignControls& c = ctl_;
    c.edtCompAmb(k).SetValue(c.sldCompAmb(k).Value() / 100.0 / 10.0);
    c.sldCompAmb(k).SetHint(c.edtCompAmb(k).Text() + "m");
    LimitaZona(k);
    PosicionaZonaX(k);
    if (!estado_.AlterandoAmb1) redesenho_.ZonaMudou();
}

void Venue::edtDistAmbExit(int k) {
    if (Carregando()) return;
    DesignControls& c = ctl_;
    NumericEdit& dist = c.edtDistAmb(k);
    const double comp1 = c.edtCompAmb(1).Value();
    const double comp = c.edtCompAmb(k).Value();
    if (dist.Value() + comp >= comp1) dist.SetValue(comp1 - comp);
    if (dist.Value() < 0) dist.SetValue(0);
    sldCompAmbChange(k);
    if (!estado_.AlterandoAmb1) redesenho_.ZonaMudou();
}

void Venue::LimitaAlturaZona(NumericEdit& alt) const {
    const double hmax = AlturaMaximaZona();
    if (alt.Value() > hmax) alt.SetValue(hmax);
    if (alt.Value() < 0) alt.SetValue(0);
}

void Venue::edtAltIniAmbExit(int k) {
    if (Carregando()) return;
    NumericEdit& alt = ctl_.edtAltIniAmb(k);
    LimitaAlturaZona(alt);
    PosicionaZonaY(k, true, alt.Value());
    redesenho_.ZonaMudou();
}

void Venue::edtAltFinAmbExit(int k) {
    if (Carregando()) return;
    NumericEdit& alt = ctl_.edtAltFinAmb(k);
    // A raised zone ends above the end of the zone before it.
    const double anterior = ctl_.edtAltFinAmb(k - 1).Value();
    if (alt.Value() < anterior) alt.SetValue(anterior + 0.1);
    LimitaAlturaZona(alt);
    PosicionaZonaY(k, false, alt.Value());
    redesenho_.ZonaMudou();
}

void Venue::gbAmbAtivoChecked(int k) {
    if (Carregando()) return;
    DesignControls& c = ctl_;
    redesenho_.DesenhoVaiMudar();
    if (c.gbAmbAtivo(3).Checked() && !c.gbAmbAtivo(2).Checked())
        c.gbAmbAtivo(3).SetChecked(false); // runs zone 3's own handler
    c.gbAmbAtivo(3).SetCheckBoxVisible(c.gbAmbAtivo(2).Checked());
    // The zone starts against the far end of the venue.
    c.edtDistAmb(k).SetValue(c.edtCompAmb(1).Value() - c.edtCompAmb(k).Value());
    edtDistAmbExit(k);
    const bool ativo = c.gbAmbAtivo(k).Checked();
    if (LineObject* l = obj_.LinhaPiso[k].Get()) l->SetVisible(ativo);
    if (LineObject* l = obj_.LinhaOuvinte[k].Get()) l->SetVisible(ativo);
    edtCompAmbExit(k);
    edtDistAmbExit(k);
    edtAltIniAmbExit(k);
    edtAltFinAmbExit(k);
    redesenho_.ZonaMudou();
}

// ------------------------------------------------------------------ others

void Venue::edtAlturaOuvinteExit() {
    if (Carregando()) return;
    NumericEdit& ouvinte = ctl_.edtAlturaOuvinte;
    redesenho_.DesenhoVaiMudar();
    ouvinte.SetValue(std::clamp(ouvinte.Value(), 0.0, 2.5));
    edtAltIniAmb1Exit();
    edtAltFinAmb1Exit();
    for (int k = 2; k <= 3; ++k) {
        if (!ctl_.gbAmbAtivo(k).Checked()) continue;
        edtAltIniAmbExit(k);
        edtAltFinAmbExit(k);
    }
}

void Venue::edtLargAmb1Change() {
    if (Carregando()) return;
    // The next plan-view build centres both sets on the new widths.
    estado_.CentraConjuntos();
}

void Venue::PosicionaZonas() {
    if (Carregando()) return;
    DesignControls& c = ctl_;
    redesenho_.DesenhoVaiMudar();
    // The zone handlers would treat the loaded values as a user's edit and
    // move raised zones against the far wall, losing where they were saved.
    LimitaDistAmb1(c.edtDistAmb(1), c.edtCompAmb(1).Value());
    PosicionaZona1X();
    for (int k = 2; k <= 3; ++k) {
        LimitaZona(k);
        PosicionaZonaX(k);
    }
    for (int k = 1; k <= 3; ++k) {
        PosicionaZonaY(k, true, c.edtAltIniAmb(k).Value());
        PosicionaZonaY(k, false, c.edtAltFinAmb(k).Value());
    }
    redesenho_.ZonaMudou();
}

void Venue::AtualizaCotas() {
    const DesignState& s = estado_;
    if (s.Carregando || s.CriandoRig) return;
    // Nothing to measure until the last box is drawn.
    const int ultima = ctl_.edtCaixas.Value();
    if (ultima < 1 || ultima > s.QtdCaixas) return;
    DimensionLineObject* cota = obj_.LinhaCotaRig.Get();
    PointObject* ancora = cota ? cota->FirstPoint() : nullptr;
    if (!ancora) return;
    // The dimension reads the clearance under the lowest box when hung, the
    // height of the top of the stack when standing, in the millimetres the
    // box is drawn at.
    const ModeloRig rig = ModeloRigDaJanela(ctl_, s);
    const Contorno& caixa = rig.Caixa(ultima).contorno;
    if (ctl_.rgFixacao.ItemIndex() == kFixacaoFlown)
        ancora->MoveTo({-800, BaseDesenhadaMm(caixa)});
    else
        ancora->MoveTo({-2000, TopoDesenhadoMm(caixa)});
    ancora->RedrawArea();
}

} // namespace tavro

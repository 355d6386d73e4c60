#include "planview/Conjuntos.h"

#include "base/Rounding.h"
#include "drawing/DrawingComponents.h"
#include "drawing/SceneLookup.h"
#include "drawing/SceneNames.h"
#include "drawing/Turns.h"
#include "geometry/UTrig.h"
#include "planview/PlanViewObjects.h"
#include "shell/DesignControls.h"
#include "shell/DesignState.h"
#include "shell/ModelosDaJanela.h"
#include "shell/Redesenho.h"

#include <algorithm>

namespace tavro {

namespace {

/// Half of the 100-degree horizontal coverage of a set, in radians.
constexpr double kMeiaCobertura = 0.8726646259971648;
/// ScaleSegment factor that puts the far end 50 symbol depths (14 m) ahead.
constexpr double kFatorLinha = 2000.0;

} // namespace

Conjuntos::Conjuntos(DesignControls& ctl, DesignState& estado, DrawingComponents& cd,
                     PlanViewObjects& obj, Redesenho& redesenho)
    : ctl_(ctl), estado_(estado), cd_(cd), obj_(obj), redesenho_(redesenho) {
    auto on = [this](void (Conjuntos::*h)()) { return [this, h](Control&) { (this->*h)(); }; };
    ctl_.sldQtdTAVRO.OnChange = on(&Conjuntos::sldQtdTAVROChange);
    ctl_.Set(1).sldAngulo->OnChange = on(&Conjuntos::sldAnguloTAVRO1Change);
    ctl_.Set(2).sldAngulo->OnChange = on(&Conjuntos::sldAnguloTAVRO2Change);
    ctl_.Set(1).sldPosicao->OnChange = on(&Conjuntos::sldPosicaoTAVRO1Change);
    ctl_.Set(2).sldPosicao->OnChange = on(&Conjuntos::sldPosicaoTAVRO2Change);
    ctl_.Set(1).edtAngulo->OnExit = on(&Conjuntos::edtAnguloTAVRO1Exit);
    ctl_.Set(2).edtAngulo->OnExit = on(&Conjuntos::edtAnguloTAVRO2Exit);
    ctl_.Set(1).edtPosicao->OnExit = on(&Conjuntos::edtPosicaoTAVRO1Exit);
    ctl_.Set(2).edtPosicao->OnExit = on(&Conjuntos::edtPosicaoTAVRO2Exit);
    // The venue handles the widths' typing; their entry limits the sets.
    ctl_.edtLargIniAmb1.OnExit = on(&Conjuntos::edtLargIniAmb1Exit);
    // The clickable labels do what their buttons do.
    for (auto* b : {ctl_.Set(1).btnResetAngulo.get(), ctl_.Set(1).lblResetAngulo.get()})
        b->OnClick = on(&Conjuntos::btnResetAnguloTAVRO1Click);
    for (auto* b : {ctl_.Set(2).btnResetAngulo.get(), ctl_.Set(2).lblResetAngulo.get()})
        b->OnClick = on(&Conjuntos::btnResetAnguloTAVRO2Click);
    for (auto* b : {ctl_.Set(1).btnCentralizar.get(), ctl_.Set(1).lblCentralizar.get()})
        b->OnClick = on(&Conjuntos::btnCentralizarTAVRO1Click);
    for (auto* b : {ctl_.Set(2).btnCentralizar.get(), ctl_.Set(2).lblCentralizar.get()})
        b->OnClick = on(&Conjuntos::btnCentralizarTAVRO2Click);
}

SetControls& Conjuntos::Set(int k) {
    return ctl_.Set(k);
}

double& Conjuntos::AnguloAnterior(int k) {
    return k == 1 ? estado_.AnguloAnteriorTAVRO1 : estado_.AnguloAnteriorTAVRO2;
}

void Conjuntos::RepintaVista() {
    cd_.cdDrawbox2.Repaint();
}

double Conjuntos::AlturaCantoInicial() const {
    return AlturaCantoInicialMm(ctl_.edtLargIniAmb1.Value(), ctl_.edtLargFinAmb1.Value());
}

// ------------------------------------------------------------ number of sets

void Conjuntos::sldQtdTAVROChange() {
    if (estado_.Carregando) return;
    const bool dois = ctl_.sldQtdTAVRO.Value() >= 2;
    Set(2).gbTAVRO->SetVisible(dois);
    Set(1).gbTAVRO->SetCaption(dois ? "TAVRO 1 (RIGHT)" : "TAVRO 1 (MONO)");
    ctl_.TAVRODivider2.SetVisible(Set(2).gbTAVRO->Visible());
    // The sets share the stage edge differently now: both are centred again.
    estado_.CentraConjuntos();
    redesenho_.ConjuntosMudaram();
}

// -------------------------------------------------------------------- angle

void Conjuntos::sldAnguloTAVROChange(int k) {
    if (estado_.Carregando) return;
    redesenho_.DesenhoVaiMudar();
    const int angulo = Set(k).sldAngulo->Value();
    Set(k).edtAngulo->SetValue(angulo);
    PolygonObject* simbolo = FindPolygon(cd_.cdDataModule2, nomes::TAVRO(k));
    if (!simbolo) return;
    // The symbol carries the turn of its last angle: take it back, then
    // apply the new one, both about the symbol's centre.
    double& anterior = AnguloAnterior(k);
    double& giro = estado_.GiroConjunto.at(static_cast<std::size_t>(k));
    if (anterior != 0) {
        GiraSobreReferencia(*simbolo, -anterior);
        giro -= anterior;
    }
    GiraSobreReferencia(*simbolo, angulo);
    giro += angulo;
    anterior = angulo;
    AtualizaLinhasTAVRO(k == 1 ? 1 : 0);
    RepintaVista();
}

void Conjuntos::edtAnguloTAVROExit(int k) {
    SetControls& s = Set(k);
    s.sldAngulo->SetValue(TruncToInt(s.edtAngulo->Value()));
    // A fraction typed into the edit, or a value the slider already had,
    // leaves the slider's change handler silent; the edit must still show the
    // angle the set is turned by.
    if (s.edtAngulo->Value() != s.sldAngulo->Value()) s.edtAngulo->SetValue(s.sldAngulo->Value());
}

void Conjuntos::btnResetAnguloTAVROClick(int k) {
    Set(k).sldAngulo->SetValue(0);
}

// ----------------------------------------------------------------- position

void Conjuntos::PosicionaSimbolo(int k, int y) {
    PolygonObject* simbolo = FindPolygon(cd_.cdDataModule2, nomes::TAVRO(k));
    if (!simbolo) return;
    const IPoint centro{kXCentroConjunto, y};
    simbolo->MoveTo(centro);
    estado_.CentroConjunto.at(static_cast<std::size_t>(k)) = centro;
    AtualizaLinhasTAVRO(k);
    RepintaVista();
}

void Conjuntos::sldPosicaoTAVROChange(int k) {
    if (estado_.Carregando) return;
    // Set 2 with one set is not on the edge: its slider follows the ranges
    // of the halves, and a move of it moves nothing and says nothing of the
    // design (its edit keeps the design's value).
    if (k > ctl_.sldQtdTAVRO.Value()) return;
    redesenho_.DesenhoVaiMudar();
    SetControls& s = Set(k);
    s.edtPosicao->SetValue(s.sldPosicao->Value() / 1000.0);
    PosicionaSimbolo(k, CentroDoConjuntoMm(k, ctl_.edtLargIniAmb1.Value(),
                                           ctl_.edtLargFinAmb1.Value(), s.edtPosicao->Value()));
}

void Conjuntos::edtPosicaoTAVROExit(int k) {
    SetControls& s = Set(k);
    // Whole decimetres, halves up.
    s.edtPosicao->SetValue(ArredondaDecimais(s.edtPosicao->Value(), 1));
    s.sldPosicao->SetValue(RoundHalfEven(s.edtPosicao->Value() * 1000));
    // When the slider clamped the value to where it already stood, its change
    // handler did not run; the edit (which the project file and the report
    // read) must not keep claiming a position the set does not have.
    if (RoundHalfEven(s.edtPosicao->Value() * 1000) != s.sldPosicao->Value())
        s.edtPosicao->SetValue(s.sldPosicao->Value() / 1000.0);
}

void Conjuntos::edtLargIniAmb1Exit() {
    if (estado_.Carregando) return;
    // A slider beyond its new end is pulled back and its handler moves the
    // set and its edit.
    ctl_.AjustaFaixasDosConjuntos();
    for (int k = 1; k <= ctl_.sldQtdTAVRO.Value(); ++k) {
        SetControls& s = Set(k);
        if (MetresToMm(s.edtPosicao->Value()) != s.sldPosicao->Value())
            s.edtPosicao->SetValue(s.sldPosicao->Value() / 1000.0);
    }
}

void Conjuntos::Centraliza(int k) {
    if (k == 2) {
        Set(2).sldPosicao->SetValue(TruncToInt(ctl_.edtLargIniAmb1.Value() / 4 * 1000));
        return;
    }
    const int meio = TruncToInt(ctl_.edtLargIniAmb1.Value() / 2 * 1000);
    Set(1).sldPosicao->SetValue(ctl_.sldQtdTAVRO.Value() < 2 ? meio : meio / 2);
}

// ------------------------------------------------------------ coverage lines

void Conjuntos::AtualizaLinhasTAVRO(int conjunto) {
    if (estado_.Carregando) return;
    const double larguraIni = ctl_.edtLargIniAmb1.Value();
    const double larguraFin = ctl_.edtLargFinAmb1.Value();
    const double comprimento = ctl_.edtCompAmb(1).Value();
    for (int k = 1; k <= 2; ++k) {
        if (conjunto != 0 && conjunto != k) continue;
        if (!obj_.ConjuntoDesenhado(k)) continue;
        // From the symbol's centre along its aim as drawn (its front point in
        // whole millimetres), 14 m out.
        const ModeloConjunto conjunto = ModeloConjuntoDaJanela(estado_, k);
        const IPoint inicio = PontoDesenhado(conjunto.centro);
        RSegment eixo{ParaReal(inicio), ParaReal(PontoDesenhado(conjunto.frente))};
        ScaleSegment(eixo, kFatorLinha);
        const IPoint fim = PontoDesenhado(eixo.P2);
        for (int lado = 0; lado < 2; ++lado) {
            LineObject* linha = obj_.LinhasTAVRO.at(2 * k - 1 + lado).Get();
            if (!linha) continue;
            linha->SetStart(inicio);
            linha->SetEnd(fim);
            linha->SetRotateAboutPoint(false);
            linha->Rotate(inicio, lado == 0 ? kMeiaCobertura : -kMeiaCobertura);
            const RSegment antes{ParaReal(linha->Start()), ParaReal(linha->End())};
            RSegment s = antes;
            limitaLinhaAmb(s, larguraIni, larguraFin, comprimento);
            // A line that meets no side of the zone (a set whose centre lies
            // outside a sharply widening zone, turned away from it) would be
            // left at the clip's 350 m working length and shrink the fitted
            // view to a speck; it keeps its 14 m instead.
            RSegment alongada = antes;
            ScaleSegment(alongada, 1000.0);
            if (s.P2 == alongada.P2) continue;
            linha->SetEnd({RoundHalfEven(s.P2.x), RoundHalfEven(s.P2.y)});
        }
    }
}

} // namespace tavro

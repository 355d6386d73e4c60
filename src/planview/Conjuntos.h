#pragma once
// The array sets of the plan view: how many there are, where each stands
// along the stage edge of zone 1 and where it aims, and its two coverage
// lines, 100 degrees apart and ended at the zone's outline. The handlers move
// and turn the set symbols in place; the rebuild of the whole view is
// VistaSuperior's.

namespace tavro {

class DesignControls;
struct DesignState;
struct DrawingComponents;
struct PlanViewObjects;
class Redesenho;
struct SetControls;

class Conjuntos {
public:
    /// Wires every control event of the plan-view settings panel to its
    /// handler here.
    Conjuntos(DesignControls& ctl, DesignState& estado, DrawingComponents& cd, PlanViewObjects& obj,
              Redesenho& redesenho);

    /// The number of sets changed: groups, captions, a fresh plan view with
    /// every set centred.
    void sldQtdTAVROChange();

    void sldAnguloTAVRO1Change() { sldAnguloTAVROChange(1); }
    void sldAnguloTAVRO2Change() { sldAnguloTAVROChange(2); }
    void sldPosicaoTAVRO1Change() { sldPosicaoTAVROChange(1); }
    void sldPosicaoTAVRO2Change() { sldPosicaoTAVROChange(2); }

    void edtAnguloTAVRO1Exit() { edtAnguloTAVROExit(1); }
    void edtAnguloTAVRO2Exit() { edtAnguloTAVROExit(2); }
    void edtPosicaoTAVRO1Exit() { edtPosicaoTAVROExit(1); }
    void edtPosicaoTAVRO2Exit() { edtPosicaoTAVROExit(2); }
    /// The button and its "reset" label: the set aims straight ahead.
    void btnResetAnguloTAVRO1Click() { btnResetAnguloTAVROClick(1); }
    void btnResetAnguloTAVRO2Click() { btnResetAnguloTAVROClick(2); }
    /// The button and its "centralizar" label: the set goes to the middle of
    /// the stage edge, or of its half of it when there are two sets.
    void btnCentralizarTAVRO1Click() { Centraliza(1); }
    void btnCentralizarTAVRO2Click() { Centraliza(2); }

    /// Set k to the middle of the stage edge (or of its half): its position
    /// slider moves there and its handler places the symbol.
    void Centraliza(int k);
    /// Set k's symbol where its position slider says, as a move of that
    /// slider puts it (nothing while loading, nor for set 2 with one set).
    void PosicionaPeloControle(int k) { sldPosicaoTAVROChange(k); }

    /// The start width entered: the position sliders take the ranges of the
    /// new stage edge at once, and a shown set beyond its end comes onto it,
    /// as loading the design would bring it. So the design saved, undone and
    /// reopened is the one on screen. The centring a width change asks for
    /// still waits for the next plan-view build.
    void edtLargIniAmb1Exit();

    /// Redraws the coverage lines of set 1 or 2, or of both for 0.
    void AtualizaLinhasTAVRO(int conjunto);

    /// How far the lower corner of the start edge lies above the outline's
    /// bottom, in millimetres (a real: half of an odd difference stays).
    double AlturaCantoInicial() const;

private:
    void sldAnguloTAVROChange(int k);
    void sldPosicaoTAVROChange(int k);
    void edtAnguloTAVROExit(int k);
    void edtPosicaoTAVROExit(int k);
    void btnResetAnguloTAVROClick(int k);
    /// Moves the symbol of set k so that its centre lands at (-280, y).
    void PosicionaSimbolo(int k, int y);
    double& AnguloAnterior(int k);
    SetControls& Set(int k);
    void RepintaVista();

    DesignControls& ctl_;
    DesignState& estado_;
    DrawingComponents& cd_;
    PlanViewObjects& obj_;
    Redesenho& redesenho_;
};

} // namespace tavro

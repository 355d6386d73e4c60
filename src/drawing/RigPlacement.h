#pragma once
// Keeps the drawn rig in step with the rig controls and the physics: turning
// the whole rig by the settled bumper angle, turning a box and those below it
// by a splay change, and the change handlers of the rig controls.

#include <string>

namespace tavro {

class Control;
class DesignControls;
class Redesenho;
class Ribbon;
class RigDrawing;
struct DesignState;
struct DrawingComponents;
struct SideViewObjects;

class RigPlacement {
public:
    /// Wires the rig controls' events and ribbon button 0 (Reset) to their handlers.
    RigPlacement(DesignControls& ctl, DesignState& estado, DrawingComponents& cd,
                 SideViewObjects& obj, Ribbon& ribbon, RigDrawing& rig, Redesenho& redesenho);

    /// Turns bumper, subwoofers and boxes so that the rig shows `graus`
    /// (counter-clockwise positive): the previous turn is undone first. The
    /// rig's lines follow (RigGirou) before the side view is repainted.
    void GiraBumper(double graus);
    /// Turns box k and the boxes below it by `graus` about box k's hinge
    /// (mirrored when stacked) and reports it (CaixaGirou: the physics hangs
    /// the rig again unless a design is loading).
    void GiraCaixa(int k, double graus);

    /// "bumper   Furo:3(altura: 5,00m)" from the hole and height controls.
    std::string TextoRotuloBumper() const;
    /// Rewrites the bumper label (flown only) and gives it the labels' visibility.
    void AtualizaRotuloBumper();

    /// The lowest trim height, mm, the rig may take as it is drawn now: hung,
    /// every box 100 mm above the floor, and never below the height edit's
    /// own minimum nor above its maximum; standing, 0.
    int AlturaMinimaMm() const;
    /// Raises a hung rig whose drawing came lower than AlturaMinimaMm to that
    /// height, as a height commit would (edit, slider, label and drawing
    /// agree). True when it raised the rig; the coordinator then brings the
    /// lines and the height dimension along.
    bool MantemFolgaDoPiso();

    // Handlers of the rig controls.
    void sldAngulo1Change(Control& sender);
    void PageControlKDX10Change();
    void edtFuroChange();
    void edtAlturaRigExit();
    void sldAlturaRigMouseUp();
    void sldAlturaRigChange();
    void edtAlturaRigChange();
    void rgFixacaoClick();
    void edtSubsChange();
    void edtCaixasChange();
    void bsRibbon1Buttons0Click();

private:
    void ConfirmaAltura();
    /// Puts edit, slider, label and drawing at `alturaMm` with the slider
    /// starting at `minimoMm`.
    void AplicaAltura(int minimoMm, int alturaMm);
    void MostraFiguraCaixa(int aba);
    void AjustaAbas();
    /// Opening of the box and subwoofer count handlers; false while loading or building.
    bool ComecaMudancaDeContagem();

    DesignControls& ctl_;
    DesignState& estado_;
    DrawingComponents& cd_;
    SideViewObjects& obj_;
    RigDrawing& rig_;
    Redesenho& redesenho_;
};

} // namespace tavro

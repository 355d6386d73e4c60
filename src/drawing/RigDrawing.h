#pragma once
// The side view built from the design record: rulers, anchors, bumper,
// subwoofers and boxes with their labels, the height dimension and the venue
// and per-box line objects; and the chain edits that add or remove one box or
// subwoofer at its end while the drawing is live.

#include "drawing/RigTemplates.h"

#include <string>

namespace tavro {

class DesignControls;
class DrawObject;
class PolygonObject;
class Platform;
class Redesenho;
struct DesignState;
struct DrawingComponents;
struct SideViewObjects;
struct TProjeto;

class RigDrawing {
public:
    RigDrawing(DesignControls& ctl, DesignState& estado, DrawingComponents& cd,
               SideViewObjects& obj, Platform& platform, Redesenho& redesenho)
        : ctl_(ctl), estado_(estado), cd_(cd), obj_(obj), platform_(platform),
          redesenho_(redesenho) {}

    /// Loads a design into the controls and rebuilds the side view from it:
    /// values, then controls, then scene, then the line chain and the fit.
    /// The view switches (labels, line kinds, masks, grid) are left as they
    /// are; a record the controls cannot take is a RangeError and leaves the
    /// handlers live. Does not start the physics.
    void AplicaProjeto(const TProjeto& p);
    /// Builds the side-view scene with two subwoofers and twelve boxes.
    void CriaRig();

    /// Turns box k and the boxes below it by `graus` about box k's hinge
    /// (mirrored when stacked). Only the drawing: no physics, no lines.
    void GiraCaixaDesenhada(int k, double graus);

    /// Appends a box at the end of the chain, in the pose the turned rig gives it.
    void InsereCaixa();
    /// Removes the last box (never the only one).
    void RemoveCaixa();
    /// Appends a subwoofer below the last one and shifts the boxes down.
    void InsereSub();
    /// Removes the last subwoofer and closes the gap.
    void RemoveSub();

    /// Where the reference point of a part goes before any turn.
    IPoint PosicaoBumper() const;
    IPoint PosicaoSub(int m) const;
    IPoint PosicaoCaixa(int k, int qtdSubs) const;

    /// The text of a box label: "caixa 3(4º)___".
    static std::string TextoRotuloCaixa(int k, double graus);

    const PontosContorno& PontosCaixa() const { return pontosCaixa_; }

private:
    void CarregaProjeto(const TProjeto& p);
    bool Empilhado() const;
    PolygonObject* NovaCaixa(int k);
    /// Gives a part placed on the untilted rig the bumper turn now applied
    /// (`sinal` -1 mirrors it for the stack).
    void GiraComOBumper(DrawObject& o, double sinal);
    /// Moves every box so that box 1 hangs below the last subwoofer again.
    void AlinhaCaixasAosSubs();

    DesignControls& ctl_;
    DesignState& estado_;
    DrawingComponents& cd_;
    SideViewObjects& obj_;
    Platform& platform_;
    Redesenho& redesenho_;
    PontosContorno pontosBumper_{};
    PontosContorno pontosSub_{};
    PontosContorno pontosCaixa_{};
    PontosContorno pontosTAVRO_{};
};

} // namespace tavro

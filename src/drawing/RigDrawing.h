#pragma once
// The side view built from the design record: rulers, anchors, bumper,
// subwoofers and boxes with their labels, the height dimension and the venue
// and per-box line objects; and the chain edits that add or remove one box or
// subwoofer at its end while the drawing is live.

#include "drawing/RigTemplates.h"

#include <string>

namespace tavro {

class MainForm;
class DrawObject;
class PolygonObject;

class RigDrawing {
public:
    explicit RigDrawing(MainForm& form) : f_(form) {}

    /// Loads `ProjetoPadrao` into the controls and rebuilds the side view.
    /// Does not start the physics; callers run ResetBumper afterwards.
    void ResetRig();
    /// Builds the side-view scene with two subwoofers and twelve boxes.
    void CriaRig();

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
    /// The body of ResetRig.
    void CarregaProjeto();
    bool Empilhado() const;
    PolygonObject* NovaCaixa(int k);
    /// Gives a part placed on the untilted rig the bumper turn now applied
    /// (`sinal` -1 mirrors it for the stack).
    void GiraComOBumper(DrawObject& o, double sinal);
    /// Moves every box so that box 1 hangs below the last subwoofer again.
    void AlinhaCaixasAosSubs();

    MainForm& f_;
    PontosContorno pontosBumper_{};
    PontosContorno pontosSub_{};
    PontosContorno pontosCaixa_{};
    PontosContorno pontosTAVRO_{};
};

} // namespace tavro

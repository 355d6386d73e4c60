#pragma once
// The line array as plain values: where the bumper, every subwoofer and every
// box lie in the side view, and for each box its hinge, faces, apex and axis.
// Computed from a design record and the settled bumper angle alone, without
// building or drawing a scene, so that anything that weighs many designs (the
// fit, an optimiser, a batch run) pays only for this arithmetic.
//
// Side-view millimetres, x towards the audience, y up, as the drawing's exact
// geometry: the drawn outlines are these vertices rounded to whole
// millimetres (PontoDesenhado), each at most 0,71 mm away.

#include "geometry/Point.h"
#include "shell/Contornos.h"

#include <array>

namespace tavro {

struct TProjeto;

/// Half the vertical coverage of a box, degrees: its two coverage lines leave
/// the apex this far either side of its axis.
inline constexpr double kMeioAnguloCobertura = 8.0;
/// ScaleSegment factor that takes a box's axis (back middle to front middle)
/// to its apex: 1.2175 box depths behind the middle of the back face.
inline constexpr double kFatorApice = -48.7;

/// One box of the array.
struct ModeloCaixa {
    /// The outline "caixa_k" is drawn from, vertex 0 the hinge (ContornoCaixa
    /// placed, mirrored for a stack, and turned).
    Contorno contorno{};
    /// The point the box turns on, near its top front corner (vertex 0).
    RPoint dobradica{};
    /// Front face, vertex 4 to vertex 5, and back face, vertex 9 to vertex 10.
    RSegment frente{};
    RSegment traseira{};
    /// The middles of the two faces, taken as the drawn lines take them: the
    /// axis runs from the back middle through the front middle.
    RPoint meioFrente{};
    RPoint meioTraseira{};
    /// Where the box's coverage lines meet: on the axis, behind the back face.
    RPoint apice{};
    /// Unit vector along the axis, back to front: where the box points.
    RPoint eixo{};
    /// The axis's direction in degrees counter-clockwise from +x: the bumper
    /// turn plus the box's share of the splays (negative aims a hung box down).
    double anguloEixoGraus = 0.0;
};

/// The whole array as it hangs (FLOWN) or stands (STACKED).
struct ModeloRig {
    bool empilhado = false;
    int qtdSubs = 0;
    int qtdCaixas = 0;
    /// The turn of the whole rig about the pick-up point, degrees
    /// counter-clockwise, as the drawing applies it; always 0 for a stack.
    double anguloBumperAplicado = 0.0;
    /// Where the drawn rig hangs and turns: the bumper's reference point, the
    /// middle of its top edge at the trim height (for a stack, of its bottom
    /// edge on the floor at the stand's height). The pick-up hole chosen only
    /// changes the angle the rig settles at, not where it is drawn hanging.
    RPoint pontoDeIcamento{};
    /// "bumper_1"; vertex 0 is the pick-up point.
    Contorno bumper{};
    /// "sub_1" and "sub_2" at index 0 and 1; only the first qtdSubs are hung.
    std::array<Contorno, 2> subs{};
    /// Box k at index k - 1; only the first qtdCaixas exist.
    std::array<ModeloCaixa, 12> caixas{};

    /// Subwoofer m = 1..qtdSubs; another m is a RangeError.
    const Contorno& Sub(int m) const;
    /// Box k = 1..qtdCaixas; another k is a RangeError.
    const ModeloCaixa& Caixa(int k) const;
};

/// The array of a design turned by `anguloBumperAplicado` (degrees
/// counter-clockwise about the pick-up point: what the window applies once the
/// physics settles, the physics' clockwise `AnguloBumper` negated). The record is
/// read as loading it reads it: counts within 0..2 subwoofers and 1..12
/// boxes, the trim height within its mode's range (AlturaRigAplicadaMm), the
/// splays rounded to whole degrees within their controls' ranges. A stack is
/// never turned: the angle is ignored. The record's reals must be finite
/// (ValidaProjeto).
ModeloRig CalculaModeloRig(const TProjeto& projeto, double anguloBumperAplicado);

/// The trim height a design is drawn at, mm: the record's, held within 2500
/// to 15000 when hung and 0 to 5000 when stacked, as the height controls are.
int AlturaRigAplicadaMm(const TProjeto& projeto);

/// The whole millimetres the drawing shows for an exact position (nearest,
/// ties to even). Calculations that must agree to the millimetre with what
/// the lines drawn from outlines show round the vertices with this first.
IPoint PontoDesenhado(RPoint p);

/// The lowest and the highest y of an outline as drawn (its vertices through
/// PontoDesenhado), mm: where a hung rig's bottom and a stack's top show.
int BaseDesenhadaMm(const Contorno& contorno);
int TopoDesenhadoMm(const Contorno& contorno);

} // namespace tavro

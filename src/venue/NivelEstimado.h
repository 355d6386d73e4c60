#pragma once
// An estimate of the direct sound level the array gives anywhere in the
// venue, so that a splay change shows where the level goes. Each box is a
// source of 128 dB at 1 m that spreads from its apex (the point behind the
// box where its coverage lines meet), loses 20 log10(r) with the distance and
// falls off the axis as -6 (angle / 8 degrees)^2 dB, never below -30 dB; the
// boxes add as powers. This agrees with the level table of the distance map
// (two boxes +3 dB, four +6 dB, eight +9 dB). There are no reflections and
// no air absorption.
//
// Pure functions of the boxes' apexes and axes; the grid a map is coloured
// by is evaluated row by row on the machine's cores.

#include "geometry/Point.h"
#include "levels/LevelGrid.h"

#include <functional>
#include <span>
#include <utility>
#include <vector>

namespace tavro {

struct ModeloCaixa;

/// Level of one box on its axis 1 m from its apex, dB.
inline constexpr double kNivelCaixaDb = 128.0;
/// Vertical coverage half-angle of a box, where the level is 6 dB under the axis.
inline constexpr double kMeioAnguloVerticalGraus = 8.0;
/// Horizontal coverage half-angle of a set in the plan view.
inline constexpr double kMeioAnguloHorizontalGraus = 50.0;
/// Off-axis fall at the coverage half-angle, dB.
inline constexpr double kQuedaNaBordaDb = 6.0;
/// The box radiates at least this much (relative to its axis) in any direction.
inline constexpr double kPisoDirectividadeDb = -30.0;
/// Two sets playing the same programme, as the distance map's labels count them.
inline constexpr double kAcrescimoDoisConjuntosDb = 6.0;
/// Closer to an apex than this, the level is taken at this distance: the
/// apex lies behind the box, where nobody listens, and 1 / r^2 would grow
/// without bound there.
inline constexpr double kDistanciaMinimaMm = 100.0;
/// Pitch of the grid a level map is evaluated on.
inline constexpr double kPassoGradeMm = 100.0;

/// A box as a source: its apex and the unit vector of its axis, side-view
/// millimetres.
struct FonteCaixa {
    double x = 0.0;
    double y = 0.0;
    double eixoX = 1.0;
    double eixoY = 0.0;
};

/// A set of the plan view: the centre of its symbol and the unit vector of
/// its aim, plan millimetres.
struct FonteConjunto {
    double x = 0.0;
    double y = 0.0;
    double eixoX = 1.0;
    double eixoY = 0.0;
};

/// Off-axis attenuation in dB (0 or negative) at `anguloGraus` from the axis:
/// -6 (angle / half-angle)^2, never below -30.
double Directividade(double anguloGraus, double meioAnguloGraus);

/// The source of a box as the side view draws it (its outline in whole
/// millimetres): the apex 1.2175 box depths behind its back face on its
/// axis, and the axis from back to front.
FonteCaixa FonteDaCaixa(const ModeloCaixa& caixa);

/// The level at side-view point (x, y) mm: the power sum over `fontes`, dB.
/// Minus infinity without sources.
double NivelLateral(std::span<const FonteCaixa> fontes, double x, double y);

/// The height of the listeners along the venue: a listener line from (x0, y0)
/// to (x1, y1), its end heights held beyond its ends.
struct LinhaDeEscuta {
    double x0 = 0.0;
    double y0 = 0.0;
    double x1 = 0.0;
    double y1 = 0.0;
    double AlturaEm(double x) const;
};

/// The level at plan-view point (x, y) mm on the listeners' plane: for each
/// set, the side-view level of the rig `fontes` at the same distance from the
/// set (measured from x = set.x, at the listener height there) plus the set's
/// horizontal directivity, -6 dB at 50 degrees; the sets add as powers.
double NivelPlanta(std::span<const FonteCaixa> fontes, std::span<const FonteConjunto> conjuntos,
                   const LinhaDeEscuta& escuta, double x, double y);

/// A rectangle of the drawing, millimetres.
struct Retangulo {
    double minX = 0.0;
    double minY = 0.0;
    double maxX = 0.0;
    double maxY = 0.0;
};

/// The grid of `passoMm` cells that covers `r` (at least one cell each way),
/// with `nivel` evaluated at every cell centre. Rows are shared out among
/// `threads` threads (0: one per core of the machine); every cell is
/// computed the same way whoever computes it, so the grid does not depend on
/// the number of threads. The grid gets a fresh id; its scale is left as is.
GradeNivel AvaliaGrade(const Retangulo& r, double passoMm,
                       const std::function<double(double x, double y)>& nivel, int threads = 0);

/// The same over the bounding box of the closed outline through `contorno`,
/// evaluating only the cells a painter of the area can use: those whose
/// centre lies within one cell, either way, of a point of the area. A point
/// inside the area is interpolated from evaluated cells alone; every other
/// cell holds NaN (no level).
GradeNivel AvaliaGradeDoContorno(std::span<const IPoint> contorno, double passoMm,
                                 const std::function<double(double x, double y)>& nivel,
                                 int threads = 0);

/// Whether point (x, y) lies inside the closed outline through `vertices`
/// (even-odd rule).
bool DentroDoContorno(std::span<const IPoint> vertices, double x, double y);

/// The stretches (from x, to x) of the line at height y that lie inside the
/// closed outline through `vertices`, by the same rule, left to right.
std::vector<std::pair<double, double>> TrechosDentro(std::span<const IPoint> vertices, double y);

/// The scale whose first band holds `maximoDb`: its top is the next whole
/// multiple of 3 dB at or above it.
EscalaNivel EscalaAte(double maximoDb);

} // namespace tavro

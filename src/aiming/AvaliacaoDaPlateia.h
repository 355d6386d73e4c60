#pragma once
// How even the level along the audience is: the predicted broadband
// A-weighted level ("Banda larga (A)") at seats every 0,5 m along the
// listener line of each active zone, and how far it strays from what is
// wanted there. Wanted is either the same level everywhere or a level that
// falls by a chosen amount from the nearest seat to the farthest, in a
// straight line over the distance along the venue; the score is the spread
// (largest minus smallest) of the level minus that line. The optimiser
// minimises it; the window plots the seats' levels before and after.

#include "acoustics/AbsorcaoDoAr.h"
#include "acoustics/Previsao.h"
#include "geometry/Point.h"

#include <span>
#include <vector>

namespace tavro {

struct ModeloPlateia;
struct TProjeto;

/// Seats lie no farther apart than this along a listener line, mm.
inline constexpr double kPassoDosLugaresMm = 500.0;

/// The seats and the level wanted at each.
struct AlvoDaPlateia {
    /// Along each active zone's listener line from its start to its end,
    /// both ends included, evenly no more than kPassoDosLugaresMm apart;
    /// zone 1 first. Side-view mm.
    std::vector<RPoint> lugares;
    /// The zone (1..3) of each seat.
    std::vector<int> zonas;
    /// The wanted level at each seat relative to the nearest one, dB: 0 at
    /// the smallest x, -queda at the largest, straight in x between.
    std::vector<double> alvoDb;
};

/// The seats of an audience and the line its level should follow, falling
/// `quedaDb` (0, 3 or 6; any value >= 0) from the first seat to the last.
AlvoDaPlateia CalculaAlvoDaPlateia(const ModeloPlateia& plateia, double quedaDb);

/// The scores of the levels at the seats.
struct PontuacaoPlateia {
    /// False without a seat or a box.
    bool valida = false;
    /// Largest minus smallest of (level - wanted), dB: what is minimised.
    double desvioDb = 0.0;
    /// Largest minus smallest level, dB: the plain spread along the audience.
    double variacaoDb = 0.0;
    /// Mean of the seats' levels, dB: the louder of two equally even designs wins.
    double mediaDb = 0.0;
};

/// Scores levels `niveisDb` against the wanted `alvoDb` (the same size).
PontuacaoPlateia Pontua(std::span<const float> niveisDb, std::span<const double> alvoDb);

/// One seat of an evaluation, for the plot of dB against distance.
struct NivelNoLugar {
    double xMm = 0.0;
    double yMm = 0.0;
    /// Its zone, 1..3: a plot draws each zone's seats as a line of their own.
    int zona = 1;
    double nivelDb = 0.0;
    /// The wanted line through the seats at this seat, dB relative to the nearest seat.
    double alvoDb = 0.0;
};

struct AvaliacaoPlateia : PontuacaoPlateia {
    std::vector<NivelNoLugar> lugares;
};

/// The level along the audience of a design hanging at `anguloBumperAplicado`
/// (degrees counter-clockwise, as the window applies it), scored against a
/// fall-off of `quedaDb`. The record must pass ValidaProjeto.
AvaliacaoPlateia AvaliaPlateia(const TProjeto& projeto, double anguloBumperAplicado, double quedaDb,
                               const CondicoesDoAr& ar = {});

} // namespace tavro

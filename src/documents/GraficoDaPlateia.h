#pragma once
// The level along the audience before and after a coverage strategy as a
// plot: dB against the distance of each seat from the array, both axes with
// round ticks and their names, one line per zone for each design, a legend.
// It is composed here as drawing commands, so that the window's result
// panel paints it and a report could carry it.

#include "aiming/AvaliacaoDaPlateia.h"
#include "documents/DrawCommands.h"

#include <vector>

namespace tavro::report {

/// Colours of the two designs' lines.
inline constexpr Rgb kCorAntes{140, 140, 140};
inline constexpr Rgb kCorDepois{230, 97, 31};

/// Where the plot's data go in its picture: the frame of the plotting area
/// and the ranges its sides stand for.
struct EixosDoGrafico {
    PageRect area;
    double xMinM = 0.0, xMaxM = 1.0;
    double yMinDb = 0.0, yMaxDb = 1.0;
    /// The values ticked and labelled on each axis.
    std::vector<double> marcasX, marcasY;
    /// The point of the picture for a distance (m) and a level (dB).
    PagePoint Ponto(double xM, double yDb) const;
};

/// The axes for the seats of both designs in a picture of `largura` x `altura`.
EixosDoGrafico EixosDoNivelNaPlateia(const AvaliacaoPlateia& antes,
                                     const AvaliacaoPlateia& depois, int largura, int altura);

/// The plot in a picture of `largura` x `altura` units. The seats' distances
/// are their side-view x (from the array's reference line), in metres.
VectorPicture GraficoDoNivelNaPlateia(const AvaliacaoPlateia& antes,
                                      const AvaliacaoPlateia& depois, int largura, int altura);

/// Round tick values covering [minimo, maximo]: steps of 1, 2 or 5 times a
/// power of ten, at most `maximoDeMarcas` of them.
std::vector<double> MarcasRedondas(double minimo, double maximo, int maximoDeMarcas);

} // namespace tavro::report

#pragma once
// Where a prediction map is evaluated: square cells over a rectangle of the
// side view (millimetres, y up, row 0 at the bottom) and, row by row, the
// run of cells a painter of the map's area needs. A map over the audience's
// fan touches only a part of its bounding rectangle, and the prediction is
// too dear to spend on the rest.
//
// The same cell layout as the estimated-level grid (GradeNivel), so a map
// can show either.

#include "acoustics/Banda.h"
#include "geometry/Point.h"

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace tavro {

/// Square cells of `passoMm` whose lower-left corner is (x0, y0), mm;
/// `colunas` x `linhas` of them, row 0 at the bottom.
struct GeometriaDaGrade {
    double x0 = 0.0;
    double y0 = 0.0;
    double passoMm = 100.0;
    int colunas = 0;
    int linhas = 0;

    double CentroX(int i) const { return x0 + (i + 0.5) * passoMm; }
    double CentroY(int j) const { return y0 + (j + 0.5) * passoMm; }
};

struct MalhaDeCelulas : GeometriaDaGrade {
    /// For each row, the first and last column evaluated (inclusive); a row
    /// whose last is below its first has none.
    std::vector<std::pair<int, int>> trechos;

    /// Number of cells evaluated.
    std::size_t Celulas() const;
};

/// Every cell of the `passoMm` grid that covers the rectangle (at least one
/// each way).
MalhaDeCelulas MalhaDoRetangulo(double minX, double minY, double maxX, double maxY,
                                double passoMm);

/// The cells of the `passoMm` grid over the bounding box of the closed
/// outline through `contorno` that a bilinear reading anywhere in the area
/// leans on, with a margin: in each row, the run from the first to the last
/// centre within one and a half cells (along x and along y) of a point of
/// the area. No cells for an outline without vertices.
MalhaDeCelulas MalhaDoContorno(std::span<const IPoint> contorno, double passoMm);

/// A prediction map: the level in one band at the centre of each cell of a
/// MalhaDeCelulas, dB; NaN where the cell was not evaluated.
struct GradePrevisao : GeometriaDaGrade {
    /// Row by row from the bottom, `colunas` values each.
    std::vector<float> niveis;
    Banda banda = Banda::Oitava1k;
    /// False when the computation was cancelled before every cell was done
    /// (the rest hold NaN).
    bool completa = false;

    float Nivel(int i, int j) const {
        return niveis[static_cast<std::size_t>(j) * static_cast<std::size_t>(colunas) +
                      static_cast<std::size_t>(i)];
    }
};

/// A grid of the shape of `m` for band `b`, every level NaN, not complete.
GradePrevisao GradeVaziaDa(const MalhaDeCelulas& m, Banda b);

} // namespace tavro

#pragma once
// The estimated-level map as the canvas paints it: levels in dB sampled at
// the centres of square cells over a rectangle of the drawing, and the
// colour bands they are shown in. A plain value: the venue part computes it
// once per map, the painter and the report only read it.

#include "base/DrawStyle.h"

#include <cstdint>
#include <vector>

namespace tavro {

/// Colour bands of the level map, `kPassoDb` wide, the first one ending at
/// `topoDb`. The first band also holds everything louder (the air right in
/// front of the array), the last one everything quieter.
struct EscalaNivel {
    static constexpr double kPassoDb = 3.0;
    static constexpr int kFaixas = 10;

    double topoDb = 0.0;

    /// The band of a level: 0 for the loudest; a level that is not a number
    /// (no source at all) falls in the last band.
    int Faixa(double nivelDb) const;
    /// Where band `faixa` ends below, in dB; band k covers
    /// [topo - 3(k + 1), topo - 3k), its lower edge included.
    double LimiteInferior(int faixa) const { return topoDb - kPassoDb * (faixa + 1); }
    static Rgb CorDaFaixa(int faixa);
    Rgb Cor(double nivelDb) const { return CorDaFaixa(Faixa(nivelDb)); }

    friend bool operator==(const EscalaNivel&, const EscalaNivel&) = default;
};

/// Levels at the centres of `colunas` x `linhas` square cells of `passoMm`
/// whose lower-left corner is (x0, y0), world millimetres with y up. Row 0 is
/// the bottom row.
struct GradeNivel {
    double x0 = 0.0;
    double y0 = 0.0;
    double passoMm = 100.0;
    int colunas = 0;
    int linhas = 0;
    /// Row by row from the bottom, `colunas` values each.
    std::vector<float> niveis;
    EscalaNivel escala;
    /// Different for every grid made in this run, so that a painter can keep
    /// what it made of one grid until the map changes.
    std::uint64_t id = 0;

    static std::uint64_t NovoId();

    double CentroX(int i) const { return x0 + (i + 0.5) * passoMm; }
    double CentroY(int j) const { return y0 + (j + 0.5) * passoMm; }
    double Largura() const { return colunas * passoMm; }
    double Altura() const { return linhas * passoMm; }
    float Nivel(int i, int j) const {
        return niveis[static_cast<std::size_t>(j) * static_cast<std::size_t>(colunas) +
                      static_cast<std::size_t>(i)];
    }
    /// The level at a world point, interpolated between the four nearest
    /// cell centres; beyond the outer centres the edge cells hold.
    double NivelEm(double x, double y) const;
};

} // namespace tavro

// The bands: the A-weighting against the published table of weights at the
// third-octave centres, and the tones a band averages lying inside the band
// and evenly spread over it on a log scale.

#include "acoustics/Banda.h"

#include <cmath>
#include <gtest/gtest.h>

namespace tavro {
namespace {

TEST(Banda, AWeightingMatchesThePublishedTable) {
    // Nominal third-octave centres 63 Hz ... 16 kHz and their weights, dB,
    // as the sound level meter standard tabulates them (to 0,1 dB).
    constexpr std::array<double, kTercosDeOitava> kTabela{
        -26.2, -22.5, -19.1, -16.1, -13.4, -10.9, -8.6, -6.6, -4.8, -3.2, -1.9, -0.8, 0.0,
        0.6,   1.0,   1.2,   1.3,   1.2,   1.0,   0.5,  -0.1, -1.1, -2.5, -4.3, -6.6};
    for (int i = 0; i < kTercosDeOitava; ++i) {
        SCOPED_TRACE(CentroNominalDoTerco(i));
        EXPECT_NEAR(PonderacaoA(CentroExatoDoTerco(i)), kTabela[static_cast<std::size_t>(i)],
                    0.05 + 1e-9);
    }
    // The octave centres are every third one.
    for (int i = 0; i < kBandasDeOitava; ++i)
        EXPECT_NEAR(PonderacaoA(CentroExatoDaOitava(i)),
                    kTabela[static_cast<std::size_t>(3 * i)], 0.05 + 1e-9);
}

TEST(Banda, TonesLieInsideTheBandEvenlyOnALogScale) {
    struct Caso {
        const char* nome;
        int bandas;
        double decadas; // width of a band
        double (*centro)(int);
        std::array<double, kFrequenciasPorBanda> (*tons)(int);
    };
    for (const Caso& c : {Caso{"oitava", kBandasDeOitava, 0.3, CentroExatoDaOitava,
                               FrequenciasDaOitava},
                          Caso{"terco", kTercosDeOitava, 0.1, CentroExatoDoTerco,
                               FrequenciasDoTerco}}) {
        for (int i = 0; i < c.bandas; ++i) {
            SCOPED_TRACE(std::string(c.nome) + " " + std::to_string(i));
            const double fc = c.centro(i);
            const double baixo = fc * std::pow(10.0, -c.decadas / 2);
            const double alto = fc * std::pow(10.0, c.decadas / 2);
            const auto f = c.tons(i);
            ASSERT_GE(f.size(), 6u);
            const double passo = std::log10(f[1] / f[0]);
            EXPECT_GT(f.front(), baixo);
            EXPECT_LT(f.back(), alto);
            for (std::size_t j = 1; j < f.size(); ++j)
                EXPECT_NEAR(std::log10(f[j] / f[j - 1]), passo, 1e-12);
            // Spread over the whole band: the slices they stand for tile it.
            EXPECT_NEAR(passo * f.size(), c.decadas, 1e-12);
            EXPECT_NEAR(std::sqrt(f.front() * f.back()), fc, 1e-9 * fc);
        }
    }
    // The base-ten octave centres round to the nominal ones.
    EXPECT_NEAR(CentroExatoDaOitava(0), 63.1, 0.05);
    EXPECT_NEAR(CentroExatoDaOitava(8), 15849.0, 0.5);
}

TEST(Banda, ChooserLabels) {
    EXPECT_EQ(RotuloDaBanda(Banda::Oitava63), "63");
    EXPECT_EQ(RotuloDaBanda(Banda::Oitava16k), "16k");
    EXPECT_EQ(RotuloDaBanda(Banda::BandaLarga), "Banda larga");
    EXPECT_EQ(RotuloDaBanda(Banda::BandaLargaA), "Banda larga (A)");
}

} // namespace
} // namespace tavro

// The air against published figures: the pure-tone attenuation table of the
// atmospheric absorption standard at 20 °C, 50 % and 101,325 kPa, and the
// speed of sound of dry air.
//
// The table's 4 kHz and 8 kHz entries are the formula at the nominal 4000 and
// 8000 Hz: at the exact base-ten centres (3981 and 7943 Hz) it gives 29,4 and
// 103,9 dB/km, which round to other figures.

#include "acoustics/AbsorcaoDoAr.h"

#include <cmath>
#include <gtest/gtest.h>

namespace tavro {
namespace {

struct Publicado {
    double frequenciaHz;
    double dbPorKm;
    /// Half a unit of the last printed digit.
    double arredondamento;
};

TEST(AbsorcaoDoAr, MatchesThePublishedTableAtTheReferenceAir) {
    const CondicoesDoAr ar{20.0, 50.0, 101.325};
    for (const Publicado& p : {Publicado{1000.0, 4.66, 0.005}, Publicado{4000.0, 29.7, 0.05},
                               Publicado{8000.0, 105.0, 0.5}}) {
        SCOPED_TRACE(p.frequenciaHz);
        const double obtido = AbsorcaoDoAr(p.frequenciaHz, ar) * 1000.0;
        EXPECT_NEAR(obtido, p.dbPorKm, p.arredondamento);
        // The acceptance bound of the prediction: within 1 %.
        EXPECT_NEAR(obtido, p.dbPorKm, 0.01 * p.dbPorKm);
    }
}

TEST(AbsorcaoDoAr, NothingForNoFrequencyAndFiniteForAnyField) {
    EXPECT_EQ(AbsorcaoDoAr(0.0, {}), 0.0);
    EXPECT_EQ(AbsorcaoDoAr(-100.0, {}), 0.0);
    // Whatever the fields hold, no NaN reaches a map.
    for (const CondicoesDoAr& ar : {CondicoesDoAr{-300.0, 50.0, 101.325},
                                    CondicoesDoAr{20.0, -10.0, 101.325},
                                    CondicoesDoAr{20.0, 150.0, 101.325},
                                    CondicoesDoAr{20.0, 50.0, 0.0}}) {
        EXPECT_TRUE(std::isfinite(AbsorcaoDoAr(8000.0, ar)));
        EXPECT_TRUE(std::isfinite(VelocidadeDoSom(ar)));
    }
}

TEST(VelocidadeDoSom, DryAirAtFreezingRoomAndWarmTemperatures) {
    // 331,3 m/s at 0 °C, 343,2 m/s at 20 °C, 349,0 m/s at 30 °C.
    EXPECT_NEAR(VelocidadeDoSom({0.0, 50.0, 101.325}), 331.3, 0.05);
    EXPECT_NEAR(VelocidadeDoSom({20.0, 50.0, 101.325}), 343.2, 0.05);
    EXPECT_NEAR(VelocidadeDoSom({30.0, 50.0, 101.325}), 349.0, 0.05);
}

} // namespace
} // namespace tavro

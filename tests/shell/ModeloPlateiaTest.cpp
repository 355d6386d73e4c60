// The audience model on its own: the zones of a record as loading places
// them, with the record's values brought within the controls' limits.

#include "shell/ModeloPlateia.h"

#include "shell/DesignState.h"
#include "base/Errors.h"
#include "shell/Projeto.h"
#include "support/Printers.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>

namespace tavro {
namespace {

struct Linha {
    int x1, y1, x2, y2;
};

RSegment Seg(const Linha& l) {
    return {{double(l.x1), double(l.y1)}, {double(l.x2), double(l.y2)}};
}

struct CasoPlateia {
    const char* nome;
    std::function<void(TProjeto&)> muda;
    /// Floor of zones 1, 2, 3 (listener lines are checked from the height).
    Linha piso[3];
    bool ativa[3];
    int ouvinteMm;
};

std::ostream& operator<<(std::ostream& os, const CasoPlateia& c) {
    return os << c.nome;
}

// The defaults place zone 2 at 0..5 m, 3 m up, and zone 3 at 0..5 m, 6 m up.
const Linha kZona2Padrao{0, 3000, 5000, 3000};
const Linha kZona3Padrao{0, 6000, 5000, 6000};

const CasoPlateia kCasos[] = {
    {"Padrao",
     [](TProjeto&) {},
     {{0, 0, 15000, 0}, kZona2Padrao, kZona3Padrao},
     {true, false, false},
     1200},
    {"ZonasElevadasEInclinadas",
     [](TProjeto& p) {
         p.CompAmb1 = 40.3, p.DistAmb1 = 2.25, p.AltIniAmb1 = 0.5, p.AltFinAmb1 = 2.0;
         p.Amb2Ativo = true, p.CompAmb2 = 12.4, p.DistAmb2 = 20.1;
         p.AltIniAmb2 = 3.3, p.AltFinAmb2 = 5.75;
         p.Amb3Ativo = true, p.CompAmb3 = 8, p.DistAmb3 = 32, p.AltIniAmb3 = 6, p.AltFinAmb3 = 9;
         p.AlturaOuvinte = 1.65;
     },
     {{2250, 500, 40300, 2000}, {20100, 3300, 32500, 5750}, {32000, 6000, 40000, 9000}},
     {true, true, true},
     1650},
    // Zone 3 can only be on together with zone 2.
    {"Zona3SemZona2",
     [](TProjeto& p) { p.Amb3Ativo = true; },
     {{0, 0, 15000, 0}, kZona2Padrao, kZona3Padrao},
     {true, false, false},
     1200},
    // A start beyond the end moves to a metre before it.
    {"InicioAlemDoFim",
     [](TProjeto& p) { p.CompAmb1 = 8, p.DistAmb1 = 9.5; },
     {{7000, 0, 8000, 0}, kZona2Padrao, kZona3Padrao},
     {true, false, false},
     1200},
    // The edit stops a start at 10 m, which lies before a 15 m end.
    {"InicioAlemDoEdit",
     [](TProjeto& p) { p.DistAmb1 = 20; },
     {{10000, 0, 15000, 0}, kZona2Padrao, kZona3Padrao},
     {true, false, false},
     1200},
    // A raised zone is cut to zone 1's length and pulled back inside it.
    {"ZonaElevadaMaiorQueAZona1",
     [](TProjeto& p) { p.CompAmb1 = 12, p.Amb2Ativo = true, p.CompAmb2 = 20, p.DistAmb2 = 3; },
     {{0, 0, 12000, 0}, {0, 3000, 12000, 3000}, {0, 6000, 5000, 6000}},
     {true, true, false},
     1200},
    {"ZonaElevadaAlemDaParede",
     [](TProjeto& p) { p.Amb2Ativo = true, p.DistAmb2 = 12, p.Amb3Ativo = true, p.DistAmb3 = 70; },
     {{0, 0, 15000, 0}, {10000, 3000, 15000, 3000}, {10000, 6000, 15000, 6000}},
     {true, true, true},
     1200},
    // Values beyond the edits' ranges come in as the nearest limit; the
    // listener height as its edit allows (3 m), and raised zones no higher
    // than 15 m.
    {"ForaDasFaixas",
     [](TProjeto& p) {
         p.CompAmb1 = 80, p.AltIniAmb1 = 7, p.AltFinAmb1 = -2, p.AlturaOuvinte = 4.4;
         p.Amb2Ativo = true, p.CompAmb2 = 2, p.DistAmb2 = -5, p.AltIniAmb2 = 16, p.AltFinAmb2 = 30;
     },
     {{0, 5000, 65000, 0}, {0, 15000, 5000, 15000}, kZona3Padrao},
     {true, true, false},
     3000},
    // Metres become millimetres by rounding to the nearest, ties to even.
    {"Arredondamento",
     [](TProjeto& p) { p.CompAmb1 = 15.0004, p.DistAmb1 = 0.0025, p.AltFinAmb1 = 1.0006; },
     {{2, 0, 15000, 1001}, kZona2Padrao, kZona3Padrao},
     {true, false, false},
     1200},
};

class Plateia : public ::testing::TestWithParam<CasoPlateia> {};

TEST_P(Plateia, PlacesEachZoneAsLoadingTheRecordDoes) {
    const CasoPlateia& c = GetParam();
    TProjeto p;
    DesignState estado;
    PreenchePadrao(p, 0, estado);
    c.muda(p);
    const ModeloPlateia m = CalculaModeloPlateia(p);

    EXPECT_EQ(m.alturaOuvinteMm, c.ouvinteMm);
    for (int k = 1; k <= 3; ++k) {
        const ZonaPlateia& z = m.Zona(k);
        const RSegment piso = Seg(c.piso[k - 1]);
        EXPECT_EQ(z.ativa, c.ativa[k - 1]) << "zona " << k;
        EXPECT_EQ(z.piso, piso) << "zona " << k;
        const RSegment ouvinte{{piso.P1.x, piso.P1.y + c.ouvinteMm},
                               {piso.P2.x, piso.P2.y + c.ouvinteMm}};
        EXPECT_EQ(z.ouvinte, ouvinte) << "zona " << k;
    }
    // The chord runs from where zone 1's listeners start to where the last
    // active zone's end.
    const int ultima = c.ativa[2] ? 3 : c.ativa[1] ? 2 : 1;
    EXPECT_EQ(m.UltimaZonaAtiva(), ultima);
    EXPECT_EQ(m.Corda().P1, m.Zona(1).ouvinte.P1);
    EXPECT_EQ(m.Corda().P2, m.Zona(ultima).ouvinte.P2);
    EXPECT_EQ(m.ComprimentoMm(), c.piso[0].x2);
}

INSTANTIATE_TEST_SUITE_P(ModeloPlateia, Plateia, ::testing::ValuesIn(kCasos),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST(ModeloPlateia, NamesOnlyZonesOneToThree) {
    const ModeloPlateia m{};
    EXPECT_THROW(m.Zona(0), RangeError);
    EXPECT_THROW(m.Zona(4), RangeError);
}

} // namespace
} // namespace tavro

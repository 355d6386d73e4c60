/*
 * Checks the text lines that MontaLinhasDados builds from a project record, which the tests read
 * by numbered key. Each test copies RegistroPadrao(), changes only the fields under test, and
 * compares whole lines, including the <b> markup and the units. Numbers are printed with a decimal
 * comma and no trailing zeros. Reading a key outside the lines throws RangeError.
 */
#include "documents/ReportData.h"

#include "shell/Projeto.h"
#include "support/RegistroPadrao.h"
#include "base/Errors.h"

#include <gtest/gtest.h>

namespace tavro::report {
namespace {

using test::RegistroPadrao;

// The expected texts match wi - (p1 + p2 + 0,62). For example, 10 - (2 + 2 + 0,62) = 5,38, and 5 -
// (3 + 2,5 + 0,62) = -1,12, which is still printed with its sign.
TEST(ReportData, DistanceBetweenSetsHasTwoDecimalsAndCountsTheirWidth) {
    struct Case {
        double wi, p1, p2;
        const char* texto;
    };
    const Case cases[] = {
        {10.0, 2.0, 2.0, "Distância entre lines: <b>5,38m </b>"},
        {10.0, 0.0, 0.0, "Distância entre lines: <b>9,38m </b>"},
        // Sets placed wider than the zone: the distance is negative, not hidden.
        {5.0, 3.0, 2.5, "Distância entre lines: <b>-1,12m </b>"},
    };
    for (const Case& c : cases) {
        TProjeto p = RegistroPadrao();
        p.LargIniAmb1 = c.wi;
        p.PosicaoTAVRO1 = c.p1;
        p.PosicaoTAVRO2 = c.p2;
        // Key 13 is the distance line. The streamed values name the failing case in the test
        // output.
        EXPECT_EQ(MontaLinhasDados(p)[13], c.texto) << c.wi << " " << c.p1 << " " << c.p2;
    }
}

TEST(ReportData, RealsUseTheShortestFormWithDecimalComma) {
    TProjeto p = RegistroPadrao();
    // AlturaRigMm is in millimetres, so 5000 prints as 5 and 12500 as 12,5, with the zero dropped.
    p.AlturaRigMm = 5000;
    EXPECT_EQ(MontaLinhasDados(p)[9], "Altura do bumper: <b>5m </b>");
    p.AlturaRigMm = 12500;
    EXPECT_EQ(MontaLinhasDados(p)[9], "Altura do bumper: <b>12,5m </b>");
    // A millimetre of the trim is printed, not rounded to the edit's decimals.
    p.AlturaRigMm = 8333;
    EXPECT_EQ(MontaLinhasDados(p)[9], "Altura do bumper: <b>8,333m </b>");
    p.CompAmb1 = 15.4;
    p.AnguloTAVRO1 = -12;
    const LinhasDados d = MontaLinhasDados(p);
    EXPECT_EQ(d[1], "Comprimento total: <b>15,4m </b>");
    EXPECT_EQ(d[15], "Ângulo do line: <b>-12º </b>");
}

TEST(ReportData, NumberOfZonesCountsZoneThreeOnlyBehindZoneTwo) {
    struct Case {
        bool amb2, amb3;
        const char* texto;
    };
    const Case cases[] = {
        {false, false, "Número de ambientes: <b> 1 </b>"},
        {true, false, "Número de ambientes: <b> 2 </b>"},
        {true, true, "Número de ambientes: <b> 3 </b>"},
        {false, true, "Número de ambientes: <b> 1 </b>"},
    };
    for (const Case& c : cases) {
        TProjeto p = RegistroPadrao();
        p.Amb2Ativo = c.amb2;
        p.Amb3Ativo = c.amb3;
        // The case with zone three on but zone two off still reads 1, so zone three counts only
        // when zone two is active.
        EXPECT_EQ(MontaLinhasDados(p)[7], c.texto) << c.amb2 << c.amb3;
    }
}

TEST(ReportData, CountsAreForAllSetsAndTheFirstSetIsNamedByTheirNumber) {
    TProjeto p = RegistroPadrao();
    p.QtdTAVRO = 1;
    p.QtdSubs = 1;
    p.QtdCaixas = 10;
    // With one set the KDX12 line shows QtdCaixas as given and the set is named MONO. With two
    // sets the counts double (10 becomes 20) and the sets are named RIGHT and LEFT.
    LinhasDados um = MontaLinhasDados(p);
    EXPECT_EQ(um[8], "Quantidade de Lines: <b>1 </b>");
    EXPECT_EQ(um[11], "Quantidade de SBQ50: <b>1</b>");
    EXPECT_EQ(um[12], "Quantidade de KDX12: <b>10 </b>");
    EXPECT_EQ(um[14], "<b>Tavro 1 (MONO) </b>");

    p.QtdTAVRO = 2;
    const LinhasDados dois = MontaLinhasDados(p);
    EXPECT_EQ(dois[10], "Quantidade de bumper: <b>2</b>");
    EXPECT_EQ(dois[11], "Quantidade de SBQ50: <b>2</b>");
    EXPECT_EQ(dois[12], "Quantidade de KDX12: <b>20 </b>");
    EXPECT_EQ(dois[14], "<b>Tavro 1 (RIGHT) </b>");
    EXPECT_EQ(dois[17], "<b>Tavro 2 (LEFT) </b>");
}

TEST(ReportData, AKeyOutsideTheLinesIsARangeError) {
    const LinhasDados d = MontaLinhasDados(RegistroPadrao());
    // Keys 0 and 20 lie on either side of the keys used above, and both throw.
    EXPECT_THROW(d[0], RangeError);
    EXPECT_THROW(d[20], RangeError);
}

} // namespace
} // namespace tavro::report

#include "documents/ReportData.h"

#include "shell/DesignControls.h"
#include "base/Errors.h"

#include <gtest/gtest.h>

namespace tavro::report {
namespace {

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
        DesignControls ctl;
        ctl.edtLargIniAmb1.SetValue(c.wi);
        ctl.Set(1).edtPosicao->SetValue(c.p1);
        ctl.Set(2).edtPosicao->SetValue(c.p2);
        EXPECT_EQ(MontaLinhasDados(ctl)[13], c.texto) << c.wi << " " << c.p1 << " " << c.p2;
    }
}

TEST(ReportData, RealsUseTheShortestFormWithDecimalComma) {
    DesignControls ctl;
    ctl.edtAlturaRig.SetValue(5.0);
    EXPECT_EQ(MontaLinhasDados(ctl)[9], "Altura do bumper: <b>5m </b>");
    ctl.edtAlturaRig.SetValue(12.5);
    EXPECT_EQ(MontaLinhasDados(ctl)[9], "Altura do bumper: <b>12,5m </b>");
    ctl.edtCompAmb(1).SetValue(15.4);
    ctl.Set(1).edtAngulo->SetValue(-12);
    const LinhasDados d = MontaLinhasDados(ctl);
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
        DesignControls ctl;
        ctl.gbAmbAtivo(2).SetChecked(c.amb2);
        ctl.gbAmbAtivo(3).SetChecked(c.amb3);
        EXPECT_EQ(MontaLinhasDados(ctl)[7], c.texto) << c.amb2 << c.amb3;
    }
}

TEST(ReportData, CountsAreForAllSetsAndTheFirstSetIsNamedByTheirNumber) {
    DesignControls ctl;
    ctl.edtSubs.SetValue(1);
    ctl.edtCaixas.SetValue(10);
    LinhasDados um = MontaLinhasDados(ctl);
    EXPECT_EQ(um[8], "Quantidade de Lines: <b>1 </b>");
    EXPECT_EQ(um[11], "Quantidade de SBQ50: <b>1</b>");
    EXPECT_EQ(um[12], "Quantidade de KDX12: <b>10 </b>");
    EXPECT_EQ(um[14], "<b>Tavro 1 (MONO) </b>");

    ctl.sldQtdTAVRO.SetValue(2);
    const LinhasDados dois = MontaLinhasDados(ctl);
    EXPECT_EQ(dois[10], "Quantidade de bumper: <b>2</b>");
    EXPECT_EQ(dois[11], "Quantidade de SBQ50: <b>2</b>");
    EXPECT_EQ(dois[12], "Quantidade de KDX12: <b>20 </b>");
    EXPECT_EQ(dois[14], "<b>Tavro 1 (RIGHT) </b>");
    EXPECT_EQ(dois[17], "<b>Tavro 2 (LEFT) </b>");
}

TEST(ReportData, AKeyOutsideTheLinesIsARangeError) {
    const LinhasDados d = MontaLinhasDados(DesignControls{});
    EXPECT_THROW(d[0], RangeError);
    EXPECT_THROW(d[20], RangeError);
}

} // namespace
} // namespace tavro::report

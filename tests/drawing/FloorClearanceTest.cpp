// A hung rig keeps its boxes 100 mm over the floor whatever lowers it after
// the trim went to its lowest: more subwoofers or boxes, a splay, another
// hole, the automatic fit, the settle that follows each. The trim goes up as
// a height commit takes it (edit, slider, label and drawing agree), and undo
// takes the edit back in one step.

#include "RigFormFixture.h"
#include "shell/NumberFormat.h"

#include <algorithm>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string>

namespace tavro::test {
namespace {

struct CasoFolga {
    std::string nome;
    int subs;
    int caixas;
    int furo;
    std::array<double, 12> aberturas;
    std::function<void(MainForm&)> edicao;
    /// Zone 1's heights at its start and end, metres.
    double alturaInicial = 0;
    double alturaFinal = 0;
};

void PrintTo(const CasoFolga& c, std::ostream* os) {
    *os << c.nome;
}

class FolgaDoPiso : public RigFixture, public ::testing::WithParamInterface<CasoFolga> {
protected:
    /// The lowest point of every box drawn.
    int BaseDoRig() {
        int y = std::numeric_limits<int>::max();
        for (int k = 1; k <= s().QtdCaixas; ++k)
            y = std::min(y, OutlineBottomY(*Caixa(k)));
        return y;
    }

    /// The case's design hung at the default 5 m, as a file opens it.
    void Prepara(const CasoFolga& caso) {
        TProjeto p = f().CapturaProjeto();
        PreenchePadrao(p, kFixacaoFlown, s());
        p.QtdSubs = caso.subs;
        p.QtdCaixas = caso.caixas;
        p.Furo = static_cast<int16_t>(caso.furo);
        p.AngulosCaixas = caso.aberturas;
        p.AltIniAmb1 = caso.alturaInicial;
        p.AltFinAmb1 = caso.alturaFinal;
        f().AplicaDesenho(p);
        ASSERT_GT(Assenta(), 0);
    }

    void Confere(const char* quando) {
        SCOPED_TRACE(quando);
        const int mm = s().AlturaRigMm;
        EXPECT_GE(BaseDoRig(), 100) << "trim " << mm;
        EXPECT_EQ(c().sldAlturaRig.Value(), mm);
        EXPECT_LE(c().sldAlturaRig.Min(), mm);
        EXPECT_EQ(c().edtAlturaRig.Text(), Format00(mm / 1000.0));
        EXPECT_EQ(Poligono("bumper_1")->ReferenceY(), mm);
        // The label shows a new hole once the rig has settled from it.
        const std::string rotulo = f().obj.RotuloBumper->Text();
        EXPECT_NE(rotulo.find("(altura: " + Format00(mm / 1000.0) + "m)"), std::string::npos)
            << rotulo;
        if (!s().SimulacaoAtiva)
            EXPECT_EQ(rotulo, "bumper   Furo:" + std::to_string(c().edtFuro.Value()) +
                                  "(altura: " + Format00(mm / 1000.0) + "m)");
    }
};

// The design at its lowest trim, then the edit: clear of the floor right
// after it and after the settle, the current lines ending ahead of the
// boxes, and one undo back to the design before the edit, one redo to
// the one after.
TEST_P(FolgaDoPiso, EveryEditThatLowersTheRigRaisesTheTrim) {
    const CasoFolga& caso = GetParam();
    Prepara(caso);
    if (HasFatalFailure()) return;
    c().edtAlturaRig.UserSetText("2,50");
    c().edtAlturaRig.UserExit();
    ASSERT_EQ(s().AlturaRigMm, c().sldAlturaRig.Min()) << "the commit takes the lowest trim";
    ASSERT_GE(BaseDoRig(), 100);
    const TProjeto antes = f().CapturaProjeto();

    caso.edicao(f());
    Confere("after the edit");
    ASSERT_GE(Assenta(), 0);
    Confere("after the settle");
    for (int k = 1; k <= s().QtdCaixas; ++k) {
        const LineObject& atual = *f().obj.LinhaAtual[k];
        EXPECT_GE(atual.End().x, atual.Start().x) << "current line of box " << k;
    }
    const TProjeto depois = f().CapturaProjeto();
    EXPECT_GT(depois.AlturaRigMm, antes.AlturaRigMm);

    f().historico.Desfazer();
    ASSERT_GE(Assenta(), 0);
    EXPECT_EQ(f().CapturaProjeto(), antes);
    f().historico.Refazer();
    ASSERT_GE(Assenta(), 0);
    EXPECT_EQ(f().CapturaProjeto(), depois);
    Confere("after undo and redo");
}

INSTANTIATE_TEST_SUITE_P(
    RigFaults, FolgaDoPiso,
    ::testing::Values(
        // Two boxes go, a subwoofer's 540 mm come: 14 mm under the floor.
        CasoFolga{
            "SecondSubwoofer", 1, 10, 3, {}, [](MainForm& m) { m.ctl.edtSubs.UserSetValue(2); }},
        CasoFolga{"SecondSubwooferOverSplayedBoxes", 1, 8, 3,
                  std::array<double, 12>{0, 4, 4, 4, 4, 4, 4, 4},
                  [](MainForm& m) { m.ctl.edtSubs.UserSetValue(2); }},
        CasoFolga{"MoreBoxes", 1, 6, 3, {}, [](MainForm& m) { m.ctl.edtCaixas.UserSetValue(10); }},
        // A splay closed straightens the curve down towards the floor.
        CasoFolga{"SplayClosed", 1, 10, 3, std::array<double, 12>{0, 6, 6, 6, 6, 6, 6, 6, 6, 6},
                  [](MainForm& m) { m.ctl.Angulo(2).UserSetValue(0); }},
        // Only the settle lowers it: hole 3 tilts the rig less than hole 1,
        // and its lowest corner hangs nearer the floor.
        CasoFolga{"Hole", 1, 10, 1, {}, [](MainForm& m) { m.ctl.edtFuro.UserSetValue(3); }},
        // An audience rising above the rig: the fit closes the splays and
        // tilts the array up.
        CasoFolga{"Automatico", 2, 8, 3, std::array<double, 12>{0, 4, 4, 4, 4, 4, 4, 4},
                  [](MainForm& m) { m.ctl.btnAutomatico.Click(); }, 3, 15}),
    [](const ::testing::TestParamInfo<CasoFolga>& info) { return info.param.nome; });

// The same edits on a rig hung high enough: the trim stays where the user
// put it, and so does the slider's range.
TEST_P(FolgaDoPiso, ARigThatStillClearsTheFloorKeepsItsTrim) {
    const CasoFolga& caso = GetParam();
    Prepara(caso);
    if (HasFatalFailure()) return;
    const int minimo = c().sldAlturaRig.Min();

    caso.edicao(f());
    ASSERT_GE(Assenta(), 0);
    EXPECT_EQ(s().AlturaRigMm, 5000);
    EXPECT_EQ(c().sldAlturaRig.Min(), minimo);
    Confere("after the settle");
}

} // namespace
} // namespace tavro::test

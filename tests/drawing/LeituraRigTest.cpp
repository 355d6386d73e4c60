// The rig readout of the status line: read off the drawn rig, so it agrees
// with the outlines and the height dimension after every settle and edit.

#include "drawing/LeituraRig.h"

#include "drawing/RigFormFixture.h"
#include "geometry/UTrig.h"
#include "shell/NumberFormat.h"

#include <cmath>
#include <string>

namespace tavro {
namespace {

using test::RigFixture;

// Degrees below the horizontal of box k's axis as drawn (rear to front).
double MiraDesenhada(PolygonObject& caixa) {
    const RPoint r = RearReferencePoint(caixa);
    const RPoint f = FrontReferencePoint(caixa);
    double a = SegmentAngle(r.x, r.y, f.x, f.y);
    if (a > 180) a -= 360;
    return -a;
}

class Leitura : public RigFixture {
protected:
    LeituraRig Le() { return LeRig(side(), c(), s()); }

    /// The readout agrees with what is drawn: the aims with the outlines'
    /// axes (their vertices are rounded to the millimetre, hence the
    /// tolerance), the height with the dimension line.
    void ConfereComODesenho() {
        const LeituraRig l = Le();
        ASSERT_TRUE(l.valida);
        EXPECT_NEAR(l.miraTopo, MiraDesenhada(*Caixa(l.caixaTopo)), 0.3);
        EXPECT_NEAR(l.miraBase, MiraDesenhada(*Caixa(l.caixaBase)), 0.3);
        const IPoint cota = f().obj.LinhaCotaRig->FirstPoint()->Reference();
        EXPECT_EQ(std::lround(l.alturaM * 1000), cota.y);
        EXPECT_EQ(f().obj.LinhaCotaRig->Text(), " " + FormatFixed(l.alturaM, 2) + "m");
    }
};

TEST_F(Leitura, TheDefaultRigAfterItsSettle) {
    ASSERT_GT(Assenta(), 0);
    const LeituraRig l = Le();
    ASSERT_TRUE(l.valida);
    EXPECT_TRUE(l.suspenso);
    EXPECT_FALSE(l.calculando);
    // Hung at hole 3 the rig tips its front up by about three degrees.
    EXPECT_EQ(l.inclinacaoBumper, s().AnguloBumperAplicado);
    EXPECT_NEAR(l.inclinacaoBumper, 2.95, 0.2);
    EXPECT_EQ(l.furo, 3);
    EXPECT_EQ(l.caixaTopo, 1);
    EXPECT_EQ(l.caixaBase, 10);
    // No splay: every box looks up by the bumper's tilt.
    EXPECT_DOUBLE_EQ(l.miraTopo, -l.inclinacaoBumper);
    EXPECT_DOUBLE_EQ(l.miraBase, -l.inclinacaoBumper);
    EXPECT_DOUBLE_EQ(l.alturaM, OutlineBottomY(*Caixa(10)) / 1000.0);
    ConfereComODesenho();

    const std::string g = FormatFixed(l.inclinacaoBumper, 2);
    const std::string h = FormatFixed(l.alturaM, 2);
    EXPECT_EQ(TextoLeituraRig(l),
              "Inclinação do bumper: " + g + "° (frente para cima)  ·  Furo: 3  ·  Caixa 1: " + g +
                  "° acima da horizontal  ·  Caixa 10: " + g +
                  "° acima da horizontal  ·  Altura livre: " + h + " m");
}

TEST_F(Leitura, WhileThePhysicsRunsOnlyTheHoleIsKnown) {
    c().edtFuro.SetValue(5);
    ASSERT_TRUE(s().SimulacaoAtiva);
    const LeituraRig l = Le();
    EXPECT_TRUE(l.calculando);
    EXPECT_EQ(TextoLeituraRig(l), "Inclinação do bumper: calculando…  ·  Furo: 5");
    ASSERT_GT(Assenta(), 0);
    EXPECT_FALSE(Le().calculando);
    EXPECT_EQ(Le().furo, 5);
    ConfereComODesenho();
}

TEST_F(Leitura, FollowsEveryEditAndSettle) {
    ASSERT_GT(Assenta(), 0);
    struct Passo {
        const char* nome;
        std::function<void()> edita;
    };
    const Passo passos[] = {
        {"splays", [&] {
             for (int k = 2; k <= 10; ++k) c().Angulo(k).SetValue(2 * (k % 4) + 2);
         }},
        {"hole 6", [&] { c().edtFuro.SetValue(6); }},
        {"fewer boxes", [&] { c().edtCaixas.SetValue(6); }},
        {"no subwoofer", [&] { c().edtSubs.SetValue(0); }},
        {"higher", [&] {
             c().edtAlturaRig.UserSetText("9,5");
             c().edtAlturaRig.UserExit();
         }},
    };
    for (const Passo& p : passos) {
        SCOPED_TRACE(p.nome);
        p.edita();
        Assenta();
        ConfereComODesenho();
        EXPECT_EQ(Le().caixaBase, s().QtdCaixas);
        EXPECT_EQ(Le().furo, c().edtFuro.Value());
        EXPECT_EQ(Le().inclinacaoBumper, s().AnguloBumperAplicado);
    }
    // A splayed rig aims its bottom box well below its top one.
    EXPECT_GT(Le().miraBase, Le().miraTopo + 10);
}

TEST_F(Leitura, AStackedRigReadsFromTheTopBoxDown) {
    c().rgFixacao.SetItemIndex(kFixacaoStacked);
    c().Angulo(2).SetValue(4);
    c().Angulo(5).SetValue(6);
    const LeituraRig l = Le();
    ASSERT_TRUE(l.valida);
    EXPECT_FALSE(l.suspenso);
    EXPECT_FALSE(l.calculando);
    EXPECT_EQ(l.caixaTopo, 10);
    EXPECT_EQ(l.caixaBase, 1);
    // The stack's boxes tilt upwards by their splays.
    EXPECT_DOUBLE_EQ(l.miraTopo, -10.0);
    EXPECT_DOUBLE_EQ(l.miraBase, 0.0);
    EXPECT_DOUBLE_EQ(l.alturaM, OutlineTopY(*Caixa(10)) / 1000.0);
    ConfereComODesenho();
    EXPECT_EQ(TextoLeituraRig(l), "Caixa 10: 10,00° acima da horizontal  ·  Caixa 1: 0,00° na "
                                  "horizontal  ·  Altura do topo: " +
                                      FormatFixed(l.alturaM, 2) + " m");
}

TEST(TextoLeitura, SaysTheSignsInWords) {
    LeituraRig l;
    l.valida = true;
    l.furo = 2;
    l.caixaTopo = 1;
    l.caixaBase = 1;
    l.alturaM = 7.004;
    struct Caso {
        double inclinacao, mira;
        const char* texto;
        /// The status line's few words: arrows for up and down.
        const char* curto;
    };
    const Caso casos[] = {
        {-2.954, 6.954,
         "Inclinação do bumper: -2,95° (frente para baixo)  ·  Furo: 2  ·  Caixa 1: 6,95° abaixo "
         "da horizontal  ·  Altura livre: 7,00 m",
         "Bumper: 2,95° ↓ · Furo 2 · Cx 1: 6,95° ↓ · Livre: 7,00 m"},
        {0.001, -0.001,
         "Inclinação do bumper: 0,00° (nivelado)  ·  Furo: 2  ·  Caixa 1: 0,00° na horizontal  ·  "
         "Altura livre: 7,00 m",
         "Bumper: 0,00° · Furo 2 · Cx 1: 0,00° · Livre: 7,00 m"},
        {12.5, -12.5,
         "Inclinação do bumper: 12,50° (frente para cima)  ·  Furo: 2  ·  Caixa 1: 12,50° acima "
         "da horizontal  ·  Altura livre: 7,00 m",
         "Bumper: 12,50° ↑ · Furo 2 · Cx 1: 12,50° ↑ · Livre: 7,00 m"},
    };
    for (const Caso& k : casos) {
        l.inclinacaoBumper = k.inclinacao;
        l.miraTopo = l.miraBase = k.mira;
        EXPECT_EQ(TextoLeituraRig(l), k.texto);
        EXPECT_EQ(TextoCurtoLeituraRig(l), k.curto);
    }
    EXPECT_EQ(TextoLeituraRig(LeituraRig{}), "");
    EXPECT_EQ(TextoCurtoLeituraRig(LeituraRig{}), "");
    // Still hanging: only the hole is known.
    l.calculando = true;
    EXPECT_EQ(TextoCurtoLeituraRig(l), "Bumper: calculando… · Furo 2");
    // A stack of ten boxes reads its top box first and its height.
    l = {};
    l.valida = true;
    l.suspenso = false;
    l.caixaTopo = 10;
    l.caixaBase = 1;
    l.miraTopo = -10.0;
    l.miraBase = 0.0;
    l.alturaM = 3.456;
    EXPECT_EQ(TextoCurtoLeituraRig(l), "Cx 10: 10,00° ↑ · Cx 1: 0,00° · Topo: 3,46 m");
}

TEST_F(Leitura, NoBoxDrawnNothingToRead) {
    side().ClearMarks();
    Caixa(10)->Mark();
    side().DeleteMarked();
    EXPECT_FALSE(Le().valida);
    EXPECT_EQ(TextoLeituraRig(Le()), "");
}

} // namespace
} // namespace tavro

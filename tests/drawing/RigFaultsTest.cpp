// Faults that random but valid input reached in the rig handlers: a label fed
// a half-typed number, a height commit that hung the rig below the floor, and
// outlines that wore away as the rig was re-hung again and again.

#include "RigFormFixture.h"
#include "shell/NumberFormat.h"
#include "support/HeadlessForm.h"

#include <gtest/gtest.h>

namespace tavro::test {
namespace {

using RigFaults = RigFixture;

TEST_F(RigFaults, AHalfTypedHeightNeverReachesTheBumperLabel) {
    for (const char* texto : {"9e99", "1e300", "-1e30", "abc"}) {
        SCOPED_TRACE(texto);
        c().edtAlturaRig.UserSetText(texto); // typed, the edit not left
        c().edtFuro.SetValue(c().edtFuro.Value() == 3 ? 4 : 3);
        ASSERT_GT(Assenta(), 0);
        EXPECT_EQ(f().obj.RotuloBumper->Text(),
                  "bumper   Furo:" + std::to_string(c().edtFuro.Value()) + "(altura: 5,00m)");
    }
}

TEST_F(RigFaults, AHeightCommitNeverHangsTheRigBelowTheFloor) {
    Assenta();
    auto Confere = [&](const char* como) {
        SCOPED_TRACE(como);
        const int mm = s().AlturaRigMm;
        EXPECT_EQ(c().sldAlturaRig.Value(), mm);
        EXPECT_EQ(c().edtAlturaRig.Text(), Format00(mm / 1000.0));
        EXPECT_EQ(f().obj.RotuloBumper->Text(),
                  "bumper   Furo:3(altura: " + Format00(mm / 1000.0) + "m)");
        EXPECT_EQ(Poligono("bumper_1")->ReferenceY(), mm);
        EXPECT_GE(OutlineBottomY(*Caixa(s().QtdCaixas)), 100);
        EXPECT_GE(c().sldAlturaRig.Min(), 2500);
    };
    // Typed twice: the second commit used to move the rig to 2,50 m while the
    // slider stayed at the raised minimum.
    for (int vez = 0; vez < 2; ++vez) {
        c().edtAlturaRig.UserSetText("2,5");
        c().edtAlturaRig.UserExit();
        Confere("digitado");
    }
    // Dragged up, released, dragged down below the limit, released.
    c().sldAlturaRig.SetValue(8000);
    c().sldAlturaRig.UserRelease();
    Confere("arrastado para cima");
    c().sldAlturaRig.SetValue(2500);
    c().sldAlturaRig.UserRelease();
    Confere("arrastado para baixo");
}

// A trim between two centimetres (a file written elsewhere, a raise for the
// floor) is shown rounded to the centimetre: the edit and the bumper's label
// must show the figure the height's own rounding gives, not one a step off
// because the slider's millimetres were turned into metres another way.
TEST_F(RigFaults, AHeightBetweenCentimetresReadsAsItsOwnRounding) {
    for (const int mm : {5105, 9005}) {
        SCOPED_TRACE(mm);
        TProjeto p = f().CapturaProjeto();
        p.AlturaRigMm = mm;
        f().Aplica(p, MotivoAplicacao::Abertura);
        Assenta();
        ASSERT_EQ(s().AlturaRigMm, mm);
        const std::string esperado = Format00(mm / 1000.0);
        EXPECT_EQ(c().edtAlturaRig.Text(), esperado);
        EXPECT_EQ(f().obj.RotuloBumper->Text(), "bumper   Furo:3(altura: " + esperado + "m)");
    }
}

TEST_F(RigFaults, AShortRigKeepsTheSliderWithinTheEditsRange) {
    c().edtCaixas.SetValue(1);
    Assenta();
    c().edtAlturaRig.UserSetText("2,5");
    c().edtAlturaRig.UserExit();
    EXPECT_EQ(c().sldAlturaRig.Min(), 2500);
    EXPECT_EQ(c().sldAlturaRig.Value(), 2500);
    EXPECT_EQ(c().edtAlturaRig.Text(), "2,50");
}

// Re-hanging the rig again and again must leave every outline where a new
// window puts it for the same design.
TEST_F(RigFaults, OutlinesDoNotWearAwayOverManyReHangs) {
    for (int i = 0; i < 120; ++i) {
        c().edtSubs.SetValue(i % 3);
        c().edtFuro.SetValue(1 + (i * 5) % 7);
        ASSERT_GT(Assenta(), 0) << i;
    }
    HeadlessForm nova;
    ASSERT_GT(nova.Carrega(f().CapturaProjeto()), 0);
    ASSERT_EQ(nova.form->estado.AnguloBumperAplicado, s().AnguloBumperAplicado);

    auto pose = [](MainForm& m) {
        std::vector<std::vector<IPoint>> p{m.obj.Bumper->Vertices()};
        for (int k = 1; k <= m.estado.QtdSubs; ++k) p.push_back(m.obj.Sub[k]->Vertices());
        for (int k = 1; k <= m.estado.QtdCaixas; ++k) p.push_back(m.obj.Caixa[k]->Vertices());
        return p;
    };
    const auto antiga = pose(f());
    const auto fresca = pose(*nova.form);
    ASSERT_EQ(antiga.size(), fresca.size());
    for (std::size_t i = 0; i < antiga.size(); ++i)
        EXPECT_LE(DistanciaMaxima(antiga[i], fresca[i]), 1) << "parte " << i;
}

} // namespace
} // namespace tavro::test

// The rig handlers as the user drives them: splay, hole, height, counts and
// fixing mode, and the physics result turning the drawn rig.

#include "drawing/RigFormFixture.h"
#include "base/Errors.h"

#include <cmath>
#include <ostream>

namespace tavro {
namespace {

using test::DistanciaMaxima;
using test::Girado;
using test::RigFixture;

/// Every vertex of `agora` is `antes` turned by `graus` about `centro`, to the millimetre.
::testing::AssertionResult GiradoDe(const std::vector<IPoint>& agora,
                                    const std::vector<IPoint>& antes, IPoint centro, double graus) {
    // Outlines of different lengths fail at once, before any index is read.
    if (agora.size() != antes.size()) return ::testing::AssertionFailure() << "vertex count";
    for (std::size_t i = 0; i < agora.size(); ++i) {
        const auto e = Girado(antes[i], centro, graus);
        // Girado returns unrounded doubles; each drawn vertex may be off by up to 1 in either
        // coordinate, which is the allowance for whole-millimetre rounding.
        if (std::abs(agora[i].x - e[0]) > 1.0 || std::abs(agora[i].y - e[1]) > 1.0)
            return ::testing::AssertionFailure()
                   << "vertex " << i << " at (" << agora[i].x << ", " << agora[i].y
                   << "), expected (" << e[0] << ", " << e[1] << ")";
    }
    return ::testing::AssertionSuccess();
}

using RigHandlers = RigFixture;

// -------------------------------------------------------------------- splay

TEST_F(RigHandlers, TypingAnOddSplayKeepsTheEvenValueBelowAndTurnsFromThere) {
    // Settling first makes the captured outlines the post-physics pose, so only the splay change
    // moves them afterwards.
    ASSERT_GT(Assenta(), 0);
    std::vector<std::vector<IPoint>> antes;
    for (int k = 1; k <= 10; ++k)
        antes.push_back(VerticesCaixa(k));
    const IPoint dobradica = RefCaixa(3);

    // An odd splay is not kept: the value below it, 4, is stored and drawn.
    c().Angulo(3).UserSetText("5");

    EXPECT_EQ(c().Angulo(3).Value(), 4);
    EXPECT_EQ(s().AnguloCaixa[3], 4);
    EXPECT_EQ(f().obj.RotuloCaixa[3]->Text(), "caixa 3(4º)___");
    // Image 2 is 4 / 2, matching the formula checked in the Abertura test.
    EXPECT_EQ(c().ImageView1.ImageIndex(), 2);
    // Boxes above box 3 must not move; box 3 and everything below it turn clockwise by 4 degrees
    // about box 3's hinge.
    for (int k = 1; k <= 10; ++k) {
        if (k < 3)
            EXPECT_EQ(VerticesCaixa(k), antes[k - 1]) << "box " << k << " above the change moved";
        else
            EXPECT_TRUE(GiradoDe(VerticesCaixa(k), antes[k - 1], dobradica, -4)) << "box " << k;
    }
    // A splay change restarts the simulation, because the hang depends on the splays.
    EXPECT_TRUE(s().SimulacaoAtiva) << "a new splay changes the hang";
}

struct CasoAbertura {
    const char* nome;
    int fixacao;
    // Box whose splay is set.
    int caixa;
    // Target splay in degrees; every case uses an even value.
    int graus;
};

std::ostream& operator<<(std::ostream& os, const CasoAbertura& c) {
    return os << c.nome;
}

class Abertura : public RigFixture, public ::testing::WithParamInterface<CasoAbertura> {};

TEST_P(Abertura, TurnsTheBoxAndThoseBelowAboutItsHingeAndNothingAbove) {
    const CasoAbertura& caso = GetParam();
    const bool voando = caso.fixacao == kFixacaoFlown;
    // Switching to stacked resets the design to 10 boxes and 1 sub, so n below is 10 in every
    // case.
    if (!voando) c().rgFixacao.SetItemIndex(kFixacaoStacked);
    const int n = s().QtdCaixas;
    std::vector<std::vector<IPoint>> antes;
    for (int k = 1; k <= n; ++k)
        antes.push_back(VerticesCaixa(k));
    const auto bumperAntes = Vertices("bumper_1");
    const auto subAntes = Vertices("sub_1");
    // The pivot is the splayed box's own hinge, captured before the change.
    const IPoint dobradica = RefCaixa(caso.caixa);

    c().Angulo(caso.caixa).SetValue(caso.graus);

    // A wider splay tips the box downwards: clockwise when hanging, and the
    // mirror image, counter-clockwise, when standing.
    const double giro = voando ? -caso.graus : caso.graus;
    EXPECT_EQ(s().AnguloCaixa[caso.caixa], caso.graus);
    EXPECT_EQ(f().obj.RotuloCaixa[caso.caixa]->Text(),
              "caixa " + std::to_string(caso.caixa) + "(" + std::to_string(caso.graus) + "º)___");
    // Two degrees per image and eight images per fixing mode: for example, flown box 7 at 14
    // degrees gives 7 plus eight times the flown mode value.
    EXPECT_EQ(c().ImageView1.ImageIndex(), caso.graus / 2 + 8 * caso.fixacao);
    // The bumper and the sub sit above every box, so no splay moves them.
    EXPECT_EQ(Vertices("bumper_1"), bumperAntes);
    EXPECT_EQ(Vertices("sub_1"), subAntes);
    for (int k = 1; k <= n; ++k) {
        if (k < caso.caixa)
            EXPECT_EQ(VerticesCaixa(k), antes[k - 1]) << "box " << k;
        else
            EXPECT_TRUE(GiradoDe(VerticesCaixa(k), antes[k - 1], dobradica, giro)) << "box " << k;
    }
    // Only the flown rig restarts its simulation; a stacked rig never starts the physics.
    EXPECT_EQ(s().SimulacaoAtiva, voando);

    // Back to 0: the chain returns to where it was, give or take the rounding
    // of two turns.
    c().Angulo(caso.caixa).SetValue(0);
    EXPECT_EQ(s().AnguloCaixa[caso.caixa], 0);
    EXPECT_EQ(f().obj.RotuloCaixa[caso.caixa]->Text(),
              "caixa " + std::to_string(caso.caixa) + "(0º)___");
    for (int k = 1; k <= n; ++k)
        EXPECT_LE(DistanciaMaxima(VerticesCaixa(k), antes[k - 1]), 2);
}

INSTANTIATE_TEST_SUITE_P(RigPlacement, Abertura,
                         ::testing::Values(CasoAbertura{"FlownFirstBox", kFixacaoFlown, 1, 6},
                                           CasoAbertura{"FlownMiddleBox", kFixacaoFlown, 7, 14},
                                           CasoAbertura{"FlownLastBox", kFixacaoFlown, 10, 2},
                                           CasoAbertura{"StackedFirstBox", kFixacaoStacked, 1, 4},
                                           CasoAbertura{"StackedMiddleBox", kFixacaoStacked, 5, 8}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(RigHandlers, TheSplayOfABoxThatIsNotDrawnIsIgnored) {
    ASSERT_GT(Assenta(), 0);
    const auto pose = PoseDoRig();

    // With 10 boxes, box 12 is not drawn, so its splay stays 0, nothing moves, and the simulation
    // that was stopped by the settle is not restarted.
    c().Angulo(12).SetValue(4);

    EXPECT_EQ(s().AnguloCaixa[12], 0);
    EXPECT_EQ(PoseDoRig(), pose);
    EXPECT_FALSE(s().SimulacaoAtiva);
}

// ------------------------------------------------------------ bumper angle

TEST_F(RigHandlers, TheSettledAngleTurnsTheWholeRigAboutTheBumper) {
    // Captured before the settle; the default rig starts with its simulation already running.
    const auto bumperAntes = Vertices("bumper_1");
    const auto subAntes = Vertices("sub_1");
    const auto caixaAntes = VerticesCaixa(10);
    const IPoint p = Poligono("bumper_1")->Reference();

    ASSERT_GT(Assenta(), 0);

    const double graus = s().AnguloBumperAplicado;
    // The applied turn is the negated angle that the physics reports.
    EXPECT_DOUBLE_EQ(graus, -s().AnguloBumper);
    // The default rig hangs nose up by about 3 degrees.
    EXPECT_GT(graus, 2.5);
    EXPECT_LT(graus, 3.5);
    // The bumper hinge is the pivot, so it stays put while everything else turns about it.
    EXPECT_EQ(Poligono("bumper_1")->Reference(), p);
    EXPECT_TRUE(GiradoDe(Vertices("bumper_1"), bumperAntes, p, graus));
    EXPECT_TRUE(GiradoDe(Vertices("sub_1"), subAntes, p, graus));
    EXPECT_TRUE(GiradoDe(VerticesCaixa(10), caixaAntes, p, graus));
    // The refresh after the settle writes the label with three blanks, while the build's own text
    // has two.
    EXPECT_EQ(f().obj.RotuloBumper->Text(), "bumper   Furo:3(altura: 5,00m)");
    // A settle stops the simulation and turns off both the physics timer and the settle-check
    // timer.
    EXPECT_FALSE(s().SimulacaoAtiva);
    EXPECT_FALSE(f().physics.TimerFisica().Enabled());
    EXPECT_FALSE(f().tmrAllSleep.Enabled());
}

// The second settle must replace the first turn, not add to it, so the result is compared with a
// fresh build turned once by the second angle.
TEST_F(RigHandlers, TwoSettlesLeaveExactlyOneBumperTurn) {
    ASSERT_GT(Assenta(), 0);
    const double furo3 = s().AnguloBumperAplicado;

    c().edtFuro.SetValue(5);
    EXPECT_TRUE(s().SimulacaoAtiva);
    ASSERT_GT(Assenta(), 0);
    const double furo5 = s().AnguloBumperAplicado;
    // If the two holes hung alike, the comparison could not tell one turn from two.
    ASSERT_GT(std::abs(furo5 - furo3), 1.0) << "the holes should hang differently";
    EXPECT_EQ(f().obj.RotuloBumper->Text(), "bumper   Furo:5(altura: 5,00m)");
    const auto duasVezes = PoseDoRig();

    // The same rig built afresh and turned once by the second angle (before
    // its physics takes a step).
    TProjeto p;
    PreenchePadrao(p, kFixacaoFlown, s());
    p.Furo = 5;
    f().Aplica(p, MotivoAplicacao::Abertura);
    f().placement.GiraBumper(furo5);
    const auto umaVez = PoseDoRig();

    ASSERT_EQ(duasVezes.size(), umaVez.size());
    for (std::size_t i = 0; i < umaVez.size(); ++i)
        EXPECT_LE(DistanciaMaxima(duasVezes[i], umaVez[i]), 3) << "outline " << i;
}

// --------------------------------------------------------------- the hole

TEST_F(RigHandlers, AHoleThePhysicsCannotTakeAbortsTheHandlerAndKeepsTheScene) {
    ASSERT_GT(Assenta(), 0);
    // Only the pointer is kept, to check later whether a new scene was made.
    const TTavro6* cena = f().physics.CenaRig();
    const auto pose = PoseDoRig();
    const double angulo = s().AnguloBumper;

    // The control never allows it; widen its range to force it through.
    c().edtFuro.SetMax(8);
    // The handler throws without replacing the scene, starting the timers or moving any outline.
    EXPECT_THROW(c().edtFuro.SetValue(8), RangeError);

    EXPECT_EQ(f().physics.CenaRig(), cena);
    EXPECT_FALSE(s().SimulacaoAtiva);
    EXPECT_FALSE(f().tmrAllSleep.Enabled());
    EXPECT_FALSE(f().physics.TimerFisica().Enabled());
    EXPECT_EQ(PoseDoRig(), pose);
    // Ten half-second periods with the timers off must leave the physics angle unchanged.
    RodaJanela(10);
    EXPECT_EQ(s().AnguloBumper, angulo);

    // The window goes on: a valid hole hangs the rig again.
    c().edtFuro.SetValue(2);
    // A valid hole builds a new scene, so the window recovers after the failure.
    EXPECT_NE(f().physics.CenaRig(), cena);
    EXPECT_GT(Assenta(), 0);
}

// ------------------------------------------------------------------- height

struct CasoAltura {
    const char* nome;
    int fixacao;
    const char* digitado;
    // Expected height in mm once committed.
    int esperadoMm; // 0: the slider's raised minimum
};

std::ostream& operator<<(std::ostream& os, const CasoAltura& c) {
    return os << c.nome;
}

class Altura : public RigFixture, public ::testing::WithParamInterface<CasoAltura> {};

TEST_P(Altura, TheCommitRoundsHalfUpClampsAndOnlyTranslatesTheRig) {
    const CasoAltura& caso = GetParam();
    // Stacked switches the mode, which stops any hanging; flown settles first so that the commit
    // is tested on a resting rig.
    if (caso.fixacao == kFixacaoStacked) {
        c().rgFixacao.SetItemIndex(kFixacaoStacked);
    } else {
        ASSERT_GT(Assenta(), 0);
    }
    const auto pose = PoseDoRig();
    const int antes = s().AlturaRigMm;
    const TTavro6* cena = f().physics.CenaRig();
    // The simulation state is recorded so that the height commit can be shown to leave it as it
    // was.
    const bool simulando = s().SimulacaoAtiva;

    c().edtAlturaRig.UserSetText(caso.digitado);
    c().edtAlturaRig.UserExit();

    const int mm = s().AlturaRigMm;
    // Either the typed height is kept after rounding and clamping, or it is clamped to the
    // slider's raised minimum.
    if (caso.esperadoMm != 0) {
        EXPECT_EQ(mm, caso.esperadoMm);
    } else {
        // Pulled down past the lowest height the hanging rig allows: the
        // slider stops at its raised minimum, 100 mm of clearance.
        EXPECT_EQ(mm, c().sldAlturaRig.Min());
        EXPECT_GT(mm, 2500);
        EXPECT_EQ(OutlineBottomY(*Caixa(10)), 100);
    }
    EXPECT_EQ(c().sldAlturaRig.Value(), mm);
    // The slider's floor follows the rig's extent: the lowest box stays 100 mm up.
    EXPECT_EQ(c().sldAlturaRig.Min(),
              caso.fixacao == kFixacaoStacked ? 0 : mm - OutlineBottomY(*Caixa(10)) + 100);
    EXPECT_NEAR(c().edtAlturaRig.Value(), mm / 1000.0, 1e-9);
    EXPECT_EQ(Poligono("bumper_1")->ReferenceY(), mm);

    // The commit is a pure translation: every vertex keeps its x and moves by d in y.
    const int d = mm - antes;
    const auto depois = PoseDoRig();
    ASSERT_EQ(depois.size(), pose.size());
    for (std::size_t i = 0; i < pose.size(); ++i) {
        for (std::size_t v = 0; v < pose[i].size(); ++v) {
            EXPECT_EQ(depois[i][v].x, pose[i][v].x);
            EXPECT_EQ(depois[i][v].y, pose[i][v].y + d);
        }
    }
    // No new scene is built and the simulation flag is untouched.
    EXPECT_EQ(f().physics.CenaRig(), cena) << "a height change does not re-hang the rig";
    EXPECT_EQ(s().SimulacaoAtiva, simulando);
}

// "1,26" stacked rounds to 1,3 m, so 1300; the same text flown falls below the slider's raised
// minimum; "3,45" rounds up to 3500; "7,2" stacked clamps to 5000.
INSTANTIATE_TEST_SUITE_P(
    RigPlacement, Altura,
    ::testing::Values(CasoAltura{"StackedRoundsToOneDecimal", kFixacaoStacked, "1,26", 1300},
                      CasoAltura{"FlownBelowItsRange", kFixacaoFlown, "1,26", 0},
                      // 34,5 rounds up, not to the even 34.
                      CasoAltura{"FlownHalfRoundsUp", kFixacaoFlown, "3,45", 3500},
                      CasoAltura{"StackedAboveItsRange", kFixacaoStacked, "7,2", 5000}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(RigHandlers, TheHeightSliderUpdatesEditAndLabelAndMovesTheRigOnRelease) {
    ASSERT_GT(Assenta(), 0);
    const IPoint bumper = Poligono("bumper_1")->Reference();

    // While dragging, the edit and the label follow the slider, but the rig stays where it was.
    c().sldAlturaRig.SetValue(6200);
    EXPECT_EQ(c().edtAlturaRig.Text(), "6,20");
    EXPECT_EQ(f().obj.RotuloBumper->Text(), "bumper   Furo:3(altura: 6,20m)");
    EXPECT_EQ(Poligono("bumper_1")->Reference(), bumper);

    // Release commits the height, moving the bumper hinge to 6200.
    c().sldAlturaRig.UserRelease();
    EXPECT_EQ(s().AlturaRigMm, 6200);
    EXPECT_EQ(Poligono("bumper_1")->Reference(), (IPoint{bumper.x, 6200}));
}

// ----------------------------------------------------------------- counts

TEST_F(RigHandlers, TwoSubwoofersUnderTwelveBoxesLeaveEight) {
    // Twelve boxes with splays on boxes 1 and 9 to 12, so the cut to eight boxes is shown to drop
    // exactly those last four splays.
    Carrega(kFixacaoFlown, 0, 12, {2, 0, 0, 0, 0, 0, 0, 0, 4, 6, 8, 10});
    f().physics.ResetBumper();

    // Two subs lower the limit to 12 - 2 × 2 = 8, and the four extra boxes go.
    c().edtSubs.SetValue(2);

    EXPECT_EQ(s().QtdSubs, 2);
    EXPECT_EQ(s().QtdCaixas, 8);
    EXPECT_EQ(c().edtCaixas.Max(), 8);
    EXPECT_EQ(c().edtCaixas.Value(), 8);
    for (int k = 1; k <= 12; ++k) {
        EXPECT_EQ(Caixa(k) != nullptr, k <= 8) << "box " << k;
        EXPECT_EQ(f().obj.RotuloCaixa[k].Get() != nullptr, k <= 8) << "label " << k;
        EXPECT_EQ(c().PageControlKDX10.TabVisible(k - 1), k <= 8) << "tab " << k;
    }
    for (int k = 9; k <= 12; ++k) {
        EXPECT_EQ(s().AnguloCaixa[k], 0);
        EXPECT_EQ(c().Angulo(k).Value(), 0);
    }
    // Box 1 keeps its splay of 2.
    EXPECT_EQ(s().AnguloCaixa[1], 2);
    ASSERT_NE(Poligono("sub_2"), nullptr);
    // With two subs, box 1 is at 3827 = 4907 - 2 × 540, as in the Flown2Subs8Caixas build.
    EXPECT_EQ(Poligono("sub_2")->Reference(), (IPoint{-295, 4380}));
    EXPECT_EQ(RefCaixa(1), (IPoint{-30, 3827}));
    EXPECT_TRUE(s().SimulacaoAtiva);
}

TEST_F(RigHandlers, NoSubwooferRaisesTheBoxLimitWithoutAddingBoxes) {
    ASSERT_GT(Assenta(), 0);
    const double graus = s().AnguloBumperAplicado;
    const IPoint p = Poligono("bumper_1")->Reference();

    // With no sub, the limit rises to 12, but the count stays at 10.
    c().edtSubs.SetValue(0);

    EXPECT_EQ(s().QtdSubs, 0);
    EXPECT_EQ(Poligono("sub_1"), nullptr);
    EXPECT_EQ(s().QtdCaixas, 10);
    EXPECT_EQ(c().edtCaixas.Max(), 12);
    EXPECT_EQ(c().edtCaixas.Value(), 10);
    EXPECT_EQ(Caixa(11), nullptr);
    // Box 1 now hangs right under the turned bumper.
    const auto e = Girado({-30, 4907}, p, graus);
    EXPECT_NEAR(RefCaixa(1).x, e[0], 1.0);
    EXPECT_NEAR(RefCaixa(1).y, e[1], 1.0);
    EXPECT_TRUE(s().SimulacaoAtiva);

    // Raising the count to 12 shows tab 12 (index 11), selects it and moves the image view onto
    // it.
    c().edtCaixas.SetValue(12);
    EXPECT_EQ(s().QtdCaixas, 12);
    EXPECT_NE(Caixa(12), nullptr);
    EXPECT_TRUE(c().PageControlKDX10.TabVisible(11));
    EXPECT_EQ(c().PageControlKDX10.ActiveIndex(), 11);
    EXPECT_EQ(c().ImageView1.HostTab(), 11);
}

TEST_F(RigHandlers, TypingMoreBoxesThanFitKeepsTheMostThatFitAndTheirSplays) {
    // One subwoofer: at most 10 boxes. Box 7 is splayed first, so a count that
    // fell to 1 and came back would show it at 0 degrees.
    c().Angulo(7).UserSetText("8");
    ASSERT_EQ(s().AnguloCaixa[7], 8);
    ASSERT_GT(Assenta(), 0);
    const auto pose = PoseDoRig();

    // 12 is clamped to the one-sub maximum of 10, which is the current count, so nothing changes.
    c().edtCaixas.UserSetText("12");

    EXPECT_EQ(c().edtCaixas.Value(), 10);
    EXPECT_EQ(s().QtdCaixas, 10);
    EXPECT_EQ(s().AnguloCaixa[7], 8);
    EXPECT_EQ(c().Angulo(7).Value(), 8);
    EXPECT_EQ(PoseDoRig(), pose);
    // The simulation stays stopped because the design did not change.
    EXPECT_FALSE(s().SimulacaoAtiva) << "nothing changed, nothing to hang again";
}

TEST_F(RigHandlers, TypingASplayPastItsRangeTakesTheLargestSplay) {
    ASSERT_GT(Assenta(), 0);
    // 16 is above the top splay and is clamped to 14.
    c().Angulo(2).UserSetText("16");
    EXPECT_EQ(c().Angulo(2).Value(), 14);
    EXPECT_EQ(s().AnguloCaixa[2], 14);
    EXPECT_EQ(f().obj.RotuloCaixa[2]->Text(), "caixa 2(14º)___");

    // 7 is within range but odd, so it drops to 6.
    c().Angulo(1).UserSetText("7");
    EXPECT_EQ(c().Angulo(1).Value(), 6);
    EXPECT_EQ(s().AnguloCaixa[1], 6);
}

TEST_F(RigHandlers, AMissingSubwooferOutlineIsSkippedAndTheCountHandlerFinishes) {
    // Take sub_1 off the drawing behind the handlers' back.
    side().ClearMarks();
    Poligono("sub_1")->Mark();
    side().DeleteMarked();

    // Setting the sub count to 0 runs the count handler even though the drawing has no sub_1 to
    // remove.
    c().edtSubs.SetValue(0);

    // Nothing was there to remove, so the drawing still counts one; the
    // handler went on to the box limit and the restart.
    EXPECT_EQ(s().QtdSubs, 1);
    // The limit is computed from the requested zero subs: 12 - 0.
    EXPECT_EQ(c().edtCaixas.Max(), 12);
    EXPECT_EQ(s().QtdCaixas, 10);
    EXPECT_TRUE(s().SimulacaoAtiva);
}

TEST_F(RigHandlers, FewerBoxesHideTheirTabsAndMenuEntries) {
    // Box 7 is splayed first, so its reset when the count drops below 7 can be seen.
    c().Angulo(7).SetValue(6);
    c().edtCaixas.SetValue(4);

    EXPECT_EQ(s().QtdCaixas, 4);
    EXPECT_EQ(Caixa(5), nullptr);
    EXPECT_EQ(c().Angulo(7).Value(), 0);
    EXPECT_EQ(s().AnguloCaixa[7], 0);
    // The active tab moves to index 3, box 4, the last remaining box.
    EXPECT_EQ(c().PageControlKDX10.ActiveIndex(), 3);
    for (MenuItem* menu : {&f().lines.miAnguloCobertura(), &f().lines.miDirectividadeAtual(),
                           &f().lines.miDirectividadeSugerida()}) {
        for (int k = 1; k <= 12; ++k)
            EXPECT_EQ(menu->Item(k + 1).Visible(), k <= 4) << menu->Name() << " box " << k;
    }
}

// ------------------------------------------------------------ fixing mode

class TrocaDeFixacao : public RigFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(TrocaDeFixacao, StackedResetsTheDesignAndNeverHangsTheRig) {
    const bool assentado = GetParam();
    // Every setting is changed from its default, so that the reset to defaults can be seen.
    c().edtFuro.SetValue(5);
    c().edtSubs.SetValue(0);
    c().edtCaixas.SetValue(6);
    c().Angulo(2).SetValue(4);
    c().edtAlturaRig.UserSetText("7");
    c().edtAlturaRig.UserExit();
    // Either the rig has come to rest, or its simulation is still running
    // when the mode changes.
    if (assentado) {
        ASSERT_GT(Assenta(), 0);
    }
    const TTavro6* cena = f().physics.CenaRig();

    // Switching to stacked resets counts, hole, splays and height, disables the hole control and
    // the automatic button, and empties the bumper label.
    c().rgFixacao.SetItemIndex(kFixacaoStacked);

    EXPECT_EQ(s().QtdCaixas, 10);
    EXPECT_EQ(s().QtdSubs, 1);
    EXPECT_EQ(c().edtCaixas.Value(), 10);
    EXPECT_EQ(c().edtSubs.Value(), 1);
    EXPECT_EQ(c().edtFuro.Value(), 3);
    for (int k = 1; k <= 12; ++k) {
        EXPECT_EQ(c().Angulo(k).Value(), 0);
        EXPECT_EQ(s().AnguloCaixa[k], 0);
    }
    EXPECT_EQ(s().AlturaRigMm, 0);
    EXPECT_EQ(c().edtAlturaRig.Text(), "0,00");
    EXPECT_EQ(c().sldAlturaRig.Value(), 0);
    EXPECT_FALSE(c().edtFuro.Enabled());
    EXPECT_FALSE(c().btnAutomatico.Enabled());
    EXPECT_EQ(f().obj.RotuloBumper->Text(), "");
    EXPECT_FALSE(s().SimulacaoAtiva);
    // The scene pointer is unchanged, so no scene was built for the stack.
    EXPECT_EQ(f().physics.CenaRig(), cena) << "no scene is made for a standing rig";

    // However long the window runs, nothing turns the stack.
    const auto pose = PoseDoRig();
    // Two hundred periods would run many physics ticks if the timer were on; with it off, the
    // stack never turns.
    RodaJanela(200);
    EXPECT_EQ(s().AnguloBumperAplicado, 0.0);
    EXPECT_EQ(PoseDoRig(), pose);
    EXPECT_FALSE(s().SimulacaoAtiva);
}

// The parameter chooses whether the rig has settled or is still hanging when the mode changes.
INSTANTIATE_TEST_SUITE_P(RigPlacement, TrocaDeFixacao, ::testing::Bool(),
                         [](const auto& i) { return i.param ? "AfterSettle" : "WhileHanging"; });

TEST_F(RigHandlers, StackedEditsNeverStartThePhysics) {
    c().rgFixacao.SetItemIndex(kFixacaoStacked);
    const TTavro6* cena = f().physics.CenaRig();

    c().Angulo(2).SetValue(4);
    c().edtCaixas.SetValue(6);
    c().edtSubs.SetValue(2);
    c().edtFuro.SetValue(5);
    // Fifty periods let any timer that was wrongly started show its effect.
    RodaJanela(50);

    EXPECT_FALSE(s().SimulacaoAtiva);
    EXPECT_FALSE(f().physics.TimerFisica().Enabled());
    EXPECT_FALSE(f().tmrAllSleep.Enabled());
    EXPECT_EQ(f().physics.CenaRig(), cena);
    EXPECT_EQ(s().AnguloBumperAplicado, 0.0);
    // The stack still stands on the floor, growing upwards.
    EXPECT_EQ(OutlineBottomY(*Poligono("bumper_1")), 0);
    // Box 1 sits above the bumper and the two subs that edtSubs added: 80 + 2 × 540.
    EXPECT_EQ(OutlineBottomY(*Caixa(1)), 80 + 2 * 540);
}

TEST_F(RigHandlers, ResetBringsBackTheDefaultFlownDesign) {
    // Flown then stacked and back again, then a new count and a page change, so the reset has
    // several things to undo.
    c().rgFixacao.SetItemIndex(kFixacaoStacked);
    c().rgFixacao.SetItemIndex(kFixacaoFlown);
    c().edtCaixas.SetValue(3);
    f().bsRibbon1.SetActivePage(1);

    // Ribbon button 0 resets to the default flown design and shows page 0.
    f().bsRibbon1.Button(0).Click();

    EXPECT_EQ(f().bsRibbon1.ActivePage(), 0);
    EXPECT_EQ(s().QtdCaixas, 10);
    EXPECT_EQ(s().AlturaRigMm, 5000);
    EXPECT_TRUE(c().edtFuro.Enabled());
    EXPECT_TRUE(c().btnAutomatico.Enabled());
    // Box 10 is back at its default hinge, 2450.
    EXPECT_EQ(RefCaixa(10), (IPoint{-30, 2450}));
    EXPECT_TRUE(s().SimulacaoAtiva);
    // Every cursor save is matched by a restore.
    EXPECT_EQ(platform.cursorSaves, platform.cursorRestores);
}

} // namespace
} // namespace tavro

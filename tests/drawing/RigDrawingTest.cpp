// The side view built from a design record and the chain edits at its end:
// where every part lands, how labels sit, the count limits, and that growing
// a turned chain gives the pose of a chain built that way and then turned.

#include "drawing/RigFormFixture.h"

#include <algorithm>
#include <ostream>

namespace tavro {
namespace {

using test::DistanciaMaxima;
using test::RigFixture;

// ---------------------------------------------------------------- placement

struct CasoMontagem {
    // Case name, printed by the operator<< below so that failing parameters show readably.
    const char* nome;
    int fixacao;
    int subs;
    int caixas;
    // Expected hinge (RefCaixa) of box 1 and of the last box, caixaN.
    IPoint caixa1;
    IPoint caixaN;
};

// Makes gtest print a case by its name instead of dumping its bytes.
std::ostream& operator<<(std::ostream& os, const CasoMontagem& c) {
    return os << c.nome;
}

// X = -300 and H = 5000 (flown) or 0 (stacked), as the defaults give.
const CasoMontagem kMontagens[] = {
    {"Flown0Subs3Caixas", kFixacaoFlown, 0, 3, {-30, 4907}, {-30, 4481}},
    {"FlownPadrao", kFixacaoFlown, 1, 10, {-30, 4367}, {-30, 2450}},
    {"Flown2Subs8Caixas", kFixacaoFlown, 2, 8, {-30, 3827}, {-30, 2336}},
    {"Flown0Subs12Caixas", kFixacaoFlown, 0, 12, {-30, 4907}, {-30, 2564}},
    {"Stacked1Sub10Caixas", kFixacaoStacked, 1, 10, {-30, 633}, {-30, 2550}},
    {"Stacked0Subs1Caixa", kFixacaoStacked, 0, 1, {-30, 93}, {-30, 93}},
};

class Montagem : public RigFixture, public ::testing::WithParamInterface<CasoMontagem> {};

TEST_P(Montagem, KeepsTheRecordsPartsAndPutsEachWhereItBelongs) {
    const CasoMontagem& caso = GetParam();
    // Loads the mode's defaults with these counts, the way an opened file is loaded; the physics
    // starts but takes no step, so no bumper turn has been applied yet.
    Carrega(caso.fixacao, caso.subs, caso.caixas);

    EXPECT_EQ(s().QtdCaixas, caso.caixas);
    EXPECT_EQ(s().QtdSubs, caso.subs);
    EXPECT_EQ(s().AnguloBumperAplicado, 0.0);
    // Only sub_1 and sub_2 are probed, and each must exist exactly when its index is within the
    // count.
    for (int m = 1; m <= 2; ++m)
        EXPECT_EQ(Poligono("sub_" + std::to_string(m)) != nullptr, m <= caso.subs) << "sub_" << m;
    // Every box slot up to kMaxCaixas is checked, so that leftover outlines, labels or tabs beyond
    // the count would also fail.
    for (int k = 1; k <= kMaxCaixas; ++k) {
        EXPECT_EQ(Caixa(k) != nullptr, k <= caso.caixas) << "caixa_" << k;
        EXPECT_EQ(f().obj.RotuloCaixa[k].Get() != nullptr, k <= caso.caixas) << "label " << k;
        EXPECT_EQ(c().PageControlKDX10.TabVisible(k - 1), k <= caso.caixas) << "tab " << k;
    }
    EXPECT_EQ(c().edtCaixas.Value(), caso.caixas);
    // The box limit drops by two per subwoofer: 12, 10 and 8 for 0, 1 and 2 subs.
    EXPECT_EQ(c().edtCaixas.Max(), 12 - 2 * caso.subs);
    EXPECT_EQ(c().edtSubs.Value(), caso.subs);

    const int h = caso.fixacao == kFixacaoFlown ? 5000 : 0;
    // The bumper hinge sits at x = -283 in both modes; only its height changes with the fixing
    // mode.
    EXPECT_EQ(Poligono("bumper_1")->Reference(), (IPoint{-283, h}));
    // Box hinges step 213 mm per box and 540 mm per subwoofer. Flown, box 1 is at 4907 with no sub
    // and at 4367 = 4907 - 540 with one, and box 10 is at 4367 - 9 × 213 = 2450. Stacked, box 1 is
    // at 93 with no sub and at 633 = 93 + 540 with one.
    EXPECT_EQ(RefCaixa(1), caso.caixa1);
    EXPECT_EQ(RefCaixa(caso.caixas), caso.caixaN);
}

TEST_P(Montagem, ChainsThePartsWithoutGapsAndLinesUpTheFronts) {
    const CasoMontagem& c = GetParam();
    Carrega(c.fixacao, c.subs, c.caixas);
    // The mode decides which way the chain runs: downwards from the hanging bumper or upwards from
    // the floor.
    const bool voando = c.fixacao == kFixacaoFlown;

    // Walk the chain away from the bumper: each part starts where the previous ends.
    std::vector<std::string> cadeia{"bumper_1"};
    for (int m = 1; m <= c.subs; ++m)
        cadeia.push_back("sub_" + std::to_string(m));
    for (int k = 1; k <= c.caixas; ++k)
        cadeia.push_back("caixa_" + std::to_string(k));
    // Comparing neighbours pairwise catches both gaps and overlaps: flown, each part's top must
    // equal the bottom of the part above it; stacked, each part's bottom must equal the top of the
    // part below it.
    for (std::size_t i = 1; i < cadeia.size(); ++i) {
        const PolygonObject* antes = Poligono(cadeia[i - 1]);
        const PolygonObject* esta = Poligono(cadeia[i]);
        ASSERT_TRUE(antes && esta) << cadeia[i];
        if (voando)
            EXPECT_EQ(OutlineTopY(*esta), OutlineBottomY(*antes)) << cadeia[i];
        else
            EXPECT_EQ(OutlineBottomY(*esta), OutlineTopY(*antes)) << cadeia[i];
    }
    // Flown, H is the bumper's top edge; stacked, its bottom edge on the floor.
    const PolygonObject& bumper = *Poligono("bumper_1");
    EXPECT_EQ(voando ? OutlineTopY(bumper) : OutlineBottomY(bumper), voando ? 5000 : 0);

    // A part's front is its largest vertex x.
    auto frente = [](const PolygonObject& p) {
        int x = p.Vertices().front().x;
        for (IPoint v : p.Vertices())
            x = std::max(x, v.x);
        return x;
    };
    // The loop starts at 1, so the bumper is left out of the front alignment check.
    for (std::size_t i = 1; i < cadeia.size(); ++i) {
        const int x = frente(*Poligono(cadeia[i]));
        // Fronts must be at X + 296 or X + 297, which allows one millimetre of slack between
        // parts.
        EXPECT_TRUE(x == -300 + 296 || x == -300 + 297) << cadeia[i] << " front at " << x;
    }
}

// The generator names each instantiated test after the case's nome.
INSTANTIATE_TEST_SUITE_P(RigDrawing, Montagem, ::testing::ValuesIn(kMontagens),
                         [](const auto& i) { return std::string(i.param.nome); });

// ------------------------------------------------------------------- labels

struct CasoRotulos {
    int fixacao;
    // Box label anchor measured from the box hinge; it is the same for all ten boxes.
    IPoint offsetCaixa;
    // Bumper label anchor measured from the bumper's hinge.
    IPoint offsetBumper;
    // Expected bumper label right after the build; it is empty in stacked mode.
    const char* textoBumper;
};

class Rotulos : public RigFixture, public ::testing::WithParamInterface<CasoRotulos> {};

// The labels are checked straight after Carrega, before any settle, so they carry the build's own
// text and the boxes show 0 degrees.
TEST_P(Rotulos, SitAtTheirModesOffsetFromTheHingesHiddenUntilShown) {
    const CasoRotulos& c = GetParam();
    Carrega(c.fixacao, 1, 10);
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(OffsetRotulo(k), c.offsetCaixa) << "box " << k;
        const TextObject* r = f().obj.RotuloCaixa[k].Get();
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->Text(), "caixa " + std::to_string(k) + "(0º)___");
        // Box labels are built hidden.
        EXPECT_FALSE(r->Visible());
    }
    const TextObject* rb = f().obj.RotuloBumper.Get();
    ASSERT_NE(rb, nullptr);
    const IPoint b = Poligono("bumper_1")->Reference();
    EXPECT_EQ((IPoint{rb->Reference().x - b.x, rb->Reference().y - b.y}), c.offsetBumper);
    EXPECT_EQ(rb->Text(), c.textoBumper);
}

INSTANTIATE_TEST_SUITE_P(
    RigDrawing, Rotulos,
    ::testing::Values(
        // The build writes its own fixed text, with two blanks; the refresh after
        // the physics settles writes the real hole and height.
        CasoRotulos{kFixacaoFlown, {-1694, -300}, {-480, -20}, "bumper  Furo:3(altura: 5,00m)"},
        CasoRotulos{kFixacaoStacked, {-1694, 67}, {-480, 60}, ""}));

// ------------------------------------------------------------------- limits

enum class Operacao { InsereCaixa, RemoveCaixa, InsereSub, RemoveSub };

struct CasoLimite {
    const char* nome;
    int subs;
    int caixas;
    Operacao op;
};

std::ostream& operator<<(std::ostream& os, const CasoLimite& c) {
    return os << c.nome;
}

class Limites : public RigFixture, public ::testing::WithParamInterface<CasoLimite> {
protected:
    // Maps each enum value to the matching rig call, so that one test body can drive every limit
    // case.
    void Executa(Operacao op) {
        switch (op) {
        case Operacao::InsereCaixa:
            f().rig.InsereCaixa();
            break;
        case Operacao::RemoveCaixa:
            f().rig.RemoveCaixa();
            break;
        case Operacao::InsereSub:
            f().rig.InsereSub();
            break;
        case Operacao::RemoveSub:
            f().rig.RemoveSub();
            break;
        }
    }
};

TEST_P(Limites, AnOperationPastItsLimitChangesNothing) {
    const CasoLimite& c = GetParam();
    // Nonzero splays make the AnguloCaixa comparison meaningful, because a reset to zeros would be
    // noticed.
    Carrega(kFixacaoFlown, c.subs, c.caixas, {2, 4, 0, 6});
    // Snapshot of poses, object count and splays; all of these must be identical after the
    // operation.
    const auto pose = PoseDoRig();
    const int objetos = side().Count();
    const auto angulos = s().AnguloCaixa;

    Executa(c.op);

    EXPECT_EQ(s().QtdCaixas, c.caixas);
    EXPECT_EQ(s().QtdSubs, c.subs);
    EXPECT_EQ(side().Count(), objetos);
    EXPECT_EQ(PoseDoRig(), pose);
    EXPECT_EQ(s().AnguloCaixa, angulos);
    // Checks that no thirteenth box or third subwoofer outline appeared on the drawing.
    EXPECT_EQ(Caixa(13), nullptr);
    EXPECT_EQ(Poligono("sub_3"), nullptr);
}

using PontasDaCadeia = RigFixture;

// Each case sits at a limit: one box, 12 boxes with no sub, no sub to remove, and two subs with
// their 8-box maximum (12 - 2 × 2).
INSTANTIATE_TEST_SUITE_P(
    RigDrawing, Limites,
    ::testing::Values(CasoLimite{"RemoveOnlyBox", 1, 1, Operacao::RemoveCaixa},
                      CasoLimite{"InsertThirteenthBox", 0, 12, Operacao::InsereCaixa},
                      CasoLimite{"RemoveSubWhenNone", 0, 5, Operacao::RemoveSub},
                      CasoLimite{"InsertThirdSub", 2, 8, Operacao::InsereSub}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(PontasDaCadeia, RemoveCaixaTakesTheLabelAndTheSplayWithTheBox) {
    // Box 4 carries a splay of 6, so its reset to 0 on removal can be seen.
    Carrega(kFixacaoFlown, 1, 4, {0, 2, 4, 6});
    ASSERT_EQ(s().AnguloCaixa[4], 6);
    const int textos = QuantosTextos();

    f().rig.RemoveCaixa();

    EXPECT_EQ(s().QtdCaixas, 3);
    EXPECT_EQ(Caixa(4), nullptr);
    EXPECT_EQ(s().AnguloCaixa[4], 0);
    EXPECT_EQ(f().obj.RotuloCaixa[4].Get(), nullptr);
    // Exactly one text object, box 4's label, leaves the drawing; box 3's label stays.
    EXPECT_EQ(QuantosTextos(), textos - 1);
    EXPECT_NE(f().obj.RotuloCaixa[3].Get(), nullptr);
}

TEST_F(PontasDaCadeia, TheLastBoxOfTwoCanGoAndTheTwelfthCanCome) {
    // Removing the last of two boxes is allowed; only the removal of the only box is refused.
    Carrega(kFixacaoFlown, 1, 2);
    f().rig.RemoveCaixa();
    EXPECT_EQ(s().QtdCaixas, 1);
    EXPECT_EQ(Caixa(2), nullptr);

    // Carrega reloads the form, so this half starts from a fresh 11-box rig.
    Carrega(kFixacaoFlown, 0, 11);
    f().rig.InsereCaixa();
    EXPECT_EQ(s().QtdCaixas, 12);
    // The appended box lands where a 12-box build puts it: 5000 - (11 × 213 + 93) = 2564.
    EXPECT_EQ(RefCaixa(12), (IPoint{-30, 5000 - (11 * 213 + 93)}));
    EXPECT_EQ(OffsetRotulo(12), (IPoint{-1694, -300}));
    EXPECT_EQ(f().obj.RotuloCaixa[12]->Text(), "caixa 12(0º)___");
}

// ------------------------------------------- growing and shrinking a turned chain

struct CasoCadeia {
    const char* nome;
    int fixacao;
    int subs;
    int caixas;
    // Number of boxes appended by InsereCaixa after the build.
    int novas; // boxes appended
    // Degrees passed to GiraBumper; 0 skips the turn.
    double bumper;
    // Splay per box in degrees; trailing entries are zero.
    std::array<double, 12> angulos;
};

std::ostream& operator<<(std::ostream& os, const CasoCadeia& c) {
    return os << c.nome;
}

class CadeiaGirada : public RigFixture, public ::testing::WithParamInterface<CasoCadeia> {
protected:
    // The poses of the turned rig, as built from the record and then turned.
    std::vector<std::vector<IPoint>> ConstroiEGira(const CasoCadeia& c, int subs, int caixas) {
        // Builds with the case's splays, then turns the whole rig once, as a settle would.
        Carrega(c.fixacao, subs, caixas, c.angulos);
        if (c.bumper != 0) f().placement.GiraBumper(c.bumper);
        return PoseDoRig();
    }
};

TEST_P(CadeiaGirada, AnInsertedBoxTakesThePoseOfARigBuiltWithItThenTurned) {
    const CasoCadeia& c = GetParam();
    // The reference pose: the rig built with all the boxes and then turned.
    const auto esperada = ConstroiEGira(c, c.subs, c.caixas + c.novas);

    // The pose under test: the rig built with fewer boxes and turned, with boxes then appended
    // while it is already turned.
    ConstroiEGira(c, c.subs, c.caixas);
    for (int i = 0; i < c.novas; ++i)
        f().rig.InsereCaixa();

    ASSERT_EQ(s().QtdCaixas, c.caixas + c.novas);
    const auto pose = PoseDoRig();
    ASSERT_EQ(pose.size(), esperada.size());
    // Every turn rounds vertices to whole millimetres; the two paths turn in
    // different orders, so they may differ by a few.
    for (std::size_t i = 0; i < pose.size(); ++i)
        EXPECT_LE(DistanciaMaxima(pose[i], esperada[i]), 3) << "outline " << i;
    // Each appended label must sit at the build's offset for the mode and read 0 degrees.
    const IPoint offset = c.fixacao == kFixacaoFlown ? IPoint{-1694, -300} : IPoint{-1694, 67};
    for (int k = c.caixas + 1; k <= s().QtdCaixas; ++k) {
        EXPECT_EQ(OffsetRotulo(k), offset);
        EXPECT_EQ(f().obj.RotuloCaixa[k]->Text(), "caixa " + std::to_string(k) + "(0º)___");
    }
}

TEST_P(CadeiaGirada, ChangingTheSubwooferCountMovesTheChainAsABuildWouldPlaceIt) {
    const CasoCadeia& c = GetParam();
    // The box count is capped at 8 so that two subs fit (12 - 2 × 2).
    const int caixas = std::min(c.caixas, 8);
    // The other sub count is one more than the case's, except 2, which goes to 1: 0 becomes 1, 1
    // becomes 2, 2 becomes 1.
    const int outro = c.subs == 2 ? 1 : c.subs + 1;
    const auto comOutro = ConstroiEGira(c, outro, caixas);
    // The original is built last so that the form holds this state when troca runs.
    const auto original = ConstroiEGira(c, c.subs, caixas);
    auto troca = [&](int de, int para) {
        if (para > de)
            f().rig.InsereSub();
        else
            f().rig.RemoveSub();
    };

    troca(c.subs, outro);
    ASSERT_EQ(s().QtdSubs, outro);
    auto pose = PoseDoRig();
    ASSERT_EQ(pose.size(), comOutro.size());
    for (std::size_t i = 0; i < pose.size(); ++i)
        EXPECT_LE(DistanciaMaxima(pose[i], comOutro[i]), 3) << "first change, outline " << i;

    troca(outro, c.subs);
    ASSERT_EQ(s().QtdSubs, c.subs);
    pose = PoseDoRig();
    ASSERT_EQ(pose.size(), original.size());
    // The tolerance is 4 rather than 3 because the round trip rounds through two changes.
    for (std::size_t i = 0; i < pose.size(); ++i)
        EXPECT_LE(DistanciaMaxima(pose[i], original[i]), 4) << "and back, outline " << i;
}

INSTANTIATE_TEST_SUITE_P(
    RigDrawing, CadeiaGirada,
    ::testing::Values(
        CasoCadeia{"FlownOneBox", kFixacaoFlown, 1, 5, 1, 3.7, {2, 4, 6, 0, 8}},
        CasoCadeia{"FlownThreeBoxesNoSub", kFixacaoFlown, 0, 4, 3, -5.2, {6, 14, 0, 10}},
        CasoCadeia{"FlownTwoSubs", kFixacaoFlown, 2, 4, 2, 2.2, {0, 6, 10, 14}},
        CasoCadeia{"StackedMirrorsTheSplays", kFixacaoStacked, 1, 5, 2, 0, {4, 2, 8, 0, 12}}),
    [](const auto& i) { return std::string(i.param.nome); });

} // namespace
} // namespace tavro

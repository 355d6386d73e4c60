// The per-box lines of the side view: where the suggested lines aim, where the
// current and coverage lines end, which slots stay hidden, and the ribbon
// switches and per-box menu that choose what is shown.

#include "base/Rounding.h"
#include "drawing/OutlineReference.h"
#include "shell/ModelosDaJanela.h"
#include "support/FormFixture.h"
#include "venue/Venue.h"

#include <array>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace tavro {

namespace {

enum class Tipo { Cobertura, Atual, Sugerida };

constexpr double kGraus = 3.14159265358979323846 / 180.0;

IPoint Arredonda(const RPoint& p) {
    return {RoundHalfEven(p.x), RoundHalfEven(p.y)};
}

double Angulo(double dx, double dy) {
    return std::atan2(dy, dx) / kGraus;
}

// Difference of two directions in degrees, folded into (-180, 180].
double DiferencaAngular(double a, double b) {
    double d = std::fmod(a - b, 360.0);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

class Linhas : public test::FormFixture {
protected:
    SideViewObjects& o() { return f().obj; }
    LineObject& Ouvinte(int z) { return *o().LinhaOuvinte.at(z).Get(); }
    LineObject& Atual(int k) { return *o().LinhaAtual.at(k).Get(); }
    LineObject& Sugerida(int k) { return *o().LinhaSugerida.at(k).Get(); }
    LineObject& Cobertura(int j) { return *o().LinhaCobertura.at(j).Get(); }

    /// The lines of one kind that belong to box k.
    std::vector<LineObject*> DaCaixa(Tipo t, int k) {
        switch (t) {
        case Tipo::Cobertura:
            return {&Cobertura(2 * k - 1), &Cobertura(2 * k)};
        case Tipo::Atual:
            return {&Atual(k)};
        case Tipo::Sugerida:
            break;
        }
        return {&Sugerida(k)};
    }

    MenuItem& Submenu(Tipo t) {
        switch (t) {
        case Tipo::Cobertura:
            return f().lines.miAnguloCobertura();
        case Tipo::Atual:
            return f().lines.miDirectividadeAtual();
        case Tipo::Sugerida:
            break;
        }
        return f().lines.miDirectividadeSugerida();
    }
    /// The submenu entry of box k ("Marcar Todas" and "Desmarcar Todas" come first).
    MenuItem& Entrada(Tipo t, int k) { return Submenu(t).Item(k + 1); }

    // The audience chord is set through the venue's controls, as the user
    // would: zone 1 dragged to 9 m and let go, so the listener line runs
    // from (0, 1200) to (9000, 1200).
    void Sala(int comprimentoMm) {
        c().sldCompAmb(1).SetValue(comprimentoMm);
        c().sldCompAmb(1).UserRelease();
    }

    void Empilha() { c().rgFixacao.SetItemIndex(kFixacaoStacked); }

    int Comprimento() { return c().sldCompAmb(1).Value(); }
    int Topo() { return c().sldAlturaRig.Max() + 1000; }
};

// ------------------------------------------------------ suggested targets

struct CasoAlvos {
    const char* nome;
    int fixacao;
    int caixas;
    double alturaFinal;        ///< end height of zone 1, m
    std::vector<IPoint> alvos; ///< target of box 1, 2, ...
};

void PrintTo(const CasoAlvos& c, std::ostream* os) {
    *os << c.nome;
}

class AlvosSugeridos : public Linhas, public ::testing::WithParamInterface<CasoAlvos> {};

TEST_P(AlvosSugeridos, EachBoxAimsAtTheMiddleOfItsSliceOfTheChord) {
    const CasoAlvos& p = GetParam();
    if (p.fixacao == kFixacaoStacked) Empilha();
    c().edtCaixas.SetValue(p.caixas);
    Sala(9000);
    if (p.alturaFinal > 0) {
        c().edtAltFinAmb(1).SetValue(p.alturaFinal);
        c().edtAltFinAmb(1).UserExit();
    }
    ASSERT_GE(Assenta(), 0);
    ASSERT_EQ(s().QtdCaixas, p.caixas);
    ASSERT_EQ(Ouvinte(1).Start(), (IPoint{0, 1200}));
    ASSERT_EQ(Ouvinte(1).End(), (IPoint{9000, 1200 + static_cast<int>(p.alturaFinal * 1000)}));

    for (int k = 1; k <= p.caixas; ++k) {
        SCOPED_TRACE("caixa " + std::to_string(k));
        EXPECT_EQ(Sugerida(k).End(), p.alvos.at(k - 1));
        // The line leaves the middle of the box's back face.
        EXPECT_EQ(Sugerida(k).Start(), Arredonda(RearReferencePoint(*Caixa(k))));
        EXPECT_TRUE(Sugerida(k).Visible());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Corda, AlvosSugeridos,
    ::testing::Values(
        // Hung: the top box takes the farthest slice.
        CasoAlvos{"FlownTres", kFixacaoFlown, 3, 0.0, {{7500, 1200}, {4500, 1200}, {1500, 1200}}},
        // Standing: the bottom box (box 1) takes the nearest slice.
        CasoAlvos{
            "StackedTres", kFixacaoStacked, 3, 0.0, {{1500, 1200}, {4500, 1200}, {7500, 1200}}},
        CasoAlvos{"FlownUma", kFixacaoFlown, 1, 0.0, {{4500, 1200}}},
        CasoAlvos{"StackedUma", kFixacaoStacked, 1, 0.0, {{4500, 1200}}},
        // A rising floor, chord (0, 1200)-(9000, 4200): the slice centres lie
        // on the slope, not on the flat projection.
        CasoAlvos{"FlownUmaSubindo", kFixacaoFlown, 1, 3.0, {{4500, 2700}}},
        CasoAlvos{
            "FlownTresSubindo", kFixacaoFlown, 3, 3.0, {{7500, 3700}, {4500, 2700}, {1500, 1700}}}),
    [](const auto& info) { return std::string(info.param.nome); });

struct CasoZonas {
    const char* nome;
    int zonas; ///< zones switched on, 1 to 3
    IPoint fimCorda;
    IPoint alvo1;
    IPoint alvo2;
};

void PrintTo(const CasoZonas& c, std::ostream* os) {
    *os << c.nome;
}

class ZonasAtivas : public Linhas, public ::testing::WithParamInterface<CasoZonas> {};

TEST_P(ZonasAtivas, TheChordEndsWhereTheLastActiveListenerLineEnds) {
    const CasoZonas& p = GetParam();
    c().edtCaixas.SetValue(2);
    // Zones 2 and 3 come in against the 15 m far wall, 5 m long, raised 3 m and 6 m.
    if (p.zonas >= 2) c().gbAmbAtivo(2).SetChecked(true);
    if (p.zonas >= 3) c().gbAmbAtivo(3).SetChecked(true);
    ASSERT_GE(Assenta(), 0);
    ASSERT_EQ(Ouvinte(p.zonas).End(), p.fimCorda);

    EXPECT_EQ(Sugerida(1).End(), p.alvo1);
    EXPECT_EQ(Sugerida(2).End(), p.alvo2);
}

INSTANTIATE_TEST_SUITE_P(
    Balcoes, ZonasAtivas,
    ::testing::Values(CasoZonas{"Zona1", 1, {15000, 1200}, {11250, 1200}, {3750, 1200}},
                      CasoZonas{"Zona2", 2, {15000, 4200}, {11250, 3450}, {3750, 1950}},
                      CasoZonas{"Zona3", 3, {15000, 7200}, {11250, 5700}, {3750, 2700}}),
    [](const auto& info) { return std::string(info.param.nome); });

// ------------------------------------------------------- current lines

struct CasoNivel {
    const char* nome;
    int fixacao;
    bool idaEVolta; ///< boxes 2 to 10 splayed to 2 degrees and back to 0 first
};

void PrintTo(const CasoNivel& c, std::ostream* os) {
    *os << c.nome;
}

class LinhasNiveladas : public Linhas, public ::testing::WithParamInterface<CasoNivel> {};

TEST_P(LinhasNiveladas, UntiltedBoxesGiveLevelLinesEndingOnTheFarWall) {
    const CasoNivel& p = GetParam();
    if (p.fixacao == kFixacaoStacked) Empilha();
    if (p.idaEVolta) {
        // Turning there and back brings every outline back exactly: the
        // drawing rounds the exact outline once, never a rounded one again.
        std::vector<std::vector<IPoint>> antes;
        for (int k = 1; k <= s().QtdCaixas; ++k) antes.push_back(Caixa(k)->Vertices());
        for (int k = 2; k <= 10; ++k)
            c().Angulo(k).SetValue(2);
        for (int k = 10; k >= 2; --k)
            c().Angulo(k).SetValue(0);
        for (int k = 1; k <= s().QtdCaixas; ++k) {
            ASSERT_EQ(Caixa(k)->Vertices(), antes[static_cast<std::size_t>(k - 1)]) << k;
            ASSERT_EQ(RearReferencePoint(*Caixa(k)).y, FrontReferencePoint(*Caixa(k)).y) << k;
        }
    }
    // Before the physics has turned the rig the bumper angle is 0.
    ASSERT_EQ(s().AnguloBumperAplicado, 0.0);
    for (int k = 1; k <= s().QtdCaixas; ++k)
        ASSERT_EQ(s().AnguloCaixa[k], 0);

    for (int k = 1; k <= s().QtdCaixas; ++k) {
        SCOPED_TRACE("caixa " + std::to_string(k));
        EXPECT_EQ(Atual(k).Start(), Arredonda(FrontReferencePoint(*Caixa(k))));
        // The far end is held at the height of the back face's middle, not
        // led off by a slightly skewed outline over the whole room.
        EXPECT_EQ(Atual(k).End().y, RoundHalfEven(RearReferencePoint(*Caixa(k)).y));
        EXPECT_EQ(Atual(k).End().y, Atual(k).Start().y);
        EXPECT_EQ(Atual(k).End().x, Comprimento());
        EXPECT_TRUE(Atual(k).Visible());
    }
}

INSTANTIATE_TEST_SUITE_P(Fixacao, LinhasNiveladas,
                         ::testing::Values(CasoNivel{"Flown", kFixacaoFlown, false},
                                           CasoNivel{"Stacked", kFixacaoStacked, false},
                                           CasoNivel{"FlownIdaEVolta", kFixacaoFlown, true},
                                           CasoNivel{"StackedIdaEVolta", kFixacaoStacked, true}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Linhas, ATurnedRigGivesTiltedLinesAndHiddenWorkCopiesOfTheOuterAxes) {
    ASSERT_GT(Assenta(), 0);
    ASSERT_GT(s().AnguloBumperAplicado, 0.0); // turned counter-clockwise: the boxes look up
    EXPECT_GT(Atual(1).End().y, Atual(1).Start().y);

    LineObject& sup = *o().LinhaLimiteSuperior.Get();
    LineObject& inf = *o().LinhaLimiteInferior.Get();
    EXPECT_EQ(sup.Start(), Atual(1).Start());
    EXPECT_EQ(sup.End(), Atual(1).End());
    EXPECT_EQ(inf.Start(), Atual(10).Start());
    EXPECT_EQ(inf.End(), Atual(10).End());
    EXPECT_FALSE(sup.Visible());
    EXPECT_FALSE(inf.Visible());
}

// ------------------------------------------------------ coverage lines

TEST_F(Linhas, CoverageLinesStartAtTheTurnedFrontPointAndEndOnTheRoomBox) {
    ASSERT_GT(Assenta(), 0);
    const int L = Comprimento();
    const int H = Topo();
    for (int k = 1; k <= s().QtdCaixas; ++k) {
        const RPoint r = RearReferencePoint(*Caixa(k));
        const RPoint fr = FrontReferencePoint(*Caixa(k));
        // The apex lies 1.2175 box depths behind the back face, on the axis.
        const double ax = r.x - 1.2175 * (fr.x - r.x);
        const double ay = r.y - 1.2175 * (fr.y - r.y);
        const IPoint frente = Atual(k).Start();
        const double eixo = Angulo(Atual(k).End().x - frente.x, Atual(k).End().y - frente.y);
        for (int lado : {1, 2}) {
            SCOPED_TRACE("caixa " + std::to_string(k) + (lado == 1 ? " superior" : " inferior"));
            const double giro = lado == 1 ? 8.0 : -8.0;
            const LineObject& l = Cobertura(2 * k - 2 + lado);
            // Start: the front point turned about the apex.
            const double g = giro * kGraus;
            const double sx = ax + (frente.x - ax) * std::cos(g) - (frente.y - ay) * std::sin(g);
            const double sy = ay + (frente.x - ax) * std::sin(g) + (frente.y - ay) * std::cos(g);
            EXPECT_NEAR(l.Start().x, sx, 1.5);
            EXPECT_NEAR(l.Start().y, sy, 1.5);
            // Direction: the axis turned by the half-angle.
            const double direcao = Angulo(l.End().x - l.Start().x, l.End().y - l.Start().y);
            EXPECT_NEAR(DiferencaAngular(direcao, eixo), giro, 0.3);
            // End: inside the room box and on one of its edges.
            const IPoint e = l.End();
            EXPECT_TRUE(e.x >= 0 && e.x <= L && e.y >= 0 && e.y <= H) << e.x << ", " << e.y;
            EXPECT_TRUE(e.x == L || e.y == 0 || e.y == H) << e.x << ", " << e.y;
            EXPECT_TRUE(l.Visible());
        }
    }
}

enum class Borda { Topo, Parede, Piso };

struct CasoBorda {
    const char* nome;
    double alturaRig; ///< m
    int comprimento;  ///< venue length, mm
    int caixa;
    bool superior;
    Borda borda;
};

void PrintTo(const CasoBorda& c, std::ostream* os) {
    *os << c.nome;
}

class BordaDaSala : public Linhas, public ::testing::WithParamInterface<CasoBorda> {};

TEST_P(BordaDaSala, ACoverageLineEndsOnTheFirstEdgeItMeets) {
    const CasoBorda& p = GetParam();
    ASSERT_GT(Assenta(), 0);
    Sala(p.comprimento);
    c().edtAlturaRig.SetValue(p.alturaRig);
    c().edtAlturaRig.UserExit();
    ASSERT_EQ(s().AlturaRigMm, static_cast<int>(p.alturaRig * 1000));

    const IPoint e = Cobertura(2 * p.caixa - (p.superior ? 1 : 0)).End();
    const int L = Comprimento();
    const int H = Topo();
    switch (p.borda) {
    case Borda::Topo:
        EXPECT_EQ(e.y, H);
        EXPECT_LT(e.x, L);
        break;
    case Borda::Parede:
        EXPECT_EQ(e.x, L);
        EXPECT_GT(e.y, 0);
        EXPECT_LT(e.y, H);
        break;
    case Borda::Piso:
        EXPECT_EQ(e.y, 0);
        EXPECT_GT(e.x, 0);
        EXPECT_LT(e.x, L);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sala, BordaDaSala,
    ::testing::Values(
        // About 11 degrees up from 14,3 m: 16 m is reached some 9 m out.
        CasoBorda{"SuperiorDaPrimeiraSaiPeloTopo", 15.0, 15000, 1, true, Borda::Topo},
        // About 5 degrees down from 12,4 m: the far wall comes long before the floor.
        CasoBorda{"InferiorDaUltimaBateNaParede", 15.0, 15000, 10, false, Borda::Parede},
        // The same line from 2,4 m meets the floor some 27 m out, inside a 65 m hall.
        CasoBorda{"InferiorDaUltimaBateNoPiso", 5.0, 65000, 10, false, Borda::Piso}),
    [](const auto& info) { return std::string(info.param.nome); });

// ------------------------------------------------------- vertical axes

// Every current and coverage line of the boxes drawn ends on the room box:
// floor (possibly under the rig, behind x = 0), top or far wall.
::testing::AssertionResult TerminamNaSala(MainForm& f, int L, int H) {
    auto naBorda = [&](IPoint e) {
        return (e.y == 0 && e.x <= L) || (e.y == H && e.x <= L) || (e.x == L && e.y >= 0 && e.y <= H);
    };
    for (int k = 1; k <= f.estado.QtdCaixas; ++k) {
        const LineObject* linhas[] = {f.obj.LinhaAtual[k].Get(), f.obj.LinhaCobertura[2 * k - 1].Get(),
                                      f.obj.LinhaCobertura[2 * k].Get()};
        for (const LineObject* l : linhas)
            if (!naBorda(l->End()))
                return ::testing::AssertionFailure()
                       << "a line of box " << k << " ends at (" << l->End().x << ", " << l->End().y
                       << ")";
    }
    return ::testing::AssertionSuccess();
}

TEST_F(Linhas, ABoxHangingStraightDownEndsItsAxisOnTheFloorBelowIt) {
    // This hang leaves box 10's axis exactly vertical after the settle; its
    // rise is about the room's height, the case that broke the clipping
    // half-way through the settle's redraw.
    c().edtFuro.SetValue(5);
    const int aberturas[] = {6, 8, 2, 12, 14, 12, 14, 12, 12, 14};
    for (int k = 1; k <= 10; ++k)
        c().Angulo(k).SetValue(aberturas[k - 1]);
    int passos = -1;
    ASSERT_NO_THROW(passos = Assenta());
    ASSERT_GT(passos, 0);

    const RPoint r = RearReferencePoint(*Caixa(10));
    const RPoint fr = FrontReferencePoint(*Caixa(10));
    ASSERT_EQ(r.x, fr.x) << "the hang no longer gives a vertical axis; pick another";
    ASSERT_LT(fr.y, r.y);
    // The whole redraw ran: box 10's lines and the height dimension follow
    // the settled rig.
    EXPECT_EQ(Atual(10).Start(), Arredonda(fr));
    EXPECT_EQ(Atual(10).End(), (IPoint{RoundHalfEven(fr.x), 0}));
    EXPECT_TRUE(TerminamNaSala(f(), Comprimento(), Topo()));
    EXPECT_EQ(f().obj.LinhaCotaRig->FirstPoint()->Reference(),
              (IPoint{-800, OutlineBottomY(*Caixa(10))}));
}

struct CasoNoventa {
    const char* nome;
    int comprimento; ///< venue length, mm
    int furo;
    std::array<double, 12> aberturas;
};

void PrintTo(const CasoNoventa& c, std::ostream* os) {
    *os << c.nome;
}

class Noventa : public Linhas, public ::testing::WithParamInterface<CasoNoventa> {};

TEST_P(Noventa, ALoadedDesignWhoseSplaysAddUpTo90DegreesDrawsAndHangs) {
    const CasoNoventa& p = GetParam();
    TProjeto projeto;
    PreenchePadrao(projeto, kFixacaoFlown, s());
    projeto.CompAmb1 = p.comprimento / 1000.0;
    projeto.Furo = static_cast<int16_t>(p.furo);
    projeto.AngulosCaixas = p.aberturas;
    // The load draws the boxes turned by their splays before any hang: the
    // box where they reach 90 degrees points straight down.
    ASSERT_NO_THROW(f().Aplica(projeto, MotivoAplicacao::Abertura));
    ASSERT_EQ(Comprimento(), p.comprimento);
    EXPECT_TRUE(TerminamNaSala(f(), Comprimento(), Topo()));
    int passos = -1;
    ASSERT_NO_THROW(passos = Assenta());
    EXPECT_GT(passos, 0);
    EXPECT_TRUE(TerminamNaSala(f(), Comprimento(), Topo()));
}

// Designs of this kind that broke the load's line chain.
INSTANTIATE_TEST_SUITE_P(
    Carga, Noventa,
    ::testing::Values(
        CasoNoventa{"Caixa8Em15m", 15000, 4, {4, 4, 12, 14, 14, 14, 14, 14, 0, 0, 0, 0}},
        CasoNoventa{"Caixa10Em15m", 15000, 3, {2, 8, 8, 8, 14, 14, 4, 4, 14, 14, 0, 0}},
        CasoNoventa{"Caixa9Em65m", 65000, 3, {6, 10, 8, 8, 2, 14, 14, 14, 14, 0, 0, 0}},
        CasoNoventa{"OutroCaixa9Em65m", 65000, 3, {0, 14, 6, 10, 10, 8, 14, 14, 14, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.nome); });

// ------------------------------------------------------- unused slots

class MenosCaixas : public Linhas, public ::testing::WithParamInterface<int> {};

TEST_P(MenosCaixas, LoweringTheBoxCountHidesAndCollapsesTheFreedSlots) {
    if (GetParam() == kFixacaoStacked) Empilha();
    c().edtCaixas.SetValue(8);
    ASSERT_GE(Assenta(), 0);
    c().edtCaixas.SetValue(5);
    ASSERT_GE(Assenta(), 0);
    ASSERT_EQ(s().QtdCaixas, 5);

    for (Tipo t : {Tipo::Cobertura, Tipo::Atual, Tipo::Sugerida}) {
        for (int k = 1; k <= kMaxCaixas; ++k) {
            for (LineObject* l : DaCaixa(t, k)) {
                SCOPED_TRACE("tipo " + std::to_string(static_cast<int>(t)) + " caixa " +
                             std::to_string(k));
                if (k <= 5) {
                    EXPECT_TRUE(l->Visible());
                    EXPECT_NE(l->Start(), l->End());
                } else {
                    EXPECT_FALSE(l->Visible());
                    EXPECT_EQ(l->Start(), l->End());
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fixacao, MenosCaixas, ::testing::Values(kFixacaoFlown, kFixacaoStacked),
                         [](const auto& info) { return info.param ? "Stacked" : "Flown"; });

// ------------------------------------------------- ribbon switches 5-7

struct CasoTipo {
    const char* nome;
    Tipo tipo;
    int botao;
    int imagemBase;
};

void PrintTo(const CasoTipo& c, std::ostream* os) {
    *os << c.nome;
}

const CasoTipo kTipos[] = {
    {"Cobertura", Tipo::Cobertura, 5, 4},
    {"Atual", Tipo::Atual, 6, 5},
    {"Sugerida", Tipo::Sugerida, 7, 6},
};

class ChaveDoTipo : public Linhas, public ::testing::WithParamInterface<CasoTipo> {
protected:
    RibbonButton& Botao() { return f().bsRibbon1.Button(GetParam().botao); }
};

TEST_P(ChaveDoTipo, HidingAKindAndShowingItAgainRestoresThePerBoxChoice) {
    const CasoTipo& p = GetParam();
    ASSERT_GT(Assenta(), 0);
    Entrada(p.tipo, 2).Click();
    Entrada(p.tipo, 5).Click();
    ASSERT_FALSE(DaCaixa(p.tipo, 2).front()->Visible());
    EXPECT_EQ(Botao().ImageIndex(), p.imagemBase + 8);

    Botao().Click();
    EXPECT_EQ(Botao().ImageIndex(), p.imagemBase);
    for (int k = 1; k <= s().QtdCaixas; ++k)
        for (LineObject* l : DaCaixa(p.tipo, k))
            EXPECT_FALSE(l->Visible()) << "caixa " << k;
    // The other kinds stay as they were.
    for (const CasoTipo& outro : kTipos)
        if (outro.tipo != p.tipo) {
            EXPECT_TRUE(DaCaixa(outro.tipo, 1).front()->Visible());
        }

    Botao().Click();
    EXPECT_EQ(Botao().ImageIndex(), p.imagemBase + 8);
    for (int k = 1; k <= s().QtdCaixas; ++k) {
        const bool esperado = k != 2 && k != 5;
        for (LineObject* l : DaCaixa(p.tipo, k)) {
            EXPECT_EQ(l->Visible(), esperado) << "caixa " << k;
            // A hidden current line keeps its points: the coverage lines are
            // built from them.
            EXPECT_EQ(l->Start() != l->End(), esperado || p.tipo == Tipo::Atual) << "caixa " << k;
        }
    }
    EXPECT_FALSE(Entrada(p.tipo, 2).Checked());
    EXPECT_TRUE(Entrada(p.tipo, 3).Checked());
}

TEST_P(ChaveDoTipo, TheSubmenuIsDisabledExactlyWhileItsKindIsHidden) {
    const CasoTipo& p = GetParam();
    Botao().Click();
    f().visibilidadePopup.Popup();
    for (const CasoTipo& t : kTipos)
        EXPECT_EQ(Submenu(t.tipo).Enabled(), t.tipo != p.tipo) << t.nome;

    Botao().Click();
    f().visibilidadePopup.Popup();
    for (const CasoTipo& t : kTipos)
        EXPECT_TRUE(Submenu(t.tipo).Enabled()) << t.nome;
}

TEST_P(ChaveDoTipo, MarcarAndDesmarcarTodasSwitchEveryBoxOfTheKind) {
    const CasoTipo& p = GetParam();
    ASSERT_GT(Assenta(), 0);
    const IPoint antes = DaCaixa(p.tipo, 4).back()->End();
    Submenu(p.tipo).Item(1).Click(); // Desmarcar Todas
    for (int k = 1; k <= kMaxCaixas; ++k) {
        EXPECT_FALSE(Entrada(p.tipo, k).Checked()) << "caixa " << k;
        for (LineObject* l : DaCaixa(p.tipo, k))
            EXPECT_FALSE(l->Visible()) << "caixa " << k;
    }
    Submenu(p.tipo).Item(0).Click(); // Marcar Todas
    for (int k = 1; k <= kMaxCaixas; ++k)
        EXPECT_TRUE(Entrada(p.tipo, k).Checked());
    for (int k = 1; k <= s().QtdCaixas; ++k)
        for (LineObject* l : DaCaixa(p.tipo, k))
            EXPECT_TRUE(l->Visible()) << "caixa " << k;
    EXPECT_EQ(DaCaixa(p.tipo, 4).back()->End(), antes);
}

TEST_P(ChaveDoTipo, AResetRigShowsEveryLineAndTheMenuTicksFollowAtTheNextPopup) {
    const CasoTipo& p = GetParam();
    Entrada(p.tipo, 2).Click();
    ASSERT_FALSE(Entrada(p.tipo, 2).Checked());
    f().bsRibbon1.Button(0).Click(); // Reset: every line of every box shown again
    ASSERT_GT(Assenta(), 0);
    ASSERT_TRUE(DaCaixa(p.tipo, 2).front()->Visible());

    f().visibilidadePopup.Popup();
    EXPECT_TRUE(Entrada(p.tipo, 2).Checked());
    // One click now hides box 2's lines, as its tick says.
    Entrada(p.tipo, 2).Click();
    EXPECT_FALSE(Entrada(p.tipo, 2).Checked());
    EXPECT_FALSE(DaCaixa(p.tipo, 2).front()->Visible());
}

INSTANTIATE_TEST_SUITE_P(Tipos, ChaveDoTipo, ::testing::ValuesIn(kTipos),
                         [](const auto& info) { return std::string(info.param.nome); });

// ------------------------------------------------------------ the menu

TEST_F(Linhas, Caixa3ClickedTwiceLeavesItsSuggestedLineAsItWas) {
    ASSERT_GT(Assenta(), 0);
    const IPoint ini = Sugerida(3).Start();
    const IPoint fim = Sugerida(3).End();
    MenuItem& caixa3 = Entrada(Tipo::Sugerida, 3);
    ASSERT_EQ(caixa3.Caption(), "Caixa 3");

    caixa3.Click();
    EXPECT_FALSE(caixa3.Checked());
    EXPECT_FALSE(Sugerida(3).Visible());
    EXPECT_EQ(Sugerida(3).End(), Sugerida(3).Start());
    EXPECT_TRUE(Sugerida(2).Visible());

    caixa3.Click();
    EXPECT_TRUE(caixa3.Checked());
    EXPECT_TRUE(Sugerida(3).Visible());
    EXPECT_EQ(Sugerida(3).Start(), ini);
    EXPECT_EQ(Sugerida(3).End(), fim);
    EXPECT_EQ(s().MascaraSugerida, 0xFFFF);
}

TEST_F(Linhas, TheMenuHoldsThreeSubmenusOfTwoCommandsAndTwelveCheckedBoxEntries) {
    PopupMenu& menu = f().visibilidadePopup;
    ASSERT_EQ(menu.Items().size(), 3u);
    const char* nomes[] = {"miAnguloCobertura", "miDirectividadeAtual", "miDirectividadeSugerida"};
    const char* titulos[] = {"Ângulo de Cobertura", "Directividade Atual",
                             "Directividade Sugerida"};
    for (int i = 0; i < 3; ++i) {
        MenuItem& sub = menu.Item(i);
        SCOPED_TRACE(nomes[i]);
        EXPECT_EQ(sub.Name(), nomes[i]);
        EXPECT_EQ(sub.Caption(), titulos[i]);
        ASSERT_EQ(sub.Items().size(), 14u);
        EXPECT_EQ(sub.Item(0).Caption(), "Marcar Todas");
        EXPECT_EQ(sub.Item(1).Caption(), "Desmarcar Todas");
        for (int k = 1; k <= kMaxCaixas; ++k) {
            MenuItem& e = sub.Item(k + 1);
            EXPECT_EQ(e.Tag(), k);
            EXPECT_TRUE(e.Checked());
            // Only the coverage submenu spells its tenth entry without the blank.
            const std::string titulo =
                (i == 0 && k == 10) ? "Caixa10" : "Caixa " + std::to_string(k);
            EXPECT_EQ(e.Caption(), titulo);
        }
    }
    EXPECT_EQ(f().bsRibbon1.Button(8).DropDownMenu(), &menu);
    EXPECT_EQ(f().bsRibbon1.Button(8).ImageIndex(), 7);
}

TEST_F(Linhas, BoxEntriesOfTheStartDesignAreLimitedWhenTheMenuOpens) {
    // The start-up design never passes through the box count handler.
    f().visibilidadePopup.Popup();
    for (Tipo t : {Tipo::Cobertura, Tipo::Atual, Tipo::Sugerida})
        for (int k = 1; k <= kMaxCaixas; ++k) EXPECT_EQ(Entrada(t, k).Visible(), k <= 10) << k;
}

TEST_F(Linhas, BoxEntriesAreVisibleExactlyForTheBoxesDrawn) {
    for (int n : {5, 7}) {
        c().edtCaixas.SetValue(n);
        ASSERT_EQ(s().QtdCaixas, n);
        for (Tipo t : {Tipo::Cobertura, Tipo::Atual, Tipo::Sugerida}) {
            EXPECT_TRUE(Submenu(t).Item(0).Visible());
            EXPECT_TRUE(Submenu(t).Item(1).Visible());
            for (int k = 1; k <= kMaxCaixas; ++k)
                EXPECT_EQ(Entrada(t, k).Visible(), k <= n) << n << " caixas, entrada " << k;
        }
    }
}

TEST_F(Linhas, ACoverageEntryHidesBothLinesOfItsBoxOnly) {
    ASSERT_GT(Assenta(), 0);
    Entrada(Tipo::Cobertura, 4).Click();
    for (int j = 1; j <= 2 * s().QtdCaixas; ++j) {
        const bool daCaixa4 = j == 7 || j == 8;
        EXPECT_EQ(Cobertura(j).Visible(), !daCaixa4) << "linha " << j;
        EXPECT_EQ(Cobertura(j).Start() == Cobertura(j).End(), daCaixa4) << "linha " << j;
    }
}

// ------------------------------------------------------- ribbon button 4

TEST_F(Linhas, Button4TogglesTheGridOfTheCanvasInFrontOnly) {
    Drawbox& lateral = f().cd.cdDrawbox1;
    Drawbox& superior = f().cd.cdDrawbox2;
    RibbonButton& b4 = f().bsRibbon1.Button(4);

    b4.Click();
    EXPECT_FALSE(lateral.Grid().visible);
    EXPECT_TRUE(superior.Grid().visible);
    EXPECT_EQ(b4.ImageIndex(), 3);

    f().bsRibbon1.SetActivePage(1);
    b4.Click();
    EXPECT_FALSE(superior.Grid().visible);
    EXPECT_FALSE(lateral.Grid().visible);
    EXPECT_EQ(b4.ImageIndex(), 3);
    b4.Click();
    EXPECT_TRUE(superior.Grid().visible);
    EXPECT_EQ(b4.ImageIndex(), 11);
}

// A stack raised to 5 m stands above the old room top of 6 m; its lines must
// still run forward from the boxes and end on the room's edges.
TEST_F(Linhas, AHighStackStaysInsideTheRoomAndItsLinesEndOnItsEdges) {
    Empilha();
    c().Angulo(3).SetValue(8);
    c().edtAlturaRig.UserSetText("5");
    c().edtAlturaRig.UserExit();
    const int L = Comprimento();
    const int H = AlturaDoQuadroMm(c().sldAlturaRig.Max(), ModeloRigDaJanela(c(), s()));
    int topoDasCaixas = 0;
    for (int k = 1; k <= s().QtdCaixas; ++k)
        topoDasCaixas = std::max(topoDasCaixas, OutlineTopY(*f().obj.Caixa[k]));
    EXPECT_GE(H, topoDasCaixas + 1000);
    for (int k = 1; k <= s().QtdCaixas; ++k) {
        SCOPED_TRACE(k);
        for (LineObject* l : {&Atual(k), &Cobertura(2 * k - 1), &Cobertura(2 * k)}) {
            for (IPoint p : {l->Start(), l->End()}) {
                EXPECT_GE(p.x, -2000);
                EXPECT_LE(p.x, L);
                EXPECT_GE(p.y, 0);
                EXPECT_LE(p.y, H);
            }
            // Forward, away from the stack.
            EXPECT_GE(l->End().x, l->Start().x);
        }
    }
    EXPECT_LT(f().cd.cdDrawbox1.ReciprocalScale(), 1000);
}

} // namespace
} // namespace tavro

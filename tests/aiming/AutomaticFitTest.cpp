// The automatic fit on the real rig: the window without widgets, its event
// loop played synchronously (physics ticks, the settle check, the start
// timer), its pauses returning at once.

#include "drawing/OutlineReference.h"
#include "drawing/SceneNames.h"
#include "geometry/UTrig.h"
#include "shell/NumberFormat.h"
#include "support/ControlSnapshot.h"
#include "support/FormFixture.h"
#include "support/ResultadoDoAjuste.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tavro::test {
namespace {

RSegment Segmento(const LineObject& l) {
    return {ParaReal(l.Start()), ParaReal(l.End())};
}

/// What the fit measures for box i in the pose drawn now: the distance from
/// where its current line meets the audience chord to where its suggested
/// line does. Nothing when the axis runs parallel to the chord.
std::optional<double> DistanciaAoAlvo(MainForm& f, int i) {
    // The chord from the drawn listener lines: zone 1's start to the last
    // active zone's end.
    int ultima = 1;
    for (int z = 2; z <= 3; ++z)
        if (f.ctl.gbAmbAtivo(z).Checked()) ultima = z;
    const LineObject* primeiro = f.obj.LinhaOuvinte[1].Get();
    const LineObject* ultimo = f.obj.LinhaOuvinte[ultima].Get();
    if (!primeiro || !ultimo) return std::nullopt;
    const RSegment a{ParaReal(primeiro->Start()), ParaReal(ultimo->End())};
    double tx = f.obj.LinhaSugerida[i]->End().x, ty = f.obj.LinhaSugerida[i]->End().y;
    LineIntersection(Segmento(*f.obj.LinhaSugerida[i]), a, tx, ty);
    double hx = 0, hy = 0;
    if (LineIntersection(Segmento(*f.obj.LinhaAtual[i]), a, hx, hy) != kLinesMeet)
        return std::nullopt;
    return PointDistance(tx, ty, hx, hy);
}

/// What the hole search measures: the end of box 1's current line from the
/// end of its suggested line.
double DistanciaDoTopo(MainForm& f) {
    const IPoint s = f.obj.LinhaSugerida[1]->End(), a = f.obj.LinhaAtual[1]->End();
    return PointDistance(s.x, s.y, a.x, a.y);
}

class AjusteNaJanela : public FormFixture {
protected:
    void Ajusta() { c().btnAutomatico.Click(); }

    /// Redraws the pose phase 3 worked on, box by box, in a second window
    /// opened with `inicio` and its splays at 0: the array tilted to box 1's
    /// suggested line, the boxes above at their results; each 2-degree step
    /// is measured from the drawn lines. Every box must have stopped at the
    /// last step that brought its aim nearer its target.
    static void VerificaAberturas(const TProjeto& inicio, const Resultado& r) {
        TProjeto zerado = inicio;
        zerado.AngulosCaixas.fill(0.0);
        HeadlessForm outra;
        MainForm& g = *outra.form;
        ASSERT_GT(outra.Carrega(zerado), 0);
        // Turns only: the physics stays out of it as during the fit.
        g.estado.AjusteEmCurso = true;
        // The fit works at the trim it started from and raises the rig off
        // the floor only when it ends; a straight rig that the load raised
        // goes back down to that trim.
        if (const int d = inicio.AlturaRigMm - g.estado.AlturaRigMm; d != 0) {
            g.estado.AlturaRigMm = inicio.AlturaRigMm;
            g.obj.Bumper->MoveBy(0, d);
            for (int m = 1; m <= g.estado.QtdSubs; ++m) g.obj.Sub[m]->MoveBy(0, d);
            for (int k = 1; k <= g.estado.QtdCaixas; ++k) g.obj.Caixa[k]->MoveBy(0, d);
        }
        g.placement.GiraBumper(0);
        const LineObject& s1 = *g.obj.LinhaSugerida[1];
        g.placement.GiraBumper(SegmentAngle(s1.Start().x, s1.Start().y, s1.End().x, s1.End().y));
        for (int i = 2; i <= g.estado.QtdCaixas; ++i) {
            const int escolhida = r.aberturas[static_cast<std::size_t>(i - 1)];
            const int ultima = std::min(escolhida + 2, 14);
            std::vector<double> d;
            int aberta = 0;
            for (int a = 0; a <= ultima; a += 2) {
                if (a > 0) {
                    // The lines are drawn for the design: the splay goes into
                    // the state as the box turns, as the fit does it.
                    g.placement.GiraCaixa(i, -2);
                    g.estado.AnguloCaixa[i] = a;
                    aberta = a;
                }
                g.lines.AtualizaLinhasDirectividadeAtual(i);
                const auto di = DistanciaAoAlvo(g, i);
                ASSERT_TRUE(di.has_value()) << "caixa " << i << " paralela à corda";
                d.push_back(*di);
            }
            for (std::size_t j = 1; j < d.size(); ++j) {
                const int a = static_cast<int>(j) * 2;
                if (a <= escolhida)
                    EXPECT_LT(d[j], d[j - 1])
                        << "caixa " << i << ": o passo para " << a << " graus não aproximou o alvo";
                else
                    EXPECT_GE(d[j], d[j - 1])
                        << "caixa " << i << ": o passo para " << a << " graus ainda aproximava o alvo";
            }
            // The next box is measured with this one at its result.
            if (aberta != escolhida) g.placement.GiraCaixa(i, aberta - escolhida);
            g.estado.AnguloCaixa[i] = escolhida;
        }
    }

    /// After a fit in this window: walking down from hole 7 every hole tried
    /// was no worse than the one before, and the next one was worse. Returns
    /// the distances measured, -1 for a hole not tried.
    std::vector<double> VerificaFuro() {
        const int escolhido = c().edtFuro.Value();
        std::vector<double> d(9, -1);
        d[static_cast<std::size_t>(escolhido)] = DistanciaDoTopo(f());
        for (int h = 1; h <= 7; ++h) {
            if (h == escolhido || h < escolhido - 1) continue;
            c().edtFuro.SetValue(h);
            EXPECT_GT(Assenta(), 0) << "furo " << h;
            d[static_cast<std::size_t>(h)] = DistanciaDoTopo(f());
        }
        for (int h = 6; h >= escolhido; --h)
            EXPECT_LE(d[static_cast<std::size_t>(h)], d[static_cast<std::size_t>(h + 1)])
                << "furo " << h;
        if (escolhido > 1) {
            EXPECT_GT(d[static_cast<std::size_t>(escolhido - 1)],
                      d[static_cast<std::size_t>(escolhido)]);
        }
        return d;
    }

    /// What must hold after every fit that ran to its end.
    void VerificaFim() {
        EXPECT_TRUE(platform.errors.empty()) << platform.errors.front();
        EXPECT_FALSE(f().ProgressDlg.IsOpen());
        EXPECT_EQ(f().ProgressDlg.Progress(), 100);
        EXPECT_FALSE(f().ajuste.EmCurso());
        EXPECT_FALSE(s().AjusteEmCurso);
        EXPECT_FALSE(s().SimulacaoAtiva);
        EXPECT_FALSE(f().tmrAtivaAutomatico.Enabled());
        EXPECT_FALSE(f().tmrAllSleep.Enabled());
        EXPECT_GE(c().edtFuro.Value(), 1);
        EXPECT_LE(c().edtFuro.Value(), 7);
        for (int k = 1; k <= s().QtdCaixas; ++k) {
            const std::string n = "caixa " + std::to_string(k);
            const int a = s().AnguloCaixa[k];
            EXPECT_EQ(a % 2, 0) << n;
            EXPECT_GE(a, 0) << n;
            EXPECT_LE(a, k == 1 ? 0 : c().Angulo(k).Max()) << n;
            EXPECT_EQ(c().Angulo(k).Value(), a) << n;
            EXPECT_EQ(f().obj.RotuloCaixa[k]->Text(), RigDrawing::TextoRotuloCaixa(k, a)) << n;
            EXPECT_TRUE(f().obj.LinhaAtual[k]->Visible()) << n;
            EXPECT_TRUE(f().obj.LinhaSugerida[k]->Visible()) << n;
        }
        EXPECT_EQ(f().obj.RotuloBumper->Text(), f().placement.TextoRotuloBumper());
    }
};

// ------------------------------------------------------- the default design

TEST_F(AjusteNaJanela, TheDefaultDesignEndsHungWithItsResultWrittenBack) {
    ASSERT_GT(Assenta(), 0);
    // The bottom box's tab in front: its picture follows its new splay.
    c().PageControlKDX10.UserSelect(9);
    ASSERT_EQ(c().ImageView1.ImageIndex(), 0);
    Ajusta();
    VerificaFim();
    EXPECT_EQ(c().ImageView1.HostTab(), 9);
    EXPECT_EQ(c().ImageView1.ImageIndex(), s().AnguloCaixa[10] / 2);
    EXPECT_EQ(platform.modals, 1);
    EXPECT_EQ(platform.pauses, (std::vector<int>{1000}));
    const Resultado r = ResultadoDe(f());
    RecordProperty("resultado", ::testing::PrintToString(r));
    std::cout << "  default design: " << r << '\n';
    EXPECT_GT(*std::max_element(r.aberturas.begin(), r.aberturas.end()), 0);
    // The drawing hangs as a new window with the fitted design would hang it.
    EXPECT_DOUBLE_EQ(s().AnguloBumperAplicado, -s().AnguloBumper);
    HeadlessForm nova;
    ASSERT_GT(nova.Carrega(f().CapturaProjeto()), 0);
    EXPECT_EQ(nova.form->estado.AnguloBumper, s().AnguloBumper);
    for (int k = 1; k <= s().QtdCaixas; ++k) {
        const auto a = Caixa(k)->Vertices();
        const auto b = nova.form->obj.Caixa[k]->Vertices();
        for (std::size_t v = 0; v < a.size(); ++v) {
            EXPECT_LE(std::abs(a[v].x - b[v].x), 1) << "caixa " << k;
            EXPECT_LE(std::abs(a[v].y - b[v].y), 1) << "caixa " << k;
        }
    }
}

// Every box of the default design stopped at the last 2-degree step that
// brought its aim nearer its target.
TEST_F(AjusteNaJanela, EveryBoxStoppedAtTheLastStepThatBroughtItsAimNearer) {
    ASSERT_GT(Assenta(), 0);
    const TProjeto inicio = f().CapturaProjeto();
    Ajusta();
    VerificaAberturas(inicio, ResultadoDe(f()));
}

TEST_F(AjusteNaJanela, TheChosenHoleIsTheLastOneThatBroughtTheTopBoxNearer) {
    ASSERT_GT(Assenta(), 0);
    Ajusta();
    const std::vector<double> d = VerificaFuro();
    std::cout << "  holes 7..1:";
    for (int h = 7; h >= 1; --h)
        std::cout << ' ' << (d[static_cast<std::size_t>(h)] < 0 ? std::string("-")
                                                                 : FormatGeneral(d[static_cast<std::size_t>(h)]));
    std::cout << '\n';
}

// ------------------------------------------------------------- edge cases

TEST_F(AjusteNaJanela, OneBoxOnlyTiltsAndSearchesTheHole) {
    TProjeto p = f().ProjetoPadrao;
    p.QtdCaixas = 1;
    p.AngulosCaixas[0] = 4;
    ASSERT_GT(janela.Carrega(p), 0);
    const IPoint eixo0 = f().obj.LinhaEixo->Start(), eixo1 = f().obj.LinhaEixo->End();
    Ajusta();
    VerificaFim();
    EXPECT_EQ(s().AnguloCaixa[1], 0);
    // Phase 3 never looked for an aim point.
    EXPECT_EQ(f().obj.LinhaEixo->Start(), eixo0);
    EXPECT_EQ(f().obj.LinhaEixo->End(), eixo1);
}

TEST_F(AjusteNaJanela, TheTopBoxSliderIsSetBackToZeroAndStaysThere) {
    TProjeto p = f().ProjetoPadrao;
    p.AngulosCaixas[0] = 6;
    p.AngulosCaixas[1] = 4;
    ASSERT_GT(janela.Carrega(p), 0);
    ASSERT_EQ(c().Angulo(1).Value(), 6);
    Ajusta();
    VerificaFim();
    EXPECT_EQ(c().Angulo(1).Value(), 0);
    EXPECT_EQ(s().AnguloCaixa[1], 0);
    EXPECT_EQ(c().Angulo(1).Max(), 6);
}

TEST_F(AjusteNaJanela, AShownMapIsErasedBeforeAnythingMoves) {
    ASSERT_GT(Assenta(), 0);
    // The map the fit takes off stays off.
    f().mapa.SetManterAtualizado(false);
    f().bsRibbon1.Button(2).Click();
    ASSERT_TRUE(s().EscalaVisivel);
    ASSERT_NE(FindPolygon(side(), nomes::Gradiente(1)), nullptr);
    int apagados = 0;
    std::vector<int> aberturasAoApagar;
    bool ajustandoAoApagar = false;
    auto apaga = f().ApagaEscala;
    f().ApagaEscala = [&] {
        ++apagados;
        ajustandoAoApagar = s().AjusteEmCurso;
        aberturasAoApagar.assign(s().AnguloCaixa.begin(), s().AnguloCaixa.end());
        apaga();
    };
    const std::vector<int> antes(s().AnguloCaixa.begin(), s().AnguloCaixa.end());
    Ajusta();
    EXPECT_EQ(apagados, 1);
    EXPECT_TRUE(ajustandoAoApagar);
    EXPECT_EQ(aberturasAoApagar, antes);
    EXPECT_FALSE(s().EscalaVisivel);
    EXPECT_EQ(FindPolygon(side(), nomes::Gradiente(1)), nullptr);
    VerificaFim();
}

TEST_F(AjusteNaJanela, UntickedAndHiddenLinesAreAllShownAfterwards) {
    ASSERT_GT(Assenta(), 0);
    f().visibilidadePopup.Popup();
    f().lines.miDirectividadeAtual().Item(3).Click();    // "Caixa 2"
    f().lines.miDirectividadeSugerida().Item(4).Click(); // "Caixa 3"
    f().lines.miDirectividadeSugerida().Item(6).Click(); // "Caixa 5"
    // Suggested lines hidden from the ribbon with boxes 3 and 5 unticked.
    f().bsRibbon1.Button(7).Click();
    ASSERT_TRUE(s().SugeridaOculta);
    ASSERT_FALSE(f().obj.LinhaAtual[2]->Visible());
    Ajusta();
    VerificaFim();
    EXPECT_EQ(s().MascaraAtual, 0xFFFF);
    EXPECT_EQ(s().MascaraSugerida, 0xFFFF);
    EXPECT_FALSE(s().SugeridaOculta);
    EXPECT_EQ(f().bsRibbon1.Button(7).ImageIndex(), 14);
    f().visibilidadePopup.Popup();
    for (int k = 1; k <= s().QtdCaixas; ++k) {
        EXPECT_TRUE(f().lines.miDirectividadeAtual().Item(k + 1).Checked()) << k;
        EXPECT_TRUE(f().lines.miDirectividadeSugerida().Item(k + 1).Checked()) << k;
    }
}

TEST_F(AjusteNaJanela, AStackHasTheButtonDisabledAndAClickDoesNothing) {
    c().rgFixacao.SetItemIndex(kFixacaoStacked);
    EXPECT_FALSE(c().btnAutomatico.Enabled());
    const auto antes = Controles(c());
    Ajusta();
    EXPECT_EQ(platform.modals, 0);
    EXPECT_EQ(Controles(c()), antes);
}

TEST_F(AjusteNaJanela, AHangStillRunningWhenTheFitStartsIsAbandonedAndTheResultIsTheSame) {
    ASSERT_GT(Assenta(), 0);
    c().Angulo(4).SetValue(6);
    ASSERT_TRUE(s().SimulacaoAtiva);
    f().ajuste.AjusteAutomatico();
    VerificaFim();

    HeadlessForm outra;
    ASSERT_GT(outra.Assenta(), 0);
    outra.form->ctl.Angulo(4).SetValue(6);
    ASSERT_GT(outra.Assenta(), 0);
    outra.form->ajuste.AjusteAutomatico();
    EXPECT_EQ(ResultadoDe(f()), ResultadoDe(*outra.form));
}

TEST_F(AjusteNaJanela, ClosingTheWindowDuringTheHoleSearchEndsCleanly) {
    ASSERT_GT(Assenta(), 0);
    // The window closes while the rig hangs from the second hole tried.
    int reinicios = 0;
    bool fechou = false;
    auto passo = platform.laco;
    platform.laco = [&] {
        if (!fechou && f().ProgressDlg.IsOpen() && !s().AjusteEmCurso && s().SimulacaoAtiva &&
            c().edtFuro.Value() == 6 && ++reinicios == 3) {
            fechou = true;
            f().FormDestroy();
            return;
        }
        passo();
    };
    Ajusta();
    ASSERT_TRUE(fechou);
    EXPECT_TRUE(platform.errors.empty());
    EXPECT_FALSE(f().ProgressDlg.IsOpen());
    EXPECT_FALSE(f().ajuste.EmCurso());
    EXPECT_FALSE(f().physics.TimerFisica().Enabled());
    EXPECT_EQ(f().physics.CenaRig(), nullptr) << "nothing hung again after the close";
    EXPECT_TRUE(platform.pauses.empty());
    Ajusta();
    EXPECT_EQ(platform.modals, 1);
}

// The settle taken in the step the rig falls asleep gives the fit exactly
// what the 500 ms check gives it.
TEST_F(AjusteNaJanela, TheFitGivesTheSameResultWhicheverWayTheRigSettles) {
    TProjeto doze = f().ProjetoPadrao;
    doze.QtdSubs = 0;
    doze.QtdCaixas = 12;
    doze.CompAmb1 = 65;
    doze.AlturaRigMm = 12000;
    TProjeto balcao = f().ProjetoPadrao;
    balcao.Amb2Ativo = true;
    balcao.CompAmb2 = 6;
    balcao.DistAmb2 = 8;
    for (const TProjeto& p : {f().ProjetoPadrao, doze, balcao}) {
        HeadlessForm noPasso, peloTimer;
        peloTimer.form->physics.SetAssentaNoPasso(false);
        ASSERT_GT(noPasso.Carrega(p), 0);
        ASSERT_GT(peloTimer.Carrega(p), 0);
        noPasso.form->ctl.btnAutomatico.Click();
        peloTimer.form->ctl.btnAutomatico.Click();
        EXPECT_EQ(ResultadoDe(*noPasso.form), ResultadoDe(*peloTimer.form));
        EXPECT_EQ(noPasso.form->estado.AnguloBumperAplicado,
                  peloTimer.form->estado.AnguloBumperAplicado);
        // The check every fifth step never notices a hang sooner.
        EXPECT_LE(noPasso.tiques, peloTimer.tiques);
    }
}

// ---------------------------------------------------------- many designs

struct Desenho {
    int caixas;
    int subs;
    int zonas;
    double comprimento; // m
    double altura;      // trim height, m
};

std::ostream& operator<<(std::ostream& os, const Desenho& d) {
    return os << d.caixas << " caixas, " << d.subs << " subs, " << d.zonas << " zonas, "
              << d.comprimento << " m, altura " << d.altura << " m";
}

TProjeto Projeto(const Desenho& d) {
    TProjeto p;
    DesignState s;
    PreenchePadrao(p, kFixacaoFlown, s);
    p.QtdCaixas = d.caixas;
    p.QtdSubs = d.subs;
    p.CompAmb1 = d.comprimento;
    p.AlturaRigMm = static_cast<int>(std::lround(d.altura * 1000));
    for (int k = 0; k < d.caixas; ++k)
        p.AngulosCaixas[k] = k == 0 ? 2 : 2 * (k % 5);
    const double comp = std::clamp(d.comprimento * 0.3, 5.0, 20.0);
    p.Amb2Ativo = d.zonas >= 2;
    p.CompAmb2 = comp;
    p.DistAmb2 = std::max(0.0, std::min(d.comprimento * 0.35, d.comprimento - comp));
    p.Amb3Ativo = d.zonas >= 3;
    p.CompAmb3 = comp;
    p.DistAmb3 = d.comprimento - comp;
    return p;
}

class AjusteDeDesenhos : public AjusteNaJanela, public ::testing::WithParamInterface<Desenho> {};

// Each design opened as a file is, so the venue drawn is the design's: the
// fit ends as every fit must, every box stopped at its last useful step and
// the hole is the last one that brought the top box nearer.
TEST_P(AjusteDeDesenhos, EndsWithEvenSplaysInRangeAndAHole) {
    const Desenho& d = GetParam();
    ASSERT_GE(janela.Carrega(Projeto(d)), 0);
    // The design the fit starts from: the load may have raised a low trim.
    const TProjeto inicio = f().CapturaProjeto();
    ASSERT_EQ(s().QtdCaixas, d.caixas);
    ASSERT_EQ(c().gbAmbAtivo(3).Checked(), d.zonas >= 3);
    // The audience the fit aims at reaches the far wall of this venue.
    ASSERT_EQ(f().obj.LinhaPiso[1]->EndX(), static_cast<int>(std::lround(d.comprimento * 1000)));
    Ajusta();
    VerificaFim();
    EXPECT_EQ(platform.pauses, (std::vector<int>{1000}));
    const Resultado r = ResultadoDe(f());
    RecordProperty("resultado", ::testing::PrintToString(r));
    VerificaAberturas(inicio, r);
    VerificaFuro();
}

INSTANTIATE_TEST_SUITE_P(Tabela, AjusteDeDesenhos,
                         ::testing::Values(Desenho{1, 0, 1, 15, 5}, Desenho{1, 2, 3, 65, 15},
                                           Desenho{2, 2, 2, 5, 2.5}, Desenho{3, 1, 1, 30, 10},
                                           Desenho{4, 0, 3, 10, 3}, Desenho{5, 2, 1, 65, 8},
                                           Desenho{6, 1, 2, 20, 6}, Desenho{7, 0, 1, 5, 2.5},
                                           Desenho{8, 2, 3, 40, 12}, Desenho{9, 1, 2, 65, 15},
                                           Desenho{10, 1, 1, 15, 5}, Desenho{10, 0, 3, 25, 4},
                                           Desenho{11, 0, 2, 50, 9}, Desenho{12, 0, 1, 65, 15},
                                           Desenho{12, 0, 3, 12, 6}, Desenho{12, 0, 2, 30, 2.5}));

} // namespace
} // namespace tavro::test

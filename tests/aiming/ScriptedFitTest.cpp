// The fit against a scripted rig: each box's axis is a straight line from a
// fixed front point at the angle its turns add up to, every target is fixed,
// and each hole hangs the top box's axis at a distance the test chooses. This
// makes the cases the real rig rarely shows exact: an axis parallel to the
// chord, a box that improves all the way, two holes at the same distance,
// the physics failing or the window closing half-way.

#include "aiming/AutomaticFit.h"
#include "drawing/DrawingComponents.h"
#include "drawing/SideViewObjects.h"
#include "geometry/UTrig.h"
#include "shell/DesignControls.h"
#include "shell/DesignState.h"
#include "shell/ProgressDialog.h"
#include "shell/Redesenho.h"
#include "base/Rounding.h"
#include "support/FakePlatform.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <stdexcept>
#include <vector>

namespace tavro::test {
namespace {

constexpr double kGrau = 3.14159265358979323846 / 180.0;
constexpr int kComprimentoEixo = 30000;
constexpr int kChordY = 1200;
constexpr int kChordEnd = 20000;

/// The rig as straight lines: box i's axis starts at `frente[i]` and points at
/// base[i] + the bumper turn + the turns of boxes 1..i degrees.
class RigRoteirizado : public OperacoesDoDesenho {
public:
    RigRoteirizado(DesignState& s, SideViewObjects& o, DesignControls& c) : s_(s), o_(o), c_(c) {}

    std::array<IPoint, kMaxCaixas + 1> frente{};
    std::array<IPoint, kMaxCaixas + 1> alvo{};
    std::array<double, kMaxCaixas + 1> base{};
    std::array<double, kMaxCaixas + 1> giro{}; // turn of box k about its hinge
    double bumper = 0;
    int n = 3;

    /// Distance at which the top box's axis ends from its target, per hole.
    std::map<int, double> distanciaPorFuro;
    std::vector<int> furosPendurados;
    std::vector<int> giros; // GiraCaixa calls, box number signed by direction
    int mapasApagados = 0;
    int paradas = 0;
    bool pendente = false;    // a hang waits to settle
    bool fisicaMorre = false; // the next hang stops without a result
    std::function<void()> aoGirarCaixa;

    double Direcao(int i) const {
        double t = base[i] + bumper;
        for (int k = 1; k <= i; ++k)
            t += giro[k];
        return t;
    }
    void Atual(int i) {
        LineObject& l = *o_.LinhaAtual[i];
        const double a = Direcao(i) * kGrau;
        l.SetStart(frente[i]);
        l.SetEnd({frente[i].x + RoundHalfEven(kComprimentoEixo * std::cos(a)),
                  frente[i].y + RoundHalfEven(kComprimentoEixo * std::sin(a))});
    }
    void Sugeridas() {
        for (int i = 1; i <= n; ++i) {
            o_.LinhaSugerida[i]->SetStart(frente[i]);
            o_.LinhaSugerida[i]->SetEnd(alvo[i]);
        }
    }
    /// The settle of a hang: the top box's axis ends where the hole puts it.
    void Assenta() {
        pendente = false;
        if (fisicaMorre) return;
        s_.SimulacaoAtiva = false;
        const IPoint fim = o_.LinhaSugerida[1]->End();
        const double d = distanciaPorFuro.count(c_.edtFuro.Value())
                             ? distanciaPorFuro[c_.edtFuro.Value()]
                             : 1000.0;
        o_.LinhaAtual[1]->SetEnd({fim.x + RoundHalfEven(d), fim.y});
    }

    void ApagaMapa() override {
        if (s_.EscalaVisivel) {
            ++mapasApagados;
            s_.EscalaVisivel = false;
        }
    }
    void AtualizaLinhasSugeridas() override {
        for (int i = 1; i <= n; ++i)
            Atual(i);
        Sugeridas();
    }
    void ZoomAuto() override {}
    void ReiniciaFisica() override {
        if (s_.AjusteEmCurso) return;
        furosPendurados.push_back(c_.edtFuro.Value());
        s_.SimulacaoAtiva = true;
        pendente = true;
    }
    void ParaFisica() override {
        ++paradas;
        pendente = false;
        s_.SimulacaoAtiva = false;
    }
    bool FisicaRodando() override { return pendente || !fisicaMorre; }
    void MantemFolgaDoPiso() override {}
    /// The fit's snapshot: a record marked with the number of snapshots
    /// taken, so a restore can be told which one it puts back.
    RetratoDoDesenho Retrata() override {
        RetratoDoDesenho r;
        r.pagina = ++retratos;
        return r;
    }
    void Restaura(const RetratoDoDesenho& r) override { restaurados.push_back(r.pagina); }
    int retratos = 0;
    std::vector<int> restaurados;
    void GiraCaixa(int k, double graus) override {
        giros.push_back(graus < 0 ? k : -k);
        giro[k] += graus;
        if (aoGirarCaixa) aoGirarCaixa();
        ReiniciaFisica();
    }
    void GiraBumper(double graus) override {
        bumper = graus;
        AtualizaLinhasSugeridas();
    }
    void AtualizaLinhaAtual(int caixa) override { Atual(caixa); }
    void MarcaTodasLinhasAtuais() override { s_.MascaraAtual = 0xFFFF; }
    void MarcaTodasLinhasSugeridas() override { s_.MascaraSugerida = 0xFFFF; }
    void AlternaLinhasAtuais() override { s_.AtualOculta = !s_.AtualOculta; }
    void AlternaLinhasSugeridas() override { s_.SugeridaOculta = !s_.SugeridaOculta; }

private:
    DesignState& s_;
    SideViewObjects& o_;
    DesignControls& c_;
};

class AjusteRoteirizado : public ::testing::Test {
protected:
    DesignControls c;
    DesignState s;
    DrawingComponents cd;
    SideViewObjects o;
    WindowTimer tmr{"tmrAtivaAutomatico", 300};
    ProgressDialog dlg{"ProgressDlg", "Processando", "Ajuste Automático:"};
    FakePlatform platform;
    RigRoteirizado rig{s, o, c};
    // The fit measures the scripted lines, not a rig model of the controls.
    AutomaticFit ajuste{c,
                        s,
                        cd,
                        o,
                        tmr,
                        dlg,
                        platform,
                        rig,
                        [](int) { return 0; },
                        {[this] {
                             const LineObject& l = *o.LinhaOuvinte[1];
                             return CordaPlateia{l.Start(), l.End()};
                         },
                         [this](int k) {
                             auto desenhada = [](const LineObject& l) {
                                 return LinhaDesenhada{l.Start(), l.End()};
                             };
                             return AutomaticFit::LinhasDaCaixa{desenhada(*o.LinhaAtual[k]),
                                                                desenhada(*o.LinhaSugerida[k])};
                         }}};

    AjusteRoteirizado() {
        auto linha = [](LineCreator& cr) { return cr.MakeLine({0, 0}, {1, 0}); };
        o.LinhaOuvinte[1] = cd.cdLinhaOuvinte->MakeLine({0, kChordY}, {kChordEnd, kChordY});
        for (int k = 1; k <= kMaxCaixas; ++k) {
            o.LinhaAtual[k] = linha(*cd.cdLinhasDirectividadeAtual);
            o.LinhaSugerida[k] = linha(*cd.cdLinhasDirectividadeSugerida);
        }
        o.LinhaEixo = cd.cdLinhaAmbiente->MakeLine({5000, 5000}, {6000, 5000});
        c.gbAmbAtivo(2).SetChecked(false);
        c.gbAmbAtivo(3).SetChecked(false);
        tmr.OnTimer = [this](Control&) { ajuste.tmrAtivaAutomaticoTimer(); };
        dlg.OnShow = [this](Control&) { ajuste.ProgressDlgShow(); };
        // One turn of the event loop: a waiting hang settles, else the start timer fires.
        platform.laco = [this] {
            if (rig.pendente)
                rig.Assenta();
            else if (tmr.Enabled())
                tmr.Fire();
        };
        Caixas(3);
    }

    /// `n` boxes one above the other, 400 mm apart, their targets spread
    /// along the chord, the top one farthest. Box 1's target lies straight
    /// ahead, so the tilt is a hair below 360 degrees and each box points at
    /// its own base angle.
    void Caixas(int n) {
        rig.n = n;
        c.edtCaixas.SetMax(kMaxCaixas);
        c.edtCaixas.SetValue(n);
        s.QtdCaixas = n;
        for (int i = 1; i <= n; ++i) {
            rig.frente[i] = {0, 5000 - 400 * (i - 1)};
            rig.alvo[i] = {kChordEnd * (n + 1 - i) / (n + 1), kChordY};
        }
        rig.alvo[1] = {kChordEnd, rig.frente[1].y};
        rig.AtualizaLinhasSugeridas();
    }

    /// Box k starts at splay `graus`, drawn and applied.
    void Abertura(int k, int graus) {
        s.AnguloCaixa[k] = graus;
        c.Angulo(k).SetValue(graus);
        rig.giro[k] = -graus;
    }

    int Giros(int caixaComSinal) const {
        return static_cast<int>(std::count(rig.giros.begin(), rig.giros.end(), caixaComSinal));
    }

    void Executa() { ajuste.btnAutomaticoClick(); }
};

// ------------------------------------------------------------- the splays

TEST_F(AjusteRoteirizado, AnAxisParallelToTheChordKeepsItsSplayAndOnlyItsSliderIsSet) {
    // Box 2 (base 0) ends up pointing exactly level, as the chord runs.
    rig.base[3] = -10;
    Abertura(2, 4);
    Executa();

    ASSERT_EQ(o.LinhaAtual[2]->Start().y, o.LinhaAtual[2]->End().y) << "box 2 must point level";
    EXPECT_EQ(s.AnguloCaixa[2], 0);
    EXPECT_EQ(c.Angulo(2).Value(), 0);
    // Box 2 was turned back to 0 by the reset and never opened.
    EXPECT_EQ(Giros(-2), 1);
    EXPECT_EQ(Giros(2), 0);
    // Box 3 was still fitted.
    EXPECT_GT(Giros(3), 0);
}

TEST_F(AjusteRoteirizado, ABoxThatKeepsImprovingEndsAtTheLargestSplay) {
    // Box 3 aims 1 degree down from 4,2 m at a target 1 m from the array:
    // every step down brings its aim point on the 1,2 m chord nearer (from
    // 172 m at 1 degree to 11 m at 15).
    rig.base[3] = -1;
    rig.alvo[3] = {1000, kChordY};
    Executa();
    EXPECT_EQ(s.AnguloCaixa[3], AutomaticFit::kMaiorAbertura);
    EXPECT_EQ(c.Angulo(3).Value(), AutomaticFit::kMaiorAbertura);
    EXPECT_EQ(Giros(3), 7);
    EXPECT_EQ(Giros(-3), 0) << "no step was taken back";
    EXPECT_NEAR(rig.giro[3], -14.0, 1e-12);
}

TEST_F(AjusteRoteirizado, ABoxStopsAtTheLastStepThatBroughtItsAimNearer) {
    // From 4,6 m at 1 degree down the axis meets the 1,2 m chord at 195 m; 3
    // degrees at 65 m, 5 at 39 m, 7 at 27,7 m, 9 at 21,5 m. A target at 30 m
    // is nearest at splay 6; the step to 8 is worse and is taken back.
    rig.base[2] = -1;
    rig.alvo[2] = {30000, kChordY};
    Executa();
    EXPECT_EQ(s.AnguloCaixa[2], 6);
    EXPECT_EQ(c.Angulo(2).Value(), 6);
    EXPECT_EQ(Giros(2), 4);
    EXPECT_EQ(Giros(-2), 1);
    EXPECT_TRUE(o.LinhaAtual[2]->Visible());
    // The hidden work line runs from the box's front to its last aim point.
    EXPECT_EQ(o.LinhaEixo->Start(), o.LinhaAtual[s.QtdCaixas]->Start());
}

TEST_F(AjusteRoteirizado, TheTopBoxKeepsSplayZeroAndTheArrayTiltsToItsSuggestedLine) {
    Abertura(1, 6);
    rig.alvo[1] = {15000, 2000};
    Executa();
    EXPECT_EQ(s.AnguloCaixa[1], 0);
    EXPECT_EQ(c.Angulo(1).Value(), 0);
    EXPECT_EQ(c.Angulo(1).Max(), 6);
    EXPECT_EQ(Giros(-1), 1) << "turned back by the reset";
    EXPECT_EQ(Giros(1), 0) << "box 1 is never opened";
    EXPECT_DOUBLE_EQ(rig.bumper, SegmentAngle(0, 5000, 15000, 2000));
}

TEST_F(AjusteRoteirizado, OneBoxOnlyTiltsAndSearchesTheHole) {
    Caixas(1);
    Abertura(1, 2);
    Executa();
    EXPECT_EQ(rig.giros, (std::vector<int>{-1}));
    EXPECT_EQ(o.LinhaEixo->Start(), (IPoint{5000, 5000})) << "no aim point was looked for";
    EXPECT_EQ(o.LinhaEixo->End(), (IPoint{6000, 5000}));
    EXPECT_FALSE(rig.furosPendurados.empty());
    EXPECT_FALSE(dlg.IsOpen());
}

// --------------------------------------------------------------- the hole

TEST_F(AjusteRoteirizado, EqualDistancesChooseTheLowerHole) {
    rig.distanciaPorFuro = {{7, 500}, {6, 400}, {5, 400}, {4, 450}, {3, 10}};
    Executa();
    EXPECT_EQ(c.edtFuro.Value(), 5);
    // 7, 6, 5 and 4 were tried, then 5 hung again.
    EXPECT_EQ(rig.furosPendurados, (std::vector<int>{7, 6, 5, 4, 5}));
    EXPECT_FALSE(s.SimulacaoAtiva);
}

TEST_F(AjusteRoteirizado, EveryHoleBetterEndsAtHoleOne) {
    rig.distanciaPorFuro = {{7, 700}, {6, 600}, {5, 500}, {4, 400}, {3, 300}, {2, 200}, {1, 100}};
    Executa();
    EXPECT_EQ(c.edtFuro.Value(), 1);
    EXPECT_EQ(rig.furosPendurados, (std::vector<int>{7, 6, 5, 4, 3, 2, 1}));
}

TEST_F(AjusteRoteirizado, AHoleSevenWorseThanTheReferenceStaysAtSeven) {
    // Farther than the point 50 m below the floor: the way back asks for hole
    // 8, which the control holds at 7.
    rig.distanciaPorFuro = {{7, 200000}};
    Executa();
    EXPECT_EQ(c.edtFuro.Value(), 7);
    EXPECT_EQ(rig.furosPendurados, (std::vector<int>{7, 7}));
}

// ------------------------------------------------------------ the dialog

TEST_F(AjusteRoteirizado, TheDialogShowsFromClickToFinishWithAFullGaugeAndOnePause) {
    std::vector<int> progresso;
    auto passo = platform.laco;
    platform.laco = [&] {
        progresso.push_back(dlg.Progress());
        passo();
    };
    bool abertoNaPausa = false;
    int progressoNaPausa = 0;
    platform.aoPausar = [&] {
        abertoNaPausa = dlg.IsOpen();
        progressoNaPausa = dlg.Progress();
    };
    rig.distanciaPorFuro = {{7, 500}, {6, 600}};
    Executa();
    EXPECT_EQ(platform.modals, 1);
    EXPECT_FALSE(dlg.IsOpen());
    EXPECT_EQ(platform.pauses, (std::vector<int>{AutomaticFit::kPausaFinalMs}));
    EXPECT_TRUE(abertoNaPausa);
    EXPECT_EQ(progressoNaPausa, 100);
    ASSERT_FALSE(progresso.empty());
    EXPECT_EQ(progresso.front(), 0) << "the timer fires with the gauge still empty";
    EXPECT_TRUE(std::is_sorted(progresso.begin(), progresso.end()));
    EXPECT_EQ(progresso.back(), 100);
    EXPECT_FALSE(tmr.Enabled());
    EXPECT_FALSE(s.AjusteEmCurso);
    EXPECT_FALSE(ajuste.EmCurso());
}

TEST_F(AjusteRoteirizado, AStackIsNeverFitted) {
    c.rgFixacao.SetItemIndex(kFixacaoStacked);
    Executa();
    EXPECT_EQ(platform.modals, 0);
    EXPECT_TRUE(rig.giros.empty());
}

TEST_F(AjusteRoteirizado, LinesHiddenWithAPartialChoiceAreAllShownAfterwards) {
    s.MascaraAtual = 0;
    s.AtualOculta = true;
    s.MascaraAtualSalva = 0x0005;
    s.MascaraSugerida = 0x0002;
    Executa();
    EXPECT_FALSE(s.AtualOculta);
    EXPECT_FALSE(s.SugeridaOculta);
    EXPECT_EQ(s.MascaraAtual, 0xFFFF);
    EXPECT_EQ(s.MascaraSugerida, 0xFFFF);
}

// -------------------------------------------------------- stopping early

TEST_F(AjusteRoteirizado, APhysicsThatStopsWithoutAResultEndsTheFitWithoutWaitingForever) {
    rig.fisicaMorre = true;
    Executa();
    EXPECT_FALSE(dlg.IsOpen());
    EXPECT_FALSE(s.AjusteEmCurso);
    EXPECT_EQ(rig.furosPendurados, (std::vector<int>{7})) << "no further hole is tried";
    EXPECT_TRUE(platform.pauses.empty());
    EXPECT_EQ(rig.restaurados, (std::vector<int>{1})) << "the design before the fit comes back";
}

TEST_F(AjusteRoteirizado, ClosingTheWindowStopsTheFitAtItsNextWaitAndTouchesNothingMore) {
    // The window closes while the event loop runs after box 2 (the third turn
    // of the loop: the timer, phase 1, box 2).
    rig.base[2] = -1;
    rig.base[3] = -1;
    int voltas = 0;
    std::size_t girosAoFechar = 0;
    auto passo = platform.laco;
    platform.laco = [&] {
        if (++voltas == 3) {
            ajuste.Interrompe();
            girosAoFechar = rig.giros.size();
            return;
        }
        passo();
    };
    Executa();
    EXPECT_EQ(voltas, 3);
    EXPECT_GT(girosAoFechar, 0u);
    EXPECT_EQ(rig.giros.size(), girosAoFechar) << "box 3 was not touched";
    EXPECT_FALSE(dlg.IsOpen());
    EXPECT_FALSE(s.AjusteEmCurso);
    EXPECT_TRUE(rig.furosPendurados.empty());
    EXPECT_TRUE(platform.pauses.empty());
    Executa();
    EXPECT_EQ(rig.giros.size(), girosAoFechar) << "a closed window fits nothing";
    EXPECT_EQ(platform.modals, 1);
    EXPECT_TRUE(rig.restaurados.empty()) << "nothing is put into a form being taken apart";
}

TEST_F(AjusteRoteirizado, AnErrorMidwayClosesTheDialogAndLeavesTheHandlersLive) {
    rig.aoGirarCaixa = [] { throw RangeError("Valor fora da faixa permitida"); };
    rig.base[2] = -1;
    EXPECT_THROW(Executa(), RangeError);
    EXPECT_FALSE(dlg.IsOpen());
    EXPECT_FALSE(s.AjusteEmCurso);
    EXPECT_FALSE(ajuste.EmCurso());
    EXPECT_EQ(rig.restaurados, (std::vector<int>{1})) << "the design before the fit comes back";
}

TEST_F(AjusteRoteirizado, AHangStillRunningWhenTheFitStartsIsAbandoned) {
    s.SimulacaoAtiva = true;
    rig.pendente = true;
    ajuste.AjusteAutomatico();
    EXPECT_EQ(rig.paradas, 1);
    EXPECT_FALSE(s.SimulacaoAtiva);
}

TEST_F(AjusteRoteirizado, AnAimPointKilometresAwayKeepsTheWorkLineInRange) {
    // Nearly level: the axis meets the chord hundreds of kilometres out.
    rig.base[2] = -0.002;
    Executa();
    const LineObject& eixo = *o.LinhaEixo;
    EXPECT_LE(PointDistance(eixo.Start().x, eixo.Start().y, eixo.End().x, eixo.End().y),
              1'000'001.0);
    EXPECT_FALSE(dlg.IsOpen());
}

} // namespace
} // namespace tavro::test

#include "aiming/AutomaticFit.h"

#include "base/Rounding.h"
#include "drawing/DrawingComponents.h"
#include "drawing/RigDrawing.h"
#include "drawing/SideViewObjects.h"
#include "geometry/UTrig.h"
#include "shell/DesignControls.h"
#include "shell/DesignState.h"
#include "shell/MarcaDeEscopo.h"
#include "shell/ModelosDaJanela.h"
#include "shell/Platform.h"
#include "shell/ProgressDialog.h"
#include "shell/Redesenho.h"
#include "venue/CoverageLines.h"

#include <cmath>

namespace tavro {

namespace {

/// The fit cannot go on: the window closed, or the physics stopped without a
/// result. It ends where it is; whatever it changed stays as drawn.
struct Parada {};

/// The first hole is compared with a point 50 m below the floor datum, so in
/// any real venue hole 7 is the first candidate.
constexpr RPoint kReferenciaPrimeiroFuro{0.0, -50000.0};

/// The longest the drawn work line gets, mm: well past any venue.
constexpr double kAlcanceEixoMm = 1'000'000.0;

RSegment Segmento(const LinhaDesenhada& l) {
    return {ParaReal(l.inicio), ParaReal(l.fim)};
}

double Distancia(IPoint a, IPoint b) {
    return PointDistance(a.x, a.y, b.x, b.y);
}

} // namespace

AutomaticFit::AutomaticFit(DesignControls& ctl, DesignState& estado, DrawingComponents& cd,
                           SideViewObjects& obj, WindowTimer& tmrAtivaAutomatico,
                           ProgressDialog& ProgressDlg, Platform& platform,
                           OperacoesDoDesenho& redesenho, std::function<int(int)> aleatorio,
                           Medidas medidas)
    : ctl_(ctl), estado_(estado), cd_(cd), obj_(obj), tmr_(tmrAtivaAutomatico), dlg_(ProgressDlg),
      platform_(platform), redesenho_(redesenho), aleatorio_(std::move(aleatorio)),
      medidas_(std::move(medidas)) {}

// ------------------------------------------------------------------ start

void AutomaticFit::btnAutomaticoClick() {
    // The button is disabled for a stack, and the modal dialog keeps a second
    // click away; code that clicks it anyway gets nothing.
    if (encerrado_ || emCurso_ || ctl_.rgFixacao.ItemIndex() != kFixacaoFlown) return;
    MarcaDeEscopo emCurso(emCurso_);
    // Every box's current and suggested line ends up shown. A kind hidden from
    // the ribbon is switched on first: switching it on restores the choice
    // saved when it was hidden, which would undo a "Marcar Todas" run before.
    if (estado_.AtualOculta) redesenho_.AlternaLinhasAtuais();
    redesenho_.MarcaTodasLinhasAtuais();
    if (estado_.SugeridaOculta) redesenho_.AlternaLinhasSugeridas();
    redesenho_.MarcaTodasLinhasSugeridas();
    dlg_.SetProgress(dlg_.Min());
    platform_.ShowModal(dlg_);
}

void AutomaticFit::ProgressDlgShow() {
    if (encerrado_) return;
    tmr_.SetEnabled(true);
}

void AutomaticFit::tmrAtivaAutomaticoTimer() {
    tmr_.SetEnabled(false);
    AjusteAutomatico();
}

void AutomaticFit::Interrompe() {
    encerrado_ = true;
    tmr_.SetEnabled(false);
    dlg_.Close();
}

// ------------------------------------------------------------------ the fit

void AutomaticFit::AjusteAutomatico() {
    if (encerrado_ || ajustando_) return;
    MarcaDeEscopo ajustando(ajustando_);
    // A fit that cannot end (an error, or a physics step that failed and
    // stopped the physics) leaves the design the user had, not one half
    // fitted. A window closing under the fit takes the design with it:
    // nothing is put back into a form being taken apart.
    const RetratoDoDesenho antes = redesenho_.Retrata();
    auto restaura = [this, &antes] {
        if (encerrado_) return;
        try {
            redesenho_.Restaura(antes);
        } catch (...) {
            // The fit's own failure is the one the user needs to read.
        }
    };
    try {
        ZeraAberturas();
        Inclina();
        AbreAberturas();
        EscolheFuro();
        Conclui();
    } catch (const Parada&) {
        estado_.AjusteEmCurso = false;
        restaura();
    } catch (...) {
        // The splay handlers and the physics must not stay switched off, nor
        // the dialog (it has no close button) stay up, behind an error.
        estado_.AjusteEmCurso = false;
        restaura();
        dlg_.Close();
        throw;
    }
    dlg_.Close();
}

void AutomaticFit::ZeraAberturas() {
    DesignState& s = estado_;
    s.AjusteEmCurso = true;
    redesenho_.ApagaMapa();
    // A hang still being simulated would turn the rig by its angle in the
    // middle of phases 1 to 3; the hole search hangs the rig afresh anyway.
    if (s.SimulacaoAtiva) redesenho_.ParaFisica();
    for (int k = ctl_.edtCaixas.Value(); k >= 1; --k) {
        if (s.AnguloCaixa[k] > 0) redesenho_.GiraCaixa(k, s.AnguloCaixa[k]);
        s.AnguloCaixa[k] = 0;
        ctl_.Angulo(k).SetValue(0);
        RotuloCaixa(k);
    }
    redesenho_.GiraBumper(0);
    Avanca(5, 3);
    Processa();
}

void AutomaticFit::Inclina() {
    if (!obj_.LinhaSugerida[1]) return;
    const LinhaDesenhada sugerida = Linhas(1).sugerida;
    const IPoint a = sugerida.inicio, b = sugerida.fim;
    // A downward aim is an angle just below 360: the same turn as its negative.
    redesenho_.GiraBumper(SegmentAngle(a.x, a.y, b.x, b.y));
}

void AutomaticFit::AbreAberturas() {
    const CordaPlateia corda = Corda();
    const RPoint a0 = ParaReal(corda.inicio), a1 = ParaReal(corda.fim);
    for (int i = 2; i <= ctl_.edtCaixas.Value(); ++i) {
        AbreAbertura(i, a0, a1);
        // The slider's handler does nothing while the fit runs.
        ctl_.Angulo(i).SetValue(estado_.AnguloCaixa[i]);
        Avanca(4, 3);
        Processa();
    }
    // The box picture of the tab in front shows the splay it now has.
    DesignControls& c = ctl_;
    const int aba = c.ImageView1.HostTab();
    if (aba >= 0 && aba < kMaxCaixas)
        c.ImageView1.SetImageIndex(c.Angulo(aba + 1).Value() / 2 + 8 * c.rgFixacao.ItemIndex());
}

void AutomaticFit::AbreAbertura(int i, const RPoint& a0, const RPoint& a1) {
    DesignState& s = estado_;
    const RSegment corda{a0, a1};
    if (!obj_.LinhaSugerida.at(i) || !obj_.LinhaAtual.at(i)) return;
    // Opening the boxes above turned this one too, but only their own lines
    // were redrawn: measured from its old line, the first step would be
    // compared with where the box pointed before, not where it points now.
    redesenho_.AtualizaLinhaAtual(i);
    const LinhasDaCaixa linhas = Linhas(i);

    // The target on the chord: the suggested line's end, or where that line
    // crosses the chord.
    RPoint alvo = ParaReal(linhas.sugerida.fim);
    {
        double x = 0, y = 0;
        if (LineIntersection(Segmento(linhas.sugerida), corda, x, y) == kLinesMeet)
            alvo = {x, y};
    }
    // Where the box's axis meets the chord; an axis parallel to it keeps its splay.
    double hx = 0, hy = 0;
    if (LineIntersection(Segmento(linhas.atual), corda, hx, hy) != kLinesMeet) return;
    MoveEixo(linhas.atual.inicio, hx, hy);
    double melhor = PointDistance(alvo.x, alvo.y, hx, hy);

    for (int a = kPassoGraus; a <= kMaiorAbertura; a += kPassoGraus) {
        // The splay is the design's before the lines are drawn for it: they
        // are computed from the design, not from the turned boxes.
        redesenho_.GiraCaixa(i, -kPassoGraus);
        s.AnguloCaixa[i] = a;
        redesenho_.AtualizaLinhaAtual(i);
        RotuloCaixa(i);
        const LinhaDesenhada atual = Linhas(i).atual;
        // Exactly parallel lines leave the aim point where it was.
        LineIntersection(Segmento(atual), corda, hx, hy);
        MoveEixo(atual.inicio, hx, hy);
        const double d = PointDistance(alvo.x, alvo.y, hx, hy);
        if (d >= melhor) {
            // This step made it no better: back to the one before.
            redesenho_.GiraCaixa(i, kPassoGraus);
            s.AnguloCaixa[i] = a - kPassoGraus;
            redesenho_.AtualizaLinhaAtual(i);
            obj_.LinhaAtual[i]->Show();
            RotuloCaixa(i);
            return;
        }
        melhor = d;
    }
}

void AutomaticFit::EscolheFuro() {
    redesenho_.AtualizaLinhasSugeridas();
    // The hole search needs the physics restarts that the flag holds back.
    estado_.AjusteEmCurso = false;
    if (!obj_.LinhaSugerida[1]) return;
    const IPoint s = Linhas(1).sugerida.fim;
    double melhor = PointDistance(s.x, s.y, kReferenciaPrimeiroFuro.x, kReferenciaPrimeiroFuro.y);
    for (int h = kPrimeiroFuro; h >= 1; --h) {
        PenduraNoFuro(h);
        if (!obj_.LinhaSugerida[1] || !obj_.LinhaAtual[1]) return;
        const LinhasDaCaixa linhas = Linhas(1);
        const double d = Distancia(linhas.sugerida.fim, linhas.atual.fim);
        // A tie goes to the lower hole.
        if (d <= melhor) {
            melhor = d;
            continue;
        }
        // Hole h + 1 was better (hole 7 stays when it already was worse: the
        // control holds 7 at most).
        Avanca(8, 3);
        Processa();
        ctl_.edtFuro.SetValue(h + 1);
        redesenho_.ReiniciaFisica();
        EsperaAssentar();
        return;
    }
}

void AutomaticFit::PenduraNoFuro(int furo) {
    // The hole's change handler restarts the simulation too; the explicit
    // restart covers a hole the control already held.
    ctl_.edtFuro.SetValue(furo);
    redesenho_.ReiniciaFisica();
    Avanca(10, 3);
    EsperaAssentar();
}

void AutomaticFit::Conclui() {
    // The holes tried on the way may each have hung the rig lower; the trim
    // follows only the one kept.
    redesenho_.MantemFolgaDoPiso();
    redesenho_.ZoomAuto();
    Avanca(8, 5);
    Processa();
    dlg_.SetProgress(dlg_.Max());
    Processa();
    platform_.Pause(kPausaFinalMs);
    if (encerrado_) throw Parada{};
}

// ---------------------------------------------------------------- helpers

void AutomaticFit::EsperaAssentar() {
    do {
        Processa();
    } while (estado_.SimulacaoAtiva && redesenho_.FisicaRodando());
    // A failed step stopped the physics (its error has been shown): no
    // settled rig will come to compare.
    if (estado_.SimulacaoAtiva) throw Parada{};
}

void AutomaticFit::Processa() {
    platform_.ProcessMessages();
    if (encerrado_) throw Parada{};
}

void AutomaticFit::Avanca(int base, int sorteio) {
    const int extra = aleatorio_ ? aleatorio_(sorteio) : 0;
    dlg_.SetProgress(dlg_.Progress() + base + extra);
}

void AutomaticFit::RotuloCaixa(int caixa) {
    if (TextObject* r = obj_.RotuloCaixa.at(caixa).Get())
        r->SetText(RigDrawing::TextoRotuloCaixa(caixa, estado_.AnguloCaixa[caixa]));
}

CordaPlateia AutomaticFit::Corda() const {
    if (medidas_.corda) return medidas_.corda();
    return CordaDaPlateia(ModeloPlateiaDaJanela(ctl_, estado_));
}

AutomaticFit::LinhasDaCaixa AutomaticFit::Linhas(int caixa) const {
    if (medidas_.linhas) return medidas_.linhas(caixa);
    const ModeloRig rig = ModeloRigDaJanela(ctl_, estado_);
    const ModeloPlateia plateia = ModeloPlateiaDaJanela(ctl_, estado_);
    const ModeloCaixa& cx = rig.Caixa(caixa);
    LinhasDaCaixa l;
    l.atual =
        LinhaAtualDaCaixa(cx, GiroDaCaixa(estado_, caixa),
                          PontoDesenhado(plateia.Zona(1).ouvinte.P2), QuadroDaJanela(ctl_, rig));
    l.sugerida = LinhaSugeridaDaCaixa(
        cx, AlvosSugeridos(CordaDaPlateia(plateia), rig.qtdCaixas, rig.empilhado)[caixa]);
    return l;
}

void AutomaticFit::MoveEixo(IPoint p, double x, double y) {
    LineObject* eixo = obj_.LinhaEixo.Get();
    if (!eixo) return;
    // An axis nearly parallel to the chord meets it kilometres away, beyond
    // whole millimetres in an int; the work line then keeps its direction and
    // stops at kAlcanceEixoMm. The fit measures the exact point, not this line.
    const double dx = x - p.x, dy = y - p.y;
    const double comprimento = std::hypot(dx, dy);
    const double f = comprimento > kAlcanceEixoMm ? kAlcanceEixoMm / comprimento : 1.0;
    eixo->SetStart(p);
    eixo->SetEnd({p.x + RoundHalfEven(dx * f), p.y + RoundHalfEven(dy * f)});
    cd_.cdDrawbox1.Repaint();
}

} // namespace tavro

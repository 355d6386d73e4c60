#pragma once
// The automatic splay fit ("Automático"): every splay back to 0, the array
// tilted so that the top box points along its suggested line, boxes 2..N
// opened in 2-degree steps while their aim point on the audience chord nears
// their target, then the pick-up hole walked from 7 down with a hanging
// simulation per hole. A modal progress dialog stays up throughout.

#include "venue/CoverageLines.h"

#include <functional>

namespace tavro {

class DesignControls;
class Platform;
class ProgressDialog;
class OperacoesDoDesenho;
class WindowTimer;
struct DesignState;
struct DrawingComponents;
struct SideViewObjects;
struct RPoint;

class AutomaticFit {
public:
    /// Splays are tried in steps of this many degrees...
    static constexpr int kPassoGraus = 2;
    /// ...up to this one (the slider maximum of boxes 2 to 12).
    static constexpr int kMaiorAbertura = 14;
    /// The hole search starts here and walks down to 1.
    static constexpr int kPrimeiroFuro = 7;
    /// The pause that lets the user see the full gauge before the dialog goes.
    static constexpr int kPausaFinalMs = 1000;

    /// Box k's current and suggested lines as the side view draws them.
    struct LinhasDaCaixa {
        LinhaDesenhada atual;
        LinhaDesenhada sugerida;
    };
    /// What the fit measures, for the design as it stands at that moment:
    /// the audience chord and a box's lines. Left empty, both come from the
    /// array and audience models of the design in the controls and state.
    struct Medidas {
        std::function<CordaPlateia()> corda;
        std::function<LinhasDaCaixa(int caixa)> linhas;
    };

    /// `tmrAtivaAutomatico` starts the fit a moment after the dialog shows;
    /// `aleatorio(n)` gives a whole number 0..n-1 for the gauge's steps.
    AutomaticFit(DesignControls& ctl, DesignState& estado, DrawingComponents& cd,
                 SideViewObjects& obj, WindowTimer& tmrAtivaAutomatico, ProgressDialog& ProgressDlg,
                 Platform& platform, OperacoesDoDesenho& redesenho,
                 std::function<int(int)> aleatorio, Medidas medidas = {});

    /// "Automático": every current and suggested line shown, then the modal
    /// progress dialog; the fit runs while it is up. Flown rigs only.
    void btnAutomaticoClick();
    /// The dialog is on screen: the fit starts when tmrAtivaAutomatico fires.
    void ProgressDlgShow();
    void tmrAtivaAutomaticoTimer();
    /// The fit itself, phases 1 to 4 and the finish; closes the dialog at the
    /// end, also when it stops early or fails.
    void AjusteAutomatico();

    /// The window is closing: a fit in progress stops at its next wait without
    /// touching the design again, an open dialog closes, and no fit starts
    /// any more.
    void Interrompe();
    /// From the click until the dialog has closed.
    bool EmCurso() const { return emCurso_; }
    /// The fit itself runs: phases 1 to 4 and the finish.
    bool Ajustando() const { return ajustando_; }

private:
    /// Phase 1: every splay back to 0 and the array hanging straight.
    void ZeraAberturas();
    /// Phase 2: the array turned so that box 1 points along its suggested line.
    void Inclina();
    /// Phase 3: boxes 2..N opened one after the other.
    void AbreAberturas();
    void AbreAbertura(int caixa, const RPoint& corda0, const RPoint& corda1);
    /// Phase 4: the pick-up hole walked from 7 down.
    void EscolheFuro();
    /// The view fitted, the gauge full, the closing pause.
    void Conclui();

    /// Hangs the rig from hole h and waits until it has settled.
    void PenduraNoFuro(int furo);
    /// The rig has settled and the drawing shows it.
    void EsperaAssentar();
    /// Lets the event loop run; the fit stops here when the window closed.
    void Processa();
    void Avanca(int base, int sorteio);
    void RotuloCaixa(int caixa);
    /// The hidden work line from the box's front (`frente`, where its current
    /// line starts) to where its axis meets the chord.
    void MoveEixo(IPoint frente, double x, double y);
    /// The chord and box k's lines, as `medidas_` or the models say.
    CordaPlateia Corda() const;
    LinhasDaCaixa Linhas(int caixa) const;

    DesignControls& ctl_;
    DesignState& estado_;
    DrawingComponents& cd_;
    SideViewObjects& obj_;
    WindowTimer& tmr_;
    ProgressDialog& dlg_;
    Platform& platform_;
    OperacoesDoDesenho& redesenho_;
    std::function<int(int)> aleatorio_;
    Medidas medidas_;
    bool emCurso_ = false;
    bool ajustando_ = false;
    bool encerrado_ = false;
};

} // namespace tavro

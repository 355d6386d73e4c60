#pragma once
// The coverage strategies beside "Automático": "Cobertura uniforme", "Queda
// de 3 dB" and "Queda de 6 dB". One of them chosen from the menu opens a
// progress dialog that can be cancelled; once the rig on screen is at rest,
// the optimiser searches from it (the design on screen is not touched
// meanwhile, so a cancel leaves it exactly as it was); the design it chose
// is then applied through the window's one apply and hung by the real
// physics, and the spread before and after, with the levels along the
// audience, is handed to the window's result panel. The whole command is
// one step of the history.

#include "aiming/AvaliacaoDaPlateia.h"
#include "aiming/Otimizador.h"
#include "shell/Menus.h"
#include "shell/Projeto.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace tavro {

class Platform;
class ProgressDialog;
class OperacoesDoDesenho;
class WindowTimer;

/// What a strategy did, for the result panel and the command line.
struct ResultadoDaEstrategia {
    /// The fall-off aimed at, dB (0 even coverage).
    int quedaDb = 0;
    /// The design as it hung when the strategy was chosen.
    AvaliacaoPlateia antes;
    /// The design on screen once the physics settled it.
    AvaliacaoPlateia depois;
    OrigemOtimizada origem = OrigemOtimizada::Inicio;
    /// Whether the design on screen changed.
    bool alterado = false;
    /// The design the strategy put on screen (the start when nothing was better).
    TProjeto projeto;
};

/// The name of the strategy of a fall-off of `quedaDb` (0, 3 or 6), as its menu entry reads.
const char* NomeDaEstrategia(int quedaDb);

/// One line saying how even the audience was before and after: the spread
/// of the level for even coverage, the spread about the wanted line for a
/// fall-off; one decimal, decimal comma.
std::string TextoDoResultado(int quedaDb, double antesDb, double depoisDb);

class EstrategiasDeCobertura {
public:
    /// The fall-offs offered, in the menu's order.
    static constexpr std::array<int, 3> kQuedas{0, 3, 6};

    /// What a strategy needs of the window: the design on screen as a record,
    /// the one apply of a record (which restarts the physics), and the air
    /// the window's prediction travels through, so that the search hears the
    /// seats as the map shows them (standard air when not given).
    struct Janela {
        std::function<TProjeto()> captura;
        std::function<void(const TProjeto&)> aplica;
        std::function<CondicoesDoAr()> ar;
    };

    /// What a strategy watches of the rig on screen, read afresh at each look
    /// while it waits: whether the physics still swings it, and the bumper
    /// angle the drawing applies, from which the search starts and the result
    /// is judged.
    struct RigNaTela {
        const bool& simulacaoAtiva;
        const double& anguloBumperAplicado;
    };

    /// `tmrAtiva` starts the search a moment after the dialog shows, so that
    /// the dialog is painted first.
    EstrategiasDeCobertura(RigNaTela rig, ProgressDialog& dlg, WindowTimer& tmrAtiva,
                           Platform& platform, OperacoesDoDesenho& redesenho, Janela janela);

    /// The menu of the strategies: one entry per fall-off, its tag the fall-off in dB.
    PopupMenu popEstrategias{"popEstrategias"};
    /// The button beside "Automático" that drops the menu down.
    Button btnEstrategias{"btnEstrategias", "Otimizar"};

    /// A strategy chosen: opens the dialog; returns once it has closed and
    /// the result (if any) has been handed to MostraResultado.
    void Executa(int quedaDb);
    /// The dialog is on screen: the search starts when the timer fires.
    void DialogoMostrado();
    void tmrAtivaTimer();

    /// The window is closing: a search in progress stops at its next look and
    /// touches nothing; no strategy starts any more.
    void Interrompe();
    /// From the choice until the dialog has closed.
    bool EmCurso() const { return emCurso_; }
    /// The result of the last strategy that ran to its end (not cancelled).
    const std::optional<ResultadoDaEstrategia>& Ultimo() const { return ultimo_; }

    /// Also choose the trim height (the command line's --altura); the
    /// window's strategies keep it unless the floor needs it raised.
    bool alturaLivre = false;

    /// Shows the result panel (the window sets it; none in a run without one).
    std::function<void(const ResultadoDaEstrategia&)> MostraResultado;

private:
    void Roda();
    /// Lets the event loop run; throws when the window closed.
    void Processa();
    /// Waits until the rig on screen is at rest; false when the physics
    /// stopped without a result or the user cancelled meanwhile.
    bool EsperaAssentar(bool cancelavel);

    RigNaTela rig_;
    ProgressDialog& dlg_;
    WindowTimer& tmr_;
    Platform& platform_;
    OperacoesDoDesenho& redesenho_;
    Janela janela_;
    int queda_ = 0;
    bool emCurso_ = false;
    bool rodando_ = false;
    bool encerrado_ = false;
    std::optional<ResultadoDaEstrategia> ultimo_;
};

} // namespace tavro

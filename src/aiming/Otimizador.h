#pragma once
// Splays, pick-up hole and (when asked) trim height chosen for an even level
// along the audience, or for a chosen fall-off from the first seat to the
// last. Every candidate hangs at its static equilibrium (EquilibrioDoRig)
// and is heard through the prediction (AvaliacaoDaPlateia); only values the
// controls can hold are tried. The search is deterministic: the same start
// and options give the same design on any machine load.
//
// The caller (the window behind a progress dialog, the command line, a
// batch) hands over the design on screen with the bumper angle it settled
// at and gets back the design to apply through the one door, with the
// scores and the seats' levels before and after for the result panel.

#include "acoustics/AbsorcaoDoAr.h"
#include "aiming/AvaliacaoDaPlateia.h"
#include "shell/Projeto.h"

#include <functional>
#include <stop_token>
#include <vector>

namespace tavro {

/// A design and the bumper angle it settled at (degrees counter-clockwise,
/// `AnguloBumperAplicado`; ignored for a stack).
struct DesenhoAssentado {
    TProjeto projeto;
    double anguloBumperGraus = 0.0;
};

struct OpcoesOtimizador {
    /// The fall-off wanted from the first seat to the last, dB: 0 ("Cobertura
    /// uniforme"), 3 or 6 ("Queda de 3 dB", "Queda de 6 dB").
    int quedaDb = 0;
    /// Also choose the trim height (whole 100 mm within its range); otherwise
    /// the start's is kept unless the floor clearance needs it raised.
    bool altura = false;
    CondicoesDoAr ar{};
    /// Other designs weighed beside the search's own, each as it settled: the
    /// automatic fit's result, so that the optimiser is never behind it. Only
    /// ones with the start's venue, counts and mode are considered.
    std::vector<DesenhoAssentado> sugestoes;
    /// Threads that evaluate candidates (0: one per core).
    int threads = 0;
};

/// Called now and then with the work done, 0 to 100; returning false stops
/// the search (as does the stop token), which then gives back the start.
using ProgressoOtimizador = std::function<bool(int porcento)>;

/// Where the chosen design came from.
enum class OrigemOtimizada {
    Inicio,   ///< nothing found was better: the start itself
    Sugestao, ///< one of OpcoesOtimizador::sugestoes, as given
    Busca,    ///< the search's own design
};

struct ResultadoOtimizacao {
    /// The design to apply: the start's record with splays, hole and trim
    /// height replaced; exactly the start when stopped or nothing was better.
    TProjeto projeto;
    /// The bumper angle it is expected to settle at: its equilibrium, or
    /// the settled angle given with the start or the suggestion.
    double anguloBumperGraus = 0.0;
    /// The start as it hung, and the result at that angle: scores and seats.
    AvaliacaoPlateia antes;
    AvaliacaoPlateia depois;
    OrigemOtimizada origem = OrigemOtimizada::Inicio;
    /// Stopped by the caller: projeto is the start.
    bool cancelado = false;
    /// Designs heard, for the curious.
    int avaliacoes = 0;
};

/// Optimises `inicio` (hanging at `anguloBumperAssentado`) for `opcoes`.
/// RangeError when the record cannot be applied (ValidaProjeto). The result
/// is never scored worse than the start nor than any suggestion considered,
/// all heard at their settled angles.
ResultadoOtimizacao Otimiza(const TProjeto& inicio, double anguloBumperAssentado,
                            const OpcoesOtimizador& opcoes,
                            const ProgressoOtimizador& progresso = {}, std::stop_token parar = {});

/// The lowest trim height, mm, at which a hung design at `anguloBumperAplicado`
/// keeps every box at least 100 mm above the floor, and never below the
/// height control's minimum; rounded up to a whole millimetre. A stack
/// stands on the floor: its minimum, 0.
int AlturaMinimaDoRigMm(const TProjeto& projeto, double anguloBumperAplicado);

/// The legal splays of box k (1..12): even, 0..6 for box 1, 0..14 below.
int MaiorAbertura(int caixa);

} // namespace tavro

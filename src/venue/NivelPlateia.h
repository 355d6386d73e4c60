#pragma once
// The estimated level where the audience sits: the sources of the boxes as
// the side view draws them (from the array model), and along the listener lines of the active
// zones the level at the first and the last seat and the spread between the
// loudest and the quietest seat. This is what a sound engineer watches while
// choosing splays: whether the far seats get as much as the near ones.

#include "venue/NivelEstimado.h"

#include <string>
#include <vector>

namespace tavro {

class DesignControls;
struct DesignState;
struct ModeloPlateia;
struct ModeloRig;

/// The sources of the boxes of `rig`, box 1 first.
std::vector<FonteCaixa> FontesDoRig(const ModeloRig& rig);

/// The listener line of zone 1, where the plan view's estimate listens.
LinhaDeEscuta EscutaZona1(const ModeloPlateia& plateia);

/// The seats: points every 100 mm along the listener line of each active
/// zone, from its start to its end (both ends included), zone 1 first.
std::vector<RPoint> LugaresDaPlateia(const ModeloPlateia& plateia);

/// Extra level of the whole map when `qtdConjuntos` sets play: 6 dB for two.
double AcrescimoConjuntosDb(int qtdConjuntos);

struct LeituraPlateia {
    /// False when there is no box or no seat to read.
    bool valida = false;
    /// The physics is still finding the hang: the drawn rig is not final.
    bool calculando = false;
    /// The first seat is the start of zone 1's listener line, the last one
    /// the end of the last active zone's.
    double primeiroDb = 0.0;
    double ultimoDb = 0.0;
    double minimoDb = 0.0;
    double maximoDb = 0.0;

    double VariacaoDb() const { return maximoDb - minimoDb; }
};

/// The level along the audience of the design in the controls, the rig
/// turned as drawn.
LeituraPlateia LeNivelPlateia(const DesignControls& ctl, const DesignState& estado);

/// The reading as the status line shows it ("Variação na plateia: 5,8 dB");
/// empty when there is nothing to read.
std::string TextoNivelPlateia(const LeituraPlateia& leitura);

/// The same reading in few words, for a narrow status line ("Nível: 1º lugar
/// 102,0 · último 105,0 · variação 10,6 dB"); empty when there is nothing to
/// read.
std::string TextoCurtoNivelPlateia(const LeituraPlateia& leitura);

} // namespace tavro

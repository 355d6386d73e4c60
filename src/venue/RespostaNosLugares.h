#pragma once
// The third-octave response of the prediction at a few seats: always the
// first, the middle and the last seat of the audience, and the point the
// user last clicked on the side view under a shown map. A sound engineer
// reads in it where the array stops coupling and what the far seats lose
// at the top of the range.

#include "acoustics/Previsao.h"
#include "base/DrawStyle.h"
#include "geometry/Point.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tavro {

struct ModeloPlateia;

/// A seat (or point) of the response and where it is, side-view mm.
struct LugarDaResposta {
    std::string nome;
    RPoint ponto;
};

struct CurvaResposta {
    std::string nome;
    Rgb cor;
    RPoint ponto;
    RespostaEmTercos resposta;
};

/// The colours the curves are drawn in, in order.
Rgb CorDaCurva(std::size_t i);

/// "1º lugar", "lugar do meio" and "último lugar" of the seats along the
/// active zones' listener lines (none without an audience), then
/// "ponto clicado" when there is one.
std::vector<LugarDaResposta> LugaresDaResposta(const ModeloPlateia& plateia,
                                               std::optional<RPoint> clicado);

/// The response of `previsao` at each of `lugares`, each in its colour.
std::vector<CurvaResposta> RespostasNosLugares(const Previsao& previsao,
                                               std::span<const LugarDaResposta> lugares);

} // namespace tavro

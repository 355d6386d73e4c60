/*
 * Builds the response curves shown for a few named seats. LugaresDaResposta picks the first,
 * middle and last seat from LugaresDaPlateia, then the clicked point if there is one.
 * RespostasNosLugares then pairs each place with its colour and the third-octave response that the
 * prediction gives there.
 */
#include "venue/RespostaNosLugares.h"

#include "venue/NivelPlateia.h"

#include <array>

namespace tavro {

Rgb CorDaCurva(std::size_t i) {
    static constexpr std::array<Rgb, 4> kCores{Rgb{0, 90, 200}, Rgb{0, 150, 60}, Rgb{210, 40, 40},
                                               Rgb{150, 60, 190}};
    // Colours cycle by index, so a fifth curve repeats the first colour.
    return kCores[i % kCores.size()];
}

std::vector<LugarDaResposta> LugaresDaResposta(const ModeloPlateia& plateia,
                                               std::optional<RPoint> clicado) {
    std::vector<LugarDaResposta> r;
    const std::vector<RPoint> lugares = LugaresDaPlateia(plateia);
    if (!lugares.empty()) {
        const RPoint& a = lugares.front();
        // The middle is the seat at index size / 2. For example, 11 seats give index 5. With a
        // single seat, all three names share the same point.
        const RPoint& m = lugares[lugares.size() / 2];
        const RPoint& b = lugares.back();
        r.push_back({"1º lugar", {a.x, a.y}});
        r.push_back({"lugar do meio", {m.x, m.y}});
        r.push_back({"último lugar", {b.x, b.y}});
    }
    if (clicado) r.push_back({"ponto clicado", *clicado});
    return r;
}

std::vector<CurvaResposta> RespostasNosLugares(const Previsao& previsao,
                                               std::span<const LugarDaResposta> lugares) {
    std::vector<CurvaResposta> r;
    r.reserve(lugares.size());
    for (std::size_t i = 0; i < lugares.size(); ++i) {
        const LugarDaResposta& l = lugares[i];
        r.push_back({l.nome, CorDaCurva(i), l.ponto, previsao.Resposta(l.ponto.x, l.ponto.y)});
    }
    return r;
}

} // namespace tavro

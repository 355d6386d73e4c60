/*
 * Estimates the sound level along the audience. FontesDoRig turns each box of the rig into a
 * source. LugaresDaPlateia samples the listener lines of the active zones into seats.
 * LeNivelPlateia adds the level of every source at each seat, plus the extra for several sets, and
 * keeps the first, last, lowest and highest value. The two text functions format that reading for
 * the status line: empty when it is not valid, and only "calculando…" while the hang is still
 * being found.
 */
#include "venue/NivelPlateia.h"

#include "shell/DesignControls.h"
#include "shell/DesignState.h"
#include "shell/ModelosDaJanela.h"
#include "shell/NumberFormat.h"

#include <algorithm>
#include <cmath>

namespace tavro {

namespace {

constexpr double kPassoLugaresMm = 100.0;
constexpr const char* kSeparador = "  ·  ";

std::string Db(double v) {
    return FormatFixed(v, 1) + " dB";
}

} // namespace

std::vector<FonteCaixa> FontesDoRig(const ModeloRig& rig) {
    std::vector<FonteCaixa> fontes;
    fontes.reserve(static_cast<std::size_t>(rig.qtdCaixas));
    for (int k = 1; k <= rig.qtdCaixas; ++k)
        fontes.push_back(FonteDaCaixa(rig.Caixa(k)));
    return fontes;
}

LinhaDeEscuta EscutaZona1(const ModeloPlateia& plateia) {
    const RSegment l = plateia.Zona(1).ouvinte;
    return {l.P1.x, l.P1.y, l.P2.x, l.P2.y};
}

std::vector<RPoint> LugaresDaPlateia(const ModeloPlateia& plateia) {
    std::vector<RPoint> lugares;
    // Zones are visited in order up to the last active one, and inactive zones in between are
    // skipped, so seats come zone 1 first.
    for (int z = 1; z <= plateia.UltimaZonaAtiva(); ++z) {
        const ZonaPlateia& zona = plateia.Zona(z);
        if (!zona.ativa) continue;
        const double x0 = zona.ouvinte.P1.x, y0 = zona.ouvinte.P1.y;
        const double x1 = zona.ouvinte.P2.x, y1 = zona.ouvinte.P2.y;
        const double comprimento = std::hypot(x1 - x0, y1 - y0);
        // Rounding the step count up keeps the spacing at or below 100 mm. For example, a 950 mm
        // line gives ceil(9.5) = 10 steps and 11 seats about 95 mm apart. A zero-length line gives
        // 0 steps and one seat at its start; the t = 0 branch avoids dividing by zero.
        const int passos = static_cast<int>(std::ceil(comprimento / kPassoLugaresMm));
        for (int i = 0; i <= passos; ++i) {
            const double t = passos > 0 ? static_cast<double>(i) / passos : 0.0;
            lugares.push_back({x0 + t * (x1 - x0), y0 + t * (y1 - y0)});
        }
    }
    return lugares;
}

double AcrescimoConjuntosDb(int qtdConjuntos) {
    // One set, or a zero or negative count, adds nothing. Any count above one adds the same
    // kAcrescimoDoisConjuntosDb.
    return qtdConjuntos > 1 ? kAcrescimoDoisConjuntosDb : 0.0;
}

LeituraPlateia LeNivelPlateia(const DesignControls& ctl, const DesignState& estado) {
    LeituraPlateia l;
    const std::vector<FonteCaixa> fontes = FontesDoRig(ModeloRigDaJanela(ctl, estado));
    const std::vector<RPoint> lugares = LugaresDaPlateia(ModeloPlateiaDaJanela(ctl, estado));
    // Returning here leaves valida false. It also guards the front(), back() and minmax_element
    // calls below, which need at least one level.
    if (fontes.empty() || lugares.empty()) return l;
    l.valida = true;
    // Levels are still computed when calculando is set. The text functions simply choose not to
    // show them.
    l.calculando = ctl.rgFixacao.ItemIndex() == kFixacaoFlown && estado.SimulacaoAtiva;
    const double acrescimo = AcrescimoConjuntosDb(ctl.sldQtdTAVRO.Value());
    std::vector<double> niveis;
    niveis.reserve(lugares.size());
    for (const RPoint& p : lugares)
        niveis.push_back(NivelLateral(fontes, p.x, p.y) + acrescimo);
    l.primeiroDb = niveis.front();
    l.ultimoDb = niveis.back();
    const auto [menor, maior] = std::minmax_element(niveis.begin(), niveis.end());
    l.minimoDb = *menor;
    l.maximoDb = *maior;
    return l;
}

std::string TextoNivelPlateia(const LeituraPlateia& l) {
    if (!l.valida) return {};
    std::string t = "Nível estimado: ";
    if (l.calculando) return t + "calculando…";
    t += "primeiro lugar " + Db(l.primeiroDb) + kSeparador + "último lugar " + Db(l.ultimoDb);
    return t + kSeparador + "Variação na plateia: " + Db(l.VariacaoDb());
}

std::string TextoCurtoNivelPlateia(const LeituraPlateia& l) {
    if (!l.valida) return {};
    std::string t = "Nível: ";
    if (l.calculando) return t + "calculando…";
    return t + "1º lugar " + FormatFixed(l.primeiroDb, 1) + " · último " +
           FormatFixed(l.ultimoDb, 1) + " · variação " + Db(l.VariacaoDb());
}

} // namespace tavro

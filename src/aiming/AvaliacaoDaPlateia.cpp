/*
 * Builds seats along each active zone's listener line, gives each a wanted level that falls
 * straight in x, and scores predicted levels against it. AvaliaPlateia runs the whole path:
 * audience and rig models from the record, seats and targets from CalculaAlvoDaPlateia, broadband
 * A levels from the prediction, then Pontua for the score, then one record per seat copied from
 * the parallel vectors.
 */
#include "aiming/AvaliacaoDaPlateia.h"

#include "acoustics/PistoesDoRig.h"
#include "shell/ModeloPlateia.h"
#include "shell/ModeloRig.h"

#include <algorithm>
#include <cmath>

namespace tavro {

AlvoDaPlateia CalculaAlvoDaPlateia(const ModeloPlateia& plateia, double quedaDb) {
    AlvoDaPlateia a;
    for (int k = 1; k <= 3; ++k) {
        const ZonaPlateia& z = plateia.Zona(k);
        if (!z.ativa) continue;
        const RPoint p0 = z.ouvinte.P1, p1 = z.ouvinte.P2;
        const double comprimento = std::hypot(p1.x - p0.x, p1.y - p0.y);
        // Steps are rounded up so no gap exceeds the spacing: a 1200 mm line gives 3 steps, seats
        // at 0, 400, 800 and 1200 mm; a zero-length line gives 0 steps and a single seat at its
        // start.
        const int passos = static_cast<int>(std::ceil(comprimento / kPassoDosLugaresMm));
        for (int i = 0; i <= passos; ++i) {
            const double t = passos > 0 ? static_cast<double>(i) / passos : 0.0;
            a.lugares.push_back({p0.x + t * (p1.x - p0.x), p0.y + t * (p1.y - p0.y)});
            a.zonas.push_back(k);
        }
    }
    if (a.lugares.empty()) return a;
    const auto [menor, maior] =
        std::minmax_element(a.lugares.begin(), a.lugares.end(),
                            [](const RPoint& u, const RPoint& v) { return u.x < v.x; });
    // When every seat shares one x, largura is 0 and every target is 0 dB.
    const double x0 = menor->x, largura = maior->x - menor->x;
    a.alvoDb.reserve(a.lugares.size());
    for (const RPoint& l : a.lugares)
        a.alvoDb.push_back(largura > 0.0 ? -quedaDb * (l.x - x0) / largura : 0.0);
    return a;
}

PontuacaoPlateia Pontua(std::span<const float> niveis, std::span<const double> alvo) {
    PontuacaoPlateia p;
    // Extra entries in the longer span are ignored; with none left the score stays invalid.
    const std::size_t n = std::min(niveis.size(), alvo.size());
    if (n == 0) return p;
    double dMin = 0, dMax = 0, nMin = 0, nMax = 0, soma = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double nivel = niveis[i];
        // A seat with no sound at all (no box) makes the design unreadable.
        if (!std::isfinite(nivel)) return p;
        const double d = nivel - alvo[i];
        // The first seat seeds the extremes, so no sentinel values are needed.
        if (i == 0) {
            dMin = dMax = d;
            nMin = nMax = nivel;
        } else {
            dMin = std::min(dMin, d);
            dMax = std::max(dMax, d);
            nMin = std::min(nMin, nivel);
            nMax = std::max(nMax, nivel);
        }
        soma += nivel;
    }
    p.valida = true;
    p.desvioDb = dMax - dMin;
    p.variacaoDb = nMax - nMin;
    p.mediaDb = soma / static_cast<double>(n);
    return p;
}

AvaliacaoPlateia AvaliaPlateia(const TProjeto& projeto, double anguloBumperAplicado, double quedaDb,
                               const CondicoesDoAr& ar) {
    AvaliacaoPlateia a;
    const AlvoDaPlateia alvo = CalculaAlvoDaPlateia(CalculaModeloPlateia(projeto), quedaDb);
    const Previsao previsao(PistoesDoRig(CalculaModeloRig(projeto, anguloBumperAplicado)), ar);
    std::vector<float> niveis(alvo.lugares.size());
    previsao.NiveisNosPontos(Banda::BandaLargaA, alvo.lugares, niveis);
    // Assigns only the base-class score fields, leaving lugares to be filled below.
    static_cast<PontuacaoPlateia&>(a) = Pontua(niveis, alvo.alvoDb);
    a.lugares.reserve(niveis.size());
    for (std::size_t i = 0; i < niveis.size(); ++i)
        a.lugares.push_back(
            {alvo.lugares[i].x, alvo.lugares[i].y, alvo.zonas[i], niveis[i], alvo.alvoDb[i]});
    return a;
}

} // namespace tavro

// Previsao's vector path: maps and point lists, blocks of points shared out
// among threads.

#include "acoustics/AvaliadorVetorial.h"
#include "acoustics/EmParalelo.h"
#include "acoustics/Previsao.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <numeric>

namespace tavro {

namespace {

using detalhe::EspacoVetorial;
using detalhe::kBloco;
using detalhe::PlanoVetorial;

// Working arrays of one thread: too large for its stack.
std::unique_ptr<EspacoVetorial> NovoEspaco() {
    return std::make_unique<EspacoVetorial>();
}

// Octave bands a set of wanted bands needs.
std::vector<int> OitavasPara(std::span<const Banda> bandas) {
    // A broadband band (negative IndiceDaOitava) needs every octave from kPrimeiraOitavaLarga to
    // kUltimaOitavaLarga; an octave band needs only its own. Flags rather than a list mean that a
    // band asked twice, or an octave asked alone and inside a broadband, is counted once.
    std::array<bool, kBandasDeOitava> usa{};
    for (Banda b : bandas) {
        const int i = IndiceDaOitava(b);
        if (i >= 0) {
            usa[static_cast<std::size_t>(i)] = true;
        } else {
            for (int o = kPrimeiraOitavaLarga; o <= kUltimaOitavaLarga; ++o)
                usa[static_cast<std::size_t>(o)] = true;
        }
    }
    // The list comes out in ascending octave order with no repeats.
    std::vector<int> oitavas;
    for (int i = 0; i < kBandasDeOitava; ++i)
        if (usa[static_cast<std::size_t>(i)]) oitavas.push_back(i);
    return oitavas;
}

// Weight of each of the plan's slots in band b's power.
std::array<float, kBandasDeOitava> PesosDe(Banda b, const PlanoVetorial& plano) {
    // The weights are indexed by the plan's slot, not by the octave. For plan octaves {2, 3} and
    // the octave band 3, w becomes {0, 1, 0, ...}, so the level is that octave's alone. A
    // broadband band weights each slot by PesoNaBandaLarga, with A-weighting only for BandaLargaA.
    // Slots past plano.oitavas.size() stay 0, and the callers cut them off with first().
    std::array<float, kBandasDeOitava> w{};
    const int i = IndiceDaOitava(b);
    for (std::size_t s = 0; s < plano.oitavas.size(); ++s) {
        const int o = plano.oitavas[s];
        if (i >= 0)
            w[s] = o == i ? 1.0f : 0.0f;
        else
            w[s] = static_cast<float>(PesoNaBandaLarga(o, b == Banda::BandaLargaA));
    }
    return w;
}

// The grids of `bandas` over `m`: one task per row with cells.
std::vector<GradePrevisao> GradesDe(const Previsao& p, const MalhaDeCelulas& m,
                                    std::span<const Banda> bandas, std::stop_token parar,
                                    int threads) {
    // One plan serves every requested band. AvaliaBloco evaluates the octaves they need once per
    // block, and each band only reweights those same results.
    const std::vector<int> oitavas = OitavasPara(bandas);
    const PlanoVetorial plano = detalhe::PlanoDa(p, oitavas);
    std::vector<std::array<float, kBandasDeOitava>> pesos;
    std::vector<GradePrevisao> grades;
    for (Banda b : bandas) {
        pesos.push_back(PesosDe(b, plano));
        grades.push_back(GradeVaziaDa(m, b));
    }
    // A row becomes a task only if it has an entry in trechos and its stretch is not empty (second
    // >= first). Cells outside the stretches keep what GradeVaziaDa gave them.
    std::vector<int> linhas;
    for (int j = 0; j < m.linhas && j < static_cast<int>(m.trechos.size()); ++j)
        if (m.trechos[static_cast<std::size_t>(j)].second >= m.trechos[static_cast<std::size_t>(j)].first)
            linhas.push_back(j);
    const std::size_t faixas = plano.oitavas.size();
    const bool completa = EmParalelo(
        static_cast<int>(linhas.size()), threads, parar, NovoEspaco, [&](int tarefa, auto& espaco) {
            EspacoVetorial& e = *espaco;
            const int j = linhas[static_cast<std::size_t>(tarefa)];
            const auto [de, ate] = m.trechos[static_cast<std::size_t>(j)];
            // Coordinates go to float in metres, measured from the plan's origin rather than as
            // absolute millimetres. The row's y is the same for every cell in it.
            const float y = static_cast<float>((m.CentroY(j) - plano.origemYMm) * 1e-3);
            // The grid is stored row by row, m.colunas cells to a row; base is the flat index of
            // the row's first cell.
            const std::size_t base = static_cast<std::size_t>(j) * static_cast<std::size_t>(m.colunas);
            // The last block takes what is left. If kBloco were 8, the stretch 3..20 would give
            // blocks starting at 3, 11 and 19, of 8, 8 and 2 cells.
            for (int i0 = de; i0 <= ate; i0 += kBloco) {
                // A long row of every band is a few milliseconds of work: a
                // new design should not wait for it.
                if (parar.stop_requested()) return;
                const int n = std::min(kBloco, ate - i0 + 1);
                for (int i = 0; i < n; ++i) {
                    e.x[i] = static_cast<float>((m.CentroX(i0 + i) - plano.origemXMm) * 1e-3);
                    e.y[i] = y;
                }
                // The block is evaluated once. Each grid then turns the same per-octave results
                // into levels with its own weights, and the levels are copied into its row.
                detalhe::AvaliaBloco(plano, e, n);
                for (std::size_t g = 0; g < grades.size(); ++g) {
                    detalhe::NiveisDoBloco(e, std::span(pesos[g]).first(faixas), e.nivel);
                    std::copy_n(e.nivel, n,
                                grades[g].niveis.begin() +
                                    static_cast<std::ptrdiff_t>(base + static_cast<std::size_t>(i0)));
                }
            }
        });
    // A stop that came after the last block leaves a whole map, but whoever
    // stopped it no longer wants it.
    for (GradePrevisao& g : grades)
        g.completa = completa && !parar.stop_requested();
    return grades;
}

} // namespace

// Points are taken in their given order, kBloco to a task. Only min(pontos.size(), saida.size())
// values are written, and the rest of a longer saida is left as it was. Points are neither checked
// against kAlcanceVetorialM nor kPisoVetorialDb here.
void Previsao::NiveisNosPontos(Banda b, std::span<const RPoint> pontos, std::span<float> saida,
                               int threads) const {
    const Banda bandas[] = {b};
    const PlanoVetorial plano = detalhe::PlanoDa(*this, OitavasPara(bandas));
    const auto pesos = PesosDe(b, plano);
    const std::size_t n = std::min(pontos.size(), saida.size());
    // This is a ceiling division: with kBloco 8, n = 10 gives 2 blocks, the second with k = 2.
    const int blocos = static_cast<int>((n + kBloco - 1) / kBloco);
    EmParalelo(blocos, threads, {}, NovoEspaco, [&](int tarefa, auto& espaco) {
        EspacoVetorial& e = *espaco;
        const std::size_t inicio = static_cast<std::size_t>(tarefa) * kBloco;
        const int k = static_cast<int>(std::min<std::size_t>(kBloco, n - inicio));
        for (int i = 0; i < k; ++i) {
            e.x[i] = static_cast<float>((pontos[inicio + i].x - plano.origemXMm) * 1e-3);
            e.y[i] = static_cast<float>((pontos[inicio + i].y - plano.origemYMm) * 1e-3);
        }
        detalhe::AvaliaBloco(plano, e, k);
        detalhe::NiveisDoBloco(e, std::span(pesos).first(plano.oitavas.size()), e.nivel);
        for (int i = 0; i < k; ++i)
            saida[inicio + static_cast<std::size_t>(i)] = e.nivel[i];
    });
}

std::vector<NiveisPorBanda> Previsao::NiveisNosPontos(std::span<const RPoint> pontos,
                                                      int threads) const {
    std::vector<NiveisPorBanda> saida(pontos.size());
    if (pontos.empty()) return saida;
    const PlanoVetorial plano = detalhe::PlanoDa(*this, OitavasPara(kTodasAsBandas));
    const std::size_t faixas = plano.oitavas.size();
    std::array<std::array<float, kBandasDeOitava>, kBandas> pesos{};
    for (Banda b : kTodasAsBandas)
        pesos[static_cast<std::size_t>(b)] = PesosDe(b, plano);
    // Each point's faces are cut as for it alone, and a block makes one
    // pass for each count its points need at a tone: points that cut the
    // faces alike go together.
    const std::size_t n = pontos.size();
    const std::size_t caixas = fontes_.size();
    // Points float cannot carry are left to Niveis.
    std::vector<std::size_t> ordem;
    // Points further than kAlcanceVetorialM from the plan's origin never enter ordem. Their
    // limites stay default, and Niveis fills them at the end.
    for (std::size_t i = 0; i < n; ++i)
        if (std::hypot(pontos[i].x - plano.origemXMm, pontos[i].y - plano.origemYMm) <=
            kAlcanceVetorialM * 1000.0)
            ordem.push_back(i);
    // The array is point-major (i * caixas + b) over all n points, but only the points in ordem
    // are filled.
    std::vector<detalhe::LimitesDeFatias> limites(n * caixas);
    for (std::size_t i : ordem)
        for (std::size_t b = 0; b < caixas; ++b)
            limites[i * caixas + b] =
                detalhe::LimitesDoPonto(plano, b, fontes_[b], pontos[i].x, pontos[i].y);
    // Sorted by how they cut the end boxes' faces: the others hang between.
    const auto chave = [&](std::size_t i) {
        if (caixas == 0) return std::uint64_t{0};
        return std::uint64_t{std::bit_cast<std::uint32_t>(limites[i * caixas])} << 32 |
               std::bit_cast<std::uint32_t>(limites[i * caixas + caixas - 1]);
    };
    std::vector<std::pair<std::uint64_t, std::size_t>> chaves;
    chaves.reserve(ordem.size());
    for (std::size_t i : ordem)
        chaves.emplace_back(chave(i), i);
    // Pairs sort by key and then by point index, so ties keep the input order whether or not the
    // sort is stable.
    std::sort(chaves.begin(), chaves.end());
    for (std::size_t k = 0; k < chaves.size(); ++k)
        ordem[k] = chaves[k].second;
    // Besides the working arrays, each thread's state holds a box-major copy of its block's limits
    // (b * kBloco + i), the layout passed to AvaliaBloco.
    struct Estado {
        std::unique_ptr<EspacoVetorial> e = NovoEspaco();
        std::vector<detalhe::LimitesDeFatias> limites;
    };
    const std::size_t vetoriais = ordem.size();
    const int blocos = static_cast<int>((vetoriais + kBloco - 1) / kBloco);
    EmParalelo(blocos, threads, {}, [] { return Estado{}; }, [&](int tarefa, Estado& estado) {
        EspacoVetorial& e = *estado.e;
        const std::size_t inicio = static_cast<std::size_t>(tarefa) * kBloco;
        const int k = static_cast<int>(std::min<std::size_t>(kBloco, vetoriais - inicio));
        // assign resets every slot, so in a short last block the slots past k hold default limits
        // rather than the previous block's.
        estado.limites.assign(caixas * kBloco, {});
        for (int i = 0; i < k; ++i) {
            const std::size_t p = ordem[inicio + static_cast<std::size_t>(i)];
            e.x[i] = static_cast<float>((pontos[p].x - plano.origemXMm) * 1e-3);
            e.y[i] = static_cast<float>((pontos[p].y - plano.origemYMm) * 1e-3);
            for (std::size_t b = 0; b < caixas; ++b)
                estado.limites[b * kBloco + static_cast<std::size_t>(i)] = limites[p * caixas + b];
        }
        detalhe::AvaliaBloco(plano, e, k, estado.limites.data());
        // pesos is indexed by Banda, so column b of a row is band b. The row is found through
        // ordem, which returns each level to the point's original position.
        for (std::size_t b = 0; b < pesos.size(); ++b) {
            detalhe::NiveisDoBloco(e, std::span(pesos[b]).first(faixas), e.nivel);
            for (int i = 0; i < k; ++i)
                saida[ordem[inicio + static_cast<std::size_t>(i)]][b] = e.nivel[i];
        }
    });
    // What float cannot carry is worked out in double: points beyond its
    // reach, and bands too faint for it.
    std::vector<bool> vetorial(n, false);
    for (std::size_t i : ordem)
        vetorial[i] = true;
    for (std::size_t i = 0; i < n; ++i) {
        // A point done in float but with any band under kPisoVetorialDb is redone wholly in double
        // by Niveis, replacing all its bands. A point left out for range still holds zeros, which
        // pass the floor test; it is caught by !vetorial instead.
        const bool acimaDoPiso = std::all_of(saida[i].begin(), saida[i].end(),
                                             [](double db) { return db >= kPisoVetorialDb; });
        if (!vetorial[i] || !acimaDoPiso) saida[i] = Niveis(pontos[i].x, pontos[i].y);
    }
    return saida;
}

GradePrevisao Previsao::Grade(const MalhaDeCelulas& m, Banda b, std::stop_token parar,
                              int threads) const {
    const Banda bandas[] = {b};
    // A one-band call to GradesDe, whose single grid is front().
    return std::move(GradesDe(*this, m, bandas, std::move(parar), threads).front());
}

std::array<GradePrevisao, kBandas> Previsao::Grades(const MalhaDeCelulas& m,
                                                    std::stop_token parar, int threads) const {
    // v comes back in the order of kTodasAsBandas, and a[i] takes the i-th of them.
    std::vector<GradePrevisao> v = GradesDe(*this, m, kTodasAsBandas, std::move(parar), threads);
    std::array<GradePrevisao, kBandas> a;
    for (std::size_t i = 0; i < a.size(); ++i)
        a[i] = std::move(v[i]);
    return a;
}

} // namespace tavro

#include "acoustics/AvaliadorVetorial.h"

#include "acoustics/VectorMath.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <numbers>

// The block is compiled for the machine's vector units, chosen when the
// program starts: AVX-512, AVX2 with FMA, or the baseline x86-64 (SSE2)
// that every machine has. Elsewhere it is compiled once for the target.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && defined(__linux__)
#define TAVRO_VETORIAL __attribute__((target_clones("arch=x86-64-v4", "arch=x86-64-v3", "default")))
#else
#define TAVRO_VETORIAL
#endif

namespace tavro::detalhe {

namespace {

constexpr float kDistanciaMinima = 0.01f;
constexpr float kDistanciaMinimaM2 = kDistanciaMinima * kDistanciaMinima;
constexpr float kDoisPi = 6.28318531f;

// Geometry of the `fatias` slices of box `f` seen from the block's points:
// distance, sine of the angle off the axis and the slice's share of the
// amplitude over the distance. Behind the front's plane each slice is heard
// at grazing incidence from the point of the plane as far from the face's
// centre on the listener's side, as the point path does.
[[gnu::always_inline]] inline void Geometria(const FonteVetorial& f, int fatias,
                                             EspacoVetorial& e) {
    const float fracao = 1.0f / static_cast<float>(fatias);
    for (int m = 0; m < fatias; ++m) {
        const float desvio = f.h * ((static_cast<float>(m) + 0.5f) * fracao - 0.5f);
        const float cx = f.cx + f.ux * desvio;
        const float cy = f.cy + f.uy * desvio;
        float* __restrict r = e.r[fatias - 1 + m];
        float* __restrict seno = e.seno[fatias - 1 + m];
        float* __restrict peso = e.peso[fatias - 1 + m];
        const float* __restrict px = e.x;
        const float* __restrict py = e.y;
        for (int i = 0; i < kBloco; ++i) {
            const float dx = px[i] - cx;
            const float dy = py[i] - cy;
            const float d2 = dx * dx + dy * dy;
            const float d = std::sqrt(d2 < kDistanciaMinimaM2 ? kDistanciaMinimaM2 : d2);
            const float dxc = px[i] - f.cx;
            const float dyc = py[i] - f.cy;
            const float c2 = dxc * dxc + dyc * dyc;
            const float dc = std::sqrt(c2 < kDistanciaMinimaM2 ? kDistanciaMinimaM2 : c2);
            // The slices lie in the face's plane: the side of it is the
            // centre's.
            const bool frente = dxc * f.ax + dyc * f.ay >= 0.0f;
            const float cruz = std::fabs(dx * f.ay - dy * f.ax);
            const float aoLongo = dxc * f.ux + dyc * f.uy;
            const float noPlano = std::fabs((aoLongo < 0.0f ? -dc : dc) - desvio);
            // Both sides of each choice are computed and one is kept, so
            // that the loop runs without branches.
            const float fora = cruz / d;
            const float atras = noPlano < kDistanciaMinima ? kDistanciaMinima : noPlano;
            const float distancia = frente ? d : atras;
            r[i] = distancia;
            seno[i] = frente ? fora : 1.0f;
            peso[i] = fracao / distancia;
        }
    }
}

// RecuoAtras of box `f` at the block's points: 0 in front of its face.
[[gnu::always_inline]] inline void Recuo(const FonteVetorial& f, EspacoVetorial& e) {
    const float* __restrict px = e.x;
    const float* __restrict py = e.y;
    float* __restrict recuo = e.recuo;
    for (int i = 0; i < kBloco; ++i) {
        const float dxc = px[i] - f.cx;
        const float dyc = py[i] - f.cy;
        const float c2 = dxc * dxc + dyc * dyc;
        const float dc = std::sqrt(c2 < kDistanciaMinimaM2 ? kDistanciaMinimaM2 : c2);
        const bool frente = dxc * f.ax + dyc * f.ay >= 0.0f;
        const float seno = std::fabs(dxc * f.ux + dyc * f.uy) / dc;
        recuo[i] = frente ? 0.0f : 0.5f * (1.0f - seno);
    }
}

// One tone of one box's slices added into the tone's pressure sums.
// `sombra` is the box's SombraDaFace at this tone: behind its face the
// amplitude loses that share times the point's RecuoAtras. `Mascarado`:
// only the points e.mascara marks take the sum.
template <bool Mascarado>
[[gnu::always_inline]] inline void Acumula(const TomVetorial& t, float meiaFatia, float sombra,
                                           int fatias, EspacoVetorial& e, float* __restrict re,
                                           float* __restrict im) {
    // The directivity's argument in turns per unit of sine.
    const float voltasDaFace = t.voltasPorMetro * meiaFatia;
    const float vpm = t.voltasPorMetro;
    const float perda = t.exp2PorMetro;
    const float* __restrict recuo = e.recuo;
    const float* __restrict mascara = e.mascara;
    for (int m = 0; m < fatias; ++m) {
        const float* __restrict r = e.r[fatias - 1 + m];
        const float* __restrict seno = e.seno[fatias - 1 + m];
        const float* __restrict peso = e.peso[fatias - 1 + m];
        for (int i = 0; i < kBloco; ++i) {
            float s, c;
            vetor::SenCosVoltas(vpm * r[i], s, c);
            const float u = voltasDaFace * seno[i];
            const float su = vetor::SenVoltas(u);
            const float x = kDoisPi * u;
            const float x2 = x * x;
            // sin(x)/x, its series where x is too small to divide by (the
            // quotient is worked out anyway and dropped there).
            const float quociente = su / x;
            const float dir = x2 < 1e-6f ? 1.0f - x2 * (1.0f / 6.0f) : quociente;
            // In front the factor is exactly 1.
            float a = peso[i] * dir * vetor::Exp2(perda * r[i]) * (1.0f - sombra * recuo[i]);
            if constexpr (Mascarado) a *= mascara[i];
            re[i] += a * c;
            im[i] -= a * s;
        }
    }
}

} // namespace

PlanoVetorial PlanoDa(const Previsao& p, std::span<const int> oitavas) {
    PlanoVetorial plano;
    plano.c = p.Velocidade();
    if (!p.Fontes().empty()) {
        plano.origemXMm = p.Fontes().front().x;
        plano.origemYMm = p.Fontes().front().y;
    }
    for (const Pistao& f : p.Fontes()) {
        FonteVetorial v{};
        v.cx = static_cast<float>((f.x - plano.origemXMm) * 1e-3);
        v.cy = static_cast<float>((f.y - plano.origemYMm) * 1e-3);
        v.ax = static_cast<float>(f.eixoX);
        v.ay = static_cast<float>(f.eixoY);
        v.ux = static_cast<float>(-f.eixoY);
        v.uy = static_cast<float>(f.eixoX);
        v.h = static_cast<float>(f.alturaMm * 1e-3);
        plano.fontes.push_back(v);
    }
    std::vector<int> ordem(oitavas.begin(), oitavas.end());
    std::sort(ordem.begin(), ordem.end());
    for (int i : ordem) {
        const int faixa = static_cast<int>(plano.oitavas.size());
        plano.oitavas.push_back(i);
        for (const Previsao::Tom& t : p.TonsDaOitava(i)) {
            TomVetorial v{};
            v.frequenciaHz = t.frequenciaHz;
            v.voltasPorMetro = static_cast<float>(t.frequenciaHz / plano.c);
            v.exp2PorMetro = static_cast<float>(-t.beta / std::numbers::ln2);
            v.faixa = faixa;
            plano.tons.push_back(v);
        }
    }
    for (const Pistao& f : p.Fontes())
        for (const TomVetorial& t : plano.tons) {
            plano.sombras.push_back(static_cast<float>(SombraDaFace(
                2.0 * std::numbers::pi * t.frequenciaHz / plano.c, f.alturaMm * 1e-3)));
            plano.limiares.push_back(LimiarDeFatias(f.alturaMm * 1e-3, t.frequenciaHz, plano.c));
        }
    return plano;
}

namespace {

// Box `k`'s faces cut as the block's nearest point needs.
[[gnu::always_inline]] inline void FatiasDoBloco(const PlanoVetorial& plano, std::size_t k,
                                                 EspacoVetorial& e, int n) {
    const FonteVetorial& f = plano.fontes[k];
    const float* sombras = plano.sombras.data() + k * plano.tons.size();
    const int tons = static_cast<int>(plano.tons.size());
    float perto2 = std::numeric_limits<float>::infinity();
    for (int i = 0; i < n; ++i) {
        const float dx = e.x[i] - f.cx, dy = e.y[i] - f.cy;
        perto2 = std::min(perto2, dx * dx + dy * dy);
    }
    const double perto = std::sqrt(static_cast<double>(perto2)) - 0.5 * f.h;
    std::array<int, kMaximoDeTons> fatiasDoTom{};
    for (int t = 0; t < tons; ++t)
        fatiasDoTom[static_cast<std::size_t>(t)] = FatiasDoPistao(
            f.h, plano.tons[static_cast<std::size_t>(t)].frequenciaHz, plano.c, perto);
    // Tones come lowest first, and the slices a tone needs never fall as the
    // frequency rises: each run of tones with the same count shares one
    // geometry.
    for (int t = 0; t < tons;) {
        const int fatias = fatiasDoTom[static_cast<std::size_t>(t)];
        int fim = t + 1;
        while (fim < tons && fatiasDoTom[static_cast<std::size_t>(fim)] == fatias)
            ++fim;
        Geometria(f, fatias, e);
        const float meiaFatia = 0.5f * f.h / static_cast<float>(fatias);
        for (; t < fim; ++t)
            Acumula<false>(plano.tons[t], meiaFatia, sombras[t], fatias, e, e.re[t], e.im[t]);
    }
}

// Box `k`'s faces cut for each point as for it alone. Between two tones
// where some point's count changes every point's count holds, and each
// count among them is one pass over the block, the others masked out.
[[gnu::always_inline]] inline void FatiasPorPonto(const PlanoVetorial& plano, std::size_t k,
                                                  const LimitesDeFatias* limites, EspacoVetorial& e,
                                                  int n) {
    const FonteVetorial& f = plano.fontes[k];
    const int tons = static_cast<int>(plano.tons.size());
    const float* sombras = plano.sombras.data() + k * plano.tons.size();
    std::array<bool, kDobras + 1> feita{};
    std::array<int, kBloco> contagem{};
    for (int t0 = 0; t0 < tons;) {
        // Each point's count from t0 on, and the next tone where one changes.
        int t1 = tons;
        unsigned presentes = 0;
        for (int i = 0; i < n; ++i) {
            int q = 0;
            for (const std::uint8_t limite : limites[i]) {
                if (t0 >= limite)
                    ++q;
                else
                    t1 = std::min(t1, static_cast<int>(limite));
            }
            contagem[static_cast<std::size_t>(i)] = q;
            presentes |= 1u << q;
        }
        const bool uma = std::has_single_bit(presentes);
        for (int q = 0; q <= kDobras; ++q) {
            if (!(presentes & (1u << q))) continue;
            const int fatias = 1 << q;
            if (!feita[static_cast<std::size_t>(q)]) {
                Geometria(f, fatias, e);
                feita[static_cast<std::size_t>(q)] = true;
            }
            const float meiaFatia = 0.5f * f.h / static_cast<float>(fatias);
            if (uma) {
                for (int t = t0; t < t1; ++t)
                    Acumula<false>(plano.tons[t], meiaFatia, sombras[t], fatias, e, e.re[t],
                                   e.im[t]);
            } else {
                for (int i = 0; i < kBloco; ++i)
                    e.mascara[i] =
                        i < n && contagem[static_cast<std::size_t>(i)] == q ? 1.0f : 0.0f;
                for (int t = t0; t < t1; ++t)
                    Acumula<true>(plano.tons[t], meiaFatia, sombras[t], fatias, e, e.re[t],
                                  e.im[t]);
            }
        }
        t0 = t1;
    }
}

} // namespace

LimitesDeFatias LimitesDoPonto(const PlanoVetorial& plano, std::size_t k, const Pistao& f, double x,
                               double y) {
    const double r = DistanciaAoFimDaFace(f, x, y);
    const std::size_t tons = plano.tons.size();
    const double* limiares = plano.limiares.data() + k * tons;
    LimitesDeFatias l{};
    if (!(r > 0.0)) return l; // every tone, the most slices
    const double* inicio = limiares;
    for (int j = 0; j < kDobras; ++j) {
        // FatiasDoPistao's test, as it makes it: more than m slices while
        // r m^2 is below the tone's LimiarDeFatias. Each doubling starts
        // from the tone where the one before did.
        const double m = static_cast<double>(1 << j);
        inicio = r * m * m < limiares[tons - 1]
                     ? std::partition_point(inicio, limiares + tons,
                                            [&](double u) { return !(r * m * m < u); })
                     : limiares + tons;
        l[static_cast<std::size_t>(j)] = static_cast<std::uint8_t>(inicio - limiares);
    }
    return l;
}

TAVRO_VETORIAL void AvaliaBloco(const PlanoVetorial& plano, EspacoVetorial& e, int n,
                                const LimitesDeFatias* limites) {
    // The lanes past the last point repeat it; their results are not read.
    for (int i = n; i < kBloco; ++i) {
        e.x[i] = e.x[n - 1];
        e.y[i] = e.y[n - 1];
    }
    const int tons = static_cast<int>(plano.tons.size());
    for (int t = 0; t < tons; ++t) {
        std::fill_n(e.re[t], kBloco, 0.0f);
        std::fill_n(e.im[t], kBloco, 0.0f);
    }
    for (std::size_t k = 0; k < plano.fontes.size(); ++k) {
        Recuo(plano.fontes[k], e);
        if (limites)
            FatiasPorPonto(plano, k, limites + k * kBloco, e, n);
        else
            FatiasDoBloco(plano, k, e, n);
    }
    const int faixas = static_cast<int>(plano.oitavas.size());
    for (int b = 0; b < faixas; ++b)
        std::fill_n(e.potencia[b], kBloco, 0.0f);
    constexpr float kMedia = 1.0f / kFrequenciasPorBanda;
    for (int t = 0; t < tons; ++t) {
        float* __restrict pot = e.potencia[plano.tons[t].faixa];
        const float* __restrict re = e.re[t];
        const float* __restrict im = e.im[t];
        for (int i = 0; i < kBloco; ++i)
            pot[i] += kMedia * (re[i] * re[i] + im[i] * im[i]);
    }
}

TAVRO_VETORIAL void NiveisDoBloco(const EspacoVetorial& e, std::span<const float> pesos,
                                  float* saida) {
    alignas(64) float soma[kBloco] = {};
    for (std::size_t s = 0; s < pesos.size(); ++s) {
        const float w = pesos[s];
        const float* __restrict pot = e.potencia[s];
        for (int i = 0; i < kBloco; ++i)
            soma[i] += w * pot[i];
    }
    // 10 log10(p) = 10 log10(2) log2(p); silence (no box) is minus infinity.
    constexpr float kDbPorOitava = 3.01029996f;
    for (int i = 0; i < kBloco; ++i) {
        const float db = static_cast<float>(kNivelPistaoDb) + kDbPorOitava * vetor::Log2(soma[i]);
        saida[i] = soma[i] > 0.0f ? db : -std::numeric_limits<float>::infinity();
    }
}

} // namespace tavro::detalhe

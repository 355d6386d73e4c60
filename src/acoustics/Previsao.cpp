#include "acoustics/Previsao.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <numbers>

namespace tavro {

namespace {

constexpr double kMm = 1e-3;
// Closer to a slice's centre than this the 1/r spreading is held: a point on
// the face itself is no seat, and must not give an infinite level.
constexpr double kDistanciaMinimaM = 0.01;

// sin(x)/x, its series where x is too small to divide by.
double Sinc(double x) {
    return std::fabs(x) < 1e-4 ? 1.0 - x * x / 6.0 : std::sin(x) / x;
}

double Decibeis(double potencia) {
    return potencia > 0.0 ? 10.0 * std::log10(potencia)
                          : -std::numeric_limits<double>::infinity();
}

} // namespace

double DistanciaAoFimDaFace(const Pistao& f, double x, double y) {
    const double centro =
        std::max(std::hypot(x * kMm - f.x * kMm, y * kMm - f.y * kMm), kDistanciaMinimaM);
    return centro - 0.5 * (f.alturaMm * kMm);
}

double LimiarDeFatias(double alturaM, double frequenciaHz, double c) {
    return 32.0 * alturaM * alturaM * frequenciaHz / c;
}

int FatiasDoPistao(double alturaM, double frequenciaHz, double c, double rM) {
    if (!(rM > 0.0)) return kMaximoDeFatias;
    // Beyond 32 (h / M)^2 / lambda the phase across a slice spreads by less
    // than pi/128, and the slice is a point with the line's directivity to a
    // tenth of a dB even in the side lobes of a long straight array, where
    // ten boxes nearly cancel and each one's small error shows most (pi/32
    // left 0,4 dB there at 8 kHz, so a map cell and the same point alone,
    // sliced for different distances, disagreed). Squares rather than a
    // root: a map asks this for every box and tone of every block of cells.
    const double umaFatia = LimiarDeFatias(alturaM, frequenciaHz, c);
    int m = 1;
    while (m < kMaximoDeFatias && rM * m * m < umaFatia)
        m *= 2;
    return m;
}

double PesoNaBandaLarga(int i, bool ponderadaA) {
    if (i < kPrimeiraOitavaLarga || i > kUltimaOitavaLarga) return 0.0;
    constexpr double partes = kUltimaOitavaLarga - kPrimeiraOitavaLarga + 1;
    const double a = ponderadaA ? std::pow(10.0, PonderacaoA(CentroExatoDaOitava(i)) / 10.0) : 1.0;
    return a / partes;
}

Previsao::Previsao(std::vector<Pistao> fontes, const CondicoesDoAr& ar, bool comAbsorcao)
    : fontes_(std::move(fontes)), ar_(ar), comAbsorcao_(comAbsorcao), c_(VelocidadeDoSom(ar)) {
    NormalizaEixos();
    for (int i = 0; i < kBandasDeOitava; ++i) {
        const auto f = FrequenciasDaOitava(i);
        for (std::size_t j = 0; j < f.size(); ++j)
            oitavas_[static_cast<std::size_t>(i)][j] = TomDe(f[j]);
    }
    for (int i = 0; i < kTercosDeOitava; ++i) {
        const auto f = FrequenciasDoTerco(i);
        for (std::size_t j = 0; j < f.size(); ++j)
            tercos_[static_cast<std::size_t>(i) * f.size() + j] = TomDe(f[j]);
    }
}

Previsao Previsao::ComFontes(std::vector<Pistao> fontes) const {
    Previsao p(*this);
    p.fontes_ = std::move(fontes);
    p.NormalizaEixos();
    return p;
}

void Previsao::NormalizaEixos() {
    // An axis read off rounded outlines is not quite of unit length; one of
    // no length points along the venue.
    for (Pistao& f : fontes_) {
        const double n = std::hypot(f.eixoX, f.eixoY);
        if (n > 0.0 && std::isfinite(n)) {
            f.eixoX /= n;
            f.eixoY /= n;
        } else {
            f.eixoX = 1.0;
            f.eixoY = 0.0;
        }
    }
}

Previsao::Tom Previsao::TomDe(double frequenciaHz) const {
    Tom t;
    t.frequenciaHz = frequenciaHz;
    t.k = 2.0 * std::numbers::pi * frequenciaHz / c_;
    // dB per metre of power to neper per metre of amplitude.
    t.beta = comAbsorcao_ ? AbsorcaoDoAr(frequenciaHz, ar_) * std::numbers::ln10 / 20.0 : 0.0;
    return t;
}

double SombraDaFace(double k, double alturaM) {
    return 1.0 - std::fabs(Sinc(0.5 * k * alturaM));
}

void Previsao::Pressoes(std::span<const Tom> tons, double x, double y,
                        std::span<std::complex<double>> saida) const {
    std::fill(saida.begin(), saida.end(), std::complex<double>{});
    const double px = x * kMm, py = y * kMm;
    // Where a face's slices are seen from: distance and the sine of the
    // directivity's argument, for each count of slices a tone asks. Behind
    // the face's plane every slice is heard as at the point of the plane as
    // far from the face's centre on the listener's side, at grazing
    // incidence (sine 1): the field the face sends along its own plane, which
    // then bends round the cabinet (see RecuoAtras). At the plane both sides
    // are the same sum, so the level has no step there however near.
    struct Fatia {
        double r, seno;
    };
    constexpr int kContagens = std::countr_zero(static_cast<unsigned>(kMaximoDeFatias)) + 1;
    std::array<std::array<Fatia, kMaximoDeFatias>, kContagens> vistas{};
    for (const Pistao& f : fontes_) {
        const double h = f.alturaMm * kMm;
        const double cx = f.x * kMm, cy = f.y * kMm;
        // The face runs across the axis.
        const double ux = -f.eixoY, uy = f.eixoX;
        const double centro = std::max(std::hypot(px - cx, py - cy), kDistanciaMinimaM);
        const double longe = DistanciaAoFimDaFace(f, x, y);
        const bool atras = (px - cx) * f.eixoX + (py - cy) * f.eixoY < 0.0;
        const double aoLongo = (px - cx) * ux + (py - cy) * uy;
        const double lado = aoLongo < 0.0 ? -1.0 : 1.0;
        // Behind: the share of the grazing field that does not go round,
        // (1 - sin theta) / 2, which is 0 at the plane and 1/2 straight behind.
        const double recuo = atras ? RecuoAtras(std::fabs(aoLongo) / centro) : 0.0;
        std::array<bool, kContagens> feita{};
        for (std::size_t t = 0; t < tons.size(); ++t) {
            const Tom& tom = tons[t];
            const int fatias = FatiasDoPistao(h, tom.frequenciaHz, c_, longe);
            const int contagem = std::countr_zero(static_cast<unsigned>(fatias));
            auto& vista = vistas[static_cast<std::size_t>(contagem)];
            if (!feita[static_cast<std::size_t>(contagem)]) {
                for (int m = 0; m < fatias; ++m) {
                    const double desvio = h * ((m + 0.5) / fatias - 0.5);
                    if (atras) {
                        // Within half the face's height of its centre the
                        // point is inside the cabinet, no seat: only held
                        // finite, as a point on the face is.
                        vista[static_cast<std::size_t>(m)] = Fatia{
                            std::max(std::fabs(lado * centro - desvio), kDistanciaMinimaM), 1.0};
                    } else {
                        const double dx = px - (cx + ux * desvio);
                        const double dy = py - (cy + uy * desvio);
                        const double r = std::max(std::hypot(dx, dy), kDistanciaMinimaM);
                        vista[static_cast<std::size_t>(m)] =
                            Fatia{r, std::fabs(dx * f.eixoY - dy * f.eixoX) / r};
                    }
                }
                feita[static_cast<std::size_t>(contagem)] = true;
            }
            const double meiaFatia = 0.5 * h / fatias;
            const double atenuacao = atras ? 1.0 - SombraDaFace(tom.k, h) * recuo : 1.0;
            double re = 0.0, im = 0.0;
            for (int m = 0; m < fatias; ++m) {
                const auto [r, seno] = vista[static_cast<std::size_t>(m)];
                const double diretividade = Sinc(tom.k * meiaFatia * seno);
                const double a = diretividade * std::exp(-tom.beta * r) / (fatias * r);
                re += a * std::cos(tom.k * r);
                im -= a * std::sin(tom.k * r);
            }
            saida[t] += atenuacao * std::complex<double>(re, im);
        }
    }
}

std::complex<double> Previsao::Pressao(double frequenciaHz, double x, double y) const {
    const Tom tom[] = {TomDe(frequenciaHz)};
    std::complex<double> p[1];
    Pressoes(tom, x, y, p);
    return p[0];
}

double Previsao::NivelNaFrequencia(double frequenciaHz, double x, double y) const {
    return kNivelPistaoDb + Decibeis(std::norm(Pressao(frequenciaHz, x, y)));
}

double Previsao::PotenciaDaOitava(int i, double x, double y) const {
    std::array<std::complex<double>, kFrequenciasPorBanda> p;
    Pressoes(oitavas_[static_cast<std::size_t>(i)], x, y, p);
    double soma = 0.0;
    for (const std::complex<double>& q : p)
        soma += std::norm(q);
    return soma / kFrequenciasPorBanda;
}

double Previsao::Nivel(Banda b, double x, double y) const {
    const int i = IndiceDaOitava(b);
    if (i >= 0) return kNivelPistaoDb + Decibeis(PotenciaDaOitava(i, x, y));
    const bool a = b == Banda::BandaLargaA;
    double soma = 0.0;
    for (int o = kPrimeiraOitavaLarga; o <= kUltimaOitavaLarga; ++o)
        soma += PesoNaBandaLarga(o, a) * PotenciaDaOitava(o, x, y);
    return kNivelPistaoDb + Decibeis(soma);
}

NiveisPorBanda Previsao::Niveis(double x, double y) const {
    NiveisPorBanda n{};
    double larga = 0.0, largaA = 0.0;
    for (int i = 0; i < kBandasDeOitava; ++i) {
        const double p = PotenciaDaOitava(i, x, y);
        n[static_cast<std::size_t>(i)] = kNivelPistaoDb + Decibeis(p);
        larga += PesoNaBandaLarga(i, false) * p;
        largaA += PesoNaBandaLarga(i, true) * p;
    }
    n[static_cast<std::size_t>(Banda::BandaLarga)] = kNivelPistaoDb + Decibeis(larga);
    n[static_cast<std::size_t>(Banda::BandaLargaA)] = kNivelPistaoDb + Decibeis(largaA);
    return n;
}

RespostaEmTercos Previsao::Resposta(double x, double y) const {
    // Every tone of every band at once: each face's slices are placed once.
    std::array<std::complex<double>, kTercosDeOitava * kFrequenciasPorBanda> p;
    Pressoes(tercos_, x, y, p);
    RespostaEmTercos r;
    for (int i = 0; i < kTercosDeOitava; ++i) {
        double soma = 0.0;
        for (int j = 0; j < kFrequenciasPorBanda; ++j)
            soma += std::norm(p[static_cast<std::size_t>(i * kFrequenciasPorBanda + j)]);
        r.frequenciasHz[static_cast<std::size_t>(i)] = CentroNominalDoTerco(i);
        r.niveisDb[static_cast<std::size_t>(i)] =
            kNivelPistaoDb + Decibeis(soma / kFrequenciasPorBanda);
    }
    return r;
}

} // namespace tavro

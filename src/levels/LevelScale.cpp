#include "levels/LevelScale.h"

#include "base/Rounding.h"
#include "shell/NumberFormat.h"

#include <algorithm>
#include <cmath>

namespace tavro {

namespace {

constexpr std::array<double, 13> kNivelReferencia{
    0.0, 128.0, 131.0, 132.5, 134.0, 134.75, 135.5, 136.25, 137.0, 137.37, 137.75, 138.37, 138.5};

// The column of the scale image whose colours are compared with the stops.
constexpr int kColunaBusca = 50;

struct Chave {
    int linha;
    Rgb cor;
};

std::array<Rgb, kAlturaBarra> MontaBarra() {
    std::array<Rgb, kAlturaBarra> linhas{};
    for (int y = 0; y < 120; ++y)
        linhas[static_cast<std::size_t>(y)] = Rgb{255, 0, 1};
    // Ramps between key rows; each key colour is reached exactly at its row.
    constexpr std::array<Chave, 4> chaves{
        {{120, kCorVermelho}, {319, kCorLaranja}, {515, kCorAmarelo}, {721, kCorVerde}}};
    for (std::size_t k = 0; k + 1 < chaves.size(); ++k) {
        const Chave& a = chaves[k];
        const Chave& b = chaves[k + 1];
        for (int y = a.linha; y <= b.linha; ++y) {
            const double f = static_cast<double>(y - a.linha) / (b.linha - a.linha);
            auto canal = [f](int u, int v) {
                return static_cast<std::uint8_t>(RoundHalfEven(u + f * (v - u)));
            };
            linhas[static_cast<std::size_t>(y)] =
                Rgb{canal(a.cor.r, b.cor.r), canal(a.cor.g, b.cor.g), canal(a.cor.b, b.cor.b)};
        }
    }
    for (int y = 721; y < kAlturaBarra; ++y)
        linhas[static_cast<std::size_t>(y)] = kCorVerde;
    return linhas;
}

int Distancia2(Rgb p, Rgb c) {
    const int dr = p.r - c.r, dg = p.g - c.g, db = p.b - c.b;
    return dr * dr + dg * dg + db * db;
}

// Draws one label on the scale image and in the report picture alike.
void Escreve(ScalePicture& img, VectorPicture& metafile, int x, int y, std::string texto, Rgb cor) {
    img.labels.texts.push_back({x, y, texto, cor});
    metafile.texts.push_back({x, y, std::move(texto), cor});
}

} // namespace

double NivelReferenciaDb(int caixas) {
    if (caixas < 1 || caixas > 12)
        throw RangeError("Número de caixas fora da faixa: " + std::to_string(caixas));
    return kNivelReferencia[static_cast<std::size_t>(caixas)];
}

double NivelDb(int caixas, int metros, bool doisConjuntos) {
    double v = NivelReferenciaDb(caixas) - 10.0 * std::log10(static_cast<double>(metros));
    if (doisConjuntos) v += 6.0;
    return v;
}

std::string TextoNivel(int caixas, int metros, bool doisConjuntos) {
    return FormatWidth(NivelDb(caixas, metros, doisConjuntos), 3, 1) + "dB / " +
           std::to_string(metros) + "m";
}

const std::array<Rgb, kAlturaBarra>& LinhasBarra() {
    static const std::array<Rgb, kAlturaBarra> linhas = MontaBarra();
    return linhas;
}

int EstimatedTextMeasure::Width(const std::string& text) const {
    std::size_t chars = 0;
    for (unsigned char ch : text)
        if ((ch & 0xC0) != 0x80) ++chars;
    return static_cast<int>(std::lround(0.6 * h_ * static_cast<double>(chars)));
}

Rgb ScalePicture::Pixel(int x, int y) const {
    if (y < 0 || y >= static_cast<int>(rows.size()) || x < 0 || x >= barColumns) return kFundo;
    return rows[static_cast<std::size_t>(y)];
}

void PintaBarra(ScalePicture& img, int width, int height) {
    img = ScalePicture{};
    img.labels.width = std::max(width, 0);
    img.labels.height = std::max(height, 0);
    // The rectangle (0, 0)-(width - 1, height - 1) leaves the last column and
    // row of the image as they were.
    const int linhas = std::max(height - 1, 0);
    img.barColumns = std::max(width - 1, 0);
    img.rows.assign(static_cast<std::size_t>(std::max(height, 0)), ScalePicture::kFundo);
    const auto& barra = LinhasBarra();
    for (int y = 0; y < linhas; ++y) {
        const long long origem = static_cast<long long>(y) * kAlturaBarra / linhas;
        img.rows[static_cast<std::size_t>(y)] = barra[static_cast<std::size_t>(origem)];
    }
}

int LinhaMaisProxima(const ScalePicture& img, Rgb c) {
    int melhor = 16777216;
    int linha = 0;
    for (int y = 0; y < img.Height(); ++y) {
        const int d = Distancia2(img.Pixel(kColunaBusca, y), c);
        if (d < melhor) {
            melhor = d;
            linha = y;
        }
    }
    return linha;
}

std::vector<RotuloIntermediario> RotulosIntermediarios(int d, int quantos, int folga, int h) {
    std::vector<RotuloIntermediario> rotulos;
    h = std::max(h, 1);
    int vagas = folga / h;
    double passo = 1.0;
    if (quantos > vagas && vagas > 0) passo = static_cast<double>(quantos) / vagas;
    if (quantos < vagas) vagas = quantos;
    int espaco = vagas > 0 ? folga / vagas : h;
    if (vagas == 1 && espaco > h) espaco = espaco / 2;

    double dist = d - passo;
    for (int j = 1; j <= vagas; ++j) {
        const int r = RoundHalfEven(dist);
        // A skipped distance keeps its line empty; the others stay where they are.
        if (r > 0) rotulos.push_back({r, espaco * j});
        dist -= passo;
    }
    return rotulos;
}

void DesenhaNiveis(const TSolvarGradient* gradiente, int caixas, bool doisConjuntos,
                   const TextMeasure& medida, int width, int height, ScalePicture& img,
                   VectorPicture& metafile) {
    PintaBarra(img, width, height);
    metafile.Clear();
    metafile.width = width;
    metafile.height = height;
    metafile.font = kFonteEscala;
    img.labels.font = kFonteEscala;
    if (!gradiente) throw GradientError("Não há gradiente desenhado");

    // A zero height would make no line fit anywhere rather than divide by zero.
    const int h = std::max(medida.Height("Test"), 1);
    auto centrado = [&medida](const std::string& t) { return kColunaBusca - medida.Width(t) / 2; };

    // A short venue ends the map before 8N metres: its gradient has fewer
    // stops, and the scale labels the stops there are (a full map has four
    // after the centre) instead of failing on the first one that is missing.
    const int paradas = std::min(4, static_cast<int>(gradiente->Colors().size()) - 1);
    if (paradas < 1) throw GradientError("O gradiente não tem cores");
    int d = caixas;
    int yAnterior = 0;
    for (int i = 1; i <= paradas; ++i) {
        const int yi = LinhaMaisProxima(img, gradiente->Color(i).Color());
        const std::string rotulo = TextoNivel(caixas, d, doisConjuntos);
        Escreve(img, metafile, centrado(rotulo), yi, rotulo, kCorRotuloParada);

        // The whole metres strictly between the previous stop's distance (0
        // before the first stop) and d, in the lines free above this label.
        const int quantos = i == 1 ? d - 1 : d - d / 2 - 1;
        const int folga = i == 1 ? yi - 2 : yi - (yAnterior + h);
        for (const RotuloIntermediario& r : RotulosIntermediarios(d, quantos, folga, h)) {
            const std::string texto = TextoNivel(caixas, r.metros, doisConjuntos);
            Escreve(img, metafile, centrado(texto), yi - r.acima, texto, kCorRotuloIntermediario);
        }
        d = 2 * d;
        yAnterior = yi;
    }
}

void ScaleImage::SetPicture(ScalePicture p) {
    picture_ = std::move(p);
    NotifyViews();
}

} // namespace tavro

/*
 * Draws the colour bar of the estimated-level map. DesenhaEscalaNivel splits the height between
 * the bar and the wrapped note, which QuebraLinhas breaks into lines. It paints one colour per row
 * for the bar, then sends every label and note line through Escreve. Escreve writes the same text
 * into both the scale image and the vector picture, so the two always carry the same labels.
 */
#include "levels/LevelMapScale.h"

#include "shell/NumberFormat.h"

#include <algorithm>
#include <cmath>

namespace tavro {

namespace {

// Pixels left around the note, on its sides and above and below it.
constexpr int kMargem = 2;

void Escreve(ScalePicture& img, VectorPicture& metafile, int x, int y, const std::string& texto,
             Rgb cor) {
    // Both targets get identical entries in the same order.
    img.labels.texts.push_back({x, y, texto, cor});
    metafile.texts.push_back({x, y, texto, cor});
}

} // namespace

std::string NotaNivelEstimado(bool planta, bool doisConjuntos) {
    // The plan-view note already covers summing the sets, so it adds no two-set line.
    if (planta)
        return "Estimativa na altura do ouvinte: soma de potências das caixas e dos conjuntos, "
               "128 dB por caixa a 1 m, cobertura vertical de ±8° e horizontal de ±50°, sem "
               "reflexões, sem absorção do ar.";
    std::string nota = "Estimativa: soma de potências das caixas, 128 dB por caixa a 1 m, "
                       "cobertura vertical de ±8°, sem reflexões, sem absorção do ar.";
    if (doisConjuntos) nota += " Dois conjuntos: +6 dB.";
    return nota;
}

std::vector<std::string> QuebraLinhas(const std::string& texto, const TextMeasure& medida,
                                      int largura) {
    std::vector<std::string> linhas;
    std::string atual;
    std::size_t i = 0;
    while (i < texto.size()) {
        // When no space remains, find gives npos, which is clamped to the end of the text. Adding
        // 1 then skips the space itself.
        const std::size_t fim = std::min(texto.find(' ', i), texto.size());
        const std::string palavra = texto.substr(i, fim - i);
        i = fim + 1;
        // Repeated spaces produce empty words, which are dropped.
        if (palavra.empty()) continue;
        const std::string junto = atual.empty() ? palavra : atual + " " + palavra;
        // The first word on a line is always taken, however wide it is.
        if (atual.empty() || medida.Width(junto) <= largura) {
            atual = junto;
        } else {
            linhas.push_back(atual);
            atual = palavra;
        }
    }
    if (!atual.empty()) linhas.push_back(atual);
    return linhas;
}

std::string TextoFaixa(double nivelDb) {
    return FormatWidth(nivelDb, 3, 1) + "dB";
}

void DesenhaEscalaNivel(const EscalaNivel* escala, const std::string& nota,
                        const TextMeasure& medida, int width, int height, ScalePicture& img,
                        VectorPicture& metafile) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    img = ScalePicture{};
    img.labels.width = width;
    img.labels.height = height;
    img.labels.font = kFonteEscala;
    metafile.Clear();
    metafile.width = width;
    metafile.height = height;
    metafile.font = kFonteEscala;

    // A height of at least 1 keeps the label spacing below from dividing by zero.
    const int h = std::max(medida.Height("Test"), 1);
    const std::vector<std::string> linhasNota = QuebraLinhas(nota, medida, width - 2 * kMargem);
    // The note keeps its lines whole; the bar takes what is left, down to nothing.
    const int alturaNota = static_cast<int>(linhasNota.size()) * h + 2 * kMargem;
    // The bar rows come after the note lines. With a 200-pixel image, three 14-pixel note lines
    // take 46 rows, leaving 154 for the bar.
    const int alturaBarra = std::max(height - alturaNota, 0);

    img.barColumns = std::max(width - 1, 0);
    img.rows.assign(static_cast<std::size_t>(height), ScalePicture::kFundo);
    constexpr int n = EscalaNivel::kFaixas;
    for (int y = 0; y < alturaBarra; ++y)
        img.rows[static_cast<std::size_t>(y)] = EscalaNivel::CorDaFaixa(y * n / alturaBarra);

    // A label on each edge between two bands, centred on the edge, as many
    // as fit one text line apart.
    const double faixa = static_cast<double>(alturaBarra) / n;
    // With an 80-row bar, each band is 8 rows. A 14-pixel line needs ceil(1.75) = 2, so every
    // second edge is labelled. A bar of 0 rows gets step n, so no label is drawn.
    const int salto = faixa > 0.0 ? std::max(1, static_cast<int>(std::ceil(h / faixa))) : n;
    for (int k = salto; escala && k < n; k += salto) {
        // The first row of band k.
        const int borda = (alturaBarra * k + n - 1) / n;
        // The lower limit of band k - 1 is topo - 3k dB, the level at this edge.
        const std::string texto = TextoFaixa(escala->LimiteInferior(k - 1));
        Escreve(img, metafile, width / 2 - medida.Width(texto) / 2, borda - h / 2, texto,
                kCorRotuloParada);
    }
    for (std::size_t i = 0; i < linhasNota.size(); ++i)
        Escreve(img, metafile, kMargem, alturaBarra + kMargem + static_cast<int>(i) * h,
                linhasNota[i], kCorNota);
}

} // namespace tavro

#include "documents/GraficoResposta.h"

#include "shell/NumberFormat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace tavro {

namespace {

using namespace report;

constexpr double kFaixaDb = 60.0;
constexpr double kPassoDb = 10.0;
constexpr double kFMin = 63.0;
constexpr double kFMax = 16000.0;
constexpr std::array<double, 9> kMarcas{63, 125, 250, 500, 1000, 2000, 4000, 8000, 16000};
constexpr const char* kRotulos[] = {"63", "125", "250", "500", "1k", "2k", "4k", "8k", "16k"};
constexpr Rgb kCorEixo{60, 60, 60};
constexpr Rgb kCorGrade{200, 200, 200};
// Roughly how wide a digit of the 7-point font is, in picture units.
constexpr double kLarguraDigito = 5.5;
constexpr double kAlturaLinha = 12.0;
// The frequency labels start this far under the plot: the lowest level's
// label, centred on the plot's floor, reaches some 5 units below it, and the
// first frequency's label stands under it.
constexpr double kDescidaFrequencias = 5.0;
// The unit above the level labels clears the top one, centred on the plot's
// top edge, by as much.
constexpr double kSubidaUnidade = 6.0;
// A screen font's accents rise above the line's nominal top.
constexpr double kTopoDaLegenda = 5.0;

} // namespace

VectorPicture GraficoDaResposta(std::span<const CurvaResposta> curvas, int largura, int altura) {
    VectorPicture g;
    g.width = largura;
    g.height = altura;
    auto& c = g.commands;
    FontState fonte;
    fonte.size = 7.0;
    fonte.color = kCorEixo;
    c.push_back(cmd::SetFont{fonte});

    // The legend on top, one seat a line; the plot under it, its labels on
    // the left and below.
    // Room on the right for half of the last frequency's label.
    const double legenda = kTopoDaLegenda + kAlturaLinha * static_cast<double>(curvas.size()) + 2.0;
    const PageRect area{34.0, legenda + kAlturaLinha + 2.0, largura - 14.0, altura - 2.4 * kAlturaLinha};
    if (area.Width() < 20.0 || area.Height() < 20.0) return g;

    double maximo = -std::numeric_limits<double>::infinity();
    for (const CurvaResposta& cr : curvas)
        for (const double v : cr.resposta.niveisDb)
            if (std::isfinite(v)) maximo = std::max(maximo, v);
    const double topo = std::isfinite(maximo) ? kPassoDb * std::ceil(maximo / kPassoDb) : 120.0;
    const double base = topo - kFaixaDb;
    auto px = [&](double f) {
        return area.left + area.Width() * std::log(f / kFMin) / std::log(kFMax / kFMin);
    };
    auto py = [&](double db) {
        const double v = std::clamp(std::isfinite(db) ? db : base, base, topo);
        return area.bottom - area.Height() * (v - base) / kFaixaDb;
    };

    // Grid and tick labels.
    c.push_back(cmd::SetPen{PenState{kCorGrade, 1, false}});
    for (double db = base; db <= topo + 1e-9; db += kPassoDb)
        c.push_back(cmd::Line{{area.left, py(db)}, {area.right, py(db)}});
    for (const double f : kMarcas) c.push_back(cmd::Line{{px(f), area.top}, {px(f), area.bottom}});
    for (double db = base; db <= topo + 1e-9; db += kPassoDb) {
        const std::string t = FormatFixed(db, 0);
        c.push_back(cmd::Text{area.left - 4.0 - kLarguraDigito * static_cast<double>(t.size()),
                              py(db) - kAlturaLinha / 2.0, t});
    }
    for (std::size_t i = 0; i < kMarcas.size(); ++i) {
        const std::string t = kRotulos[i];
        c.push_back(cmd::Text{px(kMarcas[i]) - kLarguraDigito * static_cast<double>(t.size()) / 2.0,
                              area.bottom + kDescidaFrequencias, t});
    }
    // Axis titles.
    c.push_back(cmd::Text{2.0, area.top - kAlturaLinha - kSubidaUnidade, "dB"});
    const std::string titulo = "Frequência (Hz)";
    c.push_back(cmd::Text{area.left + area.Width() / 2.0 - kLarguraDigito * 7.0,
                          area.bottom + kDescidaFrequencias + kAlturaLinha - 1.0, titulo});
    c.push_back(cmd::SetPen{PenState{kCorEixo, 1, false}});
    c.push_back(cmd::Rectangle{area, false});

    // One curve and one legend line per seat.
    for (std::size_t k = 0; k < curvas.size(); ++k) {
        const CurvaResposta& cr = curvas[k];
        const Rgb cor = cr.cor;
        c.push_back(cmd::SetPen{PenState{cor, 2, false}});
        const auto& f = cr.resposta.frequenciasHz;
        const auto& n = cr.resposta.niveisDb;
        for (std::size_t i = 1; i < f.size(); ++i)
            c.push_back(cmd::Line{{px(f[i - 1]), py(n[i - 1])}, {px(f[i]), py(n[i])}});
        const double y = kTopoDaLegenda + kAlturaLinha * static_cast<double>(k);
        c.push_back(cmd::Line{{area.left, y + kAlturaLinha / 2.0}, {area.left + 16.0, y + kAlturaLinha / 2.0}});
        FontState fc = fonte;
        fc.color = cor;
        c.push_back(cmd::SetFont{fc});
        c.push_back(cmd::Text{area.left + 20.0, y, cr.nome});
    }
    c.push_back(cmd::SetFont{fonte});
    return g;
}

} // namespace tavro

#include "venue/NivelPlateia.h"

#include "drawing/SideViewObjects.h"
#include "shell/DesignControls.h"
#include "shell/DesignState.h"
#include "shell/NumberFormat.h"

#include <algorithm>
#include <cmath>

namespace tavro {

namespace {

constexpr double kPassoLugaresMm = 100.0;
constexpr const char* kSeparador = "  ·  ";

// The last zone of the audience, as the suggested lines count it.
int UltimaZonaAtiva(const DesignControls& c) {
    int zona = 1;
    if (c.gbAmbAtivo(2).Checked()) zona = 2;
    if (c.gbAmbAtivo(3).Checked()) zona = 3;
    return zona;
}

std::string Db(double v) {
    return FormatFixed(v, 1) + " dB";
}

} // namespace

std::vector<FonteCaixa> FontesDoRig(const SideViewObjects& obj, int qtdCaixas) {
    std::vector<FonteCaixa> fontes;
    for (int k = 1; k <= std::min(qtdCaixas, kMaxCaixas); ++k)
        if (const PolygonObject* c = obj.Caixa[static_cast<std::size_t>(k)].Get())
            fontes.push_back(FonteDaCaixa(*c));
    return fontes;
}

LinhaDeEscuta EscutaZona1(const SideViewObjects& obj) {
    LinhaDeEscuta e;
    if (const LineObject* l = obj.LinhaOuvinte[1].Get()) {
        e.x0 = l->Start().x;
        e.y0 = l->Start().y;
        e.x1 = l->End().x;
        e.y1 = l->End().y;
    }
    return e;
}

std::vector<TPoint3D> LugaresDaPlateia(const DesignControls& ctl, const SideViewObjects& obj) {
    std::vector<TPoint3D> lugares;
    const int ultima = UltimaZonaAtiva(ctl);
    for (int z = 1; z <= ultima; ++z) {
        if (z > 1 && !ctl.gbAmbAtivo(z).Checked()) continue;
        const LineObject* l = obj.LinhaOuvinte[static_cast<std::size_t>(z)].Get();
        if (!l) continue;
        const double x0 = l->Start().x, y0 = l->Start().y;
        const double x1 = l->End().x, y1 = l->End().y;
        const double comprimento = std::hypot(x1 - x0, y1 - y0);
        const int passos = static_cast<int>(std::ceil(comprimento / kPassoLugaresMm));
        for (int i = 0; i <= passos; ++i) {
            const double t = passos > 0 ? static_cast<double>(i) / passos : 0.0;
            lugares.push_back({x0 + t * (x1 - x0), y0 + t * (y1 - y0), 0.0});
        }
    }
    return lugares;
}

double AcrescimoConjuntosDb(const DesignControls& ctl) {
    return ctl.sldQtdTAVRO.Value() > 1 ? kAcrescimoDoisConjuntosDb : 0.0;
}

LeituraPlateia LeNivelPlateia(const DesignControls& ctl, const DesignState& estado,
                              const SideViewObjects& obj) {
    LeituraPlateia l;
    const std::vector<FonteCaixa> fontes = FontesDoRig(obj, estado.QtdCaixas);
    const std::vector<TPoint3D> lugares = LugaresDaPlateia(ctl, obj);
    if (fontes.empty() || lugares.empty()) return l;
    l.valida = true;
    l.calculando = ctl.rgFixacao.ItemIndex() == kFixacaoFlown && estado.SimulacaoAtiva;
    const double acrescimo = AcrescimoConjuntosDb(ctl);
    std::vector<double> niveis;
    niveis.reserve(lugares.size());
    for (const TPoint3D& p : lugares)
        niveis.push_back(NivelLateral(fontes, p.X, p.Y) + acrescimo);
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

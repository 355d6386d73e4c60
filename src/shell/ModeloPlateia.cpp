#include "shell/ModeloPlateia.h"

#include "base/Errors.h"
#include "shell/Projeto.h"
#include "base/Rounding.h"

#include <algorithm>
#include <string>

namespace tavro {

namespace {

// The ranges of the zone edits (metres). Loading brings each value into its
// edit's range before anything is placed; the model has to do the same.
struct FaixaZona {
    double compMax;
    double distMax;
    double altIniMax;
};
constexpr double kCompMin = 5.0;
constexpr double kAltFinMax = 15.0;
constexpr double kAlturaOuvinteMax = 3.0;
constexpr FaixaZona kFaixas[3] = {{65.0, 10.0, 5.0}, {20.0, 60.0, 15.0}, {20.0, 60.0, 15.0}};

// What an edit holds after a value is written into it.
double Edit(double v, double max, double min = 0.0) {
    return std::clamp(v, min, std::max(min, max));
}

// Heights become millimetres as value x 100 x 10, rounded to even, as the
// zone handlers form them.
int AlturaMm(double metros) {
    return RoundHalfEven(metros * 100 * 10);
}

struct ValoresZona {
    bool ativa = false;
    double comp = 0, dist = 0, altIni = 0, altFin = 0;
    int compMm = 0; ///< what the length slider holds
};

} // namespace

const ZonaPlateia& ModeloPlateia::Zona(int k) const {
    if (k < 1 || k > 3) throw RangeError("Ambiente fora da faixa: " + std::to_string(k));
    return zonas[static_cast<std::size_t>(k - 1)];
}

int ModeloPlateia::UltimaZonaAtiva() const {
    if (zonas[2].ativa) return 3;
    if (zonas[1].ativa) return 2;
    return 1;
}

RSegment ModeloPlateia::Corda() const {
    return {zonas[0].ouvinte.P1, zonas[UltimaZonaAtiva() - 1].ouvinte.P2};
}

ModeloPlateia CalculaModeloPlateia(const TProjeto& p) {
    std::array<ValoresZona, 3> z{};

    // The load: zone 1, then each raised zone against zone 1's length.
    ValoresZona& z1 = z[0];
    z1.ativa = true;
    z1.comp = Edit(p.CompAmb1, kFaixas[0].compMax, kCompMin);
    z1.compMm = MetresToMm(z1.comp);
    z1.dist = Edit(p.DistAmb1, kFaixas[0].distMax);
    z1.altIni = Edit(p.AltIniAmb1, kFaixas[0].altIniMax);
    z1.altFin = Edit(p.AltFinAmb1, kAltFinMax);
    const double comp1 = z1.comp;

    const struct {
        bool ativa;
        double comp, dist, altIni, altFin;
    } elevadas[2] = {
        {p.Amb2Ativo, p.CompAmb2, p.DistAmb2, p.AltIniAmb2, p.AltFinAmb2},
        {p.Amb3Ativo && p.Amb2Ativo, p.CompAmb3, p.DistAmb3, p.AltIniAmb3, p.AltFinAmb3},
    };
    for (int k = 2; k <= 3; ++k) {
        const auto& r = elevadas[k - 2];
        const FaixaZona& f = kFaixas[k - 1];
        ValoresZona& v = z[k - 1];
        v.ativa = r.ativa;
        // The slider reaches no further than zone 1 or its own edit; the edit
        // shows what the slider holds.
        const int maximoMm = MetresToMm(std::min(comp1, f.compMax));
        v.compMm = std::clamp(MetresToMm(Edit(r.comp, f.compMax, kCompMin)), 5000,
                              std::max(5000, maximoMm));
        v.comp = Edit(r.comp, f.compMax, kCompMin);
        if (MetresToMm(v.comp) != v.compMm) v.comp = Edit(v.compMm / 1000.0, f.compMax, kCompMin);
        v.dist = Edit(r.dist, f.distMax);
        if (v.dist + v.comp > comp1) v.dist = Edit(comp1 - v.comp, f.distMax);
        v.altIni = Edit(r.altIni, f.altIniMax);
        v.altFin = Edit(r.altFin, kAltFinMax);
    }
    const double ouvinteM = Edit(p.AlturaOuvinte, kAlturaOuvinteMax);

    // The placing of the zones after a load: zone 1 starts at least a metre
    // before its end, raised zones stay within zone 1.
    if (z1.dist >= comp1) z1.dist = Edit(comp1 - 1, kFaixas[0].distMax);
    for (int k = 2; k <= 3; ++k) {
        ValoresZona& v = z[k - 1];
        const FaixaZona& f = kFaixas[k - 1];
        if (v.comp > comp1) v.comp = Edit(comp1, f.compMax, kCompMin);
        if (v.dist + v.comp > comp1) v.dist = Edit(comp1 - v.comp, f.distMax);
    }

    ModeloPlateia m;
    m.alturaOuvinteMm = MetresToMm(ouvinteM);
    for (int k = 1; k <= 3; ++k) {
        const ValoresZona& v = z[k - 1];
        ZonaPlateia& zona = m.zonas[k - 1];
        zona.ativa = v.ativa;
        // Zone 1 runs to the far wall; a raised zone is as long as its slider.
        const int inicio = RoundHalfEven(v.dist * 1000);
        const int fim = k == 1 ? v.compMm : inicio + v.compMm;
        const int pisoIni = AlturaMm(v.altIni);
        const int pisoFim = AlturaMm(v.altFin);
        zona.piso = {{double(inicio), double(pisoIni)}, {double(fim), double(pisoFim)}};
        zona.ouvinte = {{double(inicio), double(pisoIni + m.alturaOuvinteMm)},
                        {double(fim), double(pisoFim + m.alturaOuvinteMm)}};
    }
    return m;
}

} // namespace tavro

#pragma once
// What a drawn map area shows, to compare a map on screen with one drawn anew:
// its outline, its gradient distance and its levels cell by cell.

#include "drawing/ObjectKinds.h"

#include <cmath>
#include <vector>

namespace tavro::test {

struct RetratoDoMapa {
    std::vector<IPoint> contorno;
    double distancia = 0;
    int colunas = 0, linhas = 0;
    double x0 = 0, y0 = 0;
    /// An empty cell as -1, so that two empty cells compare equal.
    std::vector<float> niveis;
    bool operator==(const RetratoDoMapa&) const = default;
};

inline RetratoDoMapa RetrataArea(const GradientPolygonObject& area) {
    RetratoDoMapa r;
    r.contorno = area.Vertices();
    r.distancia = area.GradDistance();
    if (const auto& g = area.Niveis()) {
        r.colunas = g->colunas, r.linhas = g->linhas, r.x0 = g->x0, r.y0 = g->y0;
        for (float v : g->niveis) r.niveis.push_back(std::isnan(v) ? -1.0f : v);
    }
    return r;
}

} // namespace tavro::test

/*
 * Computes plan-view set geometry. The front point comes from rotating the template's spoke about
 * the centre. The centre's y comes from zone 1's widths and the set's position along the start
 * edge.
 */
#include "shell/ModeloConjunto.h"

#include "base/Rounding.h"
#include "shell/Contornos.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tavro {

ModeloConjunto CalculaModeloConjunto(RPoint centro, double anguloGraus) {
    // The spoke of the template, vertex 0 to vertex 1, turned with the symbol.
    const double dx = ContornoTAVRO[1].x - ContornoTAVRO[0].x;
    const double dy = ContornoTAVRO[1].y - ContornoTAVRO[0].y;
    // Standard rotation: a positive angle turns counter-clockwise, matching anguloGraus.
    const double r = anguloGraus * (std::numbers::pi / 180.0);
    const double c = std::cos(r), s = std::sin(r);
    return {centro, anguloGraus, {centro.x + (dx * c - dy * s), centro.y + (dx * s + dy * c)}};
}

// With a 10 m start and 12 m end, the result is (12000 − 10000) / 2 = 1000 mm. An end narrower
// than the start gives 0.
double AlturaCantoInicialMm(double larguraInicialM, double larguraFinalM) {
    const int wi = MetresToMm(larguraInicialM);
    const int wf = MetresToMm(larguraFinalM);
    return std::max(0.0, (static_cast<double>(wf) - wi) / 2.0);
}

int CentroDoConjuntoMm(int k, double larguraInicialM, double larguraFinalM, double posicaoM) {
    const double m = AlturaCantoInicialMm(larguraInicialM, larguraFinalM);
    const double posicao = posicaoM * 1000;
    // With a 10 m start, 12 m end and 2 m position, set 1 gets 1000 + 2000 = 3000. Set 2 gets
    // 10000 − (2000 − 1000) = 9000, which is 2 m below the upper corner at 11000.
    return k == 1 ? TruncToInt(m) + TruncToInt(posicao)
                  : TruncToInt(larguraInicialM * 1000) - TruncToInt(posicao - m);
}

} // namespace tavro

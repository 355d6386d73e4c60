#pragma once
// Random designs the window can hold: every value inside its control's range,
// counts that fit together, zone 3 only with zone 2, even splays within their
// limits on the boxes drawn and none below them. For round trips of the design
// record through the controls, files and undo.

#include "shell/DesignControls.h"
#include "shell/Projeto.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace tavro::test {

class RandomDesign {
public:
    explicit RandomDesign(unsigned seed) : rng_(seed) {}

    /// A value in [lo, hi] with at most `casas` decimals.
    double Real(double lo, double hi, int casas = 2) {
        const double f = std::pow(10.0, casas);
        std::uniform_int_distribution<long> d(std::lround(lo * f), std::lround(hi * f));
        return static_cast<double>(d(rng_)) / f;
    }
    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool Bool() { return Int(0, 1) == 1; }

    TProjeto Projeto() {
        TProjeto p;
        p.NomeProjeto = "projeto " + std::to_string(Int(0, 9999));
        p.CompAmb1 = Real(5, 65);
        p.DistAmb1 = Real(0, std::min(10.0, p.CompAmb1 - 1));
        p.AltIniAmb1 = Real(0, 5);
        p.AltFinAmb1 = Real(0, 15);
        p.LargIniAmb1 = Real(5, 50);
        p.LargFinAmb1 = Real(5, 50);
        p.Amb2Ativo = Bool();
        // Raised zones lie within zone 1.
        p.CompAmb2 = Real(5, std::min(20.0, p.CompAmb1));
        p.DistAmb2 = Real(0, p.CompAmb1 - p.CompAmb2);
        p.AltIniAmb2 = Real(0, 15);
        p.AltFinAmb2 = Real(0, 15);
        p.Amb3Ativo = p.Amb2Ativo && Bool();
        p.CompAmb3 = Real(5, std::min(20.0, p.CompAmb1));
        p.DistAmb3 = Real(0, p.CompAmb1 - p.CompAmb3);
        p.AltIniAmb3 = Real(0, 15);
        p.AltFinAmb3 = Real(0, 15);
        p.PosicaoXRigMm = -300;
        p.Fixacao = static_cast<int16_t>(Int(kFixacaoFlown, kFixacaoStacked));
        p.AlturaRigMm = p.Fixacao == kFixacaoFlown ? Int(25, 150) * 100 : Int(0, 50) * 100;
        p.Furo = static_cast<int16_t>(Int(1, 7));
        p.QtdSubs = Int(0, 2);
        p.QtdCaixas = Int(1, kMaxCaixas - 2 * p.QtdSubs);
        p.AngulosCaixas.fill(0.0);
        for (int k = 1; k <= p.QtdCaixas; ++k)
            p.AngulosCaixas[k - 1] = 2.0 * Int(0, k == 1 ? 3 : 7);
        p.AlturaOuvinte = Real(0, 3);
        p.QtdTAVRO = static_cast<int16_t>(Int(1, 2));
        // Positions on the stage edge, 0,42 m clear of its corners (and of
        // its middle with two sets), in whole millimetres as the sliders hold them.
        const double metade = std::trunc(p.LargIniAmb1 / 2 * 1000) / 1000 - 0.42;
        const double toda = std::trunc(p.LargIniAmb1 * 1000) / 1000 - 0.42;
        p.AnguloTAVRO1 = Int(-45, 45);
        p.PosicaoTAVRO1 = Real(0.42, p.QtdTAVRO == 2 ? metade : toda, 3);
        p.AnguloTAVRO2 = Int(-45, 45);
        p.PosicaoTAVRO2 = Real(0.42, metade, 3);
        return p;
    }

private:
    std::mt19937 rng_;
};

} // namespace tavro::test

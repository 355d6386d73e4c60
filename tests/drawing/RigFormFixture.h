#pragma once
// Helpers shared by the rig drawing and rig placement tests: loading a design
// record into the form, reading outlines, turning points for
// expected poses, and running the window's timers as its event loop would.

#include "drawing/ObjectKinds.h"
#include "drawing/OutlineReference.h"
#include "support/FormFixture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace tavro {} // namespace tavro

namespace tavro::test {

/// `p` turned counter-clockwise by `graus` about `centro`, not rounded.
inline std::array<double, 2> Girado(IPoint p, IPoint centro, double graus) {
    const double r = graus * 0.017453292519943295;
    const double dx = p.x - centro.x;
    const double dy = p.y - centro.y;
    return {centro.x + dx * std::cos(r) - dy * std::sin(r),
            centro.y + dx * std::sin(r) + dy * std::cos(r)};
}

/// Largest coordinate difference between two outlines of the same length.
inline int DistanciaMaxima(const std::vector<IPoint>& a, const std::vector<IPoint>& b) {
    if (a.size() != b.size()) return 1 << 30;
    int d = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        d = std::max({d, std::abs(a[i].x - b[i].x), std::abs(a[i].y - b[i].y)});
    return d;
}

class RigFixture : public FormFixture {
protected:
    /// The defaults of `fixacao` with the counts and splays given, put on
    /// screen as an opened file is (the physics starts; no step is taken).
    void Carrega(int fixacao, int subs, int caixas, const std::array<double, 12>& angulos = {}) {
        TProjeto p;
        PreenchePadrao(p, fixacao, s());
        p.QtdSubs = subs;
        p.QtdCaixas = caixas;
        p.AngulosCaixas = angulos;
        f().Aplica(p, MotivoAplicacao::Abertura);
    }

    std::vector<IPoint> Vertices(const std::string& nome) {
        PolygonObject* p = Poligono(nome);
        EXPECT_NE(p, nullptr) << nome;
        return p ? p->Vertices() : std::vector<IPoint>{};
    }
    std::vector<IPoint> VerticesCaixa(int k) { return Vertices("caixa_" + std::to_string(k)); }

    /// Every rig outline, in a fixed order, for comparing whole poses.
    std::vector<std::vector<IPoint>> PoseDoRig() {
        std::vector<std::vector<IPoint>> pose{Vertices("bumper_1")};
        for (int m = 1; m <= s().QtdSubs; ++m)
            pose.push_back(Vertices("sub_" + std::to_string(m)));
        for (int k = 1; k <= s().QtdCaixas; ++k)
            pose.push_back(VerticesCaixa(k));
        return pose;
    }

    /// Anchor of box k's label measured from the box's hinge.
    IPoint OffsetRotulo(int k) {
        TextObject* r = f().obj.RotuloCaixa[k].Get();
        EXPECT_NE(r, nullptr) << "label of box " << k;
        const IPoint h = RefCaixa(k);
        return r ? IPoint{r->Reference().x - h.x, r->Reference().y - h.y} : IPoint{};
    }

    /// What the event loop does for `rodadas` half-second periods: physics
    /// ticks only while TimerFisica is enabled, the settle check only while
    /// tmrAllSleep is.
    void RodaJanela(int rodadas) {
        for (int r = 0; r < rodadas; ++r) {
            for (int i = 0; i < 5 && form->physics.TimerFisica().Enabled(); ++i) {
                janela.relogio += 0.1;
                form->physics.Simulacao().OnTick(0.1, janela.relogio);
            }
            if (form->tmrAllSleep.Enabled()) form->tmrAllSleep.Fire();
        }
    }

    int QuantosTextos() {
        int n = 0;
        side().ForEach([&](DrawObject& o) {
            if (dynamic_cast<TextObject*>(&o)) ++n;
        });
        return n;
    }
};

} // namespace tavro::test

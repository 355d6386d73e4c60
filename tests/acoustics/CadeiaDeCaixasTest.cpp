// The test helper that hangs boxes from their splays against the rig the
// side view draws for the same splays: each box's front centre and axis.
// The prediction tests build their designs with it, so it has to be the
// drawn rig's geometry.

#include "CadeiaDeCaixas.h"
#include "drawing/OutlineReference.h"
#include "support/HeadlessForm.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <vector>

namespace tavro {
namespace {

TEST(CadeiaDeCaixas, IsTheDrawnRig) {
    // The splay controls step by 2 degrees.
    const std::vector<double> splays{0, 2, 2, 4, 2, 4, 6, 6, 8, 8, 10, 10};
    test::HeadlessForm janela;
    MainForm& f = *janela.form;
    f.ctl.edtSubs.SetValue(0);
    f.ctl.edtCaixas.SetValue(12);
    for (int k = 1; k <= 12; ++k)
        f.ctl.Angulo(k).SetValue(static_cast<int>(splays[static_cast<std::size_t>(k - 1)]));
    ASSERT_GE(janela.Assenta(), 0);
    ASSERT_EQ(f.estado.QtdCaixas, 12);
    for (int k = 1; k <= 12; ++k)
        ASSERT_EQ(f.estado.AnguloCaixa[k], splays[static_cast<std::size_t>(k - 1)]);

    auto eixo = [](const DrawObject& caixa) {
        const RPoint r = RearReferencePoint(caixa), fr = FrontReferencePoint(caixa);
        return std::atan2(fr.y - r.y, fr.x - r.x) * 180.0 / std::numbers::pi;
    };
    const PolygonObject& primeira = *f.obj.Caixa[1].Get();
    const RPoint dobradica = primeira.ExactReference();
    const std::vector<Pistao> cadeia =
        test::CadeiaDeCaixas(dobradica.x, dobradica.y, eixo(primeira) + splays[0], splays);
    for (int k = 1; k <= 12; ++k) {
        const PolygonObject& caixa = *f.obj.Caixa[k].Get();
        const RPoint frente = FrontReferencePoint(caixa);
        const Pistao& p = cadeia[static_cast<std::size_t>(k - 1)];
        // Drawn vertices are whole millimetres.
        EXPECT_NEAR(p.x, frente.x, 2.0) << "box " << k;
        EXPECT_NEAR(p.y, frente.y, 2.0) << "box " << k;
        EXPECT_NEAR(std::atan2(p.eixoY, p.eixoX) * 180.0 / std::numbers::pi, eixo(caixa), 0.3)
            << "box " << k;
    }
}

} // namespace
} // namespace tavro

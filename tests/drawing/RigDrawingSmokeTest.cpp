#include "support/FormFixture.h"

namespace tavro {
namespace {

using RigDrawingStart = test::FormFixture;

TEST_F(RigDrawingStart, DefaultDesignIsDrawnAndTurnedOnceThePhysicsSettles) {
    EXPECT_EQ(s().QtdCaixas, 10);
    EXPECT_EQ(s().QtdSubs, 1);
    EXPECT_EQ(RefCaixa(1), (IPoint{-30, 4367}));
    EXPECT_EQ(RefCaixa(10), (IPoint{-30, 2450}));
    EXPECT_EQ(Caixa(11), nullptr);
    EXPECT_TRUE(s().SimulacaoAtiva);

    ASSERT_GT(Assenta(), 0);
    // The hanging angle of the default rig is about 3 degrees counter-clockwise.
    EXPECT_NEAR(s().AnguloBumperAplicado, 2.95, 0.2);
    EXPECT_NE(RefCaixa(10), (IPoint{-30, 2450}));
    EXPECT_EQ(form->obj.RotuloBumper->Text(), "bumper   Furo:3(altura: 5,00m)");
}

} // namespace
} // namespace tavro

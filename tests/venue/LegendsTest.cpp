// The labels switch (ribbon button 1) and the service command that shows
// every hidden object of the side view.

#include "support/FormFixture.h"
#include "view/Zoom.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tavro {
namespace {

class Legendas : public test::FormFixture {
protected:
    void SetUp() override {
        FormFixture::SetUp();
        // The plan view is not built yet; give its store a label of its own
        // so the switch has something to reach there.
        rotuloSuperior = f().cd.cdText2->MakeText({1000, 1000}, "largura 10,00m");
        rotuloSuperior->SetVisible(false);
        // A text of a creator that does not wrap words is not a label.
        simples = std::make_shared<TextCreator>("cdTextoSimples", 90, &side(), false);
        textoOculto = simples->MakeText({0, 0}, "oculto");
        textoOculto->SetVisible(false);
        textoVisivel = simples->MakeText({0, 500}, "visivel");
    }

    RibbonButton& Botao1() { return f().bsRibbon1.Button(1); }

    static bool EhRotulo(const DrawObject& o) { return o.ClassName() == "TTextWbrkObj"; }

    /// Visibility flag of every object of both stores, by store and id.
    std::map<std::pair<int, std::uint64_t>, bool> Visibilidades() {
        std::map<std::pair<int, std::uint64_t>, bool> v;
        int n = 0;
        for (ObjectStore* st : {&f().cd.cdDataModule1, &f().cd.cdDataModule2}) {
            st->ForEach([&](const DrawObject& o) { v[{n, o.Id().value}] = o.Visible(); });
            ++n;
        }
        return v;
    }

    std::vector<const DrawObject*> Rotulos() {
        std::vector<const DrawObject*> r;
        for (ObjectStore* st : {&f().cd.cdDataModule1, &f().cd.cdDataModule2})
            st->ForEach([&](const DrawObject& o) {
                if (EhRotulo(o)) r.push_back(&o);
            });
        return r;
    }

    TextObject* rotuloSuperior = nullptr;
    std::shared_ptr<TextCreator> simples;
    TextObject* textoOculto = nullptr;
    TextObject* textoVisivel = nullptr;
};

TEST_F(Legendas, LabelsStartHiddenAndButton1ShowsThemInBothViewsWithTheHeightDimension) {
    ASSERT_FALSE(s().LegendasVisiveis);
    const auto rotulos = Rotulos();
    // Bumper, twelve boxes minus the two removed, listener line, floor, plan view.
    ASSERT_GE(rotulos.size(), 5u);
    for (const DrawObject* r : rotulos)
        EXPECT_FALSE(r->Visible());
    EXPECT_EQ(Botao1().ImageIndex(), 1);

    Botao1().Click();
    EXPECT_TRUE(s().LegendasVisiveis);
    for (const DrawObject* r : Rotulos())
        EXPECT_TRUE(r->Visible());
    EXPECT_TRUE(rotuloSuperior->Visible());
    EXPECT_TRUE(f().obj.LinhaCotaRig->Visible());
    EXPECT_EQ(Botao1().ImageIndex(), 9);
}

TEST_F(Legendas, Button1TwiceRestoresEveryObjectsVisibilityAndTheImage) {
    ASSERT_GT(Assenta(), 0);
    const auto antes = Visibilidades();
    const int imagem = Botao1().ImageIndex();

    Botao1().Click();
    // Only labels and the height dimension changed.
    const auto meio = Visibilidades();
    for (ObjectStore* st : {&f().cd.cdDataModule1, &f().cd.cdDataModule2}) {
        const int n = st == &f().cd.cdDataModule1 ? 0 : 1;
        st->ForEach([&](const DrawObject& o) {
            const bool mudou = meio.at({n, o.Id().value}) != antes.at({n, o.Id().value});
            const bool podeMudar = EhRotulo(o) || &o == f().obj.LinhaCotaRig.Get();
            if (!podeMudar) {
                EXPECT_FALSE(mudou) << o.ClassName();
            }
        });
    }

    Botao1().Click();
    EXPECT_EQ(Visibilidades(), antes);
    EXPECT_EQ(Botao1().ImageIndex(), imagem);
}

TEST_F(Legendas, TextsOfAnotherClassAreNotLabels) {
    ASSERT_EQ(textoVisivel->ClassName(), "TextObject");
    for (int i = 0; i < 2; ++i) {
        Botao1().Click();
        EXPECT_FALSE(textoOculto->Visible());
        EXPECT_TRUE(textoVisivel->Visible());
    }
    // The per-object pass on its own leaves them alone too.
    f().legends.EscondeLegendas(*textoVisivel);
    EXPECT_TRUE(textoVisivel->Visible());
}

TEST_F(Legendas, CtrlAltRShowsEveryHiddenSideViewObjectAndButton1StillSwitchesOnlyLabels) {
    ASSERT_GT(Assenta(), 0);
    LineObject* eixo = f().obj.LinhaEixo.Get();
    LineObject* ouvinte2 = f().obj.LinhaOuvinte[2].Get();
    ASSERT_FALSE(eixo->Visible());
    ASSERT_FALSE(ouvinte2->Visible());

    f().teclado.FormKeyDown(tecla::kR, true, true);
    side().ForEach([](const DrawObject& o) { EXPECT_TRUE(o.IsShown()) << o.ClassName(); });
    // Only the side view.
    EXPECT_FALSE(rotuloSuperior->Visible());

    Botao1().Click(); // labels on: they already are
    Botao1().Click(); // labels off
    EXPECT_FALSE(f().obj.RotuloBumper->Visible());
    EXPECT_FALSE(f().obj.LinhaCotaRig->Visible());
    EXPECT_TRUE(eixo->Visible());
    EXPECT_TRUE(ouvinte2->Visible());
    EXPECT_TRUE(textoOculto->Visible());
}

} // namespace
} // namespace tavro

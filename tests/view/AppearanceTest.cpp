// Background and grid switches of the canvas in front, the right-click menu
// that offers them, and what the ribbon's page change does to the buttons.

#include "support/FormFixture.h"
#include "view/Zoom.h"

#include <map>
#include <ostream>

namespace tavro {

namespace {

constexpr Rgb kClaro{235, 235, 235};

class Aparencia : public test::FormFixture {
protected:
    Drawbox& Lateral() { return f().cd.cdDrawbox1; }
    Drawbox& Superior() { return f().cd.cdDrawbox2; }
    RibbonButton& Botao(int i) { return f().bsRibbon1.Button(i); }
    void CtrlAlt(int key) { f().teclado.FormKeyDown(key, true, true); }

    /// Pen and number colour the rulers of a view are drawn with; every ruler
    /// object must agree with its creator.
    Rgb CorDasReguas(RulerCreator& reguas) {
        const Rgb cor = reguas.Generator().pen.color;
        EXPECT_EQ(reguas.Generator().font.color, cor);
        int n = 0;
        reguas.Store()->ForEach([&](const DrawObject& o) {
            if (o.Kind() != ObjectKind::Ruler) return;
            ++n;
            EXPECT_EQ(o.Style().pen.color, cor);
            EXPECT_EQ(o.Style().font.color, cor);
        });
        EXPECT_EQ(n, 2);
        return cor;
    }
};

TEST_F(Aparencia, CtrlAltFTwiceRestoresBlackAndWhiteRulersAndLeavesThePlanViewAlone) {
    RulerCreator& reguas1 = *f().cd.cdScales1;
    RulerCreator& reguas2 = *f().cd.cdScales2;
    ASSERT_EQ(Lateral().Background(), kBlack);
    ASSERT_EQ(CorDasReguas(reguas1), kWhite);

    CtrlAlt(tecla::kF);
    EXPECT_EQ(Lateral().Background(), kClaro);
    EXPECT_EQ(CorDasReguas(reguas1), kBlack);
    EXPECT_EQ(Superior().Background(), kBlack);
    EXPECT_EQ(CorDasReguas(reguas2), kWhite);

    CtrlAlt(tecla::kF);
    EXPECT_EQ(Lateral().Background(), kBlack);
    EXPECT_EQ(CorDasReguas(reguas1), kWhite);

    // On the plan-view page the same command switches the plan view only.
    f().bsRibbon1.SetActivePage(1);
    f().gridPopupMenu.Item(0).Click(); // "Trocar a cor do fundo"
    EXPECT_EQ(Superior().Background(), kClaro);
    EXPECT_EQ(CorDasReguas(reguas2), kBlack);
    EXPECT_EQ(Lateral().Background(), kBlack);
    EXPECT_EQ(CorDasReguas(reguas1), kWhite);
}

TEST_F(Aparencia, CtrlAltGOnAHiddenGridOnlyShowsItThenTogglesDottedAndSolid) {
    Botao(4).Click(); // hide the side view's grid
    ASSERT_FALSE(Lateral().Grid().visible);
    ASSERT_EQ(Botao(4).ImageIndex(), 3);

    CtrlAlt(tecla::kG);
    EXPECT_TRUE(Lateral().Grid().visible);
    EXPECT_EQ(Lateral().Grid().style, PenStyle::Dot);
    EXPECT_EQ(Botao(4).ImageIndex(), 11);

    CtrlAlt(tecla::kG);
    EXPECT_EQ(Lateral().Grid().style, PenStyle::Solid);
    f().gridPopupMenu.Item(1).Click(); // "Mudar o padrão do grid"
    EXPECT_EQ(Lateral().Grid().style, PenStyle::Dot);
    EXPECT_TRUE(Lateral().Grid().visible);
    EXPECT_EQ(Superior().Grid().style, PenStyle::Dot);
}

TEST_F(Aparencia, AnyGridStyleOtherThanDottedBecomesDotted) {
    GridSettings g = Lateral().Grid();
    g.style = PenStyle::Clear;
    Lateral().SetGrid(g);
    CtrlAlt(tecla::kG);
    EXPECT_EQ(Lateral().Grid().style, PenStyle::Dot);
}

TEST_F(Aparencia, ThePopupMenuOffersBothSwitches) {
    PopupMenu& menu = f().gridPopupMenu;
    ASSERT_EQ(menu.Items().size(), 2u);
    EXPECT_EQ(menu.Item(0).Name(), "miCorFundo");
    EXPECT_EQ(menu.Item(0).Caption(), "Trocar a cor do fundo");
    EXPECT_EQ(menu.Item(0).ImageIndex(), 0);
    EXPECT_EQ(menu.Item(1).Name(), "miPadraoGrid");
    EXPECT_EQ(menu.Item(1).Caption(), "Mudar o padrão do grid");
    EXPECT_EQ(menu.Item(1).ImageIndex(), 1);
}

TEST_F(Aparencia, ThePlanViewPageDisablesTheLineButtonsAndTheSideViewRestoresTheirImages) {
    Botao(6).Click(); // current directivity lines off
    ASSERT_EQ(Botao(6).ImageIndex(), 5);

    f().bsRibbon1.SetActivePage(1);
    for (int b = 5; b <= 8; ++b)
        EXPECT_FALSE(Botao(b).Enabled()) << b;
    EXPECT_EQ(Botao(5).ImageIndex(), 4);
    EXPECT_EQ(Botao(6).ImageIndex(), 5);
    EXPECT_EQ(Botao(7).ImageIndex(), 6);
    EXPECT_EQ(Botao(4).ImageIndex(), 11);
    Botao(4).Click(); // the plan view's grid off; the side view's stays on
    EXPECT_EQ(Botao(4).ImageIndex(), 3);

    f().bsRibbon1.SetActivePage(0);
    for (int b = 5; b <= 8; ++b)
        EXPECT_TRUE(Botao(b).Enabled()) << b;
    EXPECT_EQ(Botao(5).ImageIndex(), 12);
    EXPECT_EQ(Botao(6).ImageIndex(), 5);
    EXPECT_EQ(Botao(7).ImageIndex(), 14);
    EXPECT_EQ(Botao(4).ImageIndex(), 11);

    f().bsRibbon1.SetActivePage(1);
    EXPECT_EQ(Botao(4).ImageIndex(), 3);
}

TEST_F(Aparencia, APageChangeKeepsThePointerWhereItWasAndRefitsTheNewPage) {
    const int salvos = platform.cursorSaves;
    const int restaurados = platform.cursorRestores;
    const int processados = platform.processed;
    PolygonObject* ancora = Poligono("singlepoint_3");
    ASSERT_NE(ancora->Reference(), (IPoint{0, 0}));

    f().bsRibbon1.SetActivePage(1);
    EXPECT_EQ(platform.cursorSaves, salvos + 1);
    EXPECT_EQ(platform.cursorRestores, restaurados + 1);
    EXPECT_GT(platform.processed, processados);
    // The plan view's fit puts the side view's anchors back at the origin.
    EXPECT_EQ(ancora->Reference(), (IPoint{0, 0}));

    f().bsRibbon1.SetActivePage(0);
    EXPECT_EQ(ancora->ReferenceY(), -1000);
}

TEST_F(Aparencia, RollingASettingsPanelRefitsTheCanvas) {
    Lateral().SetZoomFactor(0.05);
    f().pnVistaLateral.SetRolledUp(true);
    EXPECT_NE(Lateral().ZoomFactor(), 0.05);
}

TEST_F(Aparencia, AResetShowsBothGridsAndRestoresTheSwitchImages) {
    Botao(4).Click();
    Botao(5).Click();
    Botao(1).Click();
    ASSERT_EQ(Botao(5).ImageIndex(), 4);
    ASSERT_EQ(Botao(1).ImageIndex(), 9);
    Botao(0).Click();
    EXPECT_TRUE(Lateral().Grid().visible);
    EXPECT_TRUE(Superior().Grid().visible);
    EXPECT_EQ(Botao(1).ImageIndex(), 1);
    EXPECT_EQ(Botao(2).ImageIndex(), 2);
    for (int b = 4; b <= 7; ++b)
        EXPECT_EQ(Botao(b).ImageIndex(), b + 7) << b;
}

// Each view switch shows on its own button and on no other, whether the
// images are restored or the side view's page comes back.
TEST_F(Aparencia, EachSwitchShowsOnItsOwnButtonOnly) {
    struct Caso {
        bool DesignState::*chave;
        int botao;
        int imagem;
        bool naTrocaDePagina;
    };
    // Images with every switch as the window starts.
    const std::map<int, int> inicial{{1, 1}, {2, 2}, {5, 12}, {6, 13}, {7, 14}};
    const Caso casos[] = {
        {&DesignState::LegendasVisiveis, 1, 9, false}, {&DesignState::EscalaVisivel, 2, 10, false},
        {&DesignState::CoberturaOculta, 5, 4, true},   {&DesignState::AtualOculta, 6, 5, true},
        {&DesignState::SugeridaOculta, 7, 6, true},
    };
    auto confere = [&](const Caso& c, const char* quando) {
        for (const auto& [botao, imagem] : inicial)
            EXPECT_EQ(Botao(botao).ImageIndex(), botao == c.botao ? c.imagem : imagem)
                << quando << ": switch of button " << c.botao << ", button " << botao;
    };
    for (const Caso& c : casos) {
        f().appearance.RestauraImagensRibbon();
        for (const auto& [botao, imagem] : inicial)
            ASSERT_EQ(Botao(botao).ImageIndex(), imagem) << botao;
        f().estado.*c.chave = !(f().estado.*c.chave);
        f().appearance.RestauraImagensRibbon();
        confere(c, "restored");
        if (c.naTrocaDePagina) {
            // The plan view's page shows the line buttons off; coming back
            // reads the switches again.
            f().bsRibbon1.SetActivePage(1);
            f().bsRibbon1.SetActivePage(0);
            confere(c, "page change");
        }
        f().estado.*c.chave = !(f().estado.*c.chave);
    }
}

} // namespace
} // namespace tavro

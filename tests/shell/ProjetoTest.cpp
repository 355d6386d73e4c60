/*
 * Tests how a default project is filled for each fixing mode and how a project record is loaded
 * into the main form's design controls and state. They cover rounding of box angles on load and
 * some shell wiring: the exit menu item, the ribbon's pages and buttons, and the rolling panel.
 * LoadTest runs FormCreate in SetUp, so each of its tests starts from the default design already
 * on screen. The other tests either build a TProjeto directly or set up their own form.
 */
#include "base/Errors.h"
#include "form/MainForm.h"
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

namespace tavro {
namespace {

TEST(ProjetoPadrao, DefaultFillPerFixingMode) {
    // Both fixing modes get the same defaults, except the rig height: 5000 mm when flown and 0
    // when stacked.
    for (int mode : {kFixacaoFlown, kFixacaoStacked}) {
        SCOPED_TRACE(mode);
        TProjeto p;
        // These fields are seeded with values other than the defaults, so the checks show that
        // PreenchePadrao overwrites them rather than leaving them.
        p.NomeProjeto = "old";
        p.AngulosCaixas[4] = 6;
        DesignState s;
        // The previous set angles in the design state are also reset, to -90, by the fill.
        s.AnguloAnteriorTAVRO1 = 12;
        s.AnguloAnteriorTAVRO2 = 3;
        PreenchePadrao(p, mode, s);
        EXPECT_EQ(p.NomeProjeto, "");
        EXPECT_EQ(p.AlturaRigMm, mode == kFixacaoFlown ? 5000 : 0);
        EXPECT_EQ(p.Fixacao, mode);
        EXPECT_DOUBLE_EQ(p.CompAmb1, 15.0);
        EXPECT_DOUBLE_EQ(p.LargIniAmb1, 10.0);
        EXPECT_DOUBLE_EQ(p.LargFinAmb1, 10.0);
        EXPECT_FALSE(p.Amb2Ativo);
        EXPECT_DOUBLE_EQ(p.AltIniAmb2, 3.0);
        EXPECT_DOUBLE_EQ(p.AltFinAmb3, 6.0);
        EXPECT_EQ(p.PosicaoXRigMm, -300);
        EXPECT_EQ(p.Furo, 3);
        EXPECT_EQ(p.QtdSubs, 1);
        EXPECT_EQ(p.QtdCaixas, 10);
        for (double a : p.AngulosCaixas)
            EXPECT_EQ(a, 0.0);
        EXPECT_DOUBLE_EQ(p.AlturaOuvinte, 1.2);
        EXPECT_EQ(p.QtdTAVRO, 1);
        EXPECT_EQ(s.AnguloAnteriorTAVRO1, -90);
        EXPECT_EQ(s.AnguloAnteriorTAVRO2, -90);
    }
}

// The platform is declared before the form, so it is constructed first and is ready when the form
// is built with it.
class LoadTest : public ::testing::Test {
protected:
    test::FakePlatform platform;
    MainForm form{platform};
    void SetUp() override { form.FormCreate(); }
};

TEST_F(LoadTest, StartUpShowsTheDefaultDesign) {
    auto& c = form.ctl;
    // Edits show metres with a decimal comma and two places, while sliders hold millimetres: 5,00
    // m here is 5000 on the slider.
    EXPECT_EQ(c.edtAlturaRig.Text(), "5,00");
    EXPECT_EQ(c.edtCompAmb(1).Text(), "15,00");
    EXPECT_EQ(c.edtLargIniAmb1.Text(), "10,00");
    EXPECT_EQ(c.edtAlturaOuvinte.Text(), "1,20");
    EXPECT_EQ(c.sldAlturaRig.Value(), 5000);
    EXPECT_EQ(c.sldCompAmb(1).Value(), 15000);
    EXPECT_EQ(c.rgFixacao.ItemIndex(), kFixacaoFlown);
    EXPECT_TRUE(c.edtFuro.Enabled());
    EXPECT_TRUE(c.btnAutomatico.Enabled());
    EXPECT_FALSE(c.gbAmbAtivo(2).Checked());
    // With zone 2 off by default, zone 3's check box is hidden.
    EXPECT_FALSE(c.gbAmbAtivo(3).CheckBoxVisible());
    EXPECT_EQ(c.Set(1).gbTAVRO->Caption(), "TAVRO 1 (MONO)");
    EXPECT_EQ(form.estado.AlturaRigMm, 5000);
    EXPECT_EQ(form.estado.PosicaoXRigMm, -300);
    EXPECT_FALSE(form.estado.Carregando);
}

// Zone 3 loads switched on only when zone 2 is also on; otherwise it is unchecked and its check
// box is hidden, whatever the record says.
TEST_F(LoadTest, ZoneThreeWithoutZoneTwoLoadsSwitchedOff) {
    form.ProjetoPadrao.Amb3Ativo = true;
    form.ProjetoPadrao.Amb2Ativo = false;
    form.ResetRig();
    EXPECT_FALSE(form.ctl.gbAmbAtivo(3).Checked());
    EXPECT_FALSE(form.ctl.gbAmbAtivo(3).CheckBoxVisible());

    form.ProjetoPadrao.Amb2Ativo = true;
    form.ResetRig();
    EXPECT_TRUE(form.ctl.gbAmbAtivo(3).Checked());
    EXPECT_TRUE(form.ctl.gbAmbAtivo(3).CheckBoxVisible());
}

// Fixacao 2 is neither fixing mode, so ResetRig throws RangeError. The Carregando and CriandoRig
// flags are cleared afterwards, so the form does not stay mid-load.
TEST_F(LoadTest, ARecordWithAnUnknownFixingModeIsRejectedAndTheWindowStaysLive) {
    form.ProjetoPadrao.Fixacao = 2;
    EXPECT_THROW(form.ResetRig(), RangeError);
    EXPECT_FALSE(form.estado.Carregando);
    EXPECT_FALSE(form.estado.CriandoRig);
}

// Loading the stacked mode sets the height edit's range to 0 to 5 m and the slider's to 0 to 5000
// mm. It also disables the hole edit and the automatic fit button.
TEST_F(LoadTest, StackedLoadsItsHeightRangeAndDisablesHoleAndFit) {
    TProjeto p;
    PreenchePadrao(p, kFixacaoStacked, form.estado);
    CarregaFixacao(p, form.ctl, form.estado);
    auto& c = form.ctl;
    EXPECT_EQ(c.edtAlturaRig.Text(), "0,00");
    EXPECT_DOUBLE_EQ(c.edtAlturaRig.Min(), 0.0);
    EXPECT_DOUBLE_EQ(c.edtAlturaRig.Max(), 5.0);
    EXPECT_EQ(c.sldAlturaRig.Min(), 0);
    EXPECT_EQ(c.sldAlturaRig.Max(), 5000);
    EXPECT_EQ(c.sldAlturaRig.Value(), 0);
    EXPECT_FALSE(c.edtFuro.Enabled());
    EXPECT_FALSE(c.btnAutomatico.Enabled());
    EXPECT_EQ(form.estado.AlturaRigMm, 0);
}

// With two sets, set 1's caption changes from MONO to RIGHT. An angle of 20.5 puts the slider at
// 20, as the round-to-even rule below gives. A position of 2.5 m becomes 2500 on the slider and
// "2,50" in the edit.
TEST_F(LoadTest, SetsLoadWithCaptionAndRoundedSliders) {
    TProjeto p = form.ProjetoPadrao;
    p.QtdTAVRO = 2;
    p.AnguloTAVRO1 = 20.5;
    p.PosicaoTAVRO2 = 2.5;
    CarregaAmbienteEConjuntos(p, form.ctl);
    EXPECT_EQ(form.ctl.Set(1).gbTAVRO->Caption(), "TAVRO 1 (RIGHT)");
    EXPECT_EQ(form.ctl.Set(1).sldAngulo->Value(), 20);
    EXPECT_EQ(form.ctl.Set(2).sldPosicao->Value(), 2500);
    EXPECT_EQ(form.ctl.Set(2).edtPosicao->Text(), "2,50");
}

// A tie goes to the even neighbour (2.5 becomes 2 and 3.5 becomes 4), while 4.4 and 4.6 round as
// usual. The last slot, index 11, is rounded too.
TEST(ProjetoPadrao, SplaysRoundToEvenWhenLoaded) {
    TProjeto p;
    p.AngulosCaixas = {2.5, 3.5, 4.4, 4.6, 0, 0, 0, 0, 0, 0, 0, 14.0};
    const auto a = AngulosArredondados(p);
    EXPECT_EQ(a[0], 2);
    EXPECT_EQ(a[1], 4);
    EXPECT_EQ(a[2], 4);
    EXPECT_EQ(a[3], 5);
    EXPECT_EQ(a[11], 14);
}

TEST(MainFormShell, SairClosesTheWindowAndDestroyIsIdempotent) {
    test::FakePlatform platform;
    MainForm form(platform);
    form.FormCreate();
    // Menu item 3, "Sair", asks the platform once to close the main window. Calling FormDestroy a
    // second time must not fail.
    form.bsAppMenu1.Item(3).Click();
    EXPECT_EQ(platform.closeRequests, 1);
    EXPECT_EQ(form.bsAppMenu1.Item(3).Caption(), "Sair");
    form.FormDestroy();
    form.FormDestroy();
}

TEST(MainFormShell, RibbonHasItsPagesHintsAndSeparators) {
    test::FakePlatform platform;
    MainForm form(platform);
    form.FormCreate();
    const Ribbon& r = form.bsRibbon1;
    EXPECT_EQ(r.PageCaption(0), "  VISTA &LATERAL  ");
    EXPECT_EQ(r.PageCaption(1), "  VISTA &SUPERIOR  ");
    EXPECT_EQ(r.Button(0).Hint(), "Reset");
    EXPECT_EQ(r.Button(2).Hint(), "Escala de Pressão Sonora");
    EXPECT_EQ(r.Button(13).Hint(), "Ajustar à janela(Ctrl+zero)");
    // Buttons 3, 9, 14 and 19 are disabled, and button 3 is checked as a separator.
    for (int i : {3, 9, 14, 19})
        EXPECT_FALSE(r.Button(i).Enabled()) << i;
    EXPECT_TRUE(r.Button(3).Separator());
    EXPECT_EQ(r.Button(8).DropDownMenu(), &form.visibilidadePopup);
    EXPECT_EQ(r.ActivePage(), 0);
}

// No FormCreate is run here. Each double click toggles the panel's rolled state and raises
// OnChangeRollState, giving two events for two clicks.
TEST(MainFormShell, DoubleClickRollsTheSettingsPanel) {
    test::FakePlatform platform;
    MainForm form(platform);
    int rolls = 0;
    form.pnVistaLateral.OnChangeRollState.Add([&](Control&) { ++rolls; });
    form.pnVistaLateral.OnDblClick(form.pnVistaLateral);
    EXPECT_TRUE(form.pnVistaLateral.RolledUp());
    form.pnVistaLateral.OnDblClick(form.pnVistaLateral);
    EXPECT_FALSE(form.pnVistaLateral.RolledUp());
    EXPECT_EQ(rolls, 2);
}

} // namespace
} // namespace tavro

/*
 * Checks that a window opened with the default design shows its design controls as expected:
 * ranges, steps, starting values, text length limits, hints, captions, tab visibility and ribbon
 * button images and states. Each test builds a table of cases and walks it in one loop.
 * `SCOPED_TRACE` or a streamed name labels each failure with the control it came from. The fixture
 * gives `c()` for the design controls and `f()` for the whole form.
 */
#include "support/FormFixture.h"

#include <utility>

namespace tavro {
namespace {

// The design controls as the window opens with the default design.
class Controles : public test::FormFixture {};

// `caracteres` is the most characters the edit accepts, so 10 boxes needs 2 and a count that stays
// below 10 needs 1. Box 1 splays only 0 to 6. The boxes after it reach 14.
TEST_F(Controles, TrackEditsHaveTheirRangeIncrementDefaultHintAndLength) {
    struct Caso {
        TrackEdit* controle;
        int min, max, incremento, valor, caracteres;
        const char* dica;
    };
    DesignControls& k = c();
    std::vector<Caso> casos = {
        {&k.edtFuro, 1, 7, 1, 3, 1, "Furo do Bumper"},
        {&k.edtCaixas, 1, 10, 1, 10, 2, "Quantidade de Caixas de Alta"},
        {&k.edtSubs, 0, 2, 1, 1, 1, "Quantidade de Subs"},
        {&k.Angulo(1), 0, 6, 2, 0, 1, "Ângulo da caixa"},
        {&k.sldQtdTAVRO, 1, 2, 1, 1, 1, ""},
    };
    // Adds one case per box from 2 up to `kMaxCaixas`, so the table grows with that constant and
    // every such box has the same expectations.
    for (int b = 2; b <= kMaxCaixas; ++b) casos.push_back({&k.Angulo(b), 0, 14, 2, 0, 2, "Ângulo da caixa"});
    for (const Caso& x : casos) {
        // Puts the control's name into every failure reported during this iteration.
        SCOPED_TRACE(x.controle->Name());
        EXPECT_EQ(x.controle->Min(), x.min);
        EXPECT_EQ(x.controle->Max(), x.max);
        EXPECT_EQ(x.controle->Increment(), x.incremento);
        EXPECT_EQ(x.controle->Value(), x.valor);
        EXPECT_EQ(x.controle->MaxLength(), x.caracteres);
        EXPECT_EQ(x.controle->Hint(), x.dica);
    }
}

// The edits hold metres as doubles and show them with a comma and two decimals. The set angle
// edits show whole degrees, so their default reads "0". Zone 1 runs to 65 m, while zones 2 and 3
// stop at 20 m.
TEST_F(Controles, NumericEditsHaveTheirRangeAndShowTheirDefault) {
    struct Caso {
        const NumericEdit* controle;
        double min, max;
        const char* texto;
    };
    const DesignControls& k = c();
    const Caso casos[] = {
        {&k.edtAlturaRig, 2.5, 15.0, "5,00"},
        {&k.edtAlturaOuvinte, 0.0, 3.0, "1,20"},
        {&k.edtCompAmb(1), 5.0, 65.0, "15,00"},
        {&k.edtDistAmb(1), 0.0, 10.0, "0,00"},
        {&k.edtAltIniAmb(1), 0.0, 5.0, "0,00"},
        {&k.edtAltFinAmb(1), 0.0, 15.0, "0,00"},
        {&k.edtLargIniAmb1, 5.0, 50.0, "10,00"},
        {&k.edtLargFinAmb1, 5.0, 50.0, "10,00"},
        {&k.edtCompAmb(2), 5.0, 20.0, "5,00"},
        {&k.edtDistAmb(2), 0.0, 60.0, "0,00"},
        {&k.edtAltIniAmb(2), 0.0, 15.0, "3,00"},
        {&k.edtAltFinAmb(2), 0.0, 15.0, "3,00"},
        {&k.edtCompAmb(3), 5.0, 20.0, "5,00"},
        {&k.edtDistAmb(3), 0.0, 60.0, "0,00"},
        {&k.edtAltIniAmb(3), 0.0, 15.0, "6,00"},
        {&k.edtAltFinAmb(3), 0.0, 15.0, "6,00"},
        {k.set[1].edtAngulo.get(), -45.0, 45.0, "0"},
        {k.set[2].edtAngulo.get(), -45.0, 45.0, "0"},
    };
    for (const Caso& x : casos) {
        SCOPED_TRACE(x.controle->Name());
        // Limits are doubles, so they are compared within floating tolerance rather than exactly.
        EXPECT_DOUBLE_EQ(x.controle->Min(), x.min);
        EXPECT_DOUBLE_EQ(x.controle->Max(), x.max);
        EXPECT_EQ(x.controle->Text(), x.texto);
    }
}

// Hints are checked control by control. Only the message streamed after the check names the
// failing control.
TEST_F(Controles, EveryEditsHintSaysWhatItHolds) {
    const DesignControls& k = c();
    const std::pair<const Control*, const char*> casos[] = {
        {&k.edtAlturaRig, "Altura do line"},
        {&k.edtAlturaOuvinte, "Altura do ouvinte, em metros"},
        {&k.edtCompAmb(1), "Comprimento total do Ambiente 1, em metros"},
        {&k.edtDistAmb(1), "Distância inicial do Ambiente 1, em metros"},
        {&k.edtAltIniAmb(1), "Altura inicial do Ambiente 1, em metros"},
        {&k.edtAltFinAmb(1), "Altura final do Ambiente 1, em metros"},
        {&k.edtLargIniAmb1, "Largura inicial do Ambiente 1, em metros"},
        {&k.edtLargFinAmb1, "Largura final do Ambiente 1, em metros"},
        {&k.edtCompAmb(2), "Comprimento do Ambiente 2, em metros"},
        {&k.edtDistAmb(2), "Distância inicial do Ambiente 2, em metros"},
        {&k.edtAltIniAmb(3), "Altura inicial do Ambiente 3, em metros"},
        {&k.edtAltFinAmb(3), "Altura final do Ambiente 3, em metros"},
        {&k.gbAmbAtivo(3), "Liga ou desliga o Ambiente 3; só com o Ambiente 2 ligado"},
        {&k.PageControlAmbiente, "Ambientes da plateia"},
    };
    for (const auto& [controle, dica] : casos)
        EXPECT_EQ(controle->Hint(), dica) << controle->Name();
}

// Sliders hold millimetres as integers, matching the edits above: rig height 2500 to 15000 mm is
// the edit's 2.5 to 15 m. Step 100 is 0.1 m, and 5000 is the edit's "5,00".
TEST_F(Controles, SlidersHaveTheirRangeStepAndDefault) {
    struct Caso {
        const Slider* controle;
        int min, max, passo, valor;
        const char* dica;
    };
    const DesignControls& k = c();
    const Caso casos[] = {
        {&k.sldAlturaRig, 2500, 15000, 100, 5000, "Altura do line"},
        {&k.sldCompAmb(1), 5000, 65000, 100, 15000, "Comprimento do Ambiente 1"},
        // A raised zone reaches no further than zone 1 (15 m at start).
        {&k.sldCompAmb(2), 5000, 15000, 100, 5000, "Comprimento do Ambiente  2"},
        {&k.sldCompAmb(3), 5000, 15000, 100, 5000, "Comprimento do Ambiente 3"},
        {k.set[1].sldAngulo.get(), -45, 45, 1, 0, ""},
    };
    for (const Caso& x : casos) {
        SCOPED_TRACE(x.controle->Name());
        EXPECT_EQ(x.controle->Min(), x.min);
        EXPECT_EQ(x.controle->Max(), x.max);
        EXPECT_EQ(x.controle->Increment(), x.passo);
        EXPECT_EQ(x.controle->Value(), x.valor);
        EXPECT_EQ(x.controle->Hint(), x.dica);
    }
}

// Set 2's panel starts hidden because the default design has one set. Zone 1's group has no check
// box, so it cannot be switched off, while zone 2's can. The "&" in a tab caption marks its access
// key.
TEST_F(Controles, CaptionsAndTabsOfTheSettingsPanels) {
    const DesignControls& k = c();
    EXPECT_EQ(k.gbKDX10.Caption(), "KDX12");
    EXPECT_EQ(k.gbSBQ05.Caption(), "SBQ50");
    EXPECT_EQ(k.gbBumper.Caption(), "BUMPER");
    EXPECT_EQ(k.rgFixacao.Caption(), "Fixação");
    EXPECT_EQ(k.rgFixacao.Items(), (std::vector<std::string>{"FLOWN", "STACKED"}));
    EXPECT_EQ(k.btnAutomatico.Caption(), "Automático");
    EXPECT_EQ(k.gbAmbiente.Caption(), "AMBIENTE");
    EXPECT_EQ(k.gbConjuntos.Caption(), "CONJUNTOS");
    EXPECT_EQ(k.set[2].gbTAVRO->Caption(), "TAVRO 2 (LEFT)");
    EXPECT_FALSE(k.set[2].gbTAVRO->Visible());
    for (int z = 1; z <= 3; ++z) EXPECT_EQ(k.gbAmbAtivo(z).Caption(), "Ativo");
    EXPECT_FALSE(k.gbAmbAtivo(1).HasCheckBox());
    EXPECT_TRUE(k.gbAmbAtivo(2).HasCheckBox());
    EXPECT_EQ(k.PageControlAmbiente.TabCaption(0), "Ambiente &1");
    EXPECT_EQ(k.PageControlAmbiente.TabCaption(2), "Ambiente &3");
    // Box tabs "1" to "12", visible for the ten boxes drawn.
    for (int i = 0; i < kMaxCaixas; ++i) {
        // Tabs are numbered from 1 while indices start at 0. Only the first 10 are visible because
        // the default design has 10 boxes.
        EXPECT_EQ(k.PageControlKDX10.TabCaption(i), std::to_string(i + 1));
        EXPECT_EQ(k.PageControlKDX10.TabVisible(i), i < 10) << i;
    }
    EXPECT_EQ(k.ImageView1.ImageCount(), 16);
}

TEST_F(Controles, RibbonButtonsHaveTheirHintsImagesAndStates) {
    struct Caso {
        const char* dica;
        int imagem; // as the window opens: every line kind and the grid shown
        bool ativo;
    };
    // Slots with an empty hint, image -1 and disabled are not used as buttons. Slots 3 and 9 among
    // them are the separators checked after the loop.
    const Caso casos[Ribbon::kButtonCount] = {
        {"Reset", 0, true},
        {"Legendas", 1, true},
        {"Escala de Pressão Sonora", 2, true},
        {"", -1, false},
        {"Grid", 11, true},
        {"Ângulo de Cobertura", 12, true},
        {"Directividade Atual", 13, true},
        {"Directividade Sugerida", 14, true},
        {"Visibilidade das linhas", 7, true},
        {"", -1, false},
        {"Aplicar zoom na área selecionada", 16, true},
        {"Diminuir zoom (Ctrl+menos)", 17, true},
        {"Aumentar zoom (Ctrl+mais)", 18, true},
        {"Ajustar à janela(Ctrl+zero)", 19, true},
        {"", -1, false}, {"", -1, false}, {"", -1, false},
        {"", -1, false}, {"", -1, false}, {"", -1, false},
    };
    // Every button index up to `Ribbon::kButtonCount` is compared, with the index streamed as the
    // failure context.
    for (int i = 0; i < Ribbon::kButtonCount; ++i) {
        const RibbonButton& b = f().bsRibbon1.Button(i);
        EXPECT_EQ(b.Hint(), casos[i].dica) << i;
        EXPECT_EQ(b.ImageIndex(), casos[i].imagem) << i;
        EXPECT_EQ(b.Enabled(), casos[i].ativo) << i;
    }
    EXPECT_TRUE(f().bsRibbon1.Button(3).Separator());
    EXPECT_TRUE(f().bsRibbon1.Button(9).Separator());
}

} // namespace
} // namespace tavro

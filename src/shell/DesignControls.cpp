/*
 * Builds the main window's design controls that need more than a member initializer: the twelve
 * box splay controls, the three audience zones' edits, sliders and pictures, and the two plan-view
 * sets, each with its range, default and hint. Zone limits and defaults come from a table indexed
 * by zone number, with index 0 left empty so indices match the control names. Two methods act on
 * the built controls afterwards. One commits text still being typed in a numeric edit. The other
 * sets the set position sliders' ranges from zone 1's start width and the number of sets.
 */
#include "shell/DesignControls.h"

#include "base/Rounding.h"

#include <string>

namespace tavro {

namespace {

// Tab captions run "1" to "12" in order, one per box, so tab k belongs to box k.
std::vector<std::string> BoxTabCaptions() {
    std::vector<std::string> c;
    for (int k = 1; k <= kMaxCaixas; ++k) c.push_back(std::to_string(k));
    return c;
}

// Per-zone limits and defaults in metres; compMax also bounds the length slider after scaling to
// millimetres.
struct ZoneSetup {
    double compMax;
    double distMax;
    double altIniMax;
    double altIniDefault;
    double altFinDefault;
    const char* sliderHint;
};

// Zone 1 carries the whole venue length; zones 2 and 3 are raised sections.
constexpr ZoneSetup kZones[4] = {
    {},
    {65.0, 10.0, 5.0, 0.0, 0.0, "Comprimento do Ambiente 1"},
    {20.0, 60.0, 15.0, 3.0, 3.0, "Comprimento do Ambiente  2"},
    {20.0, 60.0, 15.0, 6.0, 6.0, "Comprimento do Ambiente 3"},
};

} // namespace

DesignControls::DesignControls()
    : PageControlKDX10("PageControlKDX10", BoxTabCaptions()),
      PageControlAmbiente("PageControlAmbiente", {"Ambiente &1", "Ambiente &2", "Ambiente &3"}) {
    edtAlturaRig.SetHint("Altura do line");
    sldAlturaRig.SetHint("Altura do line");
    edtFuro.SetHint("Furo do Bumper");
    edtCaixas.SetHint("Quantidade de Caixas de Alta");
    edtSubs.SetHint("Quantidade de Subs");
    edtAlturaOuvinte.SetHint("Altura do ouvinte, em metros");

    for (int k = 1; k <= kMaxCaixas; ++k) {
        // Box 1 hangs from the bumper and opens at most 6 degrees; the others 14.
        const int max = k == 1 ? 6 : 14;
        sldAngulo[k] = std::make_unique<TrackEdit>("sldAngulo" + std::to_string(k), 0, max, 2, 0,
                                                   k == 1 ? 1 : 2);
        sldAngulo[k]->SetHint("Ângulo da caixa");
    }

    PageControlAmbiente.SetHint("Ambientes da plateia");
    for (int k = 1; k <= 3; ++k) {
        const ZoneSetup& s = kZones[k];
        const std::string n = std::to_string(k);
        ZoneControls& z = zone[k];
        // Zone 1 always exists: checked and without a check box. Zone 3's box is
        // offered only while zone 2 is on, which it is not at start.
        z.gbAtivo = std::make_unique<GroupBox>("gbAmb" + n + "Ativo", "Ativo", k >= 2, k == 1);
        if (k == 3) z.gbAtivo->SetCheckBoxVisible(false);
        // Zone 1 starts at 15 m and zones 2 and 3 start at 5 m, which is also the edit's minimum.
        const double compDefault = k == 1 ? 15.0 : 5.0;
        z.edtComp = std::make_unique<NumericEdit>("edtCompAmb" + n, 5.0, s.compMax, compDefault);
        // The slider works in millimetres. Zone 1 runs 5000 to 65000 and starts at 15000, while
        // zones 2 and 3 run 5000 to 20000 and start at 5000.
        z.sldComp = std::make_unique<Slider>("sldCompAmb" + n, 5000,
                                             static_cast<int>(s.compMax * 1000), 100,
                                             static_cast<int>(compDefault * 1000), true);
        z.sldComp->SetHint(s.sliderHint);
        z.edtDist = std::make_unique<NumericEdit>("edtDistAmb" + n, 0.0, s.distMax, 0.0);
        z.edtAltIni =
            std::make_unique<NumericEdit>("edtAltIniAmb" + n, 0.0, s.altIniMax, s.altIniDefault);
        // The end height's 15 m limit is the same for every zone; only the start height's limit
        // comes from the table.
        z.edtAltFin = std::make_unique<NumericEdit>("edtAltFinAmb" + n, 0.0, 15.0, s.altFinDefault);
        // Each edit says what it holds; the tab's labels are cut short.
        const std::string zona = " do Ambiente " + n + ", em metros";
        // Zone 1's length hint reads "Comprimento total do Ambiente 1, em metros".
        z.edtComp->SetHint((k == 1 ? "Comprimento total" : "Comprimento") + zona);
        z.edtDist->SetHint("Distância inicial" + zona);
        z.edtAltIni->SetHint("Altura inicial" + zona);
        z.edtAltFin->SetHint("Altura final" + zona);
        if (k == 2) z.gbAtivo->SetHint("Liga ou desliga o Ambiente 2");
        if (k == 3) z.gbAtivo->SetHint("Liga ou desliga o Ambiente 3; só com o Ambiente 2 ligado");
        z.imgAmb = std::make_unique<ImageView>("imgAmb" + n, 1);
    }
    // Only zone 1 has width edits, so they are plain members and not part of ZoneControls.
    edtLargIniAmb1.SetHint("Largura inicial do Ambiente 1, em metros");
    edtLargFinAmb1.SetHint("Largura final do Ambiente 1, em metros");

    for (int k = 1; k <= 2; ++k) {
        const std::string n = std::to_string(k);
        SetControls& s = set[k];
        s.gbTAVRO = std::make_unique<GroupBox>("gbTAVRO" + n,
                                               k == 1 ? "TAVRO 1 (MONO)" : "TAVRO 2 (LEFT)");
        // The angle edit and slider share the range -45 to 45 degrees, so either one can mirror
        // the other.
        s.edtAngulo = std::make_unique<NumericEdit>("edtAnguloTAVRO" + n, -45.0, 45.0, 0.0, 0);
        s.sldAngulo = std::make_unique<Slider>("sldAnguloTAVRO" + n, -45, 45, 1, 0, true);
        s.btnResetAngulo = std::make_unique<Button>("btnResetAnguloTAVRO" + n, "");
        s.lblResetAngulo = std::make_unique<Button>("lblResetAnguloTAVRO" + n, "reset");
        s.edtPosicao = std::make_unique<NumericEdit>("edtPosicaoTAVRO" + n, 0.0, 50.0, 0.0);
        // The plan-view build sets the real range from the zone's width.
        s.sldPosicao = std::make_unique<Slider>("sldPosicaoTAVRO" + n, 420, 9580, 100, 420, true);
        s.btnCentralizar = std::make_unique<Button>("btnCentralizarTAVRO" + n, "");
        s.lblCentralizar = std::make_unique<Button>("lblCentralizarTAVRO" + n, "centralizar");
    }
    // Set 2 and its divider start hidden because sldQtdTAVRO starts at one set.
    set[2].gbTAVRO->SetVisible(false);
    TAVRODivider2.SetVisible(false);
}

// Gathers the numeric edits (rig and listener heights, zone 1 widths, four per zone and two per
// set, twenty in all), then lets only those still being typed in run their exit.
void DesignControls::ConfirmaTextoDigitado() {
    std::vector<NumericEdit*> edicoes{&edtAlturaRig, &edtAlturaOuvinte, &edtLargIniAmb1,
                                      &edtLargFinAmb1};
    // The accessors use at(), so only zones 1 to 3 are reached.
    for (int k = 1; k <= 3; ++k)
        for (NumericEdit* e : {&edtCompAmb(k), &edtDistAmb(k), &edtAltIniAmb(k), &edtAltFinAmb(k)})
            edicoes.push_back(e);
    for (int k = 1; k <= 2; ++k) {
        edicoes.push_back(set[k].edtAngulo.get());
        edicoes.push_back(set[k].edtPosicao.get());
    }
    // Only the edit with the focus can hold typed text; the others are left
    // alone, their exit handlers would treat their values as a new entry.
    for (NumericEdit* e : edicoes)
        if (e->Digitando()) e->UserExit();
}

// With a 10 m start width, metade is 5000 − 420 = 4580. With one set, set 1 runs 420 to 9580,
// which matches the slider's initial range. With two sets, both sliders run 420 to 4580.
void DesignControls::AjustaFaixasDosConjuntos() {
    const double largura = edtLargIniAmb1.Value();
    const int metade = TruncToInt(largura / 2 * 1000) - kMargemConjunto;
    const bool dois = sldQtdTAVRO.Value() >= 2;
    Slider& p1 = *set[1].sldPosicao;
    Slider& p2 = *set[2].sldPosicao;
    p1.SetRange(kMargemConjunto, dois ? metade : TruncToInt(largura * 1000) - kMargemConjunto);
    // Set 2's range is set even with one set, so showing it later needs no new range.
    p2.SetRange(kMargemConjunto, metade);
}

} // namespace tavro

#pragma once
// Every design control of the main window, with its range, increment,
// default, hint and caption as the window starts. The controls hold most of
// the design; the handlers read and write them by these names.

#include "shell/Controls.h"

#include <array>
#include <memory>

namespace tavro {

inline constexpr int kMaxCaixas = 12;
inline constexpr int kFixacaoFlown = 0;
inline constexpr int kFixacaoStacked = 1;

/// Controls of one audience zone (1 to 3).
struct ZoneControls {
    std::unique_ptr<GroupBox> gbAtivo;    ///< "Ativo"; zones 2 and 3 carry a check box
    std::unique_ptr<NumericEdit> edtComp; ///< length, m
    std::unique_ptr<Slider> sldComp;      ///< length, mm
    std::unique_ptr<NumericEdit> edtDist; ///< start distance, m
    std::unique_ptr<NumericEdit> edtAltIni;
    std::unique_ptr<NumericEdit> edtAltFin;
    std::unique_ptr<ImageView> imgAmb; ///< explanatory picture of the zone
};

/// Controls of one plan-view set (1 or 2).
struct SetControls {
    std::unique_ptr<GroupBox> gbTAVRO;
    std::unique_ptr<NumericEdit> edtAngulo; ///< whole degrees
    std::unique_ptr<Slider> sldAngulo;
    std::unique_ptr<Button> btnResetAngulo;
    std::unique_ptr<Button> lblResetAngulo;
    std::unique_ptr<NumericEdit> edtPosicao; ///< m
    std::unique_ptr<Slider> sldPosicao;      ///< mm
    std::unique_ptr<Button> btnCentralizar;
    std::unique_ptr<Button> lblCentralizar;
};

class DesignControls {
public:
    DesignControls();

    // --- rig (side-view settings panel)
    GroupBox gbKDX10{"gbKDX10", "KDX12"};
    GroupBox gbSBQ05{"gbSBQ05", "SBQ50"};
    GroupBox gbBumper{"gbBumper", "BUMPER"};
    NumericEdit edtAlturaRig{"edtAlturaRig", 2.5, 15.0, 5.0, 2, 5};
    Slider sldAlturaRig{"sldAlturaRig", 2500, 15000, 100, 5000, true};
    TrackEdit edtFuro{"edtFuro", 1, 7, 1, 3, 1};
    RadioGroup rgFixacao{"rgFixacao", "Fixação", {"FLOWN", "STACKED"}, kFixacaoFlown};
    TrackEdit edtCaixas{"edtCaixas", 1, 10, 1, 10, 2};
    TrackEdit edtSubs{"edtSubs", 0, 2, 1, 1, 1};
    NumericEdit edtAlturaOuvinte{"edtAlturaOuvinte", 0.0, 3.0, 1.2};
    Label lblAlturaOuvinte{"lblAlturaOuvinte", "Altura do ouvinte:"};
    Button btnAutomatico{"btnAutomatico", "Automático"};

    /// The box tab control: tabs "1" to "12", each with "Graus:" and a splay control.
    PageControl PageControlKDX10;
    /// sldAngulo[k] for k = 1..12 (index 0 unused) so code reads like the names.
    std::array<std::unique_ptr<TrackEdit>, kMaxCaixas + 1> sldAngulo;
    /// Box pictures: 0..7 FLOWN at 0, 2, ..., 14 degrees; 8..15 STACKED.
    ImageView ImageView1{"ImageView1", 16};

    TrackEdit& Angulo(int k) { return *sldAngulo.at(k); }
    const TrackEdit& Angulo(int k) const { return *sldAngulo.at(k); }

    // --- venue (group "AMBIENTE")
    GroupBox gbAmbiente{"gbAmbiente", "AMBIENTE"};
    PageControl PageControlAmbiente;
    /// zone[1..3]; index 0 unused.
    std::array<ZoneControls, 4> zone;
    NumericEdit edtLargIniAmb1{"edtLargIniAmb1", 5.0, 50.0, 10.0};
    NumericEdit edtLargFinAmb1{"edtLargFinAmb1", 5.0, 50.0, 10.0};

    // Short names the handlers use.
    NumericEdit& edtCompAmb(int k) { return *zone.at(k).edtComp; }
    Slider& sldCompAmb(int k) { return *zone.at(k).sldComp; }
    NumericEdit& edtDistAmb(int k) { return *zone.at(k).edtDist; }
    NumericEdit& edtAltIniAmb(int k) { return *zone.at(k).edtAltIni; }
    NumericEdit& edtAltFinAmb(int k) { return *zone.at(k).edtAltFin; }
    GroupBox& gbAmbAtivo(int k) { return *zone.at(k).gbAtivo; }
    const NumericEdit& edtCompAmb(int k) const { return *zone.at(k).edtComp; }
    const Slider& sldCompAmb(int k) const { return *zone.at(k).sldComp; }
    const NumericEdit& edtDistAmb(int k) const { return *zone.at(k).edtDist; }
    const NumericEdit& edtAltIniAmb(int k) const { return *zone.at(k).edtAltIni; }
    const NumericEdit& edtAltFinAmb(int k) const { return *zone.at(k).edtAltFin; }
    const GroupBox& gbAmbAtivo(int k) const { return *zone.at(k).gbAtivo; }

    // --- plan view (settings panel of the plan view)
    GroupBox gbConjuntos{"gbConjuntos", "CONJUNTOS"};
    TrackEdit sldQtdTAVRO{"sldQtdTAVRO", 1, 2, 1, 1, 1};
    /// set[1..2]; index 0 unused.
    std::array<SetControls, 3> set;
    Label TAVRODivider2{"TAVRODivider2", ""};

    SetControls& Set(int k) { return set.at(k); }

    /// A set stands this far (mm) from either corner of the stage edge, or
    /// from its middle when there are two.
    static constexpr int kMargemConjunto = 420;
    /// The position sliders' ranges from the zone's start width and the
    /// number of sets: the whole edge for one set, half of it each for two.
    /// Set 2's range follows the halves even while it is not shown, so the
    /// ranges depend on the design alone.
    void AjustaFaixasDosConjuntos();

    /// Text typed into an edit and not yet entered is taken as leaving the
    /// edit takes it (brought into range, its exit handler run): a command
    /// that reads or replaces the design sees what the user meant to enter.
    void ConfirmaTextoDigitado();
};

} // namespace tavro

#pragma once
// The design record `ProjetoPadrao`: a complete design carried from one place
// to another (defaults at start-up and on Reset, a project file, the report),
// and its load into the window's controls.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tavro {

class DesignControls;
struct DesignState;

inline constexpr int kNomeProjetoMax = 150;
/// The rig's x reference, mm: 300 mm behind the stage edge. No control sets
/// it, so this is the only value the program writes.
inline constexpr int32_t kPosicaoXRigMm = -300;

/// Why a design is put on screen; what of the window around it changes with
/// it depends on the reason.
enum class MotivoAplicacao {
    /// A project file opened: the side view and the first zone tab come to
    /// the front and the view switches start as a new window's.
    Abertura,
    /// Undo or redo: the page in front and the view stay as the user left them.
    Historico,
    /// A coverage strategy's design: the page in front and the view stay too.
    Estrategia,
    /// Reset (the side view and the first zone tab come to the front) or a
    /// change of fixing mode: the mode's default design, the sets centred
    /// again, the view switches as a new window's.
    Reinicio,
    ModoNovo,
};

/// One design. Field order and widths follow the project file record.
struct TProjeto {
    std::string NomeProjeto; ///< UTF-8, at most 150 characters

    double CompAmb1 = 0, DistAmb1 = 0, AltIniAmb1 = 0, AltFinAmb1 = 0;
    double LargIniAmb1 = 0, LargFinAmb1 = 0;
    bool Amb2Ativo = false;
    double CompAmb2 = 0, DistAmb2 = 0, AltIniAmb2 = 0, AltFinAmb2 = 0;
    bool Amb3Ativo = false;
    double CompAmb3 = 0, DistAmb3 = 0, AltIniAmb3 = 0, AltFinAmb3 = 0;

    int32_t PosicaoXRigMm = 0;
    int32_t AlturaRigMm = 0;
    int16_t Furo = 0;
    int16_t Fixacao = 0;
    int32_t QtdSubs = 0;
    int32_t QtdCaixas = 0;
    std::array<double, 12> AngulosCaixas{};
    double AlturaOuvinte = 0;

    int16_t QtdTAVRO = 0;
    double AnguloTAVRO1 = 0, PosicaoTAVRO1 = 0, AnguloTAVRO2 = 0, PosicaoTAVRO2 = 0;

    friend bool operator==(const TProjeto&, const TProjeto&) = default;
};

/// What a failed apply puts back: the design on screen as a record, the
/// record of the file (with its name), the plan view's remembered set
/// angles, and the page and zone tab in front.
struct RetratoDoDesenho {
    TProjeto naTela;
    TProjeto projeto;
    double anguloAnterior1 = 0, anguloAnterior2 = 0;
    int pagina = 0, aba = 0;
};

/// One reason a record cannot be applied: the field, its value as text and why.
struct ProblemaProjeto {
    std::string campo;  ///< the record's field ("QtdCaixas")
    std::string valor;
    std::string motivo;
    std::string rotulo; ///< the field as the window labels it ("Caixas")

    friend bool operator==(const ProblemaProjeto&, const ProblemaProjeto&) = default;
};

/// The design on screen as a record: every field from its control or from the
/// design state it is applied from (rig position and height, the splays
/// applied to the drawing), the name as given. What a save writes.
///
/// A number still being typed into an edit counts as typed, unless
/// `soConfirmados`: then each edit gives the value it last committed, which
/// is what the drawing shows (it follows an edit only once it is left).
TProjeto CapturaProjeto(const DesignControls& c, const DesignState& estado, std::string nome,
                        bool soConfirmados = false);

/// What keeps a record from being applied: counts the drawing cannot hold
/// (boxes 1..12 and within what the subwoofers leave, subwoofers 0..2, hole
/// 1..7, mode 0/1, sets 1/2), a real that is not a finite number, a rig x
/// reference other than kPosicaoXRigMm. Lengths, heights and angles beyond
/// their controls' ranges are not problems: the load brings them into range.
/// Empty when the record can be applied.
std::vector<ProblemaProjeto> ValidaProjeto(const TProjeto& p);

/// The problems for a message box, a line each, the fields named as the
/// window labels them: the first kMaxProblemasDescritos, then "e mais N".
std::string DescreveProblemas(const std::vector<ProblemaProjeto>& problemas);
inline constexpr std::size_t kMaxProblemasDescritos = 5;

/// The problems for one line (the command line's): the first, and how many
/// more there are.
std::string ResumeProblemas(const std::vector<ProblemaProjeto>& problemas);

/// Default fill for a fixing mode (0 FLOWN, 1 STACKED): every field to its
/// default, trim height 5000 mm when flown and 0 when stacked; both plan-view
/// set angle memories are marked for re-centring (-90).
void PreenchePadrao(TProjeto& projeto, int fixacao, DesignState& estado);

/// Loads the venue and plan-view fields into their controls (zones 1 to 3,
/// the number of sets, their angles and positions). Zone 3 without zone 2
/// loads switched off. A value beyond a control's range is brought into it
/// before it is turned into the slider's whole number, and the edits of the
/// sets shown take their sliders' values (whole degrees, whole millimetres);
/// the position edit of a set that is not shown keeps the record's value.
void CarregaAmbienteEConjuntos(const TProjeto& projeto, DesignControls& c);

/// Loads the rig x reference, the fixing mode with its height ranges and the
/// listener height. The applied trim height is kept within the mode's range,
/// as the height controls are.
void CarregaFixacao(const TProjeto& projeto, DesignControls& c, DesignState& estado);

/// The splay of each box as it is loaded: the record's reals rounded to whole
/// degrees, ties to even (2,5 -> 2; 3,5 -> 4), within the splay control's
/// range (0..6 for box 1, 0..14 below it) so the drawing turns each box by
/// what its control shows. Index 0 is box 1.
std::array<int, 12> AngulosArredondados(const TProjeto& projeto);

} // namespace tavro

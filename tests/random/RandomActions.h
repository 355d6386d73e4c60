#pragma once
// Random user actions against a window without widgets, delivered the way the
// Qt window delivers them (text typed then the edit left, sliders moved with or
// without letting go, keyboard steps, check boxes, radio buttons, ribbon
// buttons and menus, keys, files saved, opened and dropped), and the
// invariants that must hold after every one of them. A failing run is cut
// down to a short list of actions that still fails; the list is text, one
// action a line, and replays as it reads.
//
// Everything reaches the window through its event loop (support/LacoDeEventos.h),
// with the physics ticks going through the window's own message pump:
//  - the user's input (most actions) is queued behind whatever is pending and
//    the loop turns until it has been handled: while the rig swings, a tick
//    is pending and the input is handled inside that tick, as in the window,
//    with whatever it starts (a modal dialog, the automatic fit);
//  - time passing (Tique, Assenta) turns the loop: ticks, the 500 ms settle
//    timer and the 300 ms start timer of the fit fire where they fall due,
//    inside ticks when ticks are slow (Carga sets how slow);
//  - a dropped file (Solta) is handed over and not waited for: the window
//    opens it at a later turn, after input that came right behind the drop.
// A new action that the user performs belongs in ExecutaEntrada; one that is
// not input decides in Executa how the loop delivers it.

#include "RandomReport.h"
#include "support/HeadlessForm.h"
#include "support/LacoDeEventos.h"
#include "support/PastaTemporaria.h"

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tavro::test {

enum class TipoAcao {
    Texto,           ///< a numeric edit: text typed, then the edit left
    TextoTrilha,     ///< a track edit: text typed
    PassoTrilha,     ///< a track edit: an arrow of its spin box
    Desliza,         ///< a slider dragged to a value, let go or not
    PassoDeslizador, ///< a slider stepped by the keyboard (committed when the key comes up)
    Marca,           ///< a group box's check
    Radio,           ///< a radio group's item
    Botao,           ///< a ribbon button
    Pagina,          ///< a ribbon page
    Menu,            ///< an entry of a popup menu, the menu opened first
    Tecla,           ///< a key through the window's key preview
    Tique,           ///< `valor` turns of the event loop (ticks and timers due)
    Assenta,         ///< half a second passes, the event loop turning
    Rola,            ///< a settings panel rolled up or down
    Aba,             ///< a tab chosen by the user
    Automatico,      ///< "Automático", the fit's dialog and waits run by the platform fake
    Salva,           ///< "Salvar": a name (valor says which kind) and a file in `alvo`'s folder
    Abre,            ///< "Abrir": the file saved last, or bytes made from `valor` (`alvo` says how)
    Relatorio,       ///< "Gerar PDF"; the name typed is the text, an empty text cancels
    Desfaz,          ///< undo (valor 0), redo (1), or undo then redo (2), by the keys
    Carga,           ///< the machine's load changes: a physics tick takes `valor` microseconds
    Solta,           ///< a file dropped on the window, bytes as for Abre
    Estrategia,      ///< a coverage strategy (`alvo` its menu entry); "Cancelar" pressed
                     ///< once the gauge reaches `valor` percent, never when `valor` < 0
    Clique,          ///< a left click on the side view at (valor, texto) world mm
    Troca,           ///< a click on ribbon page `valor` and, queued right behind it
                     ///< (handled while the page change lets messages in), the
                     ///< window's close (`alvo` "fecha") or `texto` typed into the
                     ///< edit `alvo`; after a close a new window takes over
};

struct Acao {
    TipoAcao tipo = TipoAcao::Tique;
    std::string alvo;  ///< control, menu entry or panel name
    std::string texto; ///< typed text
    int valor = 0;
    bool solta = true; ///< Desliza: the slider is let go afterwards; Texto: the edit is left
    bool ctrl = false;
    bool alt = false;
};

/// One line that LeAcao reads back.
std::string Descreve(const Acao& a);
std::optional<Acao> LeAcao(const std::string& linha);

/// The window under test and what the harness knows about what it did to it.
/// How often each kind of check and command ran: a run that never reached
/// a feature proves nothing about it.
struct Contagens {
    long emRepouso = 0;    ///< checks at rest
    long janelasNovas = 0; ///< comparisons with a new window
    long resets = 0, ajustes = 0, relatorios = 0;
    long salvos = 0, abertos = 0, recusados = 0; ///< files saved, opened, refused
    long desfeitos = 0;                          ///< undo and redo steps taken
    long ajustesNoTique = 0; ///< fits run inside a physics tick
    long timersNoTique = 0;  ///< window timers that fired inside a physics tick
    long soltosOcupado = 0;  ///< dropped files that came while the window was busy
    long reabertos = 0;      ///< saved files opened again in a new window
    long desfeitosComTexto = 0; ///< undo and redo met text typed and not entered
    long estrategias = 0;    ///< coverage strategies run to their end
    long estrategiasCanceladas = 0; ///< coverage strategies cancelled while they ran
    long mapasNoBalanco = 0; ///< maps asked for while the rig swung (ticks pending)
    long fechadosNaTroca = 0; ///< windows closed while a page change let messages in
    long textosNaTroca = 0;   ///< keys typed into an edit while a page change let messages in
    long mapasComparados = 0; ///< maps at rest compared with one drawn anew

    Contagens& operator+=(const Contagens& o) {
        emRepouso += o.emRepouso;
        janelasNovas += o.janelasNovas;
        resets += o.resets;
        ajustes += o.ajustes;
        relatorios += o.relatorios;
        salvos += o.salvos;
        abertos += o.abertos;
        recusados += o.recusados;
        desfeitos += o.desfeitos;
        ajustesNoTique += o.ajustesNoTique;
        timersNoTique += o.timersNoTique;
        soltosOcupado += o.soltosOcupado;
        reabertos += o.reabertos;
        desfeitosComTexto += o.desfeitosComTexto;
        estrategias += o.estrategias;
        estrategiasCanceladas += o.estrategiasCanceladas;
        mapasNoBalanco += o.mapasNoBalanco;
        fechadosNaTroca += o.fechadosNaTroca;
        textosNaTroca += o.textosNaTroca;
        mapasComparados += o.mapasComparados;
        return *this;
    }
};

class Mundo : public Contagens {
public:
    /// `amostraJanelaNova`: the share of rests at which the drawn pose is
    /// compared with a new window built from the same design (it costs a window).
    explicit Mundo(double amostraJanelaNova = 1.0, unsigned semente = 1);

    MainForm& f() { return *janela().form; }

    /// Runs one action through the event loop; an action on a control the
    /// user cannot reach (hidden, disabled, a tab not shown) does nothing, as
    /// in the window.
    void Executa(const Acao& a);
    /// The invariants after the action; an empty list when all hold.
    std::vector<std::string> Verifica(const Acao& a);

    /// Whether the user could act on this target now.
    bool Alcancavel(const Acao& a);

    /// The window under test; a new one after the user closed it.
    HeadlessForm& janela() { return *janela_; }
    /// The window's event loop around it; every action goes through it.
    LacoDeEventos& laco() { return *laco_; }
    /// sldAlturaRig moved and not let go: its value is not yet the rig's.
    bool arrastoAltura = false;
    /// An edit with text typed and not yet entered (the user is still in it).
    std::string editPendente;


private:
    std::unique_ptr<HeadlessForm> janela_ = std::make_unique<HeadlessForm>();
    std::unique_ptr<LacoDeEventos> laco_ = std::make_unique<LacoDeEventos>(*janela_);

    void VerificaSempre(std::vector<std::string>& falhas);
    void VerificaEmRepouso(std::vector<std::string>& falhas);
    void ComparaComJanelaNova(std::vector<std::string>& falhas);
    void ComparaComJanelaRecemAberta(std::vector<std::string>& falhas);
    void VerificaAjuste(std::vector<std::string>& falhas);
    /// The user's input, handled when the loop delivers it.
    void ExecutaEntrada(const Acao& a);
    void ExecutaSalva(const Acao& a);
    void ExecutaAbre(const Acao& a);
    /// The drop, and the open the window does at a later turn.
    void ExecutaSolta(const Acao& a);
    void AbreSolto(const std::string& arquivo);
    /// Opens `arquivo` by `abre` and checks what a refused or an opened file must leave.
    void VerificaAbertura(const std::string& arquivo, const std::function<void()>& abre);
    void ExecutaDesfaz(const Acao& a);
    /// Undo or redo while an edit holds typed text: the text is entered first, as a step.
    void ExecutaDesfazComTexto(const Acao& a);
    /// A strategy chosen (and perhaps cancelled); what it must leave is
    /// checked at once, with an undo and a redo of its step.
    void ExecutaEstrategia(const Acao& a);
    /// The page click and what came right behind it (Troca).
    void ExecutaTroca(const Acao& a);
    /// The user closes the window as TfrmMain's close does: an edit in use
    /// is left, changes not saved are discarded, the form is destroyed.
    /// Nothing happens while a long command holds the window.
    void Fecha();
    /// What a destroyed form must show: nothing built, nothing ticking.
    void VerificaFechada();
    /// A new window, as the program started again, with the harness's
    /// knowledge of the old one dropped.
    void Reabre();
    /// The shown map at rest against the one a click draws anew there.
    void ComparaMapaComUmNovo(std::vector<std::string>& falhas);
    /// What the window closed during a page change left wrong.
    std::vector<std::string> falhasDoFechamento_;
    /// The window was closed by the last action.
    bool fechada_ = false;
    /// Window timers that fired inside a tick in the windows closed so far.
    long timersDeJanelasFechadas_ = 0;
    /// What the strategies found wrong, reported with the other checks.
    std::vector<std::string> falhasDaEstrategia_;
    /// What undo and redo found wrong, reported with the other checks.
    std::vector<std::string> falhasDoHistorico_;
    /// The bytes an Abre action hands to the open.
    std::vector<std::uint8_t> BytesParaAbrir(const Acao& a);

    /// Where the actions' files go, and the last file saved.
    PastaTemporaria pasta_;
    std::string ultimoSalvo_;
    /// What the file actions found wrong, reported with the other checks.
    std::vector<std::string> falhasDosArquivos_;
    /// Odd splays (box, degrees) of files the window opened. The splay
    /// controls only ever make even splays, but a file is applied as it is
    /// stored: an odd splay it brings stays until that splay is edited, and
    /// undo and redo may bring it back.
    std::set<std::pair<int, int>> imparesDeArquivos_;

    double amostra_;
    std::mt19937 sorteio_;
    /// The last action ran the fit (the button could be clicked).
    bool ajustou_ = false;
    std::size_t pausasAntes_ = 0;
    /// Files dropped so far, each under a name of its own.
    int soltos_ = 0;
    /// The map on screen was drawn, or stayed, while the rig swung or an
    /// edit left it to be drawn again: once at rest it is compared with a
    /// map drawn anew.
    bool mapaNoBalanco_ = false;
    /// The last action's input was handled while the rig swung.
    bool entradaNoBalanco_ = false;
};

/// Chooses actions among what the window offers at the moment.
class Gerador {
public:
    explicit Gerador(unsigned semente) : rng_(semente) {}
    Acao Proxima(Mundo& m);

private:
    Acao Escolhe(Mundo& m);
    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
    std::string TextoReal(double lo, double hi);
    std::string TextoInteiro(int lo, int hi);

    std::mt19937 rng_;
    TipoAcao anterior_ = TipoAcao::Tique;
};

struct Resultado : Contagens {
    int acoes = 0;                  ///< actions run
    std::vector<Acao> historico;    ///< every action of the run
    std::vector<std::string> falha; ///< the first failure, empty when none
    int indiceFalha = -1;
};

/// Runs `n` actions from `semente`, stopping at the first failure.
Resultado Roda(unsigned semente, int n, double amostra);
/// Replays a list of actions, stopping at the first failure.
Resultado Repete(const std::vector<Acao>& acoes, double amostra);
/// The shortest list (by repeated removal of chunks and single actions) that
/// still fails.
std::vector<Acao> Encurta(std::vector<Acao> acoes, double amostra);

} // namespace tavro::test

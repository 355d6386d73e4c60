#pragma once
// The main window's state and behaviour without the widgets: the controls,
// the design state and record, the ribbon and menus, timers and panels, and
// the creation and destruction steps. The form builds the parts of the window
// and wires them; the parts know only what they are given and reach each
// other through the coordinator. The Qt window shows this object and forwards
// the user's input to it.

#include "aiming/AutomaticFit.h"
#include "aiming/EstrategiasDeCobertura.h"
#include "documents/Arquivos.h"
#include "documents/Relatorio.h"
#include "drawing/DrawingComponents.h"
#include "drawing/RigDrawing.h"
#include "drawing/RigPlacement.h"
#include "drawing/SideViewObjects.h"
#include "physics/RigPhysics.h"
#include "planview/Conjuntos.h"
#include "planview/PlanViewObjects.h"
#include "planview/VistaSuperior.h"
#include "form/CargaDaJanela.h"
#include "form/Coordenador.h"
#include "shell/DesignControls.h"
#include "shell/DesignState.h"
#include "form/HistoricoDaJanela.h"
#include "shell/Menus.h"
#include "shell/ModeloRig.h"
#include "shell/Platform.h"
#include "shell/ProgressDialog.h"
#include "shell/Projeto.h"
#include "venue/CoverageLines.h"
#include "venue/Legends.h"
#include "venue/MapaSpl.h"
#include "venue/Venue.h"
#include "view/CanvasAppearance.h"
#include "view/Teclado.h"
#include "view/Zoom.h"

#include <functional>
#include <random>

namespace tavro {

class MainForm {
public:
    /// `clock` replaces the physics timer's steady clock (tests).
    explicit MainForm(Platform& platform, TMSTimer::Clock clock = {});
    ~MainForm();
    MainForm(const MainForm&) = delete;
    MainForm& operator=(const MainForm&) = delete;

    /// Builds the initial design; runs once, after the window's widgets exist.
    void FormCreate();
    /// Stops and frees what FormCreate made; safe to call twice.
    void FormDestroy();
    /// FormDestroy has run: the window is closing, and nothing more may be
    /// built or drawn for it (a handler that let the window's messages in
    /// may find the close among them).
    bool Encerrado() const { return destroyed_; }

    /// "Sair" in the application menu.
    void bsAppMenu1Items3Click();

    /// A pseudo-random whole number from 0 to n - 1, seeded at FormCreate.
    int Random(int n);

    /// Loads `ProjetoPadrao` into the controls and rebuilds the side view, with
    /// the view switches back to a new window's. Does not start the physics;
    /// callers run ResetBumper afterwards.
    void ResetRig();
    /// The view state a new design starts with: every line kind and mask on,
    /// labels and map off, both grids shown, the ribbon images to match, the
    /// physics step flags cleared.
    void RestauraEstadoDaVista();
    /// Default design for the fixing mode in the controls, applied through
    /// Aplica (Reset, `reset` true, also brings the side view and the first
    /// zone tab to the front; a mode change does not).
    void Reinicia(bool reset);

    /// Puts a design on screen, the one way every caller does it (an opened
    /// file, undo and redo, a coverage strategy, Reset and a change of
    /// fixing mode, the command line, the tests): the record is validated,
    /// what is on screen is taken (Retrata), then the map taken off, the
    /// physics stopped, the record in `ProjetoPadrao` and the controls, the
    /// side view rebuilt, the physics restarted, every zone placed, the sets
    /// kept where the record has them (centred again for Reset and a new
    /// mode). What else of the window changes depends on the reason
    /// (MotivoAplicacao). A record that does not validate is a RangeError
    /// with nothing changed; a step that fails puts back what was taken and
    /// throws again: half a design is never left on screen.
    void Aplica(const TProjeto& projeto, MotivoAplicacao motivo);
    /// What a failed apply, fit or strategy puts back.
    RetratoDoDesenho Retrata() const;
    /// Puts back what Retrata took, with the physics restarted; the page
    /// and the view stay otherwise as they are.
    void Restaura(const RetratoDoDesenho& retrato);
    /// Undo and redo's Aplica: the page in front and the view stay.
    void AplicaDesenho(const TProjeto& projeto) { Aplica(projeto, MotivoAplicacao::Historico); }

    /// What the user has typed into the control with the focus and not yet
    /// entered is entered now, as leaving the control would (its handlers
    /// run; the focus stays): undo, redo, a save and the report then work on
    /// the design the user meant, not on half-typed text.
    void ConfirmaEdicaoEmUso();

    /// The design on screen as a record, with `ProjetoPadrao`'s name.
    TProjeto CapturaProjeto() const;

    /// A long command runs and lets the window handle its messages meanwhile
    /// (the report, the automatic fit): a file is not opened under it. The
    /// fit holds the window from its click until its dialog closes, not only
    /// while `AjusteEmCurso` holds back the splay handlers (its hole search
    /// runs without it).
    bool Ocupado() const {
        return relatorio.EmAndamento() || ajuste.EmCurso() || estado.AjusteEmCurso ||
               estrategias.EmCurso();
    }

    /// Takes the sound-pressure map off the canvas when it is shown; no map
    /// is drawn again for the edit under way.
    void ApagaMapa() {
        mapaPendente_ = false;
        tmrMapa.SetEnabled(false);
        if (estado.EscalaVisivel && ApagaEscala) ApagaEscala();
    }
    /// The design is about to change under the map. When the map is kept up
    /// to date ("Manter o mapa atualizado") it stays on the canvas and is
    /// drawn again in place once the rig has settled and no long command
    /// runs (faded while it waits); otherwise it is taken off.
    void MapaDesatualizado();
    /// With "Manter o mapa atualizado" on, the map (on the canvas, or taken
    /// off by a rebuild of its view) is drawn again once the rig has settled.
    void RedesenhaMapaDepois();
    /// Draws again the map that waits for it, when the rig and the window are
    /// ready; until then a map on the canvas that no longer shows the design
    /// is faded.
    void RedesenhaMapaPendente();
    /// The rig came to rest: a shown map, whatever its kind and whether or
    /// not it is kept up to date, was drawn or left while the rig swung and
    /// is drawn again for the rig at rest.
    void RedesenhaMapaAoAssentar();
    /// A map waits to be drawn again.
    bool MapaPendente() const { return mapaPendente_; }
    /// Removes the sound-pressure map of the active view (the map's ApagaEscala,
    /// wired by the form).
    std::function<void()> ApagaEscala;

    Platform& platform;
    DesignControls ctl;
    DesignState estado;
    TProjeto ProjetoPadrao;

    Ribbon bsRibbon1;
    PopupMenu visibilidadePopup{"visibilidadePopup"};
    PopupMenu gridPopupMenu{"gridPopupMenu"};
    /// The application menu: "Arquivos", "Impressão", "TAVRO 12 Series", "Sair".
    MenuItem bsAppMenu1{"bsAppMenu1", ""};

    RollPanel pnVistaLateral{"pnVistaLateral", "CONFIGURAÇÕES DO SISTEMA TAVRO LINE NO AMBIENTE",
                             200};
    RollPanel pnVistaSuperior{"pnVistaSuperior", "CONFIGURAÇÕES DA VISTA SUPERIOR", 129};
    /// Colour-scale panels beside each canvas; the map sets their widths.
    WidthPanel pnEscala1{"pnEscala1"};
    WidthPanel pnEscala2{"pnEscala2"};

    WindowTimer tmrAllSleep{"tmrAllSleep", 500};
    /// Looks again for a moment to draw a map kept up to date (edits that
    /// move no rig, a rig still swinging, a long command).
    WindowTimer tmrMapa{"tmrMapa", 100};
    /// Starts the automatic fit a moment after its dialog shows.
    WindowTimer tmrAtivaAutomatico{"tmrAtivaAutomatico", 300};
    /// The automatic fit's modal progress dialog.
    ProgressDialog ProgressDlg{"ProgressDlg", "Processando", "Ajuste Automático:"};
    /// Starts a coverage strategy's search a moment after its dialog shows.
    WindowTimer tmrAtivaEstrategia{"tmrAtivaEstrategia", 300};
    /// The coverage strategies' progress dialog, which can be cancelled.
    ProgressDialog DlgEstrategia{"DlgEstrategia", "Processando", "Otimizando a cobertura:"};

    /// Both canvases, their object stores and every object creator.
    DrawingComponents cd;
    /// The side-view objects the window updates after the rig build.
    SideViewObjects obj;
    /// The plan-view objects the window updates between plan-view rebuilds.
    PlanViewObjects planObj;
    /// The report's picture of the colour scale's labels, redrawn with each map.
    VectorPicture MetafileEscala;

    /// Runs the redraw chain the parts ask for.
    Coordenador coordenador{*this};

    // The parts of the window; each wires the events of its own controls.
    RigPhysics physics;
    RigDrawing rig{ctl, estado, cd, obj, platform, coordenador};
    RigPlacement placement{ctl, estado, cd, obj, bsRibbon1, rig, coordenador};
    Venue venue{ctl, estado, obj, coordenador};
    CoverageLines lines{ctl, estado, cd, obj, bsRibbon1, visibilidadePopup, coordenador};
    Legends legends{estado.LegendasVisiveis, cd, obj, bsRibbon1, coordenador};
    Zoom zoom{ctl, estado, cd, obj, bsRibbon1, platform, [this](int n) { return Random(n); }};
    CanvasAppearance appearance{{.legendasVisiveis = estado.LegendasVisiveis,
                                 .escalaVisivel = estado.EscalaVisivel,
                                 .coberturaOculta = estado.CoberturaOculta,
                                 .atualOculta = estado.AtualOculta,
                                 .sugeridaOculta = estado.SugeridaOculta},
                                cd,
                                bsRibbon1,
                                gridPopupMenu,
                                pnVistaLateral,
                                pnVistaSuperior,
                                coordenador};
    Teclado teclado{zoom, appearance, cd, platform};
    /// The plan view's sets and their handlers, and its rebuild.
    Conjuntos conjuntos{ctl, estado, cd, planObj, coordenador};
    VistaSuperior vistaSuperior{ctl, estado, cd, planObj, conjuntos, coordenador};
    /// "Gerar PDF" of the application menu's "Impressão" page.
    Relatorio relatorio{ReportWindow{platform, ctl, estado, ProjetoPadrao, cd, obj, bsRibbon1,
                                     pnVistaLateral, pnVistaSuperior}};
    MapaSpl mapa{{ctl, estado, cd, obj, planObj, bsRibbon1, pnEscala1, pnEscala2, MetafileEscala,
                  platform, [this] { coordenador.ZoomAuto(); }}};
    /// The automatic fit of the splays and the pick-up hole.
    AutomaticFit ajuste{ctl,
                        estado,
                        cd,
                        obj,
                        tmrAtivaAutomatico,
                        ProgressDlg,
                        platform,
                        coordenador,
                        [this](int n) { return Random(n); }};
    /// "Cobertura uniforme", "Queda de 3 dB" and "Queda de 6 dB" beside "Automático".
    EstrategiasDeCobertura estrategias{
        {.simulacaoAtiva = estado.SimulacaoAtiva,
         .anguloBumperAplicado = estado.AnguloBumperAplicado},
        DlgEstrategia,
        tmrAtivaEstrategia,
        platform,
        coordenador,
        {[this] { return CapturaProjeto(); },
         [this](const TProjeto& p) { Aplica(p, MotivoAplicacao::Estrategia); },
         [this] { return mapa.previsao.Ar(); }}};
    /// "Abrir" and "Salvar" of the application menu's "Arquivos" page, the
    /// current file and whether the design has changed since.
    CargaDaJanela cargaDoProjeto{*this};
    Arquivos arquivos{{platform, ctl, estado, ProjetoPadrao, bsRibbon1, cargaDoProjeto}};
    /// Undo and redo of the design, and the unsaved-changes mark.
    HistoricoDaJanela historico{*this};

private:
    void WireEvents();
    /// Aplica's steps, without the validation and the snapshot.
    void AplicaSemRetrato(const TProjeto& projeto, MotivoAplicacao motivo);

    std::minstd_rand random_;
    bool mapaPendente_ = false;
    bool created_ = false;
    bool destroyed_ = false;
};

} // namespace tavro

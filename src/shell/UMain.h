#pragma once
// The main window's state and behaviour without the widgets: the controls,
// the design state and record, the ribbon and menus, timers and panels, and
// the creation and destruction steps. The Qt window shows this object and
// forwards the user's input to it.

#include "drawing/DrawingComponents.h"
#include "drawing/RigDrawing.h"
#include "drawing/RigPlacement.h"
#include "drawing/SideViewObjects.h"
#include "physics/RigPhysics.h"
#include "planview/Conjuntos.h"
#include "planview/PlanViewObjects.h"
#include "planview/VistaSuperior.h"
#include "shell/DesignControls.h"
#include "shell/DesignState.h"
#include "shell/Menus.h"
#include "shell/Platform.h"
#include "shell/Projeto.h"
#include "venue/CoverageLines.h"
#include "venue/Legends.h"
#include "venue/Venue.h"
#include "view/CanvasAppearance.h"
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

    /// "Sair" in the application menu.
    void bsAppMenu1Items3Click();

    /// A pseudo-random whole number from 0 to n - 1, seeded at FormCreate.
    int Random(int n);

    /// Takes the sound-pressure map off the canvas when it is shown.
    void ApagaMapa() {
        if (estado.EscalaVisivel && ApagaEscala) ApagaEscala();
    }
    /// Removes the sound-pressure map; provided by the map's own code.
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
    WidthPanel pnEscala1{"pnEscala1"};
    WidthPanel pnEscala2{"pnEscala2"};

    WindowTimer tmrAllSleep{"tmrAllSleep", 500};
    WindowTimer tmrAtivaAutomatico{"tmrAtivaAutomatico", 300};

    /// Both canvases, their object stores and every object creator.
    DrawingComponents cd;
    /// The side-view objects the window updates after the rig build.
    SideViewObjects obj;
    /// The plan-view objects the set handlers update between rebuilds.
    PlanViewObjects planObj;

    // The window's behaviour, one subsystem each; they wire their own events.
    RigPhysics physics;
    RigDrawing rig{*this};
    RigPlacement placement{*this};
    Venue venue{*this};
    CoverageLines lines{*this};
    Legends legends{*this};
    Zoom zoom{*this};
    CanvasAppearance appearance{*this};
    /// The plan view's sets and their handlers, and its rebuild.
    Conjuntos conjuntos{ctl, estado, cd, planObj, LigacoesConjuntos()};
    VistaSuperior vistaSuperior{ctl, estado, cd, planObj, conjuntos, [this] { zoom.ZoomAuto(); }};

private:
    void WireEvents();
    Conjuntos::Ligacoes LigacoesConjuntos();

    std::minstd_rand random_;
    bool created_ = false;
    bool destroyed_ = false;
};

} // namespace tavro

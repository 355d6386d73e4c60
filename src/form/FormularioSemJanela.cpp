/*
 * Builds a MainForm with no window and drives it by hand: the physics clock is the relogio field,
 * advanced only by Tique and Assenta, and the platform's loop hook is routed to Laco. Dispoe sizes
 * both canvases from the layout and runs again whenever a view panel or scale panel reports a
 * change. Carrega and Abre apply a design, then call Assenta until the simulation stops or a step
 * limit is reached.
 */
#include "form/FormularioSemJanela.h"

#include "shell/Projeto.h"

#include <cmath>
#include <exception>
#include <initializer_list>

namespace tavro {

FormularioSemJanela::FormularioSemJanela(DisposicaoDasVistas disposicao)
    : FormularioSemJanela(std::make_unique<PlataformaNula>(), nullptr, disposicao) {}

FormularioSemJanela::FormularioSemJanela(PlataformaNula& plataforma)
    : FormularioSemJanela(nullptr, &plataforma, {}) {}

// propria_ is initialised before plataforma_, so the reference can bind to *propria_ when no
// platform is given.
FormularioSemJanela::FormularioSemJanela(std::unique_ptr<PlataformaNula> propria,
                                         PlataformaNula* dada, DisposicaoDasVistas disposicao)
    : propria_(std::move(propria)), plataforma_(dada ? *dada : *propria_), disposicao_(disposicao) {
    // The form reads its clock from relogio, so physics time moves only when this object steps it.
    form = std::make_unique<MainForm>(plataforma_, [this] { return relogio; });
    Dispoe();
    // As in the window: a panel that rolls or a scale that comes or goes
    // resizes its canvas at once, before the part that changed it goes on.
    for (Control* c : std::initializer_list<Control*>{&form->pnVistaLateral, &form->pnVistaSuperior,
                                                      &form->pnEscala1, &form->pnEscala2})
        c->Subscribe([this] { Dispoe(); });
    plataforma_.laco = [this] { Laco(); };
    form->FormCreate();
}

void FormularioSemJanela::Dispoe() {
    const DisposicaoDasVistas& d = disposicao_;
    MainForm& f = *form;
    auto poe = [&](Drawbox& canvas, int largura, int altura) {
        if (canvas.ViewportWidth() != largura || canvas.ViewportHeight() != altura)
            canvas.SetViewportSize(largura, altura);
    };
    // With the scale beside the view, the scale panel's width comes off the canvas: a 1016 layout
    // with an 80-wide panel gives a 936 canvas.
    const int escala1 = d.escalaAoLado ? f.pnEscala1.Width() : 0;
    const int escala2 = d.escalaAoLado ? f.pnEscala2.Width() : 0;
    poe(f.cd.cdDrawbox1, d.largura - escala1,
        f.pnVistaLateral.RolledUp() ? d.alturaLateralRecolhida : d.alturaLateral);
    poe(f.cd.cdDrawbox2, d.largura - escala2,
        f.pnVistaSuperior.RolledUp() ? d.alturaSuperiorRecolhida : d.alturaSuperior);
}

FormularioSemJanela::~FormularioSemJanela() {
    // The form goes first; the loop must not reach it while it is torn down.
    plataforma_.laco = nullptr;
    plataforma_.lacoModal = nullptr;
    form.reset();
}

void FormularioSemJanela::Tique() {
    relogio += kPassoS;
    form->physics.Simulacao().OnTick(kPassoS, relogio);
    // With kPassoS at 0.1, every fifth tick (5, 10, 15…) marks 0.5 s of clock and fires the armed
    // settle check.
    if (++tiques % 5 == 0 && form->tmrAllSleep.Enabled()) form->tmrAllSleep.Fire();
}

void FormularioSemJanela::Laco() {
    MainForm& f = *form;
    // While the physics timer runs, a turn is one tick only; the window timers wait until it
    // stops.
    if (f.physics.TimerFisica().Enabled()) {
        Tique();
        return;
    }
    if (f.tmrAllSleep.Enabled()) f.tmrAllSleep.Fire();
    if (f.tmrAtivaAutomatico.Enabled()) f.tmrAtivaAutomatico.Fire();
    if (f.tmrAtivaEstrategia.Enabled()) f.tmrAtivaEstrategia.Fire();
}

int FormularioSemJanela::Assenta(int limite) {
    int passos = 0;
    // rodada is also capped, so the loop ends even when the physics timer is off but the
    // simulation is still flagged active.
    for (int rodada = 0; form->estado.SimulacaoAtiva && passos < limite && rodada < limite;
         ++rodada) {
        for (int i = 0; i < 5 && form->physics.TimerFisica().Enabled(); ++i) {
            relogio += kPassoS;
            form->physics.Simulacao().OnTick(kPassoS, relogio);
            ++passos;
        }
        if (form->tmrAllSleep.Enabled()) form->tmrAllSleep.Fire();
    }
    return form->estado.SimulacaoAtiva ? -1 : passos;
}

int FormularioSemJanela::Carrega(const TProjeto& p) {
    form->Aplica(p, MotivoAplicacao::Abertura);
    return Assenta();
}

std::optional<std::string> FormularioSemJanela::Abre(const std::string& caminho, double limiteS) {
    // The command line prints one line: each error in its short form.
    const std::size_t antes = plataforma_.resumos.size();
    auto primeiroErro = [&]() -> std::optional<std::string> {
        if (plataforma_.resumos.size() > antes) return plataforma_.resumos[antes];
        return std::nullopt;
    };
    bool aberto = false;
    try {
        aberto = form->arquivos.AbreArquivo(caminho);
    } catch (const std::exception& e) {
        plataforma_.ShowError(e.what());
    }
    if (!aberto) {
        if (auto erro = primeiroErro()) return erro;
        return "Não foi possível abrir o projeto \"" + caminho + "\".";
    }
    // The seconds limit becomes a step count: 60 s at 0.1 s per step is 600 steps.
    const int limite = static_cast<int>(std::lround(limiteS / kPassoS));
    if (Assenta(limite) < 0)
        return "O rig do projeto \"" + caminho + "\" não assentou em " +
               std::to_string(std::lround(limiteS)) + " s.";
    return primeiroErro();
}

} // namespace tavro

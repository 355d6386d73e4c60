#pragma once
// A main form without a window, as tests and benchmarks drive it: a fake
// platform, a physics clock that only moves when told, a viewport the size
// the window gives its canvases, and the physics run to rest the way the
// window's timers would. The platform's message processing and modal
// dialogs turn a synchronous event loop: physics ticks first, then the
// window timers that are due.

#include "form/MainForm.h"
#include "support/FakePlatform.h"

#include <memory>

namespace tavro::test {

struct HeadlessForm {
    FakePlatform platform;
    double relogio = 0.0;
    long tiques = 0;
    std::unique_ptr<MainForm> form;

    /// Builds the form and runs FormCreate.
    HeadlessForm() {
        form = std::make_unique<MainForm>(platform, [this] { return relogio; });
        form->cd.cdDrawbox1.SetViewportSize(1016, 380);
        form->cd.cdDrawbox2.SetViewportSize(1016, 430);
        platform.laco = [this] { Laco(); };
        form->FormCreate();
    }

    /// One physics tick of 0.1 s, with the 500 ms settle check after every
    /// fifth while it is armed.
    void Tique() {
        relogio += 0.1;
        form->physics.Simulacao().OnTick(0.1, relogio);
        if (++tiques % 5 == 0 && form->tmrAllSleep.Enabled()) form->tmrAllSleep.Fire();
    }

    /// One turn of the event loop: a physics tick while the physics runs
    /// (the rig settles within a few hundred of them, long before a window
    /// timer of 300 ms or more is due), else the armed window timers.
    void Laco() {
        MainForm& f = *form;
        if (f.physics.TimerFisica().Enabled()) {
            Tique();
            return;
        }
        if (f.tmrAllSleep.Enabled()) f.tmrAllSleep.Fire();
        if (f.tmrAtivaAutomatico.Enabled()) f.tmrAtivaAutomatico.Fire();
        if (f.tmrAtivaEstrategia.Enabled()) f.tmrAtivaEstrategia.Fire();
    }

    /// Puts a design on screen the way opening a project does (the form's
    /// own apply) and hangs it. Returns what Assenta returns.
    int Carrega(const TProjeto& p) {
        form->Aplica(p, MotivoAplicacao::Abertura);
        return Assenta();
    }

    /// Steps the physics tick by tick while its timer runs and fires the
    /// settle check every five steps (500 ms of 0.1 s steps) while it is
    /// armed, until the rig has been turned. Returns the number of steps, or
    /// -1 when it did not settle within `limite`.
    int Assenta(int limite = 2000) {
        int passos = 0;
        for (int rodada = 0; form->estado.SimulacaoAtiva && passos < limite && rodada < limite;
             ++rodada) {
            for (int i = 0; i < 5 && form->physics.TimerFisica().Enabled(); ++i) {
                relogio += 0.1;
                form->physics.Simulacao().OnTick(0.1, relogio);
                ++passos;
            }
            if (form->tmrAllSleep.Enabled()) form->tmrAllSleep.Fire();
        }
        return form->estado.SimulacaoAtiva ? -1 : passos;
    }
};

} // namespace tavro::test

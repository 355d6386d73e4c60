#pragma once
// A main form without a window, as tests and benchmarks drive it: a fake
// platform, a physics clock that only moves when told, a viewport the size
// the window gives its canvases, and the physics run to rest the way the
// window's timers would.

#include "shell/UMain.h"
#include "support/FakePlatform.h"

#include <memory>

namespace tavro::test {

struct HeadlessForm {
    FakePlatform platform;
    double relogio = 0.0;
    std::unique_ptr<MainForm> form;

    /// Builds the form and runs FormCreate.
    HeadlessForm() {
        form = std::make_unique<MainForm>(platform, [this] { return relogio; });
        form->cd.cdDrawbox1.SetViewportSize(1016, 380);
        form->cd.cdDrawbox2.SetViewportSize(1016, 430);
        form->FormCreate();
    }

    /// Steps the physics tick by tick and fires the settle check every five
    /// steps (500 ms of 0.1 s steps) until the rig has been turned. Returns
    /// the number of steps, or -1 when it did not settle within `limite`.
    int Assenta(int limite = 2000) {
        int passos = 0;
        while (form->estado.SimulacaoAtiva && passos < limite) {
            for (int i = 0; i < 5; ++i) {
                relogio += 0.1;
                form->physics.Simulacao().OnTick(0.1, relogio);
                ++passos;
            }
            form->tmrAllSleep.Fire();
        }
        return form->estado.SimulacaoAtiva ? -1 : passos;
    }
};

} // namespace tavro::test

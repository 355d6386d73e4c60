#pragma once
// A main form without a window: fake platform, a physics clock that only
// moves when told, and helpers to run the physics to rest the way the
// window's timers would.

#include "drawing/SceneLookup.h"
#include "shell/UMain.h"
#include "support/FakePlatform.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace tavro::test {

class FormFixture : public ::testing::Test {
protected:
    FakePlatform platform;
    double relogio = 0.0;
    std::unique_ptr<MainForm> form;

    void SetUp() override {
        form = std::make_unique<MainForm>(platform, [this] { return relogio; });
        // A viewport as the window would report it, so fits have a size.
        form->cd.cdDrawbox1.SetViewportSize(1016, 380);
        form->cd.cdDrawbox2.SetViewportSize(1016, 430);
        form->FormCreate();
    }

    MainForm& f() { return *form; }
    DesignControls& c() { return form->ctl; }
    DesignState& s() { return form->estado; }
    ObjectStore& side() { return form->cd.cdDataModule1; }

    /// Steps the physics tick by tick and fires the settle check every five
    /// steps (500 ms of 0.1 s steps) until the rig has been turned. Returns
    /// the number of steps, or -1 when it did not settle.
    int Assenta(int limite = 2000) {
        int passos = 0;
        while (s().SimulacaoAtiva && passos < limite) {
            for (int i = 0; i < 5; ++i) {
                relogio += 0.1;
                form->physics.Simulacao().OnTick(0.1, relogio);
                ++passos;
            }
            form->tmrAllSleep.Fire();
        }
        return s().SimulacaoAtiva ? -1 : passos;
    }

    PolygonObject* Poligono(const std::string& nome) { return FindPolygon(side(), nome); }
    PolygonObject* Caixa(int k) { return Poligono("caixa_" + std::to_string(k)); }
    IPoint RefCaixa(int k) {
        PolygonObject* p = Caixa(k);
        EXPECT_NE(p, nullptr) << "caixa_" << k;
        return p ? p->Reference() : IPoint{};
    }
};

} // namespace tavro::test

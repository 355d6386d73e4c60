#pragma once
// A main form without a window: fake platform, a physics clock that only
// moves when told, and helpers to run the physics to rest the way the
// window's timers would.

#include "drawing/SceneLookup.h"
#include "form/MainForm.h"
#include "support/FakePlatform.h"
#include "support/HeadlessForm.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace tavro::test {

class FormFixture : public ::testing::Test {
protected:
    HeadlessForm janela;
    FakePlatform& platform = janela.platform;
    std::unique_ptr<MainForm>& form = janela.form;

    MainForm& f() { return *form; }
    DesignControls& c() { return form->ctl; }
    DesignState& s() { return form->estado; }
    ObjectStore& side() { return form->cd.cdDataModule1; }

    /// Runs the physics to rest; see HeadlessForm::Assenta.
    int Assenta(int limite = 2000) { return janela.Assenta(limite); }

    PolygonObject* Poligono(const std::string& nome) { return FindPolygon(side(), nome); }
    PolygonObject* Caixa(int k) { return Poligono("caixa_" + std::to_string(k)); }
    IPoint RefCaixa(int k) {
        PolygonObject* p = Caixa(k);
        EXPECT_NE(p, nullptr) << "caixa_" << k;
        return p ? p->Reference() : IPoint{};
    }
};

} // namespace tavro::test

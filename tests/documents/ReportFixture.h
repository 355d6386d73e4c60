#pragma once
// The report run on a whole headless form: its window parts for the view
// pages, and counts of the objects a creator has in a store.

#include "documents/Relatorio.h"
#include "documents/ReportViewPages.h"
#include "support/FormFixture.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tavro::test {

class ReportFixture : public FormFixture {
protected:
    ObjectStore& plan() { return form->cd.cdDataModule2; }

    ReportWindow Janela() {
        MainForm& m = f();
        return ReportWindow{platform, m.ctl,       m.estado,         m.ProjetoPadrao,  m.cd,
                            m.obj,    m.bsRibbon1, m.pnVistaLateral, m.pnVistaSuperior};
    }

    static int DoCriador(const ObjectStore& store, const Creator& c) {
        int n = 0;
        store.ForEach([&](const DrawObject& o) { n += o.GetCreator() == &c ? 1 : 0; });
        return n;
    }

    template <class T>
    static std::vector<const T*> DoCriadorComo(const ObjectStore& store, const Creator& c) {
        std::vector<const T*> out;
        store.ForEach([&](const DrawObject& o) {
            if (o.GetCreator() == &c) out.push_back(dynamic_cast<const T*>(&o));
        });
        return out;
    }
};

} // namespace tavro::test

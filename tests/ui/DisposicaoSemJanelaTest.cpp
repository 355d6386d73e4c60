// The command line makes its pictures and reports on the form without a
// window, laid out as the main window is on a common screen: each step that
// resizes a canvas in the window (a panel rolled, a scale shown or taken
// away, the other page in front) must give the windowless canvas the same
// size at the same moment, or the view would be fitted, and the scale drawn,
// to another size than the user sees.

#include "form/FormularioSemJanela.h"
#include "ui/SemJanela.h"
#include "ui/TfrmMain.h"

#include <QApplication>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tavro::ui {
namespace {

std::pair<int, int> TamanhoNaFrente(const MainForm& f) {
    const Drawbox& canvas = f.bsRibbon1.ActivePage() == 0 ? f.cd.cdDrawbox1 : f.cd.cdDrawbox2;
    return {canvas.ViewportWidth(), canvas.ViewportHeight()};
}

TEST(DisposicaoSemJanela, EveryCanvasSizeIsTheWindowsAtTheSameStep) {
    std::vector<std::string> erros;
    auto janela = std::make_unique<TfrmMain>([&](const std::string& t) { erros.push_back(t); });
    janela->setAttribute(Qt::WA_DontShowOnScreen);
    janela->resize(1280, 800);
    janela->show();
    QApplication::processEvents();
    FormularioSemJanela sem(kDisposicaoDaJanela);

    const struct {
        const char* passo;
        std::function<void(MainForm&)> faz;
    } passos[] = {
        {"ao abrir", [](MainForm&) {}},
        {"painel lateral recolhido", [](MainForm& f) { f.pnVistaLateral.SetRolledUp(true); }},
        {"mapa lateral", [](MainForm& f) { f.mapa.DesenhaEscala(); }},
        {"mapa lateral apagado", [](MainForm& f) { f.mapa.ApagaEscala(); }},
        {"painel lateral aberto", [](MainForm& f) { f.pnVistaLateral.SetRolledUp(false); }},
        {"vista superior", [](MainForm& f) { f.bsRibbon1.SetActivePage(1); }},
        {"mapa superior", [](MainForm& f) { f.mapa.DesenhaEscala(); }},
        {"painel superior recolhido", [](MainForm& f) { f.pnVistaSuperior.SetRolledUp(true); }},
        {"mapa superior apagado", [](MainForm& f) { f.mapa.ApagaEscala(); }},
        {"vista lateral outra vez", [](MainForm& f) { f.bsRibbon1.SetActivePage(0); }},
    };
    for (const auto& p : passos) {
        SCOPED_TRACE(p.passo);
        p.faz(janela->Form());
        p.faz(*sem.form);
        // Read before the window's queue runs: the window resizes at once,
        // and a fit that follows the change in the same handler sees it.
        EXPECT_EQ(TamanhoNaFrente(*sem.form), TamanhoNaFrente(janela->Form()));
        QApplication::processEvents();
        EXPECT_EQ(TamanhoNaFrente(*sem.form), TamanhoNaFrente(janela->Form()));
    }
    EXPECT_TRUE(erros.empty());
    EXPECT_TRUE(sem.Erros().empty());
}

} // namespace
} // namespace tavro::ui

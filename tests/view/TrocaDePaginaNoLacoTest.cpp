// The ribbon's page change with the window's event loop around it: the
// change lets the window handle its pending messages before the new page
// comes to the front, so a dropped file's open or the user's input can run
// inside it, and an open's own page change can have the user's input inside
// it. Whatever nests, the window must end as the same steps one after the
// other leave it. The form's messages go through the window's message pump
// (support/LacoDeEventos.h).

#include "documents/ProjectFile.h"
#include "drawing/ObjectKinds.h"
#include "support/ControlSnapshot.h"
#include "support/HeadlessForm.h"
#include "support/LacoDeEventos.h"
#include "support/PastaTemporaria.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace tavro::test {
namespace {

/// Every object of a view as a line: kind, where it stands, how far it
/// reaches and whether it is painted, so two views compare object by object.
std::vector<std::string> Objetos(const ObjectStore& vista) {
    std::vector<std::string> linhas;
    vista.ForEach([&](const DrawObject& o) {
        std::string l = std::string(o.ClassName()) + " (" + std::to_string(o.Reference().x) +
                        ", " + std::to_string(o.Reference().y) + ")";
        if (const auto b = o.Bounds())
            l += " [" + std::to_string(b->minX) + ", " + std::to_string(b->minY) + ", " +
                 std::to_string(b->maxX) + ", " + std::to_string(b->maxY) + "]";
        if (o.Kind() == ObjectKind::Polygon)
            l += " '" + static_cast<const PolygonObject&>(o).Name() + "'";
        l += o.IsShown() ? " visível" : " oculto";
        linhas.push_back(std::move(l));
    });
    return linhas;
}

/// A design whose plan view differs from a new window's: two sets, neither
/// centred, both turned.
TProjeto ProjetoDoArquivo() {
    TProjeto p;
    DesignState e;
    PreenchePadrao(p, kFixacaoFlown, e);
    p.NomeProjeto = "Sala solta";
    p.QtdTAVRO = 2;
    p.PosicaoTAVRO1 = 2.5;
    p.AnguloTAVRO1 = 20;
    p.PosicaoTAVRO2 = 7.25;
    p.AnguloTAVRO2 = -15;
    return p;
}

std::string GravaRegistro(const PastaTemporaria& pasta, const TProjeto& p) {
    RegistroProjeto r{};
    GravaCampos(p, r);
    const std::string arquivo = pasta.Arquivo("solto.tvp");
    EscreveBytes(arquivo, std::vector<std::uint8_t>(r.begin(), r.end()));
    return arquivo;
}

/// What the user sees and what a save would write.
struct Estado {
    int pagina = 0;
    TProjeto projeto;
    std::vector<std::string> controles;
    std::vector<std::string> vistaSuperior;
};

Estado Le(MainForm& f) {
    Estado e{f.bsRibbon1.ActivePage(), f.CapturaProjeto(), Controles(f.ctl), {}};
    // Behind the side view the plan view is rebuilt before it comes back;
    // only the one in front is what the user sees.
    if (e.pagina == 1) e.vistaSuperior = Objetos(f.cd.cdDataModule2);
    return e;
}

struct Caso {
    const char* nome;
    int paginaInicial;
    /// The open waits behind the input, as a drop's open does when the input
    /// was already queued: it runs inside the input's page change. Otherwise
    /// the open runs first and the input waits inside the open's page change.
    bool abreDepois;
    /// The user's input after the drop, as the window would run it.
    std::function<void(MainForm&)> entrada;
};

std::ostream& operator<<(std::ostream& os, const Caso& c) { return os << c.nome; }

class TrocaDePaginaNoLaco : public ::testing::TestWithParam<Caso> {};

// A file is dropped and the user goes on at once. Whichever of the open and
// the input the window takes first, the other waits in the queue while the
// first one's page change processes messages. The window must end as the
// open and then the input, one after the other, leave a window that was
// never in a nest.
TEST_P(TrocaDePaginaNoLaco, ADropAndTheInputAfterItEndAsTheOpenThenTheInput) {
    const Caso& caso = GetParam();
    PastaTemporaria pasta;
    const std::string arquivo = GravaRegistro(pasta, ProjetoDoArquivo());

    // One after the other.
    HeadlessForm simples;
    Estado esperado;
    {
        MainForm& f = *simples.form;
        LacoDeEventos laco(simples);
        laco.Espera(3000);
        laco.Executa([&] { f.bsRibbon1.SetActivePage(caso.paginaInicial); });
        // The input comes as soon as the open is done, the rig still swinging.
        laco.Executa([&] { ASSERT_TRUE(f.arquivos.AbreArquivo(arquivo)); });
        laco.Executa([&] { caso.entrada(f); });
        laco.Espera(3000);
        esperado = Le(f);
    }

    // Both in one turn of the loop.
    HeadlessForm janela;
    MainForm& f = *janela.form;
    LacoDeEventos laco(janela);
    laco.Espera(3000);
    laco.Executa([&] { f.bsRibbon1.SetActivePage(caso.paginaInicial); });
    laco.Espera(3000);
    bool aberto = false;
    auto abre = [&] { aberto = f.arquivos.AbreArquivo(arquivo); };
    // A drop's open is queued when the drop is over, behind what came meanwhile.
    if (caso.abreDepois) laco.Entrada([&] { laco.Entrada(abre); });
    else laco.Entrada(abre);
    laco.Executa([&] { caso.entrada(f); });
    laco.Espera(3000);
    ASSERT_TRUE(aberto);
    ASSERT_TRUE(janela.platform.errors.empty()) << janela.platform.errors.front();
    const Estado obtido = Le(f);

    EXPECT_EQ(obtido.pagina, esperado.pagina);
    EXPECT_TRUE(obtido.projeto == esperado.projeto);
    EXPECT_EQ(obtido.controles, esperado.controles);
    EXPECT_EQ(obtido.vistaSuperior, esperado.vistaSuperior);
}

INSTANTIATE_TEST_SUITE_P(
    Entradas, TrocaDePaginaNoLaco,
    ::testing::Values(
        // The user's change to the plan view runs first; the open runs inside
        // it, before the plan view comes to the front.
        Caso{"vista superior, abertura dentro da troca", 0, true,
             [](MainForm& f) { f.bsRibbon1.SetActivePage(1); }},
        // From the plan view the open brings the side view to the front; the
        // click back to the plan view must not vanish inside that change.
        Caso{"vista superior, clique dentro da abertura", 1, false,
             [](MainForm& f) { f.bsRibbon1.SetActivePage(1); }},
        // A set's angle moved meanwhile belongs to the opened design.
        Caso{"ângulo do conjunto 1 dentro da abertura", 1, false,
             [](MainForm& f) {
                 f.ctl.Set(1).sldAngulo->SetValue(-30);
                 f.ctl.Set(1).sldAngulo->UserRelease();
             }},
        // The same with the trim height, a control of the side view.
        Caso{"altura do rig dentro da abertura", 1, false, [](MainForm& f) {
                 f.ctl.sldAlturaRig.SetValue(9000);
                 f.ctl.sldAlturaRig.UserRelease();
             }}));

} // namespace
} // namespace tavro::test

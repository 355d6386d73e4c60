// Any bytes handed to the open of a project, in a window without widgets
// that lives across runs: the reader, the checks and the load into the
// controls and the drawing. A file is either refused with one message and
// the design on screen left exactly as it was, or it loads a design the
// window can hold, whose physics steps, and which saves back as it reads.

#include "documents/ProjectFile.h"
#include "support/HeadlessForm.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using tavro::MainForm;
using tavro::TProjeto;

// How many inputs loaded and how many were refused, said at the end of a run.
long abertos = 0, recusados = 0;

void Conta() {
    std::fprintf(stderr, "fuzz_projeto: %ld abertos, %ld recusados\n", abertos, recusados);
}

tavro::test::HeadlessForm& Janela() {
    // Built once: a window per input would be most of the run. Never freed,
    // so the leak check at exit does not see it as lost.
    static auto* janela = [] {
        std::atexit(Conta);
        return new tavro::test::HeadlessForm;
    }();
    return *janela;
}

[[noreturn]] void Falha(const char* o_que) {
    std::fprintf(stderr, "fuzz_projeto: %s\n", o_que);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tavro::test::HeadlessForm& janela = Janela();
    MainForm& f = *janela.form;
    const TProjeto antes = f.CapturaProjeto();
    const TProjeto padraoAntes = f.ProjetoPadrao;
    const int pagina = f.bsRibbon1.ActivePage();
    janela.platform.errors.clear();

    const bool aberto = f.arquivos.AbreBytes({data, size}, "fuzz.tvp");
    if (!aberto) {
        ++recusados;
        if (janela.platform.errors.size() != 1) Falha("recusado sem uma mensagem");
        if (!(f.CapturaProjeto() == antes)) Falha("um arquivo recusado mudou o projeto na tela");
        if (!(f.ProjetoPadrao == padraoAntes)) Falha("um arquivo recusado mudou ProjetoPadrao");
        if (f.bsRibbon1.ActivePage() != pagina) Falha("um arquivo recusado trocou a página");
        // Now and then the plan view in front, so that the next open leaves it.
        if (size > 0 && data[0] == 0x2A) f.bsRibbon1.SetActivePage(1);
        return 0;
    }
    ++abertos;
    if (!janela.platform.errors.empty()) Falha("aberto com uma mensagem de erro");
    if (f.arquivos.Modificado()) Falha("aberto e já modificado");
    const TProjeto agora = f.CapturaProjeto();
    if (!tavro::ValidaProjeto(agora).empty()) Falha("aberto um projeto que não se abriria");
    // What the window holds saves and reads back as itself.
    tavro::RegistroProjeto r{};
    tavro::GravaCampos(agora, r);
    if (!(tavro::LeCampos(r) == agora)) Falha("o projeto aberto não se lê como foi gravado");
    // The rig swings for a while; a fault in the physics or in turning the
    // drawing shows here.
    janela.Assenta(60);
    return 0;
}

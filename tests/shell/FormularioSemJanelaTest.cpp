// The windowless form the command line's batch runs use: a project file
// opened on it hangs still with the file's design, and a file that cannot be
// opened is said in words and leaves the design as it was.

#include "base/Errors.h"
#include "documents/ProjectFile.h"
#include "form/FormularioSemJanela.h"
#include "shell/DesignState.h"
#include "shell/Projeto.h"
#include "shell/ProgressDialog.h"
#include "documents/DrawCommands.h"
#include "support/PastaTemporaria.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tavro {
namespace {

using test::PastaTemporaria;

// Starts from the defaults for mounting 0, then sets a name and eight boxes with splays 0 to 7
// degrees. The design therefore differs from a new form's and shows whether opening took effect.
TProjeto ProjetoDeOito() {
    TProjeto p;
    DesignState estado;
    PreenchePadrao(p, 0, estado);
    p.NomeProjeto = "Sala de ensaio";
    p.QtdCaixas = 8;
    for (int k = 0; k < 8; ++k) p.AngulosCaixas[k] = k;
    return p;
}

// Encodes the design into a full record and writes only its first `tamanho` bytes. A size below
// `kTamanhoRegistro` gives a cut-off file. `tamanho` must not exceed the record's length.
void Escreve(const std::string& caminho, const TProjeto& p, std::size_t tamanho) {
    RegistroProjeto r{};
    GravaCampos(p, r);
    test::EscreveBytes(caminho, std::vector<std::uint8_t>(r.begin(), r.begin() + tamanho));
}

TEST(FormularioSemJanela, OpensAFileAndHangsItsDesignStill) {
    PastaTemporaria pasta;
    const std::string arquivo = pasta.Arquivo("oito.tvp");
    const TProjeto escrito = ProjetoDeOito();
    Escreve(arquivo, escrito, kTamanhoRegistro);

    FormularioSemJanela f;
    // A new form must not already have eight boxes, or the checks below could pass without the
    // file being read.
    ASSERT_NE(f.form->CapturaProjeto().QtdCaixas, escrito.QtdCaixas);
    // An empty result means success. The message after it is evaluated only when the check fails,
    // so `*falha` is read only when a failure is present.
    const auto falha = f.Abre(arquivo);
    EXPECT_FALSE(falha) << *falha;
    EXPECT_TRUE(f.Erros().empty());
    // After opening, the simulation is stopped and its timer is off, so the design hangs still.
    EXPECT_FALSE(f.form->estado.SimulacaoAtiva);
    EXPECT_FALSE(f.form->physics.TimerFisica().Enabled());
    // The physics clock moved only by the ticks the settle took.
    EXPECT_GT(f.relogio, 0.0);
    const TProjeto aberto = f.form->CapturaProjeto();
    EXPECT_EQ(aberto.NomeProjeto, escrito.NomeProjeto);
    EXPECT_EQ(aberto.QtdCaixas, escrito.QtdCaixas);
    EXPECT_EQ(aberto.AngulosCaixas, escrito.AngulosCaixas);
    // The same design as the record put on the form by hand: one load.
    FormularioSemJanela g;
    // Reference for the comparison: the file read and decoded by hand, then loaded onto a second
    // form.
    ASSERT_GE(g.Carrega(LeCampos(LeArquivoProjeto(arquivo))), 0);
    EXPECT_EQ(aberto, g.form->CapturaProjeto());
    EXPECT_EQ(f.form->estado.AnguloBumperAplicado, g.form->estado.AnguloBumperAplicado);
}

struct Recusa {
    const char* nome;
    std::function<void(const std::string&)> prepara;
};

class FormularioSemJanelaRecusa : public ::testing::TestWithParam<Recusa> {};

TEST_P(FormularioSemJanelaRecusa, SaysWhyAndKeepsTheDesign) {
    PastaTemporaria pasta;
    const std::string arquivo = pasta.Arquivo("ruim.tvp");
    GetParam().prepara(arquivo);

    FormularioSemJanela f;
    // Settles first so `antes` is the rested design that a refused file must leave untouched.
    ASSERT_GE(f.Assenta(), 0);
    const TProjeto antes = f.form->CapturaProjeto();
    const auto falha = f.Abre(arquivo);
    ASSERT_TRUE(falha);
    EXPECT_FALSE(falha->empty());
    EXPECT_EQ(f.form->CapturaProjeto(), antes);
    EXPECT_FALSE(f.form->estado.SimulacaoAtiva);
}

// Three files that cannot be opened: none at the path, half a record, and zero bytes.
INSTANTIATE_TEST_SUITE_P(
    Arquivos, FormularioSemJanelaRecusa,
    ::testing::Values(
        Recusa{"Missing", [](const std::string&) {}},
        Recusa{"Truncated",
               [](const std::string& a) { Escreve(a, ProjetoDeOito(), kTamanhoRegistro / 2); }},
        Recusa{"Empty", [](const std::string& a) { test::EscreveBytes(a, {}); }}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(PlataformaNula, WithoutAWriterAPdfFailsInsteadOfPassingForWritten) {
    PlataformaNula p;
    const report::Document documento{};
    // With no PDF writer set, writing throws `FileError`. Once a writer is set, the call hands it
    // the path.
    EXPECT_THROW(p.WritePdf(documento, "/tmp/x.pdf"), FileError);
    std::vector<std::string> escritos;
    p.escritorPdf = [&](const report::Document&, const std::string& c) { escritos.push_back(c); };
    p.WritePdf(documento, "/tmp/y.pdf");
    EXPECT_EQ(escritos, std::vector<std::string>{"/tmp/y.pdf"});
}

TEST(PlataformaNula, AModalDialogTurnsTheLoopUntilItCloses) {
    PlataformaNula p;
    ProgressDialog dialogo{"dlgTeste", "Teste", "Esperando"};
    int voltas = 0;
    // Called on each turn of the modal loop. Closing the dialog on the third turn makes
    // `ShowModal` return after exactly three turns.
    p.laco = [&] {
        if (++voltas == 3) dialogo.Close();
    };
    p.ShowModal(dialogo);
    EXPECT_EQ(voltas, 3);
    EXPECT_FALSE(dialogo.IsOpen());
}

} // namespace
} // namespace tavro

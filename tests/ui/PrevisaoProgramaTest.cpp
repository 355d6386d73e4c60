// `tavro12 --previsao pontos.csv [--temperatura C] [--umidade %] projeto.tvp`
// started as a script starts it: the CSV on standard output for the rig as
// it settles, the air from the options, and every bad input ending the run
// with one line on standard error and nothing on standard output.

#include "acoustics/PistoesDoRig.h"
#include "acoustics/PrevisaoNosPontos.h"
#include "documents/ProjectFile.h"
#include "shell/DesignState.h"
#include "shell/ModeloRig.h"
#include "shell/Projeto.h"
#include "support/ExecucaoDoPrograma.h"
#include "support/PastaTemporaria.h"
#include "ui/TfrmMain.h"

#include <QApplication>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace tavro::ui {
namespace {

using test::PastaTemporaria;

using Execucao = test::ExecucaoDoPrograma;

// Builds the default project through PreenchePadrao with a throwaway DesignState, lets `muda`
// change it, then packs its fields with GravaCampos into a value-initialized RegistroProjeto and
// writes the whole record as the project file.
void EscreveProjeto(const std::string& caminho, const std::function<void(TProjeto&)>& muda = {}) {
    TProjeto p;
    DesignState estado;
    PreenchePadrao(p, 0, estado);
    if (muda) muda(p);
    RegistroProjeto r{};
    GravaCampos(p, r);
    test::EscreveBytes(caminho, std::vector<std::uint8_t>(r.begin(), r.end()));
}

// Writes the text byte for byte with no line ending added, so each case sets exactly which
// separators, blank lines and final newline the points file has.
void EscreveTexto(const std::string& caminho, const std::string& texto) {
    test::EscreveBytes(caminho, std::vector<std::uint8_t>(texto.begin(), texto.end()));
}

class PrevisaoPrograma : public ::testing::Test {
public:
    /// Runs the program in the test's folder with no display to talk to.
    Execucao Roda(const QStringList& argumentos) {
        // Runs in the temporary folder, so relative names such as "pontos.csv" and "palco.tvp"
        // resolve to the files the test wrote there.
        return test::RodaPrograma(argumentos, pasta.Caminho().string());
    }
    std::string Arquivo(const char* nome) const { return pasta.Arquivo(nome); }

    PastaTemporaria pasta;
};

// A hung rig whose splays tip it as it settles: the prediction must be of
// the settled rig, the one the window shows.
void ProjetoInclinado(TProjeto& p) {
    p.QtdCaixas = 8;
    p.AngulosCaixas = {0, 2, 4, 6, 8, 10, 10, 10, 0, 0, 0, 0};
}

// The prediction from the command line must match the one computed here from the window's settled
// rig, and must differ from the one for the rig at zero bumper angle.
TEST_F(PrevisaoPrograma, WritesTheCsvOfTheSettledRigInTheAirAskedFor) {
    EscreveProjeto(Arquivo("palco.tvp"), ProjetoInclinado);
    // Mixes formats on purpose: ';' with a decimal comma, a blank line, ',' with a decimal point,
    // then integers; all three are expected to read as the points on the next lines below.
    EscreveTexto(Arquivo("pontos.csv"), "8;1,2\n\n15.5,1.2\n30;3\n");
    const Execucao r = Roda({"--previsao", "pontos.csv", "--temperatura", "30", "--umidade", "20",
                             "palco.tvp"});
    ASSERT_TRUE(r.terminou);
    ASSERT_EQ(r.status, 0) << r.erros.toStdString();
    EXPECT_TRUE(r.erros.isEmpty()) << r.erros.toStdString();

    // The same project in the window, settled, predicted in the same air.
    std::vector<std::string> erros;
    auto janela = std::make_unique<TfrmMain>([&](const std::string& t) { erros.push_back(t); });
    janela->show();
    ASSERT_TRUE(janela->AbreArquivo(QString::fromStdString(Arquivo("palco.tvp"))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !janela->Form().estado.SimulacaoAtiva; }, 30000));
    const MainForm& f = janela->Form();
    // Without a tip, the settled and hanging predictions would coincide and the EXPECT_NE below
    // could not tell them apart.
    ASSERT_NE(f.estado.AnguloBumperAplicado, 0.0) << "the rig should tip as it settles";
    CondicoesDoAr ar;
    ar.temperaturaC = 30.0;
    ar.umidadePercent = 20.0;
    // Both predictions use the same air as the command line, so the only difference between them
    // is the bumper angle passed to CalculaModeloRig.
    const Previsao settled(
        PistoesDoRig(CalculaModeloRig(f.CapturaProjeto(), f.estado.AnguloBumperAplicado)), ar);
    const Previsao hanging(PistoesDoRig(CalculaModeloRig(f.CapturaProjeto(), 0.0)), ar);
    const std::vector<RPoint> pontos{{8, 1.2}, {15.5, 1.2}, {30, 3}};
    EXPECT_EQ(r.bytes.toStdString(), CsvDaPrevisao(settled, pontos));
    EXPECT_NE(r.bytes.toStdString(), CsvDaPrevisao(hanging, pontos));
    // Thirteen columns: the two coordinates, nine octave bands from 63 Hz to 16 kHz, then
    // broadband and A-weighted broadband.
    EXPECT_TRUE(r.bytes.startsWith(
        "x_m;y_m;63;125;250;500;1000;2000;4000;8000;16000;banda_larga;banda_larga_A\n"));
    // The header plus one row for each of the three points gives four newlines; the blank input
    // line gives no row.
    EXPECT_EQ(r.bytes.count('\n'), 4);
    janela.reset();
    EXPECT_TRUE(erros.empty()) << erros.front();
}

TEST_F(PrevisaoPrograma, TheDefaultAirIsTwentyDegreesAndFiftyPercent) {
    EscreveProjeto(Arquivo("palco.tvp"));
    EscreveTexto(Arquivo("pontos.csv"), "40;1.2\n");
    const Execucao padrao = Roda({"--previsao", "pontos.csv", "palco.tvp"});
    const Execucao dito =
        Roda({"--previsao", "pontos.csv", "--temperatura", "20,0", "--umidade", "50", "palco.tvp"});
    const Execucao seco = Roda({"--previsao", "pontos.csv", "--umidade", "10", "palco.tvp"});
    for (const Execucao* e : {&padrao, &dito, &seco}) {
        ASSERT_TRUE(e->terminou);
        ASSERT_EQ(e->status, 0) << e->erros.toStdString();
    }
    // Omitting the options must give the same bytes as giving "20,0" and "50", which also shows a
    // decimal comma is accepted.
    EXPECT_EQ(padrao.bytes, dito.bytes);
    // Drier air at 20 °C takes more of 8 kHz over 40 m; 63 Hz keeps its level.
    const QList<QByteArray> a = padrao.bytes.split('\n')[1].split(';');
    const QList<QByteArray> b = seco.bytes.split('\n')[1].split(';');
    ASSERT_EQ(a.size(), 13);
    ASSERT_EQ(b.size(), 13);
    // Column 9 is the 8000 Hz band and column 2 is 63 Hz, counting from x_m at 0.
    EXPECT_GT(a[9].toDouble() - b[9].toDouble(), 1.0);
    EXPECT_NEAR(a[2].toDouble(), b[2].toDouble(), 0.11);
}

// One bad invocation: the expected exit status (1 for a bad or missing file, 2 for bad options in
// the table) and the pieces of text the single error line must contain.
struct Ruim {
    const char* nome;
    const char* pontos; ///< the points file's text; null: none written
    QStringList argumentos;
    int status;
    QStringList trechos;
};

// Lets gtest print a failing parameter by its case name.
std::ostream& operator<<(std::ostream& o, const Ruim& r) {
    return o << r.nome;
}

class PrevisaoRuim : public PrevisaoPrograma, public ::testing::WithParamInterface<Ruim> {};

const Ruim kRuins[] = {
    {"linha_ruim", "10;1.2\n20;x\n", {"--previsao", "pontos.csv", "palco.tvp"}, 1,
     {"pontos.csv, linha 2", "\"20;x\""}},
    {"tres_numeros", "\n\n1;2;3\n", {"--previsao", "pontos.csv", "palco.tvp"}, 1, {"linha 3"}},
    // A missing file is said in the same words, points or project.
    {"sem_arquivo_de_pontos", nullptr, {"--previsao", "pontos.csv", "palco.tvp"}, 1,
     {"\"pontos.csv\"", "a pasta ou o arquivo não existe."}},
    {"projeto_que_nao_existe", "1;2\n", {"--previsao", "pontos.csv", "sumiu.tvp"}, 1,
     {"\"sumiu.tvp\"", "a pasta ou o arquivo não existe."}},
    {"pontos_numa_pasta", nullptr, {"--previsao", ".", "palco.tvp"}, 1,
     {"\".\"", "é uma pasta, não um arquivo."}},
    {"sem_projeto", "1;2\n", {"--previsao", "pontos.csv"}, 2, {"--previsao precisa do projeto"}},
    {"sem_pontos", "1;2\n", {"palco.tvp", "--previsao"}, 2, {"falta o valor de '--previsao'"}},
    {"temperatura_sem_previsao", "1;2\n", {"--temperatura", "20", "palco.tvp"}, 2,
     {"--temperatura só vale com --previsao"}},
    {"umidade_fora", "1;2\n", {"--previsao", "pontos.csv", "--umidade", "130", "palco.tvp"}, 2,
     {"umidade inválida \"130\""}},
    {"temperatura_que_nao_e_numero", "1;2\n",
     {"--previsao", "pontos.csv", "--temperatura", "quente", "palco.tvp"}, 2,
     {"temperatura inválida \"quente\""}},
    {"com_pdf", "1;2\n", {"--previsao", "pontos.csv", "--pdf", "s.pdf", "palco.tvp"}, 2,
     {"--previsao não vai com --pdf"}},
    {"duas_vezes", "1;2\n",
     {"--previsao", "pontos.csv", "--umidade", "10", "--umidade", "20", "palco.tvp"}, 2,
     {"--umidade foi dada mais de uma vez"}},
};

// Every failure must leave standard output empty and put exactly one line, prefixed with the
// program name, on standard error.
TEST_P(PrevisaoRuim, EndsWithOneLineAndWritesNothing) {
    const Ruim& c = GetParam();
    // The project is always written, so only a case that names another project file fails on the
    // project.
    EscreveProjeto(Arquivo("palco.tvp"));
    // A null text leaves no points file, so the program meets a missing name or, for ".", the
    // folder itself.
    if (c.pontos) EscreveTexto(Arquivo("pontos.csv"), c.pontos);
    const Execucao r = Roda(c.argumentos);
    ASSERT_TRUE(r.terminou);
    EXPECT_EQ(r.status, c.status);
    EXPECT_TRUE(r.bytes.isEmpty()) << r.bytes.toStdString();
    EXPECT_TRUE(r.erros.startsWith(QLatin1String("tavro12: "))) << r.erros.toStdString();
    EXPECT_EQ(r.erros.count(QLatin1Char('\n')), 1) << r.erros.toStdString();
    for (const QString& t : c.trechos)
        EXPECT_TRUE(r.erros.contains(t)) << t.toStdString() << " in " << r.erros.toStdString();
}

// Test names come from `nome`, which is why each name is ASCII letters and underscores only.
INSTANTIATE_TEST_SUITE_P(Casos, PrevisaoRuim, ::testing::ValuesIn(kRuins),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace
} // namespace tavro::ui

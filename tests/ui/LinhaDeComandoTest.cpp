// The command line read into what the program does, without starting it:
// which action, which files, which view, and one Portuguese line for each
// mistake.

#include "ui/LinhaDeComando.h"

#include "support/PastaTemporaria.h"
#include "ui/SemJanela.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tavro::ui {
namespace {

using Acao = LinhaDeComando::Acao;
using Vista = LinhaDeComando::Vista;
using Mapa = LinhaDeComando::Mapa;

// One accepted command line and what it should read into; fields left out keep these defaults, so
// a case naming only the action expects no project, no output, the side view, no scale and the
// distance map.
struct Caso {
    const char* nome;
    // Arguments after the program name, which Argumentos puts in front.
    std::vector<const char*> argumentos;
    Acao acao;
    const char* projeto = "";
    const char* saida = "";
    Vista vista = Vista::Lateral;
    bool escala = false;
    Mapa mapa = Mapa::Distancia;
};

/// Arguments that are refused, with a piece of the one line that says why.
struct Recusa {
    // Also the test's name, so it must stay a valid gtest name of letters, digits and underscores.
    const char* nome;
    std::vector<const char*> argumentos;
    // Only a piece of the message: the test checks that the line contains it, not that it equals
    // it.
    const char* trecho;
};

// Names each parameterised test after its case's nome instead of its index in the table.
template <class T> std::string Nome(const ::testing::TestParamInfo<T>& info) {
    return info.param.nome;
}

// Builds a full argument list as the application would get it, with "tavro12" as the program name:
// {"--pdf", "r.pdf"} becomes ["tavro12", "--pdf", "r.pdf"].
QStringList Argumentos(const std::vector<const char*>& a) {
    QStringList r{QStringLiteral("tavro12")};
    for (const char* s : a)
        r << QString::fromUtf8(s);
    return r;
}

// clang-format off
const Caso kCasos[] = {
    {"sem_nada", {}, Acao::Janela},
    {"um_projeto", {"palco.tvp"}, Acao::Janela, "palco.tvp"},
    {"nome_com_traco_depois_de_dois_tracos", {"--", "--pdf"}, Acao::Janela, "--pdf"},
    {"pdf", {"--pdf", "saida.pdf", "palco.tvp"}, Acao::Pdf, "palco.tvp", "saida.pdf"},
    {"pdf_com_igual_e_projeto_antes", {"palco.tvp", "--pdf=r.pdf"}, Acao::Pdf, "palco.tvp", "r.pdf"},
    {"png_lateral_por_omissao", {"--png", "v.png", "palco.tvp"}, Acao::Png, "palco.tvp", "v.png"},
    {"png_superior_com_mapa", {"--png", "v.png", "--vista", "superior", "--escala", "palco.tvp"},
     Acao::Png, "palco.tvp", "v.png", Vista::Superior, true},
    {"png_lateral_dita", {"--vista=lateral", "--png", "v.png", "palco.tvp"},
     Acao::Png, "palco.tvp", "v.png", Vista::Lateral},
    {"pdf_mapa_de_nivel", {"--pdf", "r.pdf", "--mapa", "nivel", "palco.tvp"},
     Acao::Pdf, "palco.tvp", "r.pdf", Vista::Lateral, false, Mapa::Nivel},
    {"pdf_mapa_de_distancia_com_acento", {"--mapa=distância", "--pdf", "r.pdf", "palco.tvp"},
     Acao::Pdf, "palco.tvp", "r.pdf", Vista::Lateral, false, Mapa::Distancia},
    {"png_com_mapa_de_nivel", {"--png", "v.png", "--escala", "--mapa", "nível", "palco.tvp"},
     Acao::Png, "palco.tvp", "v.png", Vista::Lateral, true, Mapa::Nivel},
    {"pdf_com_previsao", {"--pdf", "r.pdf", "--mapa", "previsão", "palco.tvp"},
     Acao::Pdf, "palco.tvp", "r.pdf", Vista::Lateral, false, Mapa::Previsao},
    // Qt's own options go to Qt, whatever the rest asks for.
    {"opcoes_do_qt_antes_do_pdf", {"-style", "fusion", "--reverse", "--pdf", "r.pdf", "palco.tvp"},
     Acao::Pdf, "palco.tvp", "r.pdf"},
    {"ajuda_vence_o_resto", {"--pdf", "x.pdf", "-h"}, Acao::Ajuda},
    {"versao", {"--version"}, Acao::Versao},
};

// Each refusal also goes through SemOpcoesDoQt first, so a Qt option such as "-style fusion" is
// gone before the parser judges the rest, yet a lone "-style" at the end is left and refused as
// missing its value.
const Recusa kRecusas[] = {
    {"opcao_desconhecida", {"--imprimir", "palco.tvp"}, "opção desconhecida 'imprimir'"},
    {"pdf_sem_valor", {"--pdf"}, "falta o valor de '--pdf'"},
    {"escala_nao_recebe_valor", {"--png", "v.png", "--escala=sim", "palco.tvp"},
     "'--escala' não recebe valor"},
    {"pdf_sem_projeto", {"--pdf", "saida.pdf"}, "--pdf precisa do projeto"},
    {"png_com_saida_vazia", {"--png", "", "palco.tvp"}, "--png precisa do nome do arquivo"},
    {"dois_projetos", {"a.tvp", "b.tvp"}, "mais de um projeto: \"a.tvp\" e \"b.tvp\""},
    {"pdf_e_png", {"--pdf", "a.pdf", "--png", "a.png", "palco.tvp"}, "--pdf e --png não vão juntas"},
    {"pdf_duas_vezes", {"--pdf", "a.pdf", "--pdf", "b.pdf", "palco.tvp"},
     "--pdf foi dada mais de uma vez"},
    {"vista_desconhecida", {"--png", "v.png", "--vista", "frontal", "palco.tvp"},
     "vista desconhecida \"frontal\": use lateral ou superior"},
    {"vista_sem_png", {"--vista", "superior", "palco.tvp"}, "--vista só vale com --png"},
    {"escala_com_pdf", {"--pdf", "a.pdf", "--escala", "palco.tvp"}, "--escala só vale com --png"},
    {"mapa_sem_pdf_nem_escala", {"--png", "v.png", "--mapa", "nivel", "palco.tvp"},
     "--mapa só vale com --pdf ou com --png --escala"},
    {"mapa_na_janela", {"--mapa", "nivel", "palco.tvp"}, "--mapa só vale com --pdf"},
    {"mapa_desconhecido", {"--pdf", "r.pdf", "--mapa", "cor", "palco.tvp"},
     "mapa desconhecido \"cor\": use distancia, nivel ou previsao"},
    {"dois_projetos_com_opcao_do_qt", {"-style", "fusion", "a.tvp", "b.tvp"},
     "mais de um projeto: \"a.tvp\" e \"b.tvp\""},
    // A single dash is not always Qt's: what Qt leaves is read as ours.
    {"traco_so_que_o_qt_nao_conhece", {"-bogus", "palco.tvp"}, "opção desconhecida 'bogus'"},
    {"opcao_do_qt_sem_valor_no_fim", {"palco.tvp", "-style"}, "falta o valor de '-style'"},
    {"saida_por_cima_do_projeto", {"--pdf", "./palco.tvp", "palco.tvp"},
     "gravaria por cima do próprio projeto \"palco.tvp\""},
};
// clang-format on

class LinhaDeComandoCaso : public ::testing::TestWithParam<Caso> {};

// Runs the same two steps the program does: strip Qt's options, then read what is left.
TEST_P(LinhaDeComandoCaso, ReadsIntoTheActionAndItsFiles) {
    const Caso& c = GetParam();
    const LinhaDeComando r =
        InterpretaLinhaDeComando(SemOpcoesDoQt(Argumentos(c.argumentos)));
    // The action is checked first and fatally, printing r.texto, so a refused line shows its
    // message instead of a cascade of field mismatches.
    ASSERT_EQ(r.acao, c.acao) << r.texto.toStdString();
    EXPECT_EQ(r.projeto, QString::fromUtf8(c.projeto));
    EXPECT_EQ(r.saida, QString::fromUtf8(c.saida));
    EXPECT_EQ(r.vista, c.vista);
    EXPECT_EQ(r.escala, c.escala);
    EXPECT_EQ(r.mapa, c.mapa);
}

// One test per entry of kCasos, each named by its nome.
INSTANTIATE_TEST_SUITE_P(Casos, LinhaDeComandoCaso, ::testing::ValuesIn(kCasos), Nome<Caso>);

class LinhaDeComandoRecusa : public ::testing::TestWithParam<Recusa> {};

TEST_P(LinhaDeComandoRecusa, SaysWhyInOnePortugueseLine) {
    const Recusa& c = GetParam();
    const LinhaDeComando r =
        InterpretaLinhaDeComando(SemOpcoesDoQt(Argumentos(c.argumentos)));
    // A refusal is reported only through Acao::Erro and the text; no other field is checked here.
    ASSERT_EQ(r.acao, Acao::Erro);
    EXPECT_TRUE(r.texto.contains(QString::fromUtf8(c.trecho))) << r.texto.toStdString();
    // The message must fit one line, with no newline anywhere in it.
    EXPECT_FALSE(r.texto.contains(QLatin1Char('\n')));
}

INSTANTIATE_TEST_SUITE_P(Casos, LinhaDeComandoRecusa, ::testing::ValuesIn(kRecusas), Nome<Recusa>);

// Reads "--help" without stripping Qt's options first, since Qt does not claim it.
TEST(LinhaDeComando, HelpIsPortugueseAndNamesEveryOption) {
    const LinhaDeComando r = InterpretaLinhaDeComando(Argumentos({"--help"}));
    ASSERT_EQ(r.acao, Acao::Ajuda);
    for (const char* trecho :
         {"Uso: tavro12 [arquivo.tvp]", "tavro12 --pdf saida.pdf [--mapa distancia|nivel|previsao]",
          "Opções:", "Argumentos:", "Mostra esta ajuda.", "Mostra a versão do programa.",
          "--pdf <saida.pdf>", "--png <saida.png>", "--vista <lateral|superior>", "--escala",
          "--mapa <distancia|nivel|previsao>", "Status de saída"})
        EXPECT_TRUE(r.texto.contains(QString::fromUtf8(trecho))) << trecho;
    // Qt's own English headings are all translated.
    for (const char* ingles : {"Usage:", "Options:", "Displays"})
        EXPECT_FALSE(r.texto.contains(QLatin1String(ingles))) << ingles;
}

// The help of --help, then the options Qt takes for the window, each of which
// the program leaves to Qt when it is given.
TEST(LinhaDeComando, HelpAllAddsTheQtOptionsThatTheProgramLeavesToQt) {
    const LinhaDeComando ajuda = InterpretaLinhaDeComando(Argumentos({"--help"}));
    const LinhaDeComando tudo = InterpretaLinhaDeComando(Argumentos({"--help-all"}));
    ASSERT_EQ(ajuda.acao, Acao::Ajuda);
    ASSERT_EQ(tudo.acao, Acao::Ajuda);
    // The full help must repeat the short help exactly and only add to its end; the remainder is
    // Qt's part.
    ASSERT_TRUE(tudo.texto.startsWith(ajuda.texto)) << tudo.texto.toStdString();
    // Cuts off the shared prefix, leaving the Qt section that starts with its own heading line.
    const QString doQt = tudo.texto.mid(ajuda.texto.size());
    EXPECT_TRUE(doQt.startsWith(QString::fromUtf8("\nOpções do Qt, para a janela:\n")))
        << doQt.toStdString();

    // Every option name found in the Qt section, to be checked against the expected list below.
    QStringList listadas;
    // Matches lines that begin with two spaces and a long option, with an optional "<value>" part:
    // "  --style <style>" gives "style" and " <style>".
    const QRegularExpression linha(QStringLiteral("^  --([a-z]+)( <[^>]+>)?"),
                                   QRegularExpression::MultilineOption);
    for (auto it = linha.globalMatch(doQt); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        listadas << m.captured(1);
        QStringList dada = Argumentos({});
        // Each listed option is given back in the form the help shows, with a placeholder value
        // when it takes one, e.g. ["tavro12", "--style", "valor", "palco.tvp"].
        dada << QStringLiteral("--") + m.captured(1);
        if (m.hasCaptured(2)) dada << QStringLiteral("valor");
        dada << QStringLiteral("palco.tvp");
        // Whatever the help lists as Qt's must be removed with its value, leaving only the program
        // name and the project.
        EXPECT_EQ(SemOpcoesDoQt(dada), Argumentos({"palco.tvp"}))
            << m.captured(0).toStdString();
    }
    // What Qt's own --help-all lists for a window on X11, and the style.
    for (const char* o : {"platform", "platformpluginpath", "platformtheme", "plugin",
                          "qwindowgeometry", "qwindowicon", "qwindowtitle", "reverse", "session",
                          "qmljsdebugger", "display", "name", "nograb", "dograb", "visual",
                          "geometry", "icon", "title", "style", "stylesheet"})
        EXPECT_TRUE(listadas.contains(QString::fromLatin1(o))) << o;
    // The Qt section is translated too: none of Qt's English wording may remain.
    for (const char* ingles : {"QPA plugin", "Alias for", "Displays", "Options:"})
        EXPECT_FALSE(doQt.contains(QLatin1String(ingles))) << ingles;
}

// The report has a fifth page with the prediction's map; the help says so.
TEST(LinhaDeComando, ThePdfHelpCountsThePredictionsFifthPage) {
    const QString texto = InterpretaLinhaDeComando(Argumentos({"--help"})).texto;
    // Start of the --pdf option's entry in the help.
    const qsizetype inicio = texto.indexOf(QLatin1String("  --pdf <saida.pdf>"));
    ASSERT_GE(inicio, 0);
    // The entry ends where the next option line begins, a newline followed by two spaces and a
    // dash.
    const qsizetype fim = texto.indexOf(QLatin1String("\n  -"), inicio + 1);
    // simplified() joins the entry's wrapped lines into single spaces, so a phrase broken across
    // lines still matches.
    const QString pdf = texto.mid(inicio, fim - inicio).simplified();
    EXPECT_TRUE(pdf.contains(QString::fromUtf8("quatro, e uma quinta com --mapa previsao")))
        << pdf.toStdString();
    // The old wording that counted only four pages must be gone.
    EXPECT_FALSE(pdf.contains(QString::fromUtf8("as quatro páginas"))) << pdf.toStdString();
}

TEST(LinhaDeComando, QtsOwnOptionsAreTakenOutAsQtTakesThem) {
    // What Qt 6 leaves of each list for the program (seen with a QApplication
    // on the X11 platform).
    const struct {
        // Arguments as given, without the program name.
        std::vector<const char*> argumentos;
        // What must be left after Qt's options are removed, also without the program name.
        std::vector<const char*> resto;
    } casos[] = {
        {{}, {}},
        {{"palco.tvp"}, {"palco.tvp"}},
        {{"-style", "fusion", "palco.tvp"}, {"palco.tvp"}},
        {{"--style", "fusion", "-reverse", "palco.tvp"}, {"palco.tvp"}},
        {{"-style=fusion", "--stylesheet=a.qss", "palco.tvp"}, {"palco.tvp"}},
        {{"-platform", "xcb", "-display", ":1", "-geometry", "800x600", "--pdf", "a.pdf"},
         {"--pdf", "a.pdf"}},
        {{"-qwindowtitle", "Sala", "-name", "t", "-nograb", "a.tvp", "b.tvp"}, {"a.tvp", "b.tvp"}},
        // Qt reads its options after "--" too.
        {{"--", "-style", "fusion", "--pdf"}, {"--", "--pdf"}},
        // Written last with no value: some are taken all the same, some left.
        {{"palco.tvp", "-qwindowtitle"}, {"palco.tvp"}},
        {{"palco.tvp", "-style"}, {"palco.tvp", "-style"}},
        // Not Qt's: left for the program to judge.
        {{"-bogus", "-platform=xcb", "-h", "--imprimir"}, {"-bogus", "-platform=xcb", "-h", "--imprimir"}},
    };
    // Both sides get the program name put in front, so even the empty case compares ["tavro12"]
    // with ["tavro12"].
    for (const auto& c : casos) {
        const QStringList a = Argumentos(c.argumentos);
        EXPECT_EQ(SemOpcoesDoQt(a), Argumentos(c.resto)) << a.join(' ').toStdString();
    }
}

// A non-blank project name is used as it is; a blank or whitespace-only one falls back to the
// file's base name, dropping only the last suffix ("Ginásio.v2.tvp" gives "Ginásio.v2"), and a
// 200-character base is cut to 150.
TEST(LinhaDeComando, TheReportIsNamedAfterTheFileWhenTheProjectHasNoName) {
    const std::string longo(200, 'x');
    const struct {
        std::string nome;
        std::string arquivo;
        std::string esperado;
    } casos[] = {
        {"Teatro Municipal", "/obras/palco.tvp", "Teatro Municipal"},
        {"", "/obras/palco.tvp", "palco"},
        {"   ", "/obras/Ginásio.v2.tvp", "Ginásio.v2"},
        {"", longo + ".tvp", std::string(150, 'x')},
    };
    for (const auto& c : casos)
        EXPECT_EQ(NomeDoRelatorio(c.nome, QString::fromStdString(c.arquivo)), c.esperado)
            << c.arquivo;
}

TEST(LinhaDeComando, AnOutputThatCannotBeWrittenIsKnownBeforeTheWork) {
    // A scratch folder holding a file named "arquivo" and a folder named "pasta", so each kind of
    // bad path can be built inside it.
    test::PastaTemporaria pasta;
    const QString base = QString::fromStdString(pasta.Caminho().string());
    // One byte is enough to make "arquivo" an ordinary file that later cases can overwrite or try
    // to use as a folder.
    test::EscreveBytes(pasta.Arquivo("arquivo"), {1});
    QDir(base).mkdir(QStringLiteral("pasta"));
    const struct {
        QString saida;
        const char* trecho;
    } casos[] = {
        {base + "/novo.pdf", ""},
        {base + "/arquivo", ""},
        {base + "/nao-existe/novo.pdf", "a pasta \""},
        {base + "/arquivo/novo.pdf", "não é uma pasta"},
        {base + "/pasta", "já existe uma pasta com esse nome"},
    };
    // An empty trecho means the output is fine and no problem text is expected: a new file in an
    // existing folder, or replacing an existing file.
    for (const auto& c : casos) {
        const QString problema = ProblemaNaSaida(c.saida);
        // Tests the first character, so "" marks the cases expected to pass.
        if (*c.trecho == '\0')
            EXPECT_TRUE(problema.isEmpty()) << problema.toStdString();
        else
            EXPECT_TRUE(problema.contains(QString::fromUtf8(c.trecho)))
                << c.saida.toStdString() << ": " << problema.toStdString();
    }
}

} // namespace
} // namespace tavro::ui

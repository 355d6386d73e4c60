// The program started from the command line as a script would: without a
// display, its exit status, what it prints, the files it leaves, and the
// report it writes compared with the one the window writes for the same
// project.

#include "documents/ProjectFile.h"
#include "shell/DesignState.h"
#include "shell/Projeto.h"
#include "support/ExecucaoDoPrograma.h"
#include "support/PastaTemporaria.h"
#include "ui/PdfLeitura.h"
#include "ui/TfrmMain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace tavro::ui {
namespace {

using test::PastaTemporaria;

using Execucao = test::ExecucaoDoPrograma;

// A project file of the default hung design, changed by `muda`, cut to
// `tamanho` bytes.
void EscreveProjeto(const std::string& caminho, const std::function<void(TProjeto&)>& muda = {},
                    std::size_t tamanho = kTamanhoRegistro) {
    TProjeto p;
    DesignState estado;
    PreenchePadrao(p, 0, estado);
    if (muda) muda(p);
    RegistroProjeto r{};
    GravaCampos(p, r);
    test::EscreveBytes(caminho, std::vector<std::uint8_t>(r.begin(), r.begin() + tamanho));
}

QStringList Conteudo(const PastaTemporaria& pasta) {
    return QDir(QString::fromStdString(pasta.Caminho().string()))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                   QDir::Name);
}

QByteArray Bytes(const std::string& caminho) {
    QFile f(QString::fromStdString(caminho));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class Programa : public ::testing::Test {
public:
    /// Runs the program in the test's folder with no display to talk to:
    /// it must set itself up without one.
    Execucao Roda(const QStringList& argumentos) {
        return test::RodaPrograma(argumentos, pasta.Caminho().string());
    }

    std::string Arquivo(const char* nome) const { return pasta.Arquivo(nome); }

    PastaTemporaria pasta;
};

// ------------------------------------------------------------- failures

struct Falha {
    const char* nome;
    std::function<void(Programa&)> prepara;
    QStringList argumentos;
    int status;
    /// Pieces of the one line on standard error.
    QStringList trechos;
};

std::ostream& operator<<(std::ostream& o, const Falha& f) {
    return o << f.nome;
}

class ProgramaFalha : public Programa, public ::testing::WithParamInterface<Falha> {};

const Falha kFalhas[] = {
    {"projeto_que_nao_existe",
     [](Programa&) {},
     {"--pdf", "saida.pdf", "sumiu.tvp"},
     1,
     {"\"sumiu.tvp\"", "não existe"}},
    {"projeto_curto",
     [](Programa& t) { EscreveProjeto(t.pasta.Arquivo("curto.tvp"), {}, kTamanhoRegistro - 1); },
     {"--pdf", "saida.pdf", "curto.tvp"},
     1,
     {"\"curto.tvp\"", "447 bytes"}},
    {"projeto_com_valores_que_nao_cabem",
     [](Programa& t) {
         EscreveProjeto(t.pasta.Arquivo("treze.tvp"), [](TProjeto& p) { p.QtdCaixas = 13; });
     },
     // A picture asked under the name of a file that is there already.
     {"--png", "saida.pdf", "treze.tvp"},
     1,
     {"\"treze.tvp\"", "Caixas = 13: o número de caixas vai de 1 a 12."}},
    // Many wrong fields: the first, named as the window labels it, and how
    // many more; still one line.
    {"projeto_com_muitos_valores_errados",
     [](Programa& t) {
         EscreveProjeto(t.pasta.Arquivo("ruim.tvp"), [](TProjeto& p) {
             p.QtdCaixas = -12187;
             p.Fixacao = 6434;
             p.Furo = 9;
             p.CompAmb2 = std::numeric_limits<double>::quiet_NaN();
         });
     },
     {"--pdf", "saida.pdf", "ruim.tvp"},
     1,
     {"\"ruim.tvp\"", "Caixas = -12187: o número de caixas vai de 1 a 12 (e mais 3 campos)."}},
    {"pasta_da_saida_nao_existe",
     [](Programa& t) { EscreveProjeto(t.pasta.Arquivo("palco.tvp")); },
     {"--pdf", "falta/saida.pdf", "palco.tvp"},
     1,
     {"\"falta/saida.pdf\"", "não existe"}},
    {"saida_e_uma_pasta",
     [](Programa& t) {
         EscreveProjeto(t.pasta.Arquivo("palco.tvp"));
         std::filesystem::create_directory(t.pasta.Caminho() / "vista.png");
     },
     {"--png", "vista.png", "palco.tvp"},
     1,
     {"\"vista.png\"", "pasta"}},
    {"opcao_errada",
     [](Programa& t) { EscreveProjeto(t.pasta.Arquivo("palco.tvp")); },
     {"--pfd", "saida.pdf", "palco.tvp"},
     2,
     {"opção desconhecida 'pfd'", "--help"}},
    // Mistakes are found before anything needs a display, Qt's own options
    // among them or not.
    {"dois_projetos", [](Programa&) {}, {"a.tvp", "b.tvp"}, 2, {"mais de um projeto"}},
    {"dois_projetos_com_opcoes_do_qt",
     [](Programa&) {},
     {"-style", "fusion", "a.tvp", "-reverse", "b.tvp"},
     2,
     {"mais de um projeto: \"a.tvp\" e \"b.tvp\""}},
    {"traco_so_que_o_qt_nao_toma",
     [](Programa& t) { EscreveProjeto(t.pasta.Arquivo("palco.tvp")); },
     {"-bogus", "palco.tvp"},
     2,
     {"opção desconhecida 'bogus'"}},
    {"opcao_do_qt_sem_valor",
     [](Programa& t) { EscreveProjeto(t.pasta.Arquivo("palco.tvp")); },
     {"palco.tvp", "-style"},
     2,
     {"falta o valor de '-style'"}},
    {"mapa_desconhecido",
     [](Programa& t) { EscreveProjeto(t.pasta.Arquivo("palco.tvp")); },
     {"--pdf", "saida.pdf", "--mapa", "cores", "palco.tvp"},
     2,
     {"mapa desconhecido \"cores\""}},
};

TEST_P(ProgramaFalha, EndsWithOneLineNamingTheFileAndLeavesNothingBehind) {
    const Falha& f = GetParam();
    f.prepara(*this);
    // A file already under the requested name stays as it was.
    test::EscreveBytes(Arquivo("saida.pdf"), {'a', 'n', 't', 'e', 's'});
    const QStringList antes = Conteudo(pasta);

    const Execucao r = Roda(f.argumentos);
    ASSERT_TRUE(r.terminou);
    EXPECT_EQ(r.status, f.status);
    EXPECT_TRUE(r.saida.isEmpty()) << r.saida.toStdString();
    EXPECT_TRUE(r.erros.startsWith(QLatin1String("tavro12: "))) << r.erros.toStdString();
    EXPECT_TRUE(r.erros.endsWith(QLatin1Char('\n')));
    EXPECT_EQ(r.erros.count(QLatin1Char('\n')), 1) << r.erros.toStdString();
    for (const QString& t : f.trechos)
        EXPECT_TRUE(r.erros.contains(t)) << t.toStdString() << " in " << r.erros.toStdString();

    EXPECT_EQ(Conteudo(pasta), antes);
    EXPECT_EQ(Bytes(Arquivo("saida.pdf")), QByteArray("antes"));
}

INSTANTIATE_TEST_SUITE_P(Casos, ProgramaFalha, ::testing::ValuesIn(kFalhas),
                         [](const auto& info) { return std::string(info.param.nome); });

// ------------------------------------------------------------ successes

// The window without a display: one line in Portuguese and a plain failure,
// not Qt's English lines and an abort.
TEST_F(Programa, TheWindowWithoutADisplaySaysSoInOneLine) {
    EscreveProjeto(Arquivo("palco.tvp"));
    for (const QStringList& argumentos : {QStringList{}, QStringList{"palco.tvp"}}) {
        const Execucao r = Roda(argumentos);
        ASSERT_TRUE(r.terminou);
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(r.erros.startsWith(QString::fromUtf8("tavro12: sem tela: ")))
            << r.erros.toStdString();
        EXPECT_TRUE(r.erros.contains(QLatin1String("use --pdf/--png/--previsao ou xvfb-run")));
        EXPECT_EQ(r.erros.count(QLatin1Char('\n')), 1) << r.erros.toStdString();
    }
}

TEST_F(Programa, HelpAndVersionGoToStandardOutput) {
    const Execucao ajuda = Roda({"--help"});
    ASSERT_TRUE(ajuda.terminou);
    EXPECT_EQ(ajuda.status, 0);
    EXPECT_TRUE(ajuda.saida.startsWith(QLatin1String("Uso: tavro12"))) << ajuda.saida.toStdString();
    EXPECT_TRUE(ajuda.saida.contains(QLatin1String("--pdf <saida.pdf>")));
    EXPECT_TRUE(ajuda.saida.contains(QLatin1String("--mapa <distancia|nivel|previsao>")));
    EXPECT_TRUE(ajuda.erros.isEmpty()) << ajuda.erros.toStdString();

    const Execucao versao = Roda({"--version"});
    ASSERT_TRUE(versao.terminou);
    EXPECT_EQ(versao.status, 0);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^tavro12 \\d+\\.\\d+\\.\\d+\\n$"))
                    .match(versao.saida)
                    .hasMatch())
        << versao.saida.toStdString();
}

// Qt's own options are listed by --help-all with no display to ask, as the
// rest of the help is.
TEST_F(Programa, HelpAllAddsQtsOptionsWithoutADisplay) {
    const Execucao ajuda = Roda({"--help"});
    const Execucao tudo = Roda({"--help-all"});
    ASSERT_TRUE(tudo.terminou);
    EXPECT_EQ(tudo.status, 0);
    EXPECT_TRUE(tudo.erros.isEmpty()) << tudo.erros.toStdString();
    EXPECT_NE(tudo.saida, ajuda.saida);
    EXPECT_TRUE(tudo.saida.startsWith(ajuda.saida));
    for (const char* opcao : {"--platform <plataforma[:opções]>", "--style <estilo>",
                              "--qwindowgeometry <geometria>", "--display <tela>"})
        EXPECT_TRUE(tudo.saida.contains(QString::fromUtf8(opcao))) << opcao;
}

struct Foto {
    const char* nome;
    QStringList opcoes;
    bool mapa;
    /// The least share of the map's pure red when it is shown: the loudest
    /// band of a prediction covers less than the nearest metres of distance.
    double vermelho = 0.10;
};

std::ostream& operator<<(std::ostream& o, const Foto& f) {
    return o << f.nome;
}

class ProgramaFoto : public Programa, public ::testing::WithParamInterface<Foto> {};

// The share of the picture in the map's pure red.
double Vermelho(const QImage& imagem) {
    const QImage rgb = imagem.convertToFormat(QImage::Format_RGB32);
    qint64 vermelhos = 0;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            const QColor c = rgb.pixelColor(x, y);
            if (c.red() > 240 && c.green() < 30 && c.blue() < 30) ++vermelhos;
        }
    return static_cast<double>(vermelhos) / (static_cast<double>(rgb.width()) * rgb.height());
}

TEST_P(ProgramaFoto, WritesThePictureOfTheViewWithTheMapOnlyWhenAsked) {
    const Foto& f = GetParam();
    EscreveProjeto(Arquivo("palco.tvp"));
    const Execucao r =
        Roda(QStringList{"--png", "vista.png"} + f.opcoes + QStringList{"palco.tvp"});
    ASSERT_TRUE(r.terminou);
    ASSERT_EQ(r.status, 0) << r.erros.toStdString();
    EXPECT_TRUE(r.erros.isEmpty()) << r.erros.toStdString();
    EXPECT_EQ(Conteudo(pasta), (QStringList{"palco.tvp", "vista.png"}));

    QImage imagem;
    ASSERT_TRUE(imagem.load(QString::fromStdString(Arquivo("vista.png")), "PNG"));
    // The canvas of a window of 1280 pixels, and the scale beside it when
    // the map is shown.
    EXPECT_EQ(imagem.width(), 1280);
    EXPECT_GT(imagem.height(), 400);
    if (f.mapa)
        EXPECT_GT(Vermelho(imagem), f.vermelho);
    else
        EXPECT_LT(Vermelho(imagem), 0.001);
}

const Foto kFotos[] = {
    {"lateral", {}, false},
    {"lateral_com_mapa", {"--escala"}, true},
    // The response panel that stands beside a prediction in the window is
    // not part of the view's picture and takes no room from it.
    {"lateral_com_previsao", {"--escala", "--mapa", "previsao"}, true, 0.02},
    {"superior_com_mapa", {"--vista", "superior", "--escala"}, true},
};

INSTANTIATE_TEST_SUITE_P(Vistas, ProgramaFoto, ::testing::ValuesIn(kFotos),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Programa, TheReportMapsDistanceUnlessTheEstimatedLevelOrThePredictionIsAsked) {
    if (!pdf::TemFerramentas())
        GTEST_SKIP() << "poppler-utils is not installed (scripts/deps.sh installs it)";
    EscreveProjeto(Arquivo("palco.tvp"));
    const struct {
        const char* saida;
        QStringList opcoes;
        bool nivel;
        bool previsao;
    } casos[] = {
        {"distancia.pdf", {}, false, false},
        {"nivel.pdf", {"--mapa", "nivel"}, true, false},
        {"previsao.pdf", {"--mapa", "previsao"}, false, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.saida);
        const Execucao r =
            Roda(QStringList{"--pdf", c.saida} + c.opcoes + QStringList{"palco.tvp"});
        ASSERT_TRUE(r.terminou);
        ASSERT_EQ(r.status, 0) << r.erros.toStdString();
        const QString arquivo = QString::fromStdString(Arquivo(c.saida));
        const QString lateral = pdf::Texto(arquivo, 3);
        const QString planta = pdf::Texto(arquivo, 4);
        // The distance bar is labelled by level and distance; the level bar
        // by level, with the note of what the estimate assumes.
        EXPECT_EQ(lateral.contains(QLatin1String("dB / 10m")), !c.nivel && !c.previsao)
            << lateral.toStdString();
        EXPECT_EQ(lateral.contains(QLatin1String("Estimativa")), c.nivel);
        // The plan view has no prediction (its boxes' vertical aim is not
        // in it): there the estimate stands for it.
        EXPECT_EQ(planta.contains(QLatin1String("Estimativa")), c.nivel || c.previsao)
            << planta.toStdString();
        // The prediction: its note on the side view, the response at the
        // seats on a fifth page.
        EXPECT_EQ(lateral.contains(QString::fromUtf8("Previsão: caixas como pistões")), c.previsao);
        EXPECT_EQ(pdf::Paginas(arquivo).size(), c.previsao ? 5u : 4u);
        if (c.previsao)
            EXPECT_TRUE(pdf::Texto(arquivo, 5).contains(QString::fromUtf8("Frequência (Hz)")))
                << pdf::Texto(arquivo, 5).toStdString();
    }
}

// The air of a report is the one asked for, printed where the prediction is
// (the map's note and the fifth page); without options it is 20 °C and 50 %
// whatever the window last used.
TEST_F(Programa, TheReportPredictsInTheAirAskedFor) {
    if (!pdf::TemFerramentas())
        GTEST_SKIP() << "poppler-utils is not installed (scripts/deps.sh installs it)";
    EscreveProjeto(Arquivo("palco.tvp"));
    const struct {
        const char* saida;
        QStringList opcoes;
        const char* ar;
    } casos[] = {
        {"padrao.pdf", {}, "ar a 20 °C e 50 %"},
        {"quente.pdf", {"--temperatura", "35", "--umidade", "10"}, "ar a 35 °C e 10 %"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.saida);
        const Execucao r = Roda(QStringList{"--pdf", c.saida, "--mapa", "previsao"} + c.opcoes +
                                QStringList{"palco.tvp"});
        ASSERT_TRUE(r.terminou);
        ASSERT_EQ(r.status, 0) << r.erros.toStdString();
        const QString arquivo = QString::fromStdString(Arquivo(c.saida));
        for (int pagina : {3, 5})
            EXPECT_TRUE(pdf::Simples(pdf::Texto(arquivo, pagina)).contains(QString::fromUtf8(c.ar)))
                << pagina << ": " << pdf::Texto(arquivo, pagina).toStdString();
    }
    // A run that predicts nothing takes no air.
    const Execucao janela = Roda({"--temperatura", "30", "palco.tvp"});
    EXPECT_EQ(janela.status, 2);
    EXPECT_TRUE(janela.erros.contains(QString::fromUtf8(
        "--temperatura só vale com --previsao, --pdf, --png, --otimiza ou --automatico")))
        << janela.erros.toStdString();
}

std::vector<std::string> Palavras(const QString& texto) {
    std::vector<std::string> r;
    for (const QString& p : texto.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        r.push_back(p.toStdString());
    std::sort(r.begin(), r.end());
    return r;
}

TEST_F(Programa, TheReportIsTheOneTheWindowWritesForTheSameProject) {
    if (!pdf::TemFerramentas())
        GTEST_SKIP() << "poppler-utils is not installed (scripts/deps.sh installs it)";
    // A project with no name of its own, two sets and two zones.
    EscreveProjeto(Arquivo("palco.tvp"), [](TProjeto& p) {
        p.QtdCaixas = 8;
        p.AngulosCaixas = {0, 1, 2, 3, 4, 5, 6, 6, 0, 0, 0, 0};
        p.Amb2Ativo = true;
        p.QtdTAVRO = 2;
        p.PosicaoTAVRO1 = 1.5;
        p.PosicaoTAVRO2 = 2.0;
        p.AnguloTAVRO1 = 10;
        p.AnguloTAVRO2 = -10;
    });
    const Execucao r = Roda({"--pdf", "programa.pdf", "palco.tvp"});
    ASSERT_TRUE(r.terminou);
    ASSERT_EQ(r.status, 0) << r.erros.toStdString();
    EXPECT_TRUE(r.erros.isEmpty()) << r.erros.toStdString();
    EXPECT_TRUE(r.saida.isEmpty()) << r.saida.toStdString();

    // The same project through the window, as large as the program's, with
    // the name prompt answered with the file's name.
    std::vector<std::string> erros;
    auto janela = std::make_unique<TfrmMain>([&](const std::string& t) { erros.push_back(t); });
    janela->resize(1280, 800);
    janela->show();
    QApplication::processEvents();
    ASSERT_TRUE(janela->AbreArquivo(QString::fromStdString(Arquivo("palco.tvp"))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !janela->Form().estado.SimulacaoAtiva; }, 30000));
    const QString daJanela = QString::fromStdString(Arquivo("janela.pdf"));
    EXPECT_EQ(pdf::GeraPeloMenu(*janela, daJanela, QStringLiteral("palco")), 2);
    janela.reset();
    ASSERT_TRUE(erros.empty()) << erros.front();

    const QString doPrograma = QString::fromStdString(Arquivo("programa.pdf"));
    const std::vector<QSizeF> paginas = pdf::Paginas(doPrograma);
    ASSERT_EQ(paginas.size(), 4u);
    EXPECT_EQ(paginas, pdf::Paginas(daJanela));
    // The same words on each page. Their order as read off the page is not
    // compared: the fit leaves a small margin that changes from fit to fit,
    // so a ruler's number may land a line above or below a scale label.
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(Palavras(pdf::Texto(doPrograma, k)), Palavras(pdf::Texto(daJanela, k)))
            << "página " << k;
    EXPECT_TRUE(pdf::Texto(doPrograma, 2).contains(QLatin1String("PROJETO: palco")));
    EXPECT_TRUE(pdf::Texto(doPrograma, 4).contains(QLatin1String("Tavro 2 (LEFT)")));
}

} // namespace
} // namespace tavro::ui

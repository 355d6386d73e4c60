// The report as a user makes it: "Gerar PDF" on the application menu, a
// project name typed into the prompt, a file chosen in the save dialog, and
// the PDF that comes out read back with poppler's tools.

#include "documents/DrawCommands.h"
#include "documents/ReportData.h"
#include "ui/CanvasWidget.h"
#include "ui/PdfLeitura.h"
#include "ui/ElidedLabel.h"
#include "ui/StatusLine.h"
#include "ui/TfrmMain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QSpinBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace tavro::ui {
namespace {

using pdf::Paginas;
using pdf::Poppler;
using pdf::Simples;
using pdf::Texto;

// A data line as it reads on paper: the bold marks are not printed.
QString SemMarcas(const std::string& linha) {
    QString s;
    for (const report::TextRun& r : report::SplitBold(linha))
        s += QString::fromStdString(r.text);
    return Simples(s);
}

class ReportPdfWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!pdf::TemFerramentas())
            GTEST_SKIP() << "poppler-utils is not installed (scripts/deps.sh installs it)";
        ASSERT_TRUE(dir.isValid());
        window = std::make_unique<TfrmMain>([this](const std::string& t) { errors.push_back(t); });
        window->resize(1280, 800);
        window->show();
        QApplication::processEvents();
        Assenta();
    }
    void TearDown() override { window.reset(); }

    MainForm& f() { return window->Form(); }

    void Assenta() {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !f().estado.SimulacaoAtiva; }, 30000));
        QApplication::processEvents();
    }

    /// "Gerar PDF" from the menu, the name typed and the file chosen in the
    /// dialogs the command shows. Returns the file's path.
    QString GeraPdf(const QString& nomeArquivo, const QString& projeto) {
        const QString path = dir.filePath(nomeArquivo);
        dialogos = pdf::GeraPeloMenu(*window, path, projeto);
        // Kept for a person to look at when TAVRO_SHOT_DIR names a folder.
        if (const char* guarda = std::getenv("TAVRO_SHOT_DIR")) {
            const QString copia = QDir(guarda).filePath(nomeArquivo);
            QFile::remove(copia);
            QFile::copy(path, copia);
        }
        return path;
    }

    std::unique_ptr<TfrmMain> window;
    std::vector<std::string> errors;
    QTemporaryDir dir;
    int dialogos = 0;
};

constexpr double kA4Curto = 595.0;
constexpr double kA4Longo = 842.0;

void EsperaA4(const QSizeF& s, bool retrato, int pagina) {
    const double w = retrato ? kA4Curto : kA4Longo;
    const double h = retrato ? kA4Longo : kA4Curto;
    EXPECT_NEAR(s.width(), w, 1.0) << "página " << pagina;
    EXPECT_NEAR(s.height(), h, 1.0) << "página " << pagina;
}

// The pages of each raster image in the file: `pdfimages -list` prints one
// line per image, its page first.
std::vector<int> PaginasDasImagens(const QString& path) {
    std::vector<int> r;
    const QStringList linhas = Poppler(QStringLiteral("pdfimages"), {"-list", path})
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& l : linhas) {
        bool ok = false;
        const int pagina = l.simplified().section(QLatin1Char(' '), 0, 0).toInt(&ok);
        if (ok) r.push_back(pagina);
    }
    return r;
}

struct Desenho {
    const char* nome;
    std::function<void(MainForm&)> prepara;
    int conjuntos;
};

std::ostream& operator<<(std::ostream& o, const Desenho& d) {
    return o << d.nome;
}

const Desenho kDesenhos[] = {
    {"padrao", [](MainForm&) {}, 1},
    {"doze_caixas_dois_conjuntos",
     [](MainForm& f) {
         f.ctl.edtSubs.SetValue(0);
         f.ctl.edtCaixas.SetValue(12);
         for (int k = 2; k <= 12; ++k)
             f.ctl.Angulo(k).SetValue(k % 3 + 1);
         f.ctl.gbAmbAtivo(2).SetChecked(true);
         f.ctl.gbAmbAtivo(3).SetChecked(true);
         f.bsRibbon1.SetActivePage(1);
         f.ctl.sldQtdTAVRO.SetValue(2);
         f.bsRibbon1.SetActivePage(0);
     },
     2},
    {"empilhado",
     [](MainForm& f) {
         f.ctl.rgFixacao.SetItemIndex(1);
         f.ctl.edtCaixas.SetValue(4);
         for (int k = 2; k <= 4; ++k)
             f.ctl.Angulo(k).SetValue(2);
     },
     1},
};

class ReportPdfDesenho : public ReportPdfWindow, public ::testing::WithParamInterface<Desenho> {};

TEST_P(ReportPdfDesenho, FourA4PagesTheDataLinesAsTextAndImagesOnlyForTheMaps) {
    const Desenho& d = GetParam();
    d.prepara(f());
    Assenta();
    const QString path = GeraPdf(QString::fromLatin1(d.nome) + QStringLiteral(".pdf"),
                                 QStringLiteral("Teatro Municipal"));
    ASSERT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(dialogos, 2);
    ASSERT_TRUE(QFile::exists(path));

    const std::vector<QSizeF> paginas = Paginas(path);
    ASSERT_EQ(paginas.size(), 4u);
    EsperaA4(paginas[0], true, 1);
    EsperaA4(paginas[1], true, 2);
    EsperaA4(paginas[2], false, 3);
    EsperaA4(paginas[3], false, 4);

    const report::LinhasDados dados = report::MontaLinhasDados(f().CapturaProjeto());
    const QString p2 = Texto(path, 2), p3 = Texto(path, 3), p4 = Texto(path, 4);
    EXPECT_TRUE(p2.contains(QStringLiteral("PROJETO: Teatro Municipal")));
    // The venue on pages 2 and 3, the counts and sets on page 4; one set
    // prints no second column.
    for (int k = 1; k <= 9; ++k) {
        EXPECT_TRUE(p2.contains(SemMarcas(dados[k]))) << "D" << k << " na página 2";
        EXPECT_TRUE(p3.contains(SemMarcas(dados[k]))) << "D" << k << " na página 3";
    }
    const int ultima = d.conjuntos > 1 ? 19 : 16;
    for (int k = 10; k <= ultima; ++k)
        EXPECT_TRUE(p4.contains(SemMarcas(dados[k]))) << "D" << k << " na página 4";
    EXPECT_EQ(p4.contains(QStringLiteral("Tavro 2 (LEFT)")), d.conjuntos > 1);

    // Only the map area and the colour bar of each view page are images;
    // everything else is vector drawing and text.
    EXPECT_EQ(PaginasDasImagens(path), (std::vector<int>{3, 3, 4, 4}));

    // The window is as the user left it.
    EXPECT_EQ(f().bsRibbon1.ActivePage(), 0);
    EXPECT_FALSE(f().pnVistaLateral.RolledUp());
    EXPECT_FALSE(f().pnVistaSuperior.RolledUp());
    EXPECT_FALSE(f().estado.EscalaVisivel);
}

INSTANTIATE_TEST_SUITE_P(Desenhos, ReportPdfDesenho, ::testing::ValuesIn(kDesenhos),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(ReportPdfWindow, TheDefaultDesignReadsAsItShouldOnPaper) {
    const QString path = GeraPdf(QStringLiteral("valores.pdf"), QStringLiteral("Arena"));
    ASSERT_TRUE(errors.empty()) << errors.front();
    // Written out, so a wrong number format shows here and not only in the
    // data lines' own tests.
    const QString p3 = Texto(path, 3), p4 = Texto(path, 4);
    EXPECT_TRUE(p3.contains(QStringLiteral("Comprimento total: 15m")));
    EXPECT_TRUE(p3.contains(QStringLiteral("Altura do bumper: 5m")));
    EXPECT_TRUE(p4.contains(QStringLiteral("Quantidade de KDX12: 10")));
    EXPECT_TRUE(p4.contains(QStringLiteral("Tavro 1 (MONO)")));
    EXPECT_TRUE(p4.contains(QStringLiteral("Ângulo do line: 0º")));
    // The colour scale's labels are text too: ten boxes, one set, 10 m.
    EXPECT_TRUE(p3.contains(QStringLiteral("127,8dB / 10m")));
    EXPECT_TRUE(p4.contains(QStringLiteral("127,8dB / 10m")));
}

TEST_F(ReportPdfWindow, TheStatusLineSaysWhereThePdfWentAndOffersItsFolder) {
    auto* aviso = window->findChild<QLabel*>("statusAviso");
    auto* pasta = window->findChild<QLabel*>("statusAbrePasta");
    ASSERT_NE(aviso, nullptr);
    ASSERT_NE(pasta, nullptr);
    EXPECT_FALSE(aviso->isVisible());
    const QString path = GeraPdf(QStringLiteral("aviso.pdf"), QStringLiteral("Arena"));
    ASSERT_TRUE(errors.empty()) << errors.front();
    ASSERT_TRUE(QFile::exists(path));

    // With the pointer on no canvas, where the file went, and that no
    // viewer showed it (the tests have no desktop).
    window->Status()->ClearPointer();
    QApplication::processEvents();
    EXPECT_TRUE(aviso->isVisible());
    EXPECT_EQ(aviso->text(), QString::fromUtf8("PDF gravado em %1 (nenhum visualizador de PDF "
                                               "pôde ser aberto)")
                                 .arg(path));
    EXPECT_EQ(aviso->toolTip(), aviso->text());
    ASSERT_TRUE(pasta->isVisible());
    EXPECT_EQ(pasta->text().contains(QLatin1String("Abrir pasta")), true);

    // Its folder, asked for by the link: no file manager here either, and
    // the line says so with the path to go by.
    QTest::mouseClick(pasta, Qt::LeftButton, {}, QPoint(6, pasta->height() / 2));
    QApplication::processEvents();
    EXPECT_TRUE(aviso->text().startsWith(QString::fromUtf8("Não foi possível abrir a pasta ") +
                                         QDir::toNativeSeparators(dir.path())))
        << aviso->text().toStdString();
    EXPECT_TRUE(aviso->text().contains(path));

    // The pointer over a canvas takes the place back, and gives it up again.
    QTest::mouseMove(window->SideCanvas(), QPoint(50, 50));
    QApplication::processEvents();
    EXPECT_FALSE(aviso->isVisible());
    EXPECT_FALSE(window->Status()->PointerText().isEmpty());
    window->Status()->ClearPointer();
    QApplication::processEvents();
    EXPECT_TRUE(aviso->isVisible());
    EXPECT_TRUE(errors.empty());
}

// The notice of a report does not stay: the next press in the window (here
// a change of the hole) takes it away, and so does the time; while it shows,
// the rig readout beside it is whole.
TEST_F(ReportPdfWindow, TheNoticeLeavesAtTheNextCommandOrAfterAWhile) {
    auto* aviso = window->findChild<QLabel*>("statusAviso");
    auto* rig = window->findChild<ElidedLabel*>("statusRig");
    ASSERT_TRUE(aviso && rig);
    GeraPdf(QStringLiteral("aviso.pdf"), QStringLiteral("Arena"));
    ASSERT_TRUE(errors.empty()) << errors.front();
    window->Status()->ClearPointer();
    QApplication::processEvents();
    ASSERT_TRUE(aviso->isVisible());
    EXPECT_EQ(rig->ShownText(), rig->text()) << rig->ShownText().toStdString();
    EXPECT_FALSE(rig->text().isEmpty());

    // The user's next command.
    auto* furo = window->findChild<QSpinBox*>("edtFuro");
    ASSERT_NE(furo, nullptr);
    QTest::mouseClick(furo, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(aviso->isVisible());
    EXPECT_TRUE(window->Status()->NoticeText().isEmpty());

    // Nothing done: it leaves on its own.
    window->Status()->SetDuracaoDoAviso(50);
    GeraPdf(QStringLiteral("aviso2.pdf"), QStringLiteral("Arena"));
    window->Status()->ClearPointer();
    QApplication::processEvents();
    ASSERT_TRUE(aviso->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !aviso->isVisible(); }, 5000));
    EXPECT_TRUE(window->Status()->NoticeText().isEmpty());
    EXPECT_TRUE(errors.empty());
}

} // namespace
} // namespace tavro::ui

/*
 * Tests the report's output: WriteReportPdf turning a composed report::Document into a PDF file,
 * RenderReportPage painting one page into an image, QtNameFilter turning filter strings into Qt's
 * form, and the print page's Gerar PDF command. The fixture builds and shows the main window with
 * an error sink and a temporary folder. Each test composes the design's report from the window's
 * form, writes or renders it, then inspects the bytes, the folder or the pixels. Writing is held
 * to all or nothing: a failure throws FileError and leaves the folder as it was.
 */
#include "ui/ReportPainter.h"

#include "documents/DrawCommands.h"
#include "documents/ReportCanvas.h"
#include "base/Errors.h"
#include "ui/AppMenuView.h"
#include "ui/TfrmMain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <variant>

namespace tavro::ui {
namespace {

class ReportPdf : public ::testing::Test {
protected:
    void SetUp() override {
        // Errors the window reports are collected in errors, so each test can check that none were
        // raised.
        window = std::make_unique<TfrmMain>([this](const std::string& t) { errors.push_back(t); });
        window->show();
        QApplication::processEvents();
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override { window.reset(); }

    QByteArray Read(const QString& path) {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        return f.readAll();
    }

    std::unique_ptr<TfrmMain> window;
    std::vector<std::string> errors;
    QTemporaryDir dir;
};

TEST_F(ReportPdf, TheDesignIsWrittenAsFourA4PagesEachInItsOrientation) {
    const report::Document doc = window->Form().relatorio.Compoe();
    const QString path = dir.filePath("projeto.pdf");
    WriteReportPdf(doc, path);

    const QByteArray pdf = Read(path);
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
    // "/Type /Page" also matches the single "/Type /Pages" tree node, so the difference counts
    // page objects only: 5 matches less 1 gives 4 pages.
    EXPECT_EQ(pdf.count("/Type /Page") - pdf.count("/Type /Pages"), 4);
    // A4 is 595 by 842 points, so a MediaBox opening with 595 is portrait and one opening with 842
    // is landscape; found in this order, the first two pages are portrait and the last two
    // landscape.
    const QByteArray retrato = "/MediaBox [0 0 595";
    const QByteArray paisagem = "/MediaBox [0 0 842";
    const qsizetype p1 = pdf.indexOf(retrato);
    const qsizetype p2 = pdf.indexOf(retrato, p1 + 1);
    const qsizetype p3 = pdf.indexOf(paisagem);
    const qsizetype p4 = pdf.indexOf(paisagem, p3 + 1);
    EXPECT_TRUE(p1 >= 0 && p1 < p2 && p2 < p3 && p3 < p4);
    // Texts are real text with their characters mapped back, so they can
    // be selected and searched.
    EXPECT_GT(pdf.count("/ToUnicode"), 0);
    // Nothing but the file is left in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"projeto.pdf"});
    EXPECT_TRUE(errors.empty());
}

TEST_F(ReportPdf, AFolderThatIsGoneIsAClearErrorAndLeavesNoFile) {
    const report::Document doc = window->Form().relatorio.Compoe();
    // The subfolder is never created, so the write has nowhere to go.
    const QString path = dir.filePath("sumiu/projeto.pdf");
    try {
        WriteReportPdf(doc, path);
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("Não foi possível gravar o arquivo PDF"),
                  std::string::npos);
        EXPECT_NE(std::string(e.what()).find(path.toStdString()), std::string::npos);
    }
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(ReportPdf, AFailureHalfWayLeavesAnExistingFileAsItWas) {
    const QString path = dir.filePath("antigo.pdf");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("conteúdo anterior");
    }
    report::Document doc;
    report::ReportCanvas canvas(doc);
    canvas.NewPage(report::Orientation::Portrait);
    canvas.TextOut(10, 10, "primeira página");
    canvas.NewPage(report::Orientation::Landscape);
    // A picture name that cannot be found makes the write fail on the second page, after the first
    // was drawn.
    canvas.DrawPicture({0, 0, 10, 10}, "figura_que_nao_existe");
    EXPECT_THROW(WriteReportPdf(doc, path), FileError);
    // The old contents survive and no other file is left, so the failed write did not touch the
    // target.
    EXPECT_EQ(Read(path), QByteArray("conteúdo anterior"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"antigo.pdf"});
}

TEST_F(ReportPdf, PagesArePaintedWithTheirPicturesShapesAndColours) {
    const report::Document doc = window->Form().relatorio.Compoe();
    // Page 2: the chosen pick-up hole is the red one.
    const QImage p2 = RenderReportPage(doc, 1, 96);
    EXPECT_EQ(p2.size(), QSize(794, 1123));
    QColor red;
    report::BrushState brush;
    // The brush is tracked through the commands because an ellipse is filled with the brush last
    // set before it; the centre of a red-filled ellipse is sampled.
    for (const report::DrawCommand& c : doc.pages[1].commands) {
        if (const auto* b = std::get_if<report::cmd::SetBrush>(&c)) brush = b->brush;
        const auto* e = std::get_if<report::cmd::Ellipse>(&c);
        if (!e || brush.color != Rgb{255, 0, 0}) continue;
        red = p2.pixelColor(static_cast<int>((e->rect.left + e->rect.right) / 2),
                            static_cast<int>((e->rect.top + e->rect.bottom) / 2));
    }
    EXPECT_EQ(red, QColor(255, 0, 0));
    // The header frame, black, width 2, along the top at y = 40.
    EXPECT_EQ(p2.pixelColor(400, 40), QColor(0, 0, 0));
    // The maker's logo is painted inside its rectangle.
    int tinta = 0;
    // Counts non-white pixels in the logo's area, x 60 to 251 and y 70 to 100; more than 200 means
    // something was painted there.
    for (int y = 70; y < 101; ++y)
        for (int x = 60; x < 252; ++x)
            tinta += p2.pixelColor(x, y) != Qt::white ? 1 : 0;
    EXPECT_GT(tinta, 200);

    // Page 3: the side view is drawn inside the body frame.
    const QImage p3 = RenderReportPage(doc, 2, 96);
    EXPECT_EQ(p3.size(), QSize(1123, 794));
    // The first scene drawn as vectors rather than as an image gives the side view's rectangle.
    const auto cena =
        std::find_if(doc.pages[2].commands.begin(), doc.pages[2].commands.end(), [](const auto& c) {
            const auto* s = std::get_if<report::cmd::Scene>(&c);
            return s && !s->asImage;
        });
    ASSERT_NE(cena, doc.pages[2].commands.end());
    const report::PageRect r = std::get<report::cmd::Scene>(*cena).rect;
    EXPECT_GE(r.left, 10);
    EXPECT_LE(r.right, 1050);
    int desenho = 0;
    // Starts 2 pixels inside each edge so the frame's own lines are not counted.
    for (int y = static_cast<int>(r.top) + 2; y < r.bottom - 2; ++y)
        for (int x = static_cast<int>(r.left) + 2; x < r.right - 2; ++x)
            desenho += p3.pixelColor(x, y) != Qt::white ? 1 : 0;
    EXPECT_GT(desenho, 2000);
}

TEST(ReportDialogs, FiltersMatchTheExtensionInEitherCase) {
    // Each description|patterns pair becomes "description (patterns)": patterns split on ';', each
    // followed by its other-case twin, and pairs joined by ";;".
    EXPECT_EQ(QtNameFilter("Arquivos PDF|*.PDF"), "Arquivos PDF (*.PDF *.pdf)");
    EXPECT_EQ(QtNameFilter("A|*.a;*.B|C|*.c"), "A (*.a *.A *.B *.b);;C (*.c *.C)");
}

TEST_F(ReportPdf, ThePrintPageOffersTheReportCommand) {
    int cliques = 0;
    // Replacing the handler counts clicks without running the report command.
    window->Form().bsAppMenu1.Item(1).Item(0).OnClick.Replace([&](Control&) { ++cliques; });
    window->AppMenu()->Open(1);
    auto* gerar = window->findChild<QPushButton*>("bsAppMenuPageListBox1Items1");
    ASSERT_NE(gerar, nullptr);
    QStringList textos;
    for (const QLabel* l : gerar->findChildren<QLabel*>())
        textos << l->text();
    EXPECT_EQ(textos,
              (QStringList{"Gerar PDF", "Gerar um arquivo PDF com a configuração atual do line"}));
    EXPECT_TRUE(gerar->isVisible());
    QTest::mouseClick(gerar, Qt::LeftButton);
    EXPECT_EQ(cliques, 1);
    // Clicking a command also closes the menu.
    EXPECT_FALSE(window->AppMenu()->isVisible());
}

} // namespace
} // namespace tavro::ui

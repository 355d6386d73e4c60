// The estimated-level map as the user meets it: the kind of map on button
// 2's menu (its arrow and its right-click), the fan painted in 3 dB bands
// with the bar and its note, the level along the audience in the status line,
// and all of it moving when a splay moves.

#include "documents/DrawCommands.h"
#include "drawing/SceneLookup.h"
#include "drawing/ScenePicture.h"
#include "levels/LevelMapScale.h"
#include "ui/CanvasWidget.h"
#include "ui/DrawboxPainter.h"
#include "ui/ReportPainter.h"
#include "ui/StatusLine.h"
#include "ui/TfrmMain.h"
#include "venue/NivelEstimado.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <variant>

namespace tavro::ui {
namespace {

class LevelMapViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<TfrmMain>([this](const std::string& t) { errors.push_back(t); });
        window->show();
        QApplication::processEvents();
        Assenta();
    }
    void TearDown() override { window.reset(); }

    MainForm& f() { return window->Form(); }
    QToolButton* Botao2() { return window->findChild<QToolButton*>("bsRibbon1Buttons2"); }

    void Assenta() {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !f().estado.SimulacaoAtiva; }, 30000));
        // The status line reads the rig once the settle's events are done.
        QApplication::processEvents();
        QApplication::processEvents();
    }

    /// Picks an entry of button 2's menu as the user would, by its text.
    void Escolhe(const QString& texto) {
        QToolButton* b = Botao2();
        ASSERT_NE(b, nullptr);
        ASSERT_NE(b->menu(), nullptr);
        // The menu is rebuilt from its model as it opens.
        emit b->menu()->aboutToShow();
        for (QAction* a : b->menu()->actions()) {
            if (a->text() == texto) {
                a->trigger();
                QApplication::processEvents();
                return;
            }
        }
        FAIL() << "no entry " << texto.toStdString();
    }

    void Clica() {
        QTest::mouseClick(Botao2(), Qt::LeftButton, {}, QPoint(8, Botao2()->height() / 2));
        QApplication::processEvents();
        QApplication::processEvents();
    }

    static void Guarda(const QImage& img, const char* nome) {
        if (const char* dir = std::getenv("TAVRO_SHOT_DIR")) img.save(QDir(dir).filePath(nome));
    }

    std::unique_ptr<TfrmMain> window;
    std::vector<std::string> errors;
};

TEST_F(LevelMapViewTest, ButtonTwoKeepsItsClickAndOffersTheKindOfMapOnItsArrow) {
    QToolButton* b = Botao2();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->popupMode(), QToolButton::MenuButtonPopup);
    EXPECT_EQ(b->contextMenuPolicy(), Qt::CustomContextMenu);
    emit b->menu()->aboutToShow();
    QStringList textos;
    for (QAction* a : b->menu()->actions())
        textos << a->text();
    EXPECT_EQ(textos,
              (QStringList{QString::fromUtf8("Distância"), QString::fromUtf8("Nível estimado"),
                           QString::fromUtf8("Previsão"), QString::fromUtf8("Banda"),
                           QString::fromUtf8("Manter o mapa atualizado")}));
    EXPECT_TRUE(b->menu()->actions().at(0)->isChecked());

    Clica();
    EXPECT_TRUE(f().estado.EscalaVisivel);
    Escolhe(QString::fromUtf8("Nível estimado"));
    EXPECT_TRUE(b->menu()->actions().at(1)->isChecked());
    EXPECT_FALSE(b->menu()->actions().at(0)->isChecked());
    EXPECT_TRUE(f().estado.EscalaVisivel);
    ASSERT_NE(f().mapa.Gradiente1.Get(), nullptr);
    EXPECT_NE(f().mapa.Gradiente1->Niveis(), nullptr);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The colour of the canvas at a world point.
QColor CorEm(const QImage& shot, const Drawbox& box, double x, double y) {
    const PixelPoint px = box.WorldToPixel(x, y);
    return shot.pixelColor(static_cast<int>(px.x), static_cast<int>(px.y));
}

QColor Q(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

TEST_F(LevelMapViewTest, TheFanShowsTheBandsOfItsGridAndMovesWithBoxTen) {
    // The map the edit below takes off stays off until asked for again.
    f().mapa.SetManterAtualizado(false);
    Escolhe(QString::fromUtf8("Nível estimado"));
    Clica();
    ASSERT_TRUE(errors.empty()) << errors.front();
    Guarda(window->grab().toImage(), "level_map_default.png");
    const Drawbox& box = f().cd.cdDrawbox1;
    const QImage antes = window->SideCanvas()->grab().toImage();
    const GradientPolygonObject* area = f().mapa.Gradiente1.Get();
    ASSERT_NE(area, nullptr);
    const std::shared_ptr<const GradeNivel> grade = area->Niveis();
    ASSERT_NE(grade, nullptr);

    // Where a cell and its eight neighbours share a band and the cell lies
    // well inside the fan, the canvas shows that band's colour.
    int conferidas = 0;
    for (int j = 2; j < grade->linhas - 2; j += 7) {
        for (int i = 2; i < grade->colunas - 2; i += 11) {
            const int faixa = grade->escala.Faixa(grade->Nivel(i, j));
            bool igual = true;
            for (int dj = -1; dj <= 1; ++dj)
                for (int di = -1; di <= 1; ++di)
                    igual = igual && grade->escala.Faixa(grade->Nivel(i + di, j + dj)) == faixa;
            const double x = grade->CentroX(i), y = grade->CentroY(j);
            bool dentro = true;
            for (double dx : {-300.0, 300.0})
                for (double dy : {-300.0, 300.0})
                    dentro = dentro && DentroDoContorno(area->Vertices(), x + dx, y + dy);
            if (!igual || !dentro) continue;
            EXPECT_EQ(CorEm(antes, box, x, y), Q(EscalaNivel::CorDaFaixa(faixa)))
                << "cell " << i << ", " << j;
            ++conferidas;
        }
    }
    EXPECT_GT(conferidas, 20);

    // The bar: the top band at the top, the note in light grey at the bottom.
    const ScalePicture& quadro = f().mapa.imgEscala1Top.Picture();
    QWidget* barra = window->findChild<QWidget*>("pnEscala1");
    ASSERT_NE(barra, nullptr);
    EXPECT_EQ(barra->width(), 100);
    EXPECT_EQ(barra->grab().toImage().pixelColor(2, 2), Q(EscalaNivel::CorDaFaixa(0)));
    ASSERT_FALSE(quadro.labels.texts.empty());
    EXPECT_EQ(quadro.labels.texts.back().color, kCorNota);

    // The status line reads the audience.
    const QString leitura = window->Status()->LevelText();
    EXPECT_TRUE(leitura.contains(QString::fromUtf8("Variação na plateia: ")))
        << leitura.toStdString();

    // Box 10 opened by 6 degrees: the edit takes the map off; drawn again it
    // has moved, and so has the spread.
    f().ctl.Angulo(10).SetValue(6);
    Assenta();
    EXPECT_FALSE(f().estado.EscalaVisivel);
    EXPECT_NE(window->Status()->LevelText(), leitura);
    Clica();
    Guarda(window->grab().toImage(), "level_map_box10.png");
    ASSERT_NE(f().mapa.Gradiente1.Get(), nullptr);
    EXPECT_NE(f().mapa.Gradiente1->Niveis(), nullptr);
    const QImage depois = window->SideCanvas()->grab().toImage();
    ASSERT_EQ(depois.size(), antes.size());
    int mudaram = 0;
    for (int y = 0; y < antes.height(); y += 2)
        for (int x = 0; x < antes.width(); x += 2)
            mudaram += antes.pixel(x, y) != depois.pixel(x, y);
    EXPECT_GT(mudaram, 1000);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(LevelMapViewTest, ARepaintPaintsTheSameMapWithoutEstimatingAgain) {
    Escolhe(QString::fromUtf8("Nível estimado"));
    Clica();
    const GradientPolygonObject* area = f().mapa.Gradiente1.Get();
    ASSERT_NE(area, nullptr);
    const GradeNivel* grade = area->Niveis().get();
    const QImage a = window->SideCanvas()->grab().toImage();
    window->SideCanvas()->repaint();
    const QImage b = window->SideCanvas()->grab().toImage();
    EXPECT_EQ(a, b);
    EXPECT_EQ(f().mapa.Gradiente1->Niveis().get(), grade);
}

TEST_F(LevelMapViewTest, ThePlanViewShowsBothSetsInOneScale) {
    f().ctl.sldQtdTAVRO.SetValue(2);
    f().bsRibbon1.SetActivePage(1);
    QApplication::processEvents();
    Escolhe(QString::fromUtf8("Nível estimado"));
    Clica();
    ASSERT_TRUE(errors.empty()) << errors.front();
    Guarda(window->grab().toImage(), "level_map_plan.png");
    const GradientPolygonObject* a1 = f().mapa.Gradiente1.Get();
    const GradientPolygonObject* a2 = f().mapa.Gradiente2.Get();
    ASSERT_NE(a1, nullptr);
    ASSERT_NE(a2, nullptr);
    ASSERT_NE(a1->Niveis(), nullptr);
    ASSERT_NE(a2->Niveis(), nullptr);
    // Straight ahead of set 1, 8 m out, both areas would paint one colour;
    // set 1's area shows it.
    const Drawbox& box = f().cd.cdDrawbox2;
    const QImage planta = window->PlanCanvas()->grab().toImage();
    const IPoint centro = FindPolygon(f().cd.cdDataModule2, "tavro_1")->Vertex(0);
    const GradeNivel& g = *a1->Niveis();
    const PixelPoint px = box.WorldToPixel(centro.x + 8000.0, centro.y);
    const int col = static_cast<int>(px.x), lin = static_cast<int>(px.y);
    const WorldPoint meio = box.PixelToWorld(col + 0.5, lin + 0.5);
    EXPECT_EQ(planta.pixelColor(col, lin), Q(g.escala.Cor(g.NivelEm(meio.x, meio.y))));
    QWidget* barra = window->findChild<QWidget*>("pnEscala2");
    ASSERT_NE(barra, nullptr);
    EXPECT_EQ(barra->width(), 100);
}

// The report draws the map the user chose on both of its view pages.
TEST_F(LevelMapViewTest, TheReportPicturesTheChosenMap) {
    Escolhe(QString::fromUtf8("Nível estimado"));
    const report::Document doc = f().relatorio.Compoe();
    ASSERT_TRUE(errors.empty()) << errors.front();
    int mapasDeNivel = 0;
    for (const report::Page& pagina : doc.pages)
        for (const report::DrawCommand& c : pagina.commands)
            if (const auto* cena = std::get_if<report::cmd::Scene>(&c); cena && cena->picture)
                cena->picture->Box().DataModule()->ForEach([&](const DrawObject& o) {
                    if (const auto* g = dynamic_cast<const GradientPolygonObject*>(&o);
                        g && g->Niveis())
                        ++mapasDeNivel;
                });
    EXPECT_GE(mapasDeNivel, 2); // the side view's area and the plan view's
    if (const char* dir = std::getenv("TAVRO_SHOT_DIR"))
        WriteReportPdf(doc, QDir(dir).filePath("level_map_report.pdf"));
    EXPECT_EQ(f().mapa.Tipo(), TipoMapa::NivelEstimado);
}

} // namespace
} // namespace tavro::ui

// The prediction map as the user meets it: "Previsão" and a band on button
// 2's menu, the map arriving from its own thread and painted in the bands of
// its grid, the level under the pointer in the status line, the air's fields
// in the venue settings, and the response at the seats in a panel beside
// the canvas that takes a click on the map.

#include "drawing/SceneLookup.h"
#include "levels/LevelMapScale.h"
#include "ui/CanvasWidget.h"
#include "ui/RespostaView.h"
#include "ui/StatusLine.h"
#include "ui/TfrmMain.h"
#include "venue/NivelEstimado.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

namespace tavro::ui {
namespace {

class PrevisaoMapViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<TfrmMain>([this](const std::string& t) { errors.push_back(t); });
        window->resize(1280, 800);
        window->show();
        QApplication::processEvents();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !f().estado.SimulacaoAtiva; }, 30000));
    }
    void TearDown() override { window.reset(); }

    MainForm& f() { return window->Form(); }
    QToolButton* Botao2() { return window->findChild<QToolButton*>("bsRibbon1Buttons2"); }

    /// An entry of button 2's menu or of its "Banda" submenu, by its text.
    void Escolhe(const QString& texto, const QString& submenu = {}) {
        QMenu* menu = Botao2()->menu();
        ASSERT_NE(menu, nullptr);
        emit menu->aboutToShow();
        if (!submenu.isEmpty()) {
            QMenu* sub = nullptr;
            for (QAction* a : menu->actions())
                if (a->text() == submenu) sub = a->menu();
            ASSERT_NE(sub, nullptr);
            menu = sub;
            emit menu->aboutToShow();
        }
        for (QAction* a : menu->actions())
            if (a->text() == texto) {
                a->trigger();
                QApplication::processEvents();
                return;
            }
        FAIL() << "no entry " << texto.toStdString();
    }
    /// Waits until the map's last pass has been taken onto the canvas.
    void EsperaMapa() {
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return !f().mapa.previsao.EmCurso() && f().mapa.previsao.Final(); }, 30000));
        QApplication::processEvents();
        QApplication::processEvents();
    }
    static void Guarda(const QImage& img, const char* nome) {
        if (const char* dir = std::getenv("TAVRO_SHOT_DIR")) img.save(QDir(dir).filePath(nome));
    }

    std::unique_ptr<TfrmMain> window;
    std::vector<std::string> errors;
};

TEST_F(PrevisaoMapViewTest, TheMapArrivesPaintedWithTheLevelUnderThePointerAndTheResponseBeside) {
    Escolhe(QString::fromUtf8("Previsão"));
    Escolhe(QStringLiteral("4k"), QStringLiteral("Banda"));
    QTest::mouseClick(Botao2(), Qt::LeftButton, {}, QPoint(8, Botao2()->height() / 2));
    EsperaMapa();
    ASSERT_TRUE(errors.empty()) << errors.front();
    Guarda(window->grab().toImage(), "previsao_4k.png");

    // The canvas shows the bands of the fine grid.
    const GradientPolygonObject* area = f().mapa.Gradiente1.Get();
    ASSERT_NE(area, nullptr);
    const std::shared_ptr<const GradeNivel> g = area->Niveis();
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->passoMm, 100.0);
    const Drawbox& box = f().cd.cdDrawbox1;
    const QImage tela = window->SideCanvas()->grab().toImage();
    int conferidas = 0;
    for (int j = 2; j < g->linhas - 2; j += 7)
        for (int i = 2; i < g->colunas - 2; i += 11) {
            const int faixa = g->escala.Faixa(g->Nivel(i, j));
            bool igual = true;
            for (int dj = -1; dj <= 1; ++dj)
                for (int di = -1; di <= 1; ++di)
                    igual = igual && g->escala.Faixa(g->Nivel(i + di, j + dj)) == faixa;
            const double x = g->CentroX(i), y = g->CentroY(j);
            bool dentro = true;
            for (double dx : {-300.0, 300.0})
                for (double dy : {-300.0, 300.0})
                    dentro = dentro && DentroDoContorno(area->Vertices(), x + dx, y + dy);
            if (!igual || !dentro) continue;
            const PixelPoint px = box.WorldToPixel(x, y);
            const Rgb c = EscalaNivel::CorDaFaixa(faixa);
            EXPECT_EQ(tela.pixelColor(static_cast<int>(px.x), static_cast<int>(px.y)),
                      QColor(c.r, c.g, c.b))
                << i << ", " << j;
            ++conferidas;
        }
    EXPECT_GT(conferidas, 10);

    // The pointer over the map: the status line reads the level there.
    const IPoint s0 = area->Vertex(0);
    const double x = s0.x + 10000.0, y = s0.y - 1500.0;
    ASSERT_TRUE(f().mapa.NivelPrevistoEm(x, y));
    const PixelPoint px = box.WorldToPixel(x, y);
    QTest::mouseMove(window->SideCanvas(), QPoint(int(px.x), int(px.y)));
    QApplication::processEvents();
    EXPECT_TRUE(window->Status()->PointerText().contains(QString::fromUtf8("Previsão 4k: ")))
        << window->Status()->PointerText().toStdString();

    // The response panel beside the canvas: three seats, then the clicked point.
    RespostaView* painel = window->Resposta();
    ASSERT_NE(painel, nullptr);
    EXPECT_TRUE(painel->isVisible());
    EXPECT_EQ(painel->Curvas().size(), 3u);
    QTest::mouseClick(window->SideCanvas(), Qt::LeftButton, {}, QPoint(int(px.x), int(px.y)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return painel->Curvas().size() == 4u; }, 5000));
    EXPECT_EQ(painel->Curvas().back().nome, "ponto clicado");
    const QImage grafico = painel->grab().toImage();
    Guarda(window->grab().toImage(), "previsao_resposta.png");
    // The plot is painted: the first seat's colour is on the panel.
    const Rgb c0 = painel->Curvas().front().cor;
    bool achou = false;
    for (int yy = 0; yy < grafico.height() && !achou; ++yy)
        for (int xx = 0; xx < grafico.width() && !achou; ++xx)
            achou = grafico.pixelColor(xx, yy) == QColor(c0.r, c0.g, c0.b);
    EXPECT_TRUE(achou);

    // The distance map: no panel.
    Escolhe(QString::fromUtf8("Distância"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !painel->isVisible(); }, 5000));
}

TEST_F(PrevisaoMapViewTest, TheAirFieldsAreInTheVenueSettingsAndMoveTheNote) {
    auto* temperatura = window->findChild<QLineEdit*>("edtTemperatura");
    auto* umidade = window->findChild<QLineEdit*>("edtUmidade");
    ASSERT_NE(temperatura, nullptr);
    ASSERT_NE(umidade, nullptr);
    EXPECT_EQ(temperatura->text(), QStringLiteral("20,0"));
    EXPECT_EQ(umidade->text(), QStringLiteral("50"));
    Escolhe(QString::fromUtf8("Previsão"));
    QTest::mouseClick(Botao2(), Qt::LeftButton, {}, QPoint(8, Botao2()->height() / 2));
    EsperaMapa();
    temperatura->setFocus();
    temperatura->selectAll();
    QTest::keyClicks(temperatura, "30");
    QTest::keyClick(temperatura, Qt::Key_Tab);
    EsperaMapa();
    std::string nota;
    for (const VectorText& t : f().mapa.imgEscala1Top.Picture().labels.texts)
        if (t.color == kCorNota) nota += t.text + " ";
    EXPECT_NE(nota.find("30 °C"), std::string::npos) << nota;
    EXPECT_EQ(f().mapa.previsao.Ar().temperaturaC, 30.0);
    Guarda(window->grab().toImage(), "previsao_30graus.png");
}

} // namespace
} // namespace tavro::ui

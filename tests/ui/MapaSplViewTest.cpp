// The sound-pressure map as the user sees it: the coloured fan on the side
// view, the colour bar with its labels beside it, and both gone again.

#include "drawing/SceneLookup.h"
#include "ui/CanvasWidget.h"
#include "ui/DrawboxPainter.h"
#include "ui/ScaleView.h"
#include "ui/TfrmMain.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace tavro::ui {
namespace {

class SplMapViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<TfrmMain>([this](const std::string& t) { errors.push_back(t); });
        window->show();
        QApplication::processEvents();
        // The default rig hangs and settles before the user asks for the map.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !f().estado.SimulacaoAtiva; }, 30000));
        QApplication::processEvents();
    }
    void TearDown() override { window.reset(); }

    MainForm& f() { return window->Form(); }
    QToolButton* Botao2() { return window->findChild<QToolButton*>("bsRibbon1Buttons2"); }
    QWidget* Painel(const char* nome) { return window->findChild<QWidget*>(nome); }

    void Clica(QToolButton* b) {
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton);
        QApplication::processEvents();
        QApplication::processEvents();
    }

    /// Changes the box count and zone 1's length and waits for the rig to settle.
    void Projeto(int caixas, const char* comprimento) {
        f().ctl.edtCaixas.SetValue(caixas);
        f().ctl.edtCompAmb(1).UserSetText(comprimento);
        f().ctl.edtCompAmb(1).UserExit();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !f().estado.SimulacaoAtiva; }, 30000));
        QApplication::processEvents();
    }

    /// Saves a picture for a person to look at when TAVRO_SHOT_DIR names a folder.
    static void Guarda(const QImage& img, const char* nome) {
        const char* dir = std::getenv("TAVRO_SHOT_DIR");
        if (dir) img.save(QDir(dir).filePath(nome));
    }

    std::unique_ptr<TfrmMain> window;
    std::vector<std::string> errors;
};

// The colour the side canvas shows at a world point.
QColor CorEm(const QImage& shot, const Drawbox& box, IPoint p) {
    const PixelPoint px = box.WorldToPixel(p);
    return shot.pixelColor(static_cast<int>(px.x), static_cast<int>(px.y));
}

TEST_F(SplMapViewTest, ButtonShowsTheFanAndTheBarThenTakesThemAway) {
    // Four boxes over a 40 m zone: red to 4 m, green from 32 m on.
    Projeto(4, "40");
    Clica(Botao2());
    ASSERT_TRUE(errors.empty()) << errors.front();
    ASSERT_TRUE(f().estado.EscalaVisivel);
    QWidget* barra = Painel("pnEscala1");
    ASSERT_NE(barra, nullptr);
    EXPECT_EQ(barra->width(), 100);
    Guarda(window->grab().toImage(), "spl_map_window.png");

    const Drawbox& box = f().cd.cdDrawbox1;
    const QImage canvas = window->SideCanvas()->grab().toImage();
    const GradientPolygonObject* area = f().mapa.Gradiente1.Get();
    ASSERT_NE(area, nullptr);
    const IPoint fonte = area->Vertex(0);
    // Red right in front of the array, yellow at 16 m, green towards the far wall.
    const QColor perto = CorEm(canvas, box, {fonte.x + 800, fonte.y});
    EXPECT_GT(perto.red(), 240);
    EXPECT_LT(perto.green(), 40);
    const QColor meio = CorEm(canvas, box, {fonte.x + 16000, fonte.y});
    EXPECT_GT(meio.red(), 240);
    EXPECT_GT(meio.green(), 200);
    const int L = f().ctl.sldCompAmb(1).Value();
    const QColor longe = CorEm(canvas, box, {L - 300, fonte.y});
    EXPECT_GT(longe.green(), 240) << longe.name().toStdString();
    EXPECT_LT(longe.red(), 40) << longe.name().toStdString();

    // The bar: red at the top, green at the bottom, navy stop labels on it.
    const QImage escala = barra->grab().toImage();
    // Read at the bar's edge: the labels are centred on it and may cover its middle.
    EXPECT_EQ(escala.pixelColor(2, 20), QColor(255, 0, 1));
    EXPECT_EQ(escala.pixelColor(2, escala.height() - 6), QColor(0, 255, 0));
    const ScalePicture& quadro = f().mapa.imgEscala1Top.Picture();
    ASSERT_GE(quadro.labels.texts.size(), 4u);
    EXPECT_EQ(quadro.labels.texts.front().text, TextoNivel(4, 4, false));

    Clica(Botao2());
    Guarda(window->grab().toImage(), "spl_map_removed.png");
    EXPECT_FALSE(f().estado.EscalaVisivel);
    EXPECT_EQ(barra->width(), 0);
    EXPECT_EQ(FindPolygon(f().cd.cdDataModule1, "gradiente_1"), nullptr);
}

// Without "Manter o mapa atualizado" a splay change takes the map away.
TEST_F(SplMapViewTest, ASplayChangeTakesAwayAMapNotKeptUpToDate) {
    f().mapa.miManterMapa().Click();
    ASSERT_FALSE(f().mapa.ManterAtualizado());
    Clica(Botao2());
    ASSERT_TRUE(f().estado.EscalaVisivel);
    f().ctl.Angulo(3).SetValue(4);
    QApplication::processEvents();
    Guarda(window->grab().toImage(), "spl_map_after_splay.png");
    EXPECT_FALSE(f().estado.EscalaVisivel);
    EXPECT_EQ(Painel("pnEscala1")->width(), 0);
    EXPECT_EQ(FindPolygon(f().cd.cdDataModule1, "gradiente_1"), nullptr);
}

// With the map kept up to date (as the window starts), every frame the
// window paints while the user drags the trim, lets it go and clicks a splay
// shows the prediction map beside the rig, the old one until the new one is
// computed, and the view keeps its scale.
TEST_F(SplMapViewTest, EveryFrameOfATrimDragAndASplayClickShowsTheMap) {
    f().mapa.miMapaPrevisao().Click();
    Clica(Botao2());
    ASSERT_TRUE(QTest::qWaitFor(
        [this] {
            const GradientPolygonObject* a = f().mapa.Gradiente1.Get();
            return a && a->Niveis() && !a->Niveis()->niveis.empty();
        },
        30000));
    QApplication::processEvents();
    auto* altura = window->findChild<QSlider*>("sldAlturaRig");
    ASSERT_NE(altura, nullptr);
    CanvasWidget* canvas = window->SideCanvas();
    const Drawbox& box = f().cd.cdDrawbox1;
    const Rgb fundo = box.Background();
    double zoom = box.ZoomFactor();
    // Points well inside the fan, wherever the edits below put it: two thirds
    // of the way to the far wall, about the height of the array.
    const int L = f().ctl.sldCompAmb(1).Value();
    const int y = f().estado.AlturaRigMm - 1500;
    const IPoint dentro[] = {{2 * L / 3, y}, {3 * L / 4, y - 500}, {3 * L / 4, y + 500}};
    int quadros = 0;
    auto quadro = [&](const std::string& quando) {
        QApplication::processEvents();
        const QImage img = canvas->grab().toImage();
        ++quadros;
        if (quadros % 5 == 1)
            Guarda(window->grab().toImage(),
                   ("spl_map_frame_" + std::to_string(quadros) + ".png").c_str());
        for (const IPoint p : dentro) {
            const QColor c = CorEm(img, box, p);
            EXPECT_FALSE(std::abs(c.red() - fundo.r) + std::abs(c.green() - fundo.g) +
                             std::abs(c.blue() - fundo.b) <
                         30)
                << quando << ": no map at (" << p.x << ", " << p.y << ")";
        }
        EXPECT_EQ(box.ZoomFactor(), zoom) << quando;
    };
    quadro("o mapa pronto");
    for (int passo = 0; passo < 6; ++passo) {
        altura->setSliderDown(true);
        altura->setValue(altura->value() - 150);
        for (int i = 0; i < 5; ++i) {
            quadro("arrastando a altura");
            QTest::qWait(30);
        }
    }
    QTest::mouseRelease(altura, Qt::LeftButton);
    altura->setSliderDown(false);
    // The commit fits the view as it always does; the map stays through it.
    zoom = box.ZoomFactor();
    quadro("a altura solta");
    auto* abertura = window->findChild<QSpinBox*>("sldAngulo3");
    ASSERT_NE(abertura, nullptr);
    abertura->stepUp();
    quadro("um clique na abertura");
    const auto fim = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while ((f().estado.SimulacaoAtiva || f().MapaPendente() || f().mapa.previsao.EmCurso()) &&
           std::chrono::steady_clock::now() < fim) {
        quadro("o rig balança");
        QTest::qWait(20);
    }
    EXPECT_FALSE(f().estado.SimulacaoAtiva);
    QTest::qWait(50);
    quadro("o rig parado");
    Guarda(window->grab().toImage(), "spl_map_settled.png");
    EXPECT_GT(quadros, 30);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(SplMapViewTest, ZoomedInTheColoursRunSmoothlyWithoutRasterBlocks) {
    // One box: red to 1 m, orange at 2 m, so a 100 mm cell spans 13 shades
    // of green, and a raster painted as blocks would jump by that much.
    Projeto(1, "15");
    Clica(Botao2());
    const GradientPolygonObject* area = f().mapa.Gradiente1.Get();
    ASSERT_NE(area, nullptr);
    // 1:20: a 100 mm cell of the colour raster spans about 19 pixels.
    Drawbox& box = f().cd.cdDrawbox1;
    const IPoint fonte = area->Vertex(0);
    box.SetZoomFactor(0.05);
    box.SetScrollOrigin({fonte.x + 1000.0, fonte.y - 500.0});
    const QSize tamanho(box.ViewportWidth(), box.ViewportHeight());
    QImage img(tamanho, QImage::Format_RGB32);
    QPainter painter(&img);
    PaintDrawbox(box, painter, tamanho);
    painter.end();
    Guarda(img, "spl_map_zoomed.png");

    // Along a row through the area: neighbours differ by a few shades at
    // most, and a single cell's width holds several shades, where a raster
    // painted as blocks would show one colour and then jump by thirteen.
    // Through the middle of the fan, which opens upwards from the array's face.
    const int y = static_cast<int>(box.WorldToPixel(fonte.x, fonte.y + 300).y);
    int maiorSalto = 0;
    std::set<QRgb> tons;
    const int x0 = static_cast<int>(box.WorldToPixel(fonte.x + 1300, fonte.y).x);
    for (int x = x0; x < x0 + 19; ++x) {
        const QColor a = img.pixelColor(x, y), b = img.pixelColor(x + 1, y);
        maiorSalto = std::max({maiorSalto, std::abs(a.red() - b.red()),
                               std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
        tons.insert(a.rgb());
    }
    EXPECT_LE(maiorSalto, 4);
    EXPECT_GE(tons.size(), 4u);
}

} // namespace
} // namespace tavro::ui

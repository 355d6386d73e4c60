// The window at its limits: its smallest size, the farthest and closest
// zoom, the light background that shows every stray pixel, and the status
// line under the canvases.

#include "drawing/DrawingComponents.h"
#include "drawing/LeituraRig.h"
#include "drawing/SceneLookup.h"
#include "ui/CanvasWidget.h"
#include "ui/DrawboxPainter.h"
#include "ui/StatusLine.h"
#include "ui/WindowFixture.h"
#include "view/PointerPosition.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tavro::ui {
namespace {

class WindowLimits : public WindowFixture {
protected:
    void WaitForTheSettle() {
        for (int i = 0; i < 500 && f().estado.SimulacaoAtiva; ++i) QTest::qWait(10);
        ASSERT_FALSE(f().estado.SimulacaoAtiva);
        QApplication::processEvents();
    }

    /// Names every control of a settings panel that is drawn smaller than it
    /// needs: a label or edit whose text would be cut.
    static std::vector<std::string> CutControls(QWidget* panel) {
        std::vector<std::string> cut;
        for (QWidget* w : panel->findChildren<QWidget*>()) {
            if (!w->isVisible()) continue;
            const bool control = qobject_cast<QLabel*>(w) || qobject_cast<QLineEdit*>(w) ||
                                 qobject_cast<QAbstractSpinBox*>(w) ||
                                 qobject_cast<QAbstractButton*>(w) || qobject_cast<QGroupBox*>(w);
            if (!control || qobject_cast<QScrollBar*>(w->parentWidget())) continue;
            // A spin box's own line edit is sized by the spin box.
            if (qobject_cast<QAbstractSpinBox*>(w->parentWidget())) continue;
            QSize need = w->minimumSizeHint();
            auto* label = qobject_cast<QLabel*>(w);
            // A push or tool button is sized by the panel (the box tabs are
            // small squares); it needs room for its text.
            auto* button = qobject_cast<QAbstractButton*>(w);
            if (qobject_cast<QToolButton*>(w) || qobject_cast<QPushButton*>(w))
                need = QSize(button->fontMetrics().horizontalAdvance(button->text()),
                             button->fontMetrics().height());
            const int needHeight = label && label->wordWrap() ? label->heightForWidth(w->width())
                                                              : need.height();
            if (w->width() < need.width() || w->height() < needHeight)
                cut.push_back(w->metaObject()->className() + std::string(" ") +
                              w->objectName().toStdString() + " '" +
                              (label    ? label->text().toStdString()
                               : button ? button->text().toStdString()
                                        : "") +
                              "' " +
                              std::to_string(w->width()) + "x" + std::to_string(w->height()) +
                              " < " + std::to_string(need.width()) + "x" +
                              std::to_string(needHeight));
        }
        return cut;
    }

    QWidget* Panel(int page) {
        return window->findChild<QWidget*>(page == 0 ? "pnVistaLateral" : "pnVistaSuperior");
    }
};

// ------------------------------------------------------------ window size

TEST_F(WindowLimits, AtItsMinimumSizeEveryControlOfBothPanelsShowsWhole) {
    const QSize minimo = window->minimumSize();
    EXPECT_GT(minimo.width(), 600);
    EXPECT_LE(minimo.width(), 1016);
    EXPECT_LE(minimo.height(), 666);
    window->resize(minimo);
    QApplication::processEvents();
    ASSERT_EQ(window->size(), minimo);
    for (int page : {0, 1}) {
        SCOPED_TRACE(page ? "plan view" : "side view");
        f().bsRibbon1.SetActivePage(page);
        QApplication::processEvents();
        QWidget* panel = Panel(page);
        ASSERT_NE(panel, nullptr);
        for (const std::string& c : CutControls(panel)) ADD_FAILURE() << c;
        // Nothing to scroll either.
        auto* scroll = panel->findChild<QScrollArea*>();
        ASSERT_NE(scroll, nullptr);
        EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(scroll->verticalScrollBar()->isVisible())
            << scroll->viewport()->height() << " for " << scroll->widget()->minimumSizeHint().height();
        for (const std::string& c : CutControls(window->Status())) ADD_FAILURE() << c;
    }
}

TEST_F(WindowLimits, AWindowForcedSmallerScrollsThePanelsInsteadOfCuttingThem) {
    // A window manager may give the window less than its minimum (or the
    // screen be smaller): the panels then scroll, their controls stay whole.
    window->setMinimumSize(1, 1);
    window->resize(800, 600);
    QApplication::processEvents();
    ASSERT_EQ(window->width(), 800);
    for (int page : {0, 1}) {
        SCOPED_TRACE(page ? "plan view" : "side view");
        f().bsRibbon1.SetActivePage(page);
        QApplication::processEvents();
        QWidget* panel = Panel(page);
        for (const std::string& c : CutControls(panel)) ADD_FAILURE() << c;
    }
    f().bsRibbon1.SetActivePage(0);
    QApplication::processEvents();
    auto* scroll = Panel(0)->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(scroll->horizontalScrollBar()->isVisible());
    // Scrolled to its end, the last zone edit is reachable.
    scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->maximum());
    QApplication::processEvents();
    QWidget* edit = window->findChild<QWidget*>("edtAltFinAmb1");
    ASSERT_NE(edit, nullptr);
    const QRect onScreen(edit->mapTo(scroll->viewport(), QPoint(0, 0)), edit->size());
    EXPECT_TRUE(scroll->viewport()->rect().contains(onScreen));
}

TEST_F(WindowLimits, OnAScreenSmallerThanTheWindowItOpensMaximisedWithinIt) {
    // The tests' screen (800 x 800) is narrower than the window's opening
    // size, as a 1920 x 1200 screen at a scale of 2 (960 x 600) is.
    const QRect livre = window->screen()->availableGeometry();
    ASSERT_LT(livre.width(), TfrmMain::kLarguraInicial);
    TfrmMain outra([this](const std::string& t) { errors.push_back(t); });
    outra.SetSaveChangesAnswerer([](const std::string&) { return SaveChangesAnswer::Discard; });
    outra.MostraNaTela();
    QApplication::processEvents();
    EXPECT_TRUE(outra.isMaximized());
    EXPECT_TRUE(livre.contains(outra.frameGeometry()))
        << outra.frameGeometry().width() << " x " << outra.frameGeometry().height();
    EXPECT_LE(outra.minimumWidth(), livre.width());
    EXPECT_LE(outra.minimumHeight(), livre.height());
    // The status line is on the screen.
    const QRect estado(outra.Status()->mapToGlobal(QPoint(0, 0)), outra.Status()->size());
    EXPECT_TRUE(livre.contains(estado));
    EXPECT_TRUE(errors.empty());
}

TEST_F(WindowLimits, AWindowForcedBelowItsMinimumKeepsEveryPanelControlWithinReach) {
    // Sizes a window gets without a window manager keeping to its minimum
    // (or on a screen smaller than it): the panels give way and scroll, the
    // status line stays under them, both page tabs show whole.
    const QSize tamanhos[] = {{640, 400}, {800, 500}, {1016, 380}, {700, 666}};
    const char* controles[] = {"edtAlturaOuvinte", "edtLargFinAmb1", "edtAltFinAmb1", "edtCaixas"};
    window->setMinimumSize(1, 1);
    for (const QSize& t : tamanhos) {
        window->resize(t);
        QApplication::processEvents();
        ASSERT_EQ(window->size(), t);
        for (int page : {0, 1}) {
            SCOPED_TRACE(std::to_string(t.width()) + " x " + std::to_string(t.height()) +
                         (page ? ", plan view" : ", side view"));
            f().bsRibbon1.SetActivePage(page);
            QApplication::processEvents();
            QWidget* panel = Panel(page);
            auto* scroll = panel->findChild<QScrollArea*>();
            ASSERT_NE(scroll, nullptr);
            const QRect vista(scroll->viewport()->mapTo(window.get(), QPoint(0, 0)),
                              scroll->viewport()->size());
            const QRect estado(window->Status()->mapTo(window.get(), QPoint(0, 0)),
                               window->Status()->size());
            // The part of the panel that shows lies in the window, over the
            // status line, and shows something.
            EXPECT_TRUE(window->rect().contains(vista)) << vista.y() << "+" << vista.height();
            EXPECT_LE(vista.bottom(), estado.top());
            EXPECT_GT(vista.height(), 0);
            const QSize corpo = scroll->widget()->minimumSizeHint();
            EXPECT_EQ(scroll->verticalScrollBar()->isVisible(), corpo.height() > vista.height())
                << corpo.height() << " in " << vista.height();
            EXPECT_EQ(scroll->horizontalScrollBar()->isVisible(), corpo.width() > vista.width())
                << corpo.width() << " in " << vista.width();
            for (const std::string& c : CutControls(panel)) ADD_FAILURE() << c;
            if (page == 1) continue;
            // Each control scrolls into sight: the scroll bars reach past it,
            // and the view is large enough to hold it.
            const QScrollBar* h = scroll->horizontalScrollBar();
            const QScrollBar* v = scroll->verticalScrollBar();
            const QSize visto = scroll->viewport()->size();
            for (const char* nome : controles) {
                QWidget* w = window->findChild<QWidget*>(nome);
                ASSERT_NE(w, nullptr) << nome;
                const QRect onde(w->mapTo(scroll->widget(), QPoint(0, 0)), w->size());
                EXPECT_LE(onde.right(), (h->isVisible() ? h->maximum() : 0) + visto.width())
                    << nome;
                EXPECT_LE(onde.bottom(), (v->isVisible() ? v->maximum() : 0) + visto.height())
                    << nome;
                EXPECT_LE(w->height(), visto.height()) << nome;
            }
        }
        // Both tabs of the ribbon in full, no scroll arrows.
        auto* tabs = window->findChild<QTabBar*>("ribbonTabs");
        ASSERT_NE(tabs, nullptr);
        for (int i = 0; i < tabs->count(); ++i) {
            const QRect aba(tabs->mapTo(window.get(), tabs->tabRect(i).topLeft()),
                            tabs->tabRect(i).size());
            EXPECT_TRUE(tabs->rect().contains(tabs->tabRect(i))) << i;
            EXPECT_TRUE(window->rect().contains(aba)) << i;
        }
        for (QToolButton* seta : tabs->findChildren<QToolButton*>())
            EXPECT_FALSE(seta->isVisible());
    }
}

// ------------------------------------------------------------ status line

TEST_F(WindowLimits, TheStatusLineIsOneLineAtEveryWidthTheWindowAllows) {
    // The widest readings: a trim of 15 m, many boxes splayed far, two sets
    // for the level; and a stack, which reads its top instead.
    const struct {
        const char* caso;
        std::function<void(DesignControls&)> muda;
    } desenhos[] = {
        {"trim 15 m",
         [](DesignControls& c) {
             c.edtAlturaRig.UserSetText("15");
             c.edtAlturaRig.UserExit();
         }},
        {"ten boxes splayed far, two sets",
         [](DesignControls& c) {
             c.edtCaixas.SetValue(10);
             for (int k = 1; k <= 10; ++k) c.Angulo(k).SetValue(14);
             c.sldQtdTAVRO.SetValue(2);
             c.edtAlturaRig.UserSetText("12,5");
             c.edtAlturaRig.UserExit();
         }},
        {"stacked", [](DesignControls& c) { c.rgFixacao.SetItemIndex(1); }},
    };
    StatusLine* status = window->Status();
    for (const auto& d : desenhos) {
        d.muda(f().ctl);
        WaitForTheSettle();
        for (int largura : {window->minimumWidth(), 1016, 1280}) {
            SCOPED_TRACE(std::string(d.caso) + ", " + std::to_string(largura) + " px");
            window->resize(largura, 666);
            QApplication::processEvents();
            ASSERT_EQ(window->width(), largura);
            const int linha = status->fontMetrics().lineSpacing();
            EXPECT_LT(status->height(), 2 * linha + 8);
            for (const char* nome : {"statusPointer", "statusRig", "statusNivel"}) {
                auto* l = status->findChild<QLabel*>(nome);
                ASSERT_NE(l, nullptr) << nome;
                if (!l->isVisible()) continue;
                // Whole, on one line.
                EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->contentsRect().width())
                    << nome << ": " << l->text().toStdString();
                EXPECT_LT(l->height(), 2 * l->fontMetrics().lineSpacing()) << nome;
            }
        }
    }
    EXPECT_FALSE(status->ReadoutText().isEmpty());
    EXPECT_TRUE(errors.empty());
}

// ------------------------------------------------------------------- zoom

TEST_F(WindowLimits, WheelAndButtonsStopAtTheSameFarthestAndClosestView) {
    for (int page : {0, 1}) {
        SCOPED_TRACE(page ? "plan view" : "side view");
        f().bsRibbon1.SetActivePage(page);
        QApplication::processEvents();
        CanvasWidget* canvas = page == 0 ? window->SideCanvas() : window->PlanCanvas();
        Drawbox& box = canvas->Box();
        auto wheel = [&](int notches) {
            const QPointF at(canvas->width() / 2.0, canvas->height() / 2.0);
            QWheelEvent e(at, canvas->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches),
                          Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(canvas, &e);
        };
        for (int i = 0; i < 80; ++i) wheel(-1);
        EXPECT_DOUBLE_EQ(box.ZoomFactor(), kFatorMaisAfastado);
        f().bsRibbon1.Button(11).Click(); // "Diminuir zoom" goes no farther
        EXPECT_DOUBLE_EQ(box.ZoomFactor(), kFatorMaisAfastado);
        for (int i = 0; i < 80; ++i) wheel(1);
        EXPECT_DOUBLE_EQ(box.ZoomFactor(), 0.1);
        f().bsRibbon1.Button(12).Click();
        EXPECT_DOUBLE_EQ(box.ZoomFactor(), 0.1);
        for (int i = 0; i < 200; ++i) f().bsRibbon1.Button(11).Click();
        EXPECT_DOUBLE_EQ(box.ZoomFactor(), kFatorMaisAfastado);
        wheel(-1);
        EXPECT_DOUBLE_EQ(box.ZoomFactor(), kFatorMaisAfastado);
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(WindowLimits, TheLargestVenueInTheSmallestWindowZoomsOutToTwiceItsFit) {
    window->resize(window->minimumSize());
    QApplication::processEvents();
    DesignControls& c = f().ctl;
    c.edtAlturaRig.SetValue(15.0);
    c.edtAlturaRig.UserExit();
    c.sldCompAmb(1).SetValue(65000);
    c.sldCompAmb(1).UserRelease();
    c.edtLargIniAmb1.SetValue(50.0);
    c.edtLargFinAmb1.SetValue(50.0);
    for (int page : {0, 1}) {
        SCOPED_TRACE(page ? "plan view" : "side view");
        f().bsRibbon1.SetActivePage(page);
        QApplication::processEvents();
        Drawbox& box = (page == 0 ? window->SideCanvas() : window->PlanCanvas())->Box();
        f().bsRibbon1.Button(13).Click(); // fit
        const double ajustado = box.ZoomFactor();
        ASSERT_GT(ajustado, kFatorMaisAfastado);
        for (int i = 0; i < 100; ++i) f().bsRibbon1.Button(11).Click();
        EXPECT_LE(box.ZoomFactor(), ajustado / 2);
    }
}

// ------------------------------------------------------- anchor points

TEST_F(WindowLimits, NoAnchorIsPaintedOnTheLightBackground) {
    WaitForTheSettle();
    f().appearance.TrocaCorFundo(); // light grey, as the right-click menu does
    Drawbox& box = f().cd.cdDrawbox1;
    ASSERT_EQ(box.Background(), (Rgb{235, 235, 235}));
    ASSERT_FALSE(f().estado.LegendasVisiveis); // the dimension line is hidden
    box.SetGridVisible(false);

    DimensionLineObject& cota = *f().obj.LinhaCotaRig;
    ASSERT_EQ(cota.FirstPoint()->Reference().x, -800);
    const IPoint ancoras[] = {cota.FirstPoint()->Reference(),
                              FindPolygon(f().cd.cdDataModule1, "singlepoint_2")->Reference(),
                              FindPolygon(f().cd.cdDataModule1, "singlepoint_3")->Reference()};
    const QSize size(box.ViewportWidth(), box.ViewportHeight());
    for (const IPoint& a : ancoras) {
        SCOPED_TRACE("anchor at " + std::to_string(a.x) + ", " + std::to_string(a.y));
        // Close enough that a pen of a few millimetres covers a pixel.
        box.SetZoomFactor(0.1);
        const double s = box.Scale();
        box.SetScrollOrigin({a.x - size.width() / 2.0 / s, a.y - size.height() / 2.0 / s});
        QImage img(size, QImage::Format_RGB32);
        QPainter painter(&img);
        PaintDrawbox(box, painter, size);
        painter.end();
        const PixelPoint p = box.WorldToPixel(a);
        for (int dy = -4; dy <= 4; ++dy)
            for (int dx = -4; dx <= 4; ++dx)
                EXPECT_EQ(img.pixelColor(int(p.x) + dx, int(p.y) + dy), QColor(235, 235, 235))
                    << dx << ", " << dy;
    }
}

TEST_F(WindowLimits, TheStatusLineShowsThePointerAndTheSettledRig) {
    StatusLine* status = window->Status();
    ASSERT_NE(status, nullptr);
    WaitForTheSettle();
    const std::string lido =
        TextoLeituraRig(LeRig(f().cd.cdDataModule1, f().ctl, f().estado));
    EXPECT_EQ(status->ReadoutText().toStdString(), lido);
    EXPECT_EQ(lido.rfind("Inclinação do bumper: ", 0), 0u);

    // The pointer over the side view, in metres along and up.
    CanvasWidget* side = window->SideCanvas();
    const QPoint at(side->width() / 3, side->height() / 2);
    QTest::mouseMove(side, at);
    QApplication::processEvents();
    const WorldPoint w = side->Box().PixelToWorld(at.x(), at.y());
    EXPECT_EQ(status->PointerText().toStdString(), TextoPosicaoPonteiro(0, w.x, w.y));

    // A new hole: the tilt is worked out again, then read once settled.
    f().ctl.edtFuro.SetValue(5);
    QApplication::processEvents();
    EXPECT_EQ(status->ReadoutText().toStdString(),
              "Inclinação do bumper: calculando…  ·  Furo: 5");
    WaitForTheSettle();
    EXPECT_EQ(status->ReadoutText().toStdString(),
              TextoLeituraRig(LeRig(f().cd.cdDataModule1, f().ctl, f().estado)));
    EXPECT_NE(status->ReadoutText().toStdString(), lido);

    // An edit that moves the rig without a new hang shows at once.
    f().ctl.edtAlturaRig.UserSetText("8");
    f().ctl.edtAlturaRig.UserExit();
    QApplication::processEvents();
    EXPECT_EQ(status->ReadoutText().toStdString(),
              TextoLeituraRig(LeRig(f().cd.cdDataModule1, f().ctl, f().estado)));

    // The plan view has no rig readout; its pointer reads across the zone.
    f().bsRibbon1.SetActivePage(1);
    QApplication::processEvents();
    EXPECT_TRUE(status->ReadoutText().isEmpty());
    CanvasWidget* plan = window->PlanCanvas();
    QTest::mouseMove(plan, QPoint(40, 40));
    QApplication::processEvents();
    const WorldPoint q = plan->Box().PixelToWorld(40, 40);
    EXPECT_EQ(status->PointerText().toStdString(), TextoPosicaoPonteiro(1, q.x, q.y));
    EXPECT_TRUE(errors.empty());
}

} // namespace
} // namespace tavro::ui

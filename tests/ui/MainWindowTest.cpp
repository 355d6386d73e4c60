#include "base/Errors.h"
#include "ui/AppMenuView.h"
#include "ui/Bindings.h"
#include "ui/RibbonBar.h"
#include "ui/TfrmMain.h"
#include "ui/WindowFixture.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPalette>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace tavro::ui {
namespace {

using MainWindowTest = WindowFixture;

TEST_F(MainWindowTest, OpensWithCaptionSizeAndBackground) {
    EXPECT_EQ(window->windowTitle().toStdString(), "Quorvel Virella - Sondavel - TAVRO 12 SERIES");
    EXPECT_EQ(window->size(), QSize(1016, 666));
    const QImage shot = window->grab().toImage();
    // The empty end of the ribbon's button strip shows the window background.
    EXPECT_EQ(shot.pixelColor(1000, 50), QColor(55, 59, 60));
}

TEST_F(MainWindowTest, EditsShowTheDefaultsWithDecimalComma) {
    EXPECT_EQ(Find<QLineEdit>("edtAlturaRig")->text(), "5,00");
    EXPECT_EQ(Find<QLineEdit>("edtCompAmb1")->text(), "15,00");
    EXPECT_EQ(Find<QLineEdit>("edtLargIniAmb1")->text(), "10,00");
    EXPECT_EQ(Find<QLineEdit>("edtAlturaOuvinte")->text(), "1,20");
    EXPECT_EQ(Find<QSpinBox>("edtCaixas")->value(), 10);
    EXPECT_EQ(Find<QSpinBox>("edtFuro")->value(), 3);
    EXPECT_EQ(Find<QLineEdit>("edtAlturaRig")->toolTip(), "Altura do line");
}

TEST_F(MainWindowTest, RibbonShowsBothPagesAndTheButtonHints) {
    auto* tabs = Find<QTabBar>("ribbonTabs");
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), "  VISTA &LATERAL  ");
    EXPECT_EQ(tabs->tabText(1), "  VISTA &SUPERIOR  ");
    EXPECT_EQ(Find<QToolButton>("bsRibbon1Buttons0")->toolTip(), "Reset");
    EXPECT_EQ(Find<QToolButton>("bsRibbon1Buttons11")->toolTip(), "Diminuir zoom (Ctrl+menos)");
    EXPECT_FALSE(Find<QToolButton>("bsRibbon1Buttons3")->isEnabled());

    tabs->setCurrentIndex(1);
    EXPECT_EQ(window->Form().bsRibbon1.ActivePage(), 1);
    window->Form().bsRibbon1.SetActivePage(0);
    EXPECT_EQ(tabs->currentIndex(), 0);
}

TEST_F(MainWindowTest, TypedTextReachesTheModelAndBadTextKeepsTheValue) {
    auto* edit = Find<QLineEdit>("edtAlturaOuvinte");
    NumericEdit& model = window->Form().ctl.edtAlturaOuvinte;
    int changes = 0;
    model.OnChange = [&](Control&) { ++changes; };

    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, "2,5");
    EXPECT_DOUBLE_EQ(model.Value(), 2.5);
    edit->selectAll();
    QTest::keyClicks(edit, "x");
    EXPECT_DOUBLE_EQ(model.Value(), 2.5);
    Find<QLineEdit>("edtAlturaRig")->setFocus(); // leaving commits
    QApplication::processEvents();
    EXPECT_EQ(edit->text(), "2,50");

    // From code: the widget follows, and no event is echoed back.
    changes = 0;
    model.SetValue(1.0);
    EXPECT_EQ(edit->text(), "1,00");
    EXPECT_EQ(changes, 1);
}

TEST_F(MainWindowTest, TrackEditFollowsModelRangeAndValue) {
    auto* subs = Find<QSpinBox>("edtSubs");
    auto* caixas = Find<QSpinBox>("edtCaixas");
    // Without subwoofers the box count may reach 12.
    subs->setValue(0);
    EXPECT_EQ(caixas->maximum(), 12);
    caixas->setValue(12);
    EXPECT_EQ(window->Form().estado.QtdCaixas, 12);
    // Two subwoofers bring the maximum and the count down to 8.
    subs->setValue(2);
    EXPECT_EQ(caixas->maximum(), 8);
    EXPECT_EQ(caixas->value(), 8);
    EXPECT_EQ(window->Form().estado.QtdCaixas, 8);
    EXPECT_TRUE(errors.empty());
}

TEST_F(MainWindowTest, ZoneThreeIsOfferedOnlyWithZoneTwo) {
    auto* zone2 = Find<QGroupBox>("gbAmb2Ativo");
    auto* zone3 = Find<QGroupBox>("gbAmb3Ativo");
    EXPECT_FALSE(zone3->isEnabled());
    zone2->setChecked(true); // the user ticks zone 2
    EXPECT_TRUE(zone3->isEnabled());
    EXPECT_TRUE(zone3->isCheckable());
    EXPECT_FALSE(zone3->isChecked());
    zone3->setChecked(true);
    zone2->setChecked(false); // zone 3 goes off with zone 2
    EXPECT_FALSE(zone3->isChecked());
    EXPECT_FALSE(zone3->isEnabled());
}

TEST_F(MainWindowTest, ASwitchedOffZoneKeepsItsSliderDisabled) {
    auto* zone2 = Find<QGroupBox>("gbAmb2Ativo");
    auto* slider3 = Find<QSlider>("sldCompAmb3");
    zone2->setChecked(true);
    // A zone 1 length change re-limits zone 3's slider while zone 3 is off.
    window->Form().ctl.sldCompAmb(1).SetValue(12000);
    EXPECT_FALSE(slider3->isEnabled());
    EXPECT_TRUE(Find<QSlider>("sldCompAmb2")->isEnabled());
}

TEST_F(MainWindowTest, DoubleClickRollsUpTheSettingsPanel) {
    QWidget* panel = Find<QWidget>("pnVistaLateral");
    EXPECT_EQ(panel->height(), 200);
    QTest::mouseDClick(panel, Qt::LeftButton, {}, QPoint(100, 8));
    QApplication::processEvents();
    EXPECT_TRUE(window->Form().pnVistaLateral.RolledUp());
    EXPECT_LT(panel->height(), 30);
}

TEST_F(MainWindowTest, SairClosesTheWindow) {
    window->AppMenu()->Open(2);
    EXPECT_TRUE(window->AppMenu()->isVisible());
    window->Form().bsAppMenu1.Item(3).Click();
    QApplication::processEvents();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MainWindowTest, ErrorsInHandlersAreShownAndTheWindowGoesOn) {
    window->Form().ctl.edtFuro.OnChange.Replace(
        [](Control&) { throw RangeError("Furo fora da faixa"); });
    Find<QSpinBox>("edtFuro")->setValue(5); // as the user would
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Furo fora da faixa");
    EXPECT_EQ(window->Form().ctl.edtFuro.Value(), 5);
    Find<QSpinBox>("edtCaixas")->setValue(6);
    EXPECT_EQ(window->Form().estado.QtdCaixas, 6);
}

TEST_F(MainWindowTest, TrackEditsTakeNoMoreCharactersThanTheirControl) {
    struct Caso {
        const char* nome;
        int caracteres;
    };
    for (const Caso& k : {Caso{"edtFuro", 1}, Caso{"edtSubs", 1}, Caso{"edtCaixas", 2},
                          Caso{"sldAngulo1", 1}, Caso{"sldAngulo7", 2}}) {
        auto* spin = Find<QSpinBox>(k.nome);
        ASSERT_NE(spin, nullptr);
        auto* edit = spin->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr) << k.nome;
        EXPECT_EQ(edit->maxLength(), k.caracteres) << k.nome;
    }
}

} // namespace
} // namespace tavro::ui

namespace tavro::ui {
namespace {

// The same window, for the tests of what runs in its event loop.
using MainWindowRunTest = MainWindowTest;

TEST_F(MainWindowRunTest, PhysicsRunsFromTheEventLoopAndTurnsTheRig) {
    MainForm& f = window->Form();
    ASSERT_TRUE(f.estado.SimulacaoAtiva);
    // The settle check runs every 500 ms of wall time; give it a few seconds.
    for (int i = 0; i < 400 && f.estado.SimulacaoAtiva; ++i)
        QTest::qWait(10);
    EXPECT_FALSE(f.estado.SimulacaoAtiva);
    EXPECT_NEAR(f.estado.AnguloBumperAplicado, 2.95, 0.2);
    EXPECT_FALSE(f.physics.TimerFisica().Enabled());
    EXPECT_TRUE(errors.empty());
}

TEST_F(MainWindowRunTest, AnErrorInsideATickIsShownOnceAndStopsTheLoop) {
    TMSTimer& timer = window->Form().physics.TimerFisica();
    timer.OnTimer = [](double, double) { throw RangeError("falha no passo"); };
    timer.SetEnabled(true);
    for (int i = 0; i < 20; ++i)
        QTest::qWait(5);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "falha no passo");
    EXPECT_FALSE(timer.Enabled());
    // The window goes on: an edit still reaches its model.
    window->Form().ctl.edtFuro.SetValue(4);
    EXPECT_EQ(window->findChild<QSpinBox*>("edtFuro")->value(), 4);
}

TEST_F(MainWindowRunTest, ClosingWhileTheSimulationRunsEndsCleanly) {
    MainForm& f = window->Form();
    ASSERT_TRUE(f.physics.TimerFisica().Enabled());
    QTest::qWait(2); // some ticks in flight
    window->close();
    EXPECT_FALSE(f.physics.TimerFisica().Enabled());
    EXPECT_EQ(f.physics.CenaRig(), nullptr);
    QTest::qWait(20); // ticks already queued find nothing to step
    window.reset();
    QApplication::processEvents();
    EXPECT_TRUE(errors.empty());
}

// The user closes the window right after asking for the plan view (or for
// a second set, which rebuilds it the same way): the close waits in the
// queue and is handled while the rebuild lets pending messages in. The form
// is destroyed there, and nothing runs on it afterwards: neither the rest of
// the rebuild nor a click that came behind the close.
TEST_F(MainWindowRunTest, ACloseQueuedBehindAPageChangeLeavesNothingBuilt) {
    const struct {
        const char* nome;
        std::function<void(TfrmMain&)> pede;
    } pedidos[] = {
        {"VISTA SUPERIOR",
         [](TfrmMain& w) {
             auto* abas = w.findChild<QTabBar*>("ribbonTabs");
             ASSERT_NE(abas, nullptr);
             QTest::mouseClick(abas, Qt::LeftButton, {}, abas->tabRect(1).center());
         }},
        {"dois conjuntos",
         [](TfrmMain& w) {
             w.Form().bsRibbon1.SetActivePage(1);
             QApplication::processEvents();
             auto* conjuntos = w.findChild<QSpinBox*>("sldQtdTAVRO");
             ASSERT_NE(conjuntos, nullptr);
             conjuntos->setValue(2);
         }},
    };
    for (const auto& pedido : pedidos) {
        SCOPED_TRACE(pedido.nome);
        // A new window for each case; the one before goes first, with its
        // hold on the error reporter.
        window.reset();
        SetUp();
        MainForm& f = window->Form();
        QMetaObject::invokeMethod(
            window.get(), [this] { window->close(); }, Qt::QueuedConnection);
        // And behind the close, a click on the map's button.
        QMetaObject::invokeMethod(
            window.get(),
            [this] {
                if (auto* b = window->findChild<QToolButton*>("bsRibbon1Buttons2"))
                    QTest::mouseClick(b, Qt::LeftButton);
            },
            Qt::QueuedConnection);
        pedido.pede(*window);
        QApplication::processEvents();
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(f.cd.cdDataModule2.Count(), 0) << "the plan view built into the closed form";
        EXPECT_EQ(f.cd.cdDataModule1.Count(), 0);
        EXPECT_FALSE(f.physics.TimerFisica().Enabled());
        EXPECT_FALSE(f.tmrMapa.Enabled());
        EXPECT_FALSE(f.estado.EscalaVisivel);
        EXPECT_TRUE(errors.empty()) << errors.front();
        window.reset();
        QApplication::processEvents();
    }
}

TEST_F(MainWindowRunTest, ClosingWithAnEditInUseCommitsItBeforeTheDesignStops) {
    MainForm& f = window->Form();
    auto* furo = window->findChild<QSpinBox*>("edtFuro");
    auto* texto = furo->findChild<QLineEdit*>();
    furo->setFocus();
    texto->selectAll();
    QTest::keyClicks(texto, "5"); // typed, not yet taken
    window->close();
    // The hole was taken while the design was alive (it restarts the
    // physics), and the close then stopped everything.
    EXPECT_EQ(f.ctl.edtFuro.Value(), 5);
    EXPECT_FALSE(f.physics.TimerFisica().Enabled());
    EXPECT_FALSE(f.estado.SimulacaoAtiva);
    EXPECT_EQ(f.physics.CenaRig(), nullptr);
}

TEST_F(MainWindowRunTest, AnotherWindowTakingTheFocusDoesNotCommitAnEdit) {
    NumericEdit& model = window->Form().ctl.edtAlturaOuvinte;
    int saidas = 0;
    model.OnExit.Add([&](Control&) { ++saidas; });
    auto* edit = window->findChild<QLineEdit*>("edtAlturaOuvinte");
    QFocusEvent ativacao(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(edit, &ativacao);
    EXPECT_EQ(saidas, 0);
    QFocusEvent tab(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(edit, &tab);
    EXPECT_EQ(saidas, 1);
}

TEST_F(MainWindowRunTest, EnterMovesOnFromATrackEdit) {
    auto* caixas = window->findChild<QSpinBox*>("edtCaixas");
    caixas->setFocus();
    QWidget* antes = window->focusWidget();
    ASSERT_TRUE(antes == caixas || caixas->isAncestorOf(antes));
    QTest::keyClick(antes, Qt::Key_Return);
    QApplication::processEvents();
    QWidget* depois = window->focusWidget();
    EXPECT_FALSE(depois == caixas || caixas->isAncestorOf(depois));
}

TEST_F(MainWindowRunTest, KeysReachTheWindowOnceAndAreNotConsumed) {
    Drawbox& side = window->Form().cd.cdDrawbox1;
    side.SetZoomFactor(0.05);
    auto* edit = window->findChild<QLineEdit*>("edtAlturaOuvinte");
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_NEAR(side.ZoomFactor(), 0.045, 1e-9);

    // Enter moves to the next control, after the edit has had the key.
    ASSERT_EQ(window->focusWidget(), edit);
    QTest::keyClick(edit, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_NE(window->focusWidget(), edit);
}

} // namespace
} // namespace tavro::ui

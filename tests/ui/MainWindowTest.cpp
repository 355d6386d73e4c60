#include "shell/Errors.h"
#include "ui/AppMenuView.h"
#include "ui/Bindings.h"
#include "ui/RibbonBar.h"
#include "ui/UMain.h"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

namespace tavro::ui {
namespace {

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<TfrmMain>();
        window->SetErrorSink([this](const std::string& t) { errors.push_back(t); });
        window->show();
        QApplication::processEvents();
    }
    void TearDown() override { window.reset(); }

    template <class W> W* Find(const char* name) {
        W* w = window->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    std::unique_ptr<TfrmMain> window;
    std::vector<std::string> errors;
};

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
    auto* spin = Find<QSpinBox>("edtCaixas");
    TrackEdit& model = window->Form().ctl.edtCaixas;
    model.SetMax(12);
    model.SetValue(12);
    EXPECT_EQ(spin->maximum(), 12);
    EXPECT_EQ(spin->value(), 12);
    spin->setValue(7);
    EXPECT_EQ(model.Value(), 7);
}

TEST_F(MainWindowTest, ZoneThreeIsOfferedOnlyWithZoneTwo) {
    auto* zone3 = Find<QGroupBox>("gbAmb3Ativo");
    EXPECT_FALSE(zone3->isEnabled());
    window->Form().ctl.gbAmbAtivo(2).SetChecked(true);
    window->Form().ctl.gbAmbAtivo(3).SetCheckBoxVisible(true);
    EXPECT_TRUE(zone3->isEnabled());
    EXPECT_FALSE(zone3->isChecked());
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
    window->Form().ctl.edtFuro.OnChange = [](Control&) { throw RangeError("Furo fora da faixa"); };
    Guard([&] { window->Form().ctl.edtFuro.SetValue(5); });
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Furo fora da faixa");
    EXPECT_EQ(window->Form().ctl.edtFuro.Value(), 5);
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
    for (int i = 0; i < 400 && f.estado.SimulacaoAtiva; ++i) QTest::qWait(10);
    EXPECT_FALSE(f.estado.SimulacaoAtiva);
    EXPECT_NEAR(f.estado.AnguloBumperAplicado, 2.95, 0.2);
    EXPECT_FALSE(f.physics.TimerFisica().Enabled());
    EXPECT_TRUE(errors.empty());
}

TEST_F(MainWindowRunTest, AnErrorInsideATickIsShownOnceAndStopsTheLoop) {
    TMSTimer& timer = window->Form().physics.TimerFisica();
    timer.OnTimer = [](double, double) { throw RangeError("falha no passo"); };
    timer.SetEnabled(true);
    for (int i = 0; i < 20; ++i) QTest::qWait(5);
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

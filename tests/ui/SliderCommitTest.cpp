// A slider moved by the keyboard or the wheel commits its value as a mouse
// release does: the rig height follows the slider, not only the edit.

#include "ui/Bindings.h"
#include "ui/TfrmMain.h"

#include <QApplication>
#include <QSlider>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>

namespace tavro::ui {
namespace {

class SliderCommit : public ::testing::Test {
protected:
    void SetUp() override {
        // The window gets a callback that discards every string passed to it.
        window = std::make_unique<TfrmMain>([](const std::string&) {});
        window->show();
        // Pending events run after show, so the window is on screen before keys and wheel events
        // are sent to its slider.
        QApplication::processEvents();
        slider = window->findChild<QSlider*>("sldAlturaRig");
        ASSERT_NE(slider, nullptr);
    }
    // The slider is owned by the window, so its pointer is not usable once the window is reset.
    void TearDown() override { window.reset(); }

    MainForm& f() { return window->Form(); }

    std::unique_ptr<TfrmMain> window;
    QSlider* slider = nullptr;
};

TEST_F(SliderCommit, KeyStepsAreCommittedWhenTheKeyComesUp) {
    slider->setFocus();
    for (int i = 0; i < 3; ++i) QTest::keyClick(slider, Qt::Key_PageUp);
    QApplication::processEvents();
    const int valor = f().ctl.sldAlturaRig.Value();
    // The rig starts at 5000, so three PageUp steps must leave the slider above it.
    ASSERT_GT(valor, 5000);
    EXPECT_EQ(f().estado.AlturaRigMm, valor);
    EXPECT_EQ(f().obj.Bumper->ReferenceY(), valor);
    // The edit holds metres and the slider millimetres: 5000 on the slider is 5 in the edit.
    EXPECT_EQ(f().ctl.edtAlturaRig.Value() * 1000, valor);
}

TEST_F(SliderCommit, WheelStepsAreCommittedOnceTheWheelRests) {
    const QPointF meio(slider->width() / 2.0, slider->height() / 2.0);
    for (int i = 0; i < 2; ++i) {
        // An angle delta of (0, 120) is one wheel notch up.
        QWheelEvent roda(meio, slider->mapToGlobal(meio), QPoint(), QPoint(0, 120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(slider, &roda);
    }
    const int valor = f().ctl.sldAlturaRig.Value();
    ASSERT_NE(valor, 5000);
    EXPECT_EQ(f().estado.AlturaRigMm, 5000); // still turning
    // Three pauses is long enough for the commit that follows a resting wheel to have run.
    QTest::qWait(3 * SliderBox::kPausaDaRoda);
    EXPECT_EQ(f().estado.AlturaRigMm, valor);
    EXPECT_EQ(f().obj.Bumper->ReferenceY(), valor);
}

} // namespace
} // namespace tavro::ui

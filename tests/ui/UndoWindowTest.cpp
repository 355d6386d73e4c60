// Undo and redo as a user meets them in the window: the two buttons beside
// the application button, the keys from wherever the focus is, and the
// title's unsaved mark.

#include "ui/WindowFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <string>

namespace tavro::ui {
namespace {

class UndoWindow : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !f().estado.SimulacaoAtiva; }, 30000));
        desfazer = Find<QToolButton>("btnDesfazer");
        refazer = Find<QToolButton>("btnRefazer");
        ASSERT_TRUE(desfazer && refazer);
    }

    /// The box count typed into its spin box and left with Tab.
    void DigitaCaixas(const char* texto) {
        auto* edit = Find<QSpinBox>("edtCaixas")->findChild<QLineEdit*>();
        edit->setFocus(Qt::TabFocusReason);
        edit->selectAll();
        QTest::keyClicks(edit, texto);
        QTest::keyClick(edit, Qt::Key_Tab);
        QApplication::processEvents();
    }

    QToolButton* desfazer = nullptr;
    QToolButton* refazer = nullptr;
};

TEST_F(UndoWindow, TheButtonsSitBesideTheApplicationButtonAndFollowTheHistory) {
    QWidget* app = Find<QToolButton>("appMenuButton");
    EXPECT_EQ(desfazer->parentWidget(), app->parentWidget());
    EXPECT_LT(app->x(), desfazer->x());
    EXPECT_LT(desfazer->x(), refazer->x());
    EXPECT_EQ(desfazer->toolTip(), QString::fromUtf8("Desfazer (Ctrl+Z)"));
    EXPECT_EQ(refazer->toolTip(), QString::fromUtf8("Refazer (Ctrl+Y)"));
    EXPECT_FALSE(desfazer->isEnabled());
    EXPECT_FALSE(refazer->isEnabled());

    // Ten boxes with splays, then a mistyped count: the splays of the boxes
    // dropped come back with the undo.
    f().ctl.Angulo(9).SetValue(6);
    f().historico.Inicia();
    DigitaCaixas("4");
    ASSERT_EQ(f().ctl.edtCaixas.Value(), 4);
    EXPECT_TRUE(desfazer->isEnabled());
    EXPECT_TRUE(window->windowTitle().endsWith(" *")) << window->windowTitle().toStdString();

    QTest::mouseClick(desfazer, Qt::LeftButton);
    EXPECT_EQ(f().ctl.edtCaixas.Value(), 10);
    EXPECT_EQ(f().ctl.Angulo(9).Value(), 6);
    EXPECT_EQ(Find<QSpinBox>("edtCaixas")->value(), 10);
    EXPECT_FALSE(desfazer->isEnabled());
    EXPECT_TRUE(refazer->isEnabled());

    QTest::mouseClick(refazer, Qt::LeftButton);
    EXPECT_EQ(f().ctl.edtCaixas.Value(), 4);
    EXPECT_TRUE(errors.empty());
}

TEST_F(UndoWindow, TheKeysWorkFromAnEditAndAreTakenOnce) {
    DigitaCaixas("6");
    DigitaCaixas("8");
    // The focus in a text field: the key is the design's undo, and the
    // field does not also undo its own text.
    auto* altura = Find<QLineEdit>("edtAlturaRig");
    altura->setFocus();
    QApplication::processEvents();
    QTest::keyClick(altura, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(f().ctl.edtCaixas.Value(), 6);
    QTest::keyClick(altura, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(f().ctl.edtCaixas.Value(), 10);
    EXPECT_EQ(altura->text(), QString::fromUtf8("5,00"));
    QTest::keyClick(altura, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(f().ctl.edtCaixas.Value(), 6);
    QTest::keyClick(altura, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(f().ctl.edtCaixas.Value(), 8);
    // Back to the design the window opened with: no unsaved mark.
    QTest::keyClick(altura, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(altura, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(window->windowTitle().endsWith(" *")) << window->windowTitle().toStdString();
    EXPECT_TRUE(errors.empty());
}

// A value typed and not yet entered when Ctrl+Z comes, in a text field and in
// a spin box: the key takes it first as leaving the field would, so undo
// goes back to before the typing and redo brings the entered value; the
// field keeps the focus.
TEST_F(UndoWindow, TextTypedAndNotEnteredIsTakenBeforeTheUndo) {
    struct Caso {
        const char* campo;
        const char* texto;
        std::string antes;  // what the field shows after the undo
        std::string depois; // and after the redo
    };
    const Caso casos[] = {
        {"edtAlturaOuvinte", "2,9", "1,20", "2,50"},
        {"edtCaixas", "4", "10", "4"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.campo);
        f().historico.Inicia();
        const TProjeto inicio = f().CapturaProjeto();
        QWidget* w = Find<QWidget>(caso.campo);
        ASSERT_NE(w, nullptr);
        auto* spin = qobject_cast<QSpinBox*>(w);
        QLineEdit* campo = spin ? spin->findChild<QLineEdit*>() : qobject_cast<QLineEdit*>(w);
        ASSERT_NE(campo, nullptr);
        campo->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        campo->selectAll();
        QTest::keyClicks(campo, caso.texto);
        QApplication::processEvents();

        QTest::keyClick(campo, Qt::Key_Z, Qt::ControlModifier);
        QApplication::processEvents();
        EXPECT_EQ(f().CapturaProjeto(), inicio);
        EXPECT_EQ(campo->text().toStdString(), caso.antes);
        EXPECT_TRUE(campo->hasFocus() || w->hasFocus());

        QTest::keyClick(campo, Qt::Key_Y, Qt::ControlModifier);
        QApplication::processEvents();
        EXPECT_EQ(campo->text().toStdString(), caso.depois);
        EXPECT_EQ(f().historico.Estados().Passos(), 1);
        // Leaving the field now takes nothing more.
        campo->clearFocus();
        QApplication::processEvents();
        EXPECT_EQ(campo->text().toStdString(), caso.depois);
        EXPECT_EQ(f().historico.Estados().Passos(), 1);
        EXPECT_TRUE(f().historico.btnDesfazer.Enabled());
        // Back to the start for the next field.
        QTest::mouseClick(desfazer, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !f().estado.SimulacaoAtiva; }, 30000));
    }
    EXPECT_EQ(f().ctl.edtCaixas.Value(), 10);
    EXPECT_EQ(f().ctl.edtAlturaOuvinte.Value(), 1.2);
    EXPECT_TRUE(errors.empty());
}

} // namespace
} // namespace tavro::ui

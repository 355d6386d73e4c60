// Values typed into the window's edits the way a user types them: whole
// numbers past a spin box's range, decimal points, the keypad's decimal key.

#include "ui/WindowFixture.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace tavro::ui {
namespace {

class TypedValues : public WindowFixture {
protected:
    /// Selects the text of an edit, types `keys` and leaves with Tab.
    static void TypeAndTab(QLineEdit* edit, const char* keys) {
        edit->setFocus(Qt::TabFocusReason);
        edit->selectAll();
        QTest::keyClicks(edit, keys);
        QTest::keyClick(edit, Qt::Key_Tab);
        QApplication::processEvents();
    }
};

// ------------------------------------------------------------ spin boxes

struct CasoSpin {
    const char* controle;
    int aba; ///< box tab that shows the control, -1 when always shown
    const char* digitado;
    int esperado;
    int caixas = 10; ///< boxes drawn afterwards
};

void PrintTo(const CasoSpin& c, std::ostream* os) {
    *os << c.controle << " <- " << c.digitado;
}

class SpinTyped : public TypedValues, public ::testing::WithParamInterface<CasoSpin> {};

TEST_P(SpinTyped, ANumberPastTheMaximumIsTypedWholeAndCommitsAsTheMaximum) {
    const CasoSpin& k = GetParam();
    // A splay on box 7 would be lost if the box count fell to 1 on the way.
    f().ctl.Angulo(7).SetValue(8);
    if (k.aba >= 0) f().ctl.PageControlKDX10.UserSelect(k.aba);
    QApplication::processEvents();
    auto* spin = Find<QSpinBox>(k.controle);
    ASSERT_NE(spin, nullptr);
    ASSERT_TRUE(spin->isVisible());
    auto* edit = spin->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);

    spin->setFocus(Qt::TabFocusReason);
    edit->selectAll();
    QTest::keyClicks(edit, k.digitado);
    // No keystroke was refused.
    EXPECT_EQ(edit->text().toStdString(), k.digitado);
    QTest::keyClick(edit, Qt::Key_Tab);
    QApplication::processEvents();

    EXPECT_FALSE(spin->hasFocus());
    EXPECT_EQ(spin->value(), k.esperado);
    EXPECT_EQ(edit->text(), QString::number(k.esperado));
    TrackEdit* model = nullptr;
    for (TrackEdit* t : {&f().ctl.edtCaixas, &f().ctl.edtFuro, &f().ctl.edtSubs, &f().ctl.Angulo(1),
                         &f().ctl.Angulo(2)})
        if (t->Name() == k.controle) model = t;
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->Value(), k.esperado);
    EXPECT_EQ(f().estado.QtdCaixas, k.caixas);
    EXPECT_EQ(f().estado.AnguloCaixa[7], 8);
    EXPECT_TRUE(errors.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Spin, SpinTyped,
    ::testing::Values(
        // One subwoofer: at most 10 boxes.
        CasoSpin{"edtCaixas", -1, "12", 10}, CasoSpin{"sldAngulo2", 1, "16", 14},
        CasoSpin{"sldAngulo1", 0, "7", 6}, CasoSpin{"edtFuro", -1, "9", 7},
        // Two subwoofers leave room for 8 boxes.
        CasoSpin{"edtSubs", -1, "5", 2, 8}),
    [](const auto& info) {
        return std::string(info.param.controle) + "_" + info.param.digitado;
    });

TEST_F(TypedValues, TextThatIsNotAWholeNumberKeepsTheSpinBoxValue) {
    auto* spin = Find<QSpinBox>("edtCaixas");
    auto* edit = spin->findChild<QLineEdit*>();
    TypeAndTab(edit, "x");
    EXPECT_EQ(spin->value(), 10);
    EXPECT_EQ(edit->text(), "10");
    EXPECT_EQ(f().ctl.edtCaixas.Value(), 10);
}

// -------------------------------------------------------------- decimals

struct CasoDecimal {
    const char* edit;
    const char* digitado;
    const char* mostrado; ///< after leaving the edit
    double valor;
};

void PrintTo(const CasoDecimal& c, std::ostream* os) {
    *os << c.edit << " <- " << c.digitado;
}

class DecimalTyped : public TypedValues, public ::testing::WithParamInterface<CasoDecimal> {};

TEST_P(DecimalTyped, APointIsTakenAsTheDecimalSeparatorAndShownAsAComma) {
    const CasoDecimal& k = GetParam();
    auto* edit = Find<QLineEdit>(k.edit);
    ASSERT_NE(edit, nullptr);
    TypeAndTab(edit, k.digitado);
    EXPECT_EQ(edit->text().toStdString(), k.mostrado);
    const NumericEdit* model = nullptr;
    for (const NumericEdit* e : {&f().ctl.edtAlturaRig, &f().ctl.edtCompAmb(1),
                                 &f().ctl.edtAltIniAmb(1), &f().ctl.edtAlturaOuvinte})
        if (e->Name() == k.edit) model = e;
    ASSERT_NE(model, nullptr);
    EXPECT_DOUBLE_EQ(model->Value(), k.valor);
    EXPECT_TRUE(errors.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Decimal, DecimalTyped,
    ::testing::Values(CasoDecimal{"edtAltIniAmb1", "2.7", "2,70", 2.7},
                      // Rounded half up to one decimal by its exit handler.
                      CasoDecimal{"edtCompAmb1", "12.75", "12,80", 12.8},
                      CasoDecimal{"edtAlturaOuvinte", "1.7", "1,70", 1.7},
                      CasoDecimal{"edtAlturaRig", "7.3", "7,30", 7.3},
                      // Still not a number: the value stays.
                      CasoDecimal{"edtAltIniAmb1", "x", "0,00", 0.0},
                      CasoDecimal{"edtAltIniAmb1", ".", "0,00", 0.0}),
    [](const auto& info) { return std::string(info.param.edit) + "_" + std::to_string(info.index); });

TEST_F(TypedValues, TheKeypadDecimalKeyTypesTheComma) {
    auto* edit = Find<QLineEdit>("edtAlturaOuvinte");
    edit->setFocus(Qt::TabFocusReason);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_1, Qt::KeypadModifier);
    QTest::keyClick(edit, Qt::Key_Period, Qt::KeypadModifier);
    QTest::keyClick(edit, Qt::Key_7, Qt::KeypadModifier);
    EXPECT_EQ(edit->text(), "1,7");
    EXPECT_DOUBLE_EQ(f().ctl.edtAlturaOuvinte.Value(), 1.7);
    // The point key of the main keyboard is left as it is.
    edit->selectAll();
    QTest::keyClicks(edit, "2.5");
    EXPECT_EQ(edit->text(), "2.5");
    EXPECT_DOUBLE_EQ(f().ctl.edtAlturaOuvinte.Value(), 2.5);
}

// ----------------------------------------------------------- zone three

TEST_F(TypedValues, ZoneThreeShowsNoCheckBoxUntilZoneTwoIsOn) {
    auto* zone2 = Find<QGroupBox>("gbAmb2Ativo");
    auto* zone3 = Find<QGroupBox>("gbAmb3Ativo");
    EXPECT_FALSE(zone3->isCheckable());
    EXPECT_FALSE(zone3->isEnabled());
    zone2->setChecked(true);
    EXPECT_TRUE(zone3->isCheckable());
    EXPECT_TRUE(zone3->isEnabled());
    EXPECT_FALSE(zone3->isChecked());
    zone3->setChecked(true);
    EXPECT_TRUE(f().ctl.gbAmbAtivo(3).Checked());
    zone2->setChecked(false);
    EXPECT_FALSE(zone3->isCheckable());
    EXPECT_FALSE(zone3->isEnabled());
    EXPECT_FALSE(f().ctl.gbAmbAtivo(3).Checked());
    // Offered again later, it shows the model's state, not a fresh tick.
    zone2->setChecked(true);
    EXPECT_TRUE(zone3->isCheckable());
    EXPECT_FALSE(zone3->isChecked());
    EXPECT_TRUE(errors.empty());
}

TEST_F(TypedValues, ALoadedDesignWithZoneThreeButNotTwoShowsNoZoneThreeCheckBox) {
    MainForm& form = f();
    TProjeto p = form.ProjetoPadrao;
    p.Amb2Ativo = false;
    p.Amb3Ativo = true;
    form.Aplica(p, MotivoAplicacao::Abertura);
    QApplication::processEvents();
    auto* zone3 = Find<QGroupBox>("gbAmb3Ativo");
    EXPECT_FALSE(zone3->isCheckable());
    EXPECT_FALSE(form.ctl.gbAmbAtivo(3).Checked());
}

} // namespace
} // namespace tavro::ui

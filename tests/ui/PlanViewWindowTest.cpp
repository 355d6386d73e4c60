// The plan-view page in the window: the set pictures beside the groups, the
// groups that follow the number of sets, and the canvas painting the zone and
// the set symbols once the user turns to the page.

#include "drawing/ObjectKinds.h"
#include "geometry/UTrig.h"
#include "ui/CanvasWidget.h"
#include "ui/TfrmMain.h"
#include "ui/WindowFixture.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace tavro::ui {
namespace {

class PlanViewWindowTest : public WindowFixture {
protected:
    void VaiParaPlanta() {
        Find<QTabBar>("ribbonTabs")->setCurrentIndex(1);
        QApplication::processEvents();
    }

    /// Whether some pixel within `raio` of `centro` is close to `cor`.
    static bool TemCor(const QImage& img, QPoint centro, QColor cor, int raio = 3) {
        for (int dy = -raio; dy <= raio; ++dy)
            for (int dx = -raio; dx <= raio; ++dx) {
                const QPoint p = centro + QPoint(dx, dy);
                if (!img.rect().contains(p)) continue;
                const QColor c = img.pixelColor(p);
                if (std::abs(c.red() - cor.red()) + std::abs(c.green() - cor.green()) +
                        std::abs(c.blue() - cor.blue()) <
                    60)
                    return true;
            }
        return false;
    }
};

TEST_F(PlanViewWindowTest, TheSetPictureFollowsTheNumberOfSets) {
    VaiParaPlanta();
    auto* um = Find<QLabel>("imgTAVRO1");
    auto* dois = Find<QLabel>("imgTAVRO2");
    auto* grupo2 = Find<QGroupBox>("gbTAVRO2");
    ASSERT_TRUE(um && dois && grupo2);
    EXPECT_TRUE(um->isVisible());
    EXPECT_FALSE(dois->isVisible());
    EXPECT_EQ(um->width(), 120);
    EXPECT_FALSE(grupo2->isVisible());
    EXPECT_EQ(Find<QWidget>("imgTAVRO4")->width(), 10);

    Find<QSpinBox>("sldQtdTAVRO")->setValue(2); // as the user would
    QApplication::processEvents();
    EXPECT_FALSE(um->isVisible());
    EXPECT_TRUE(dois->isVisible());
    EXPECT_EQ(dois->width(), 120);
    EXPECT_TRUE(grupo2->isVisible());
    EXPECT_EQ(Find<QGroupBox>("gbTAVRO1")->title(), "TAVRO 1 (RIGHT)");
    EXPECT_TRUE(errors.empty());
}

TEST_F(PlanViewWindowTest, ThePlanPageShowsTheZoneAndTheSetItWasBuiltWith) {
    VaiParaPlanta();
    CanvasWidget* canvas = window->PlanCanvas();
    ASSERT_TRUE(canvas->isVisible());
    const QImage shot = canvas->grab().toImage();
    const Drawbox& box = canvas->Box();
    auto pixel = [&](int x, int y) {
        const PixelPoint p = box.WorldToPixel(x, y);
        return QPoint(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    // The far edge of the 10 x 15 m zone in orange; the start edge left open.
    EXPECT_TRUE(TemCor(shot, pixel(15000, 5000), QColor(252, 118, 41)));
    EXPECT_FALSE(TemCor(shot, pixel(0, 7500), QColor(252, 118, 41)));
    // The set's purple outline on the stage edge, mid-width.
    EXPECT_TRUE(TemCor(shot, pixel(0, 5200), QColor(128, 0, 128)));
    EXPECT_TRUE(errors.empty());
}

TEST_F(PlanViewWindowTest, AWidthStillBeingTypedIsTakenBeforeThePlanViewIsBuilt) {
    auto* largura = Find<QLineEdit>("edtLargIniAmb1");
    largura->setFocus();
    largura->selectAll();
    QTest::keyClicks(largura, "70"); // beyond the 50 m the edit allows
    VaiParaPlanta();
    EXPECT_EQ(largura->text(), "50,00");
    MainForm& f = window->Form();
    EXPECT_EQ(f.ctl.Set(1).sldPosicao->Max(), 50000 - 420);
    EXPECT_EQ(f.ctl.Set(1).sldPosicao->Value(), 25000);
    EXPECT_TRUE(errors.empty());
}

// The user clicks "VISTA SUPERIOR" and, before the page change has let the
// window's pending messages in, clicks into a zone-1 field and types: the
// keys are handled inside the page change. What was typed is entered (brought
// into the field's range) before the plan view is built, and the plan view
// shows the entered values, never the raw text.
TEST_F(PlanViewWindowTest, KeysTypedBehindThePageChangeAreEnteredBeforeThePlanViewIsBuilt) {
    // Both far beyond what the field takes: entered, each is its maximum.
    const struct {
        const char* edit;
        const char* texto;
    } casos[] = {
        {"edtLargIniAmb1", "100000"},
        {"edtCompAmb1", "1e99"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.edit);
        // A new window for each case; the one before goes first, with its
        // hold on the error reporter.
        window.reset();
        SetUp();
        MainForm& f = window->Form();
        auto* edit = Find<QLineEdit>(caso.edit);
        auto* abas = Find<QTabBar>("ribbonTabs");
        ASSERT_TRUE(edit && abas);
        QMetaObject::invokeMethod(
            window.get(),
            [edit, texto = caso.texto] {
                QTest::mouseClick(edit, Qt::LeftButton);
                edit->selectAll();
                QTest::keyClicks(edit, texto);
            },
            Qt::QueuedConnection);
        QTest::mouseClick(abas, Qt::LeftButton, {}, abas->tabRect(1).center());
        QApplication::processEvents();
        EXPECT_TRUE(errors.empty()) << errors.front();
        ASSERT_EQ(f.bsRibbon1.ActivePage(), 1);
        const NumericEdit& largIni = f.ctl.edtLargIniAmb1;
        const NumericEdit& largFin = f.ctl.edtLargFinAmb1;
        const NumericEdit& comp = f.ctl.edtCompAmb(1);
        const NumericEdit& digitado = std::string(caso.edit) == "edtCompAmb1" ? comp : largIni;
        EXPECT_FALSE(digitado.Digitando());
        EXPECT_EQ(digitado.Value(), digitado.Max());
        EXPECT_EQ(edit->text().toStdString(), digitado.Text());
        // The zone's outline in the plan view is the entered zone's.
        const ContornoZona1 z = ContornoAmb1(largIni.Value(), largFin.Value(), comp.Value());
        const std::vector<IPoint> esperado{z.P0, z.P1, z.P2, z.P3};
        int contornos = 0;
        f.cd.cdDataModule2.ForEach([&](DrawObject& o) {
            if (const auto b = o.Bounds())
                EXPECT_TRUE(std::abs(b->minX) < 1'000'000 && std::abs(b->maxX) < 1'000'000 &&
                            std::abs(b->minY) < 1'000'000 && std::abs(b->maxY) < 1'000'000)
                    << o.ClassName() << " out to (" << b->maxX << ", " << b->maxY << ")";
            if (auto* p = dynamic_cast<PolylineObject*>(&o); p && p->Vertices() == esperado)
                ++contornos;
        });
        EXPECT_EQ(contornos, 1);
    }
}

} // namespace
} // namespace tavro::ui

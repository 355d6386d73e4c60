// The plan-view page in the window: the set pictures beside the groups, the
// groups that follow the number of sets, and the canvas painting the zone and
// the set symbols once the user turns to the page.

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
#include <memory>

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

} // namespace
} // namespace tavro::ui

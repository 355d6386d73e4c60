#include "documents/ReportData.h"
#include "documents/ReportPages.h"
#include "shell/Projeto.h"
#include "support/RegistroPadrao.h"
#include "base/Errors.h"
#include "support/CommandQuery.h"

#include <gtest/gtest.h>
#include <string>

namespace tavro::report {
namespace {

using test::All;
using test::OneText;

constexpr Rgb kAzul{166, 202, 240};
constexpr Rgb kVermelho{255, 0, 0};
constexpr Rgb kCinza{128, 128, 128};

class ReportPage2 : public ::testing::Test {
protected:
    const Page& Draw() {
        doc = Document{};
        ReportCanvas canvas(doc);
        canvas.NewPage(Orientation::Portrait);
        DesenhaPagina2(canvas, rig, MontaLinhasDados(projeto));
        return doc.pages.front();
    }
    // Polygons in drawing order: the bumper, the subwoofers, then the boxes.
    std::vector<PagePoint> Poligono(const Page& p, int i) {
        const auto polys = All<cmd::Polygon>(p);
        EXPECT_LT(i, static_cast<int>(polys.size()));
        return i < static_cast<int>(polys.size()) ? polys[i].points : std::vector<PagePoint>{};
    }
    // The smallest rectangle around the points.
    static PageRect Extensao(const std::vector<PagePoint>& pts) {
        PageRect r{1e9, 1e9, -1e9, -1e9};
        for (PagePoint q : pts) {
            r.left = std::min(r.left, q.x);
            r.top = std::min(r.top, q.y);
            r.right = std::max(r.right, q.x);
            r.bottom = std::max(r.bottom, q.y);
        }
        return r;
    }
    static void Perto(PagePoint a, PagePoint b, double tol = 1e-9) {
        EXPECT_NEAR(a.x, b.x, tol);
        EXPECT_NEAR(a.y, b.y, tol);
    }

    // The default design, as a new window starts with it.
    TProjeto projeto = tavro::test::RegistroPadrao();
    EsquemaRig rig;
    Document doc;
};

TEST_F(ReportPage2, OneStraightBoxHangsFromItsHingeBelowTheBumper) {
    rig.caixas = 1;
    const Page& p = Draw();
    const std::vector<PagePoint> esperado = {{607, 190}, {520, 201}, {520, 232}, {607, 242},
                                             {610, 231}, {610, 201}, {607, 190}};
    const auto caixa = Poligono(p, 1);
    ASSERT_EQ(caixa.size(), esperado.size());
    for (std::size_t i = 0; i < esperado.size(); ++i)
        Perto(caixa[i], esperado[i]);
    const PagePoint c = CentroPoligono(caixa);
    EXPECT_NEAR(c.x, 568.53, 0.01);
    EXPECT_NEAR(c.y, 216.22, 0.01);
    EXPECT_EQ(OneText(p, "1").x, 560);
    EXPECT_EQ(OneText(p, "1").y, 208);
    EXPECT_EQ(OneText(p, "KDX12").x, 618);
    EXPECT_EQ(OneText(p, "KDX12").y, 211);
}

TEST_F(ReportPage2, TheSecondBoxTurnsAboutTheTruncatedHingeOfTheFirst) {
    rig.caixas = 2;
    rig.angulos[1] = 2;
    rig.angulos[2] = 4;
    const Page& p = Draw();
    // Box 2's hinge (605, 246) turned by 2 degrees about G(1) = (605, 193)
    // is (603.15, 245.97), kept as G(2) = (603, 245); box 2 then turns by 4
    // degrees about G(2); about the unrounded hinge its vertices would lie
    // some tenths of a pixel away.
    std::vector<PagePoint> esperado;
    for (PagePoint v : {PagePoint{2, -3}, PagePoint{-85, 8}, PagePoint{-85, 39}, PagePoint{2, 49},
                        PagePoint{5, 38}, PagePoint{5, 8}, PagePoint{2, -3}}) {
        PagePoint q{605 + v.x, 246 + v.y};
        q = GiraSobre(q, {605, 193}, 2);
        q = GiraSobre(q, {603, 245}, 4);
        esperado.push_back(q);
    }
    const auto caixa2 = Poligono(p, 2);
    ASSERT_EQ(caixa2.size(), esperado.size());
    for (std::size_t i = 0; i < esperado.size(); ++i)
        Perto(caixa2[i], esperado[i]);
}

TEST_F(ReportPage2, HolesTurnWithTheBumperAndOnlyTheChosenOneIsRed) {
    rig.anguloBumper = 10;
    rig.furo = 5;
    const Page& p = Draw();
    const auto furos = test::WithState<cmd::Ellipse>(doc, 0);
    ASSERT_EQ(furos.size(), 7u);
    // Hole 1's centre (591, 180) turned by 10 degrees about the base point
    // (540, 170) is (588.49, 188.70). The turn lifts the bumper's rear end
    // above the base point, so the drawing is moved down into its area: the
    // hole keeps its place on the bumper, whose first vertex is the base point.
    const PageRect f1 = furos[0].first.rect;
    const PagePoint base = Poligono(p, 0).front();
    EXPECT_NEAR((f1.left + f1.right) / 2 - base.x, 588.49 - 540, 0.01);
    EXPECT_NEAR((f1.top + f1.bottom) / 2 - base.y, 188.70 - 170, 0.01);
    EXPECT_DOUBLE_EQ(base.x, 540);
    EXPECT_GT(base.y, 170);
    EXPECT_DOUBLE_EQ(f1.Width(), 6.0);
    for (int k = 1; k <= 7; ++k) {
        const auto& [furo, estado] = furos[k - 1];
        EXPECT_TRUE(furo.filled);
        EXPECT_TRUE(estado.pen.clear) << "furo " << k;
        EXPECT_EQ(estado.brush.color, k == 5 ? kVermelho : kCinza) << "furo " << k;
    }
    // The bumper's labels head the label column, under the title's line.
    EXPECT_EQ(OneText(p, "Bumper").y, 180);
    EXPECT_EQ(OneText(p, "Furo: 5").y, 200);
    EXPECT_EQ(OneText(p, "Furo: 5").x, 180);
    // The parts after the holes are outlined and filled again.
    const auto poligonos = test::WithState<cmd::Polygon>(doc, 0);
    EXPECT_FALSE(poligonos.back().second.pen.clear);
    EXPECT_EQ(poligonos.back().second.brush.color, kAzul);
}

TEST_F(ReportPage2, AHungSubwooferIsLabelledBesideItsCentre) {
    rig.subs = 1;
    rig.caixas = 1;
    const Page& p = Draw();
    const auto sub = Poligono(p, 1);
    EXPECT_EQ(Extensao(sub), (PageRect{470, 190, 610, 325}));
    const PagePoint c = CentroPoligono(sub);
    EXPECT_NEAR(c.x, 539.88, 0.01);
    EXPECT_NEAR(c.y, 257.5, 0.01);
    const auto sbq = test::WithState<cmd::Text>(doc, 0);
    const auto it =
        std::find_if(sbq.begin(), sbq.end(), [](const auto& t) { return t.first.text == "SBQ50"; });
    ASSERT_NE(it, sbq.end());
    EXPECT_EQ(it->first.x, 619);
    EXPECT_EQ(it->first.y, 242);
    EXPECT_EQ(it->second.font.size, 14);
    EXPECT_TRUE(it->second.font.bold);
}

TEST_F(ReportPage2, AStackedRigStandsOnTheBaseWithoutHoles) {
    rig.fixacao = 1;
    rig.anguloBumper = 25; // the physics' last angle plays no part standing
    rig.subs = 1;
    rig.caixas = 2;
    rig.angulos[2] = 6;
    const Page& p = Draw();
    const PageRect sub = Extensao(Poligono(p, 1));
    EXPECT_DOUBLE_EQ(sub.top, 715);
    EXPECT_DOUBLE_EQ(sub.bottom, 850);
    // Box 1's hinge (605, 712): its first vertex lies 3 below and 2 right.
    Perto(Poligono(p, 2)[0], {607, 715});
    // Box 2 opens counter-clockwise as seen: turned by -6 about G(2) = (605, 659).
    Perto(Poligono(p, 3)[0], GiraSobre({607, 662}, {605, 659}, -6));
    EXPECT_TRUE(All<cmd::Ellipse>(p).empty());
    EXPECT_EQ(OneText(p, "Bumper").y, 850);
    EXPECT_EQ(OneText(p, "Furo: 3").y, 870);
    EXPECT_EQ(OneText(p, "Caixa 2").y, 690);
    EXPECT_EQ(OneText(p, "Ângulo: 6 graus").y, 670);
}

TEST_F(ReportPage2, CountsHaveTwoDigitsForAllSets) {
    rig.conjuntos = 2;
    rig.subs = 1;
    rig.caixas = 10;
    const Page& p = Draw();
    const auto textos = All<cmd::Text>(p);
    auto em = [&](double x) {
        for (const auto& t : textos)
            if (t.x == x && t.y == 910) return t.text;
        return std::string("(nada)");
    };
    EXPECT_EQ(em(80), "Quant. de bumper:         Quant. de SBQ50:          Quant. de KDX12:");
    EXPECT_EQ(em(245), "02");
    EXPECT_EQ(em(465), "02");
    EXPECT_EQ(em(680), "20");
}

TEST_F(ReportPage2, TwelveBoxLabelsEndAboveTheCounts) {
    rig.caixas = 12;
    const Page& p = Draw();
    EXPECT_EQ(OneText(p, "Caixa 12").y, 850);
    const auto angulos = test::TextsNamed(p, "Ângulo: 0 graus");
    ASSERT_EQ(angulos.size(), 12u);
    EXPECT_EQ(angulos.back().y, 870);
    EXPECT_EQ(angulos.back().x, 180);
}

TEST_F(ReportPage2, TitleAndVenueHeadingAreDrawnOverTheRig) {
    rig.caixas = 3;
    rig.nome = "Teatro Municipal";
    projeto.AlturaRigMm = 7500;
    const Page& p = Draw();
    const int ultimaCaixa = [&] {
        int last = -1;
        for (std::size_t i = 0; i < p.commands.size(); ++i)
            if (std::holds_alternative<cmd::Polygon>(p.commands[i])) last = static_cast<int>(i);
        return last;
    }();
    const int titulo = test::IndexOf<cmd::Rectangle>(p, [](const cmd::Rectangle& r) {
        return r.rect == PageRect{50, 150, 730, 170};
    });
    ASSERT_GE(titulo, 0);
    EXPECT_GT(titulo, ultimaCaixa);
    EXPECT_EQ(OneText(p, "PROJETO: Teatro Municipal").x, 60);
    EXPECT_EQ(test::FormattedAt(p, 550, 1050), "Altura do bumper: <b>7,5m </b>");
    EXPECT_EQ(test::FormattedAt(p, 50, 990), "Comprimento total: <b>15m </b>");
    EXPECT_EQ(test::FormattedAt(p, 330, 1050), "Largura final: <b>10m </b>");
}

TEST_F(ReportPage2, AHoleOutsideTheBumperIsARangeError) {
    rig.furo = 8;
    EXPECT_THROW(Draw(), RangeError);
}

} // namespace
} // namespace tavro::report

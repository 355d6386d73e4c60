// Page 2's rig drawing stays inside its picture area whatever the rig does:
// a bumper hung from an end hole tilts and lifts one end above the base
// point, and a strongly opened array curls towards the labels.

#include "documents/ReportData.h"
#include "documents/ReportFixture.h"
#include "documents/ReportPages.h"
#include "support/CommandQuery.h"
#include "support/RegistroPadrao.h"

#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace tavro::test {
namespace {

using report::PagePoint;
using report::PageRect;
namespace cmd = report::cmd;

// The boxes the page keeps clear: the header frame, the title's gap in the
// body frame, and the venue heading's gap in the data frame.
constexpr PageRect kCabecalho{30, 40, 760, 140};
constexpr PageRect kTitulo{50, 150, 730, 170};
constexpr PageRect kTituloDados{320, 970, 490, 1000};

bool Dentro(PagePoint p, const PageRect& r) {
    return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom;
}
// Strictly inside: a point on the edge of a box does not stand under it.
bool Sob(PagePoint p, const PageRect& r) {
    return p.x > r.left && p.x < r.right && p.y > r.top && p.y < r.bottom;
}

// Every vertex of the outlines and every corner of the hole marks.
std::vector<PagePoint> PontosDoRig(const report::Page& p) {
    std::vector<PagePoint> pts;
    for (const cmd::Polygon& poly : report::test::All<cmd::Polygon>(p))
        pts.insert(pts.end(), poly.points.begin(), poly.points.end());
    for (const cmd::Ellipse& e : report::test::All<cmd::Ellipse>(p)) {
        pts.push_back({e.rect.left, e.rect.top});
        pts.push_back({e.rect.right, e.rect.bottom});
    }
    return pts;
}

void EstaNaArea(const report::Page& p) {
    const std::vector<PagePoint> pts = PontosDoRig(p);
    ASSERT_FALSE(pts.empty());
    for (PagePoint q : pts) {
        EXPECT_TRUE(Dentro(q, report::kAreaDoEsquema)) << "(" << q.x << ", " << q.y << ")";
        for (const PageRect& caixa : {kCabecalho, kTitulo, kTituloDados})
            EXPECT_FALSE(Sob(q, caixa)) << "(" << q.x << ", " << q.y << ") sob uma caixa";
    }
}

struct Pendurado {
    const char* nome;
    int furo;
    int subs;
    int caixas;
    int abertura; ///< every box's splay, as far as its control takes it
};
void PrintTo(const Pendurado& d, std::ostream* os) {
    *os << d.nome;
}

class ReportPage2Fit : public ReportFixture, public ::testing::WithParamInterface<Pendurado> {};

TEST_P(ReportPage2Fit, TheTiltedRigStaysInsideItsPictureClearOfTheHeadings) {
    const Pendurado& d = GetParam();
    c().edtSubs.SetValue(d.subs);
    c().edtCaixas.SetValue(d.caixas);
    for (int k = 1; k <= d.caixas; ++k)
        c().Angulo(k).SetValue(d.abertura);
    c().edtFuro.SetValue(d.furo);
    ASSERT_GT(Assenta(), 0);
    // Hung from an end hole the bumper does tilt; a straight array towards
    // the hole's side: hole 1 lies ahead of its weight, hole 7 behind it.
    const double beta = s().AnguloBumper;
    EXPECT_GT(std::abs(beta), 1.0);
    if (d.abertura == 0 && d.furo == 1) EXPECT_LT(beta, 0.0);
    if (d.abertura == 0 && d.furo == 7) EXPECT_GT(beta, 0.0);

    const report::Document doc = f().relatorio.Compoe();
    ASSERT_GE(doc.pages.size(), 2u);
    const report::Page& p = doc.pages[1];
    EstaNaArea(p);

    // The chosen hole is still the one red mark, on the bumper's hole line:
    // a moved drawing moves as one piece.
    const auto furos = report::test::WithState<cmd::Ellipse>(doc, 1);
    ASSERT_EQ(furos.size(), 7u);
    int vermelhos = 0;
    for (int k = 1; k <= 7; ++k)
        if (furos[k - 1].second.brush.color == Rgb{255, 0, 0}) {
            ++vermelhos;
            EXPECT_EQ(k, d.furo);
        }
    EXPECT_EQ(vermelhos, 1);
    const PagePoint p0 = report::test::All<cmd::Polygon>(p).front().points.front();
    const PageRect f1 = furos[0].first.rect;
    const PagePoint c1{(f1.left + f1.right) / 2, (f1.top + f1.bottom) / 2};
    const PagePoint esperado =
        report::GiraSobre({p0.x + 51, p0.y + 10}, p0, beta); // hole 1 about the base point
    const double escala = f1.Width() / 6.0;
    EXPECT_NEAR(c1.x - p0.x, (esperado.x - p0.x) * escala, 1e-6);
    EXPECT_NEAR(c1.y - p0.y, (esperado.y - p0.y) * escala, 1e-6);
}

const Pendurado kPendurados[] = {
    {"furo1_dez_caixas", 1, 0, 10, 0},
    {"furo7_dez_caixas", 7, 0, 10, 0},
    {"furo1_dois_subs", 1, 2, 8, 0},
    {"furo7_dois_subs", 7, 2, 8, 0},
    {"furo1_uma_caixa", 1, 0, 1, 0},
    {"furo7_um_sub", 7, 1, 1, 0},
    {"furo1_aberto", 1, 0, 10, 14},
    {"furo7_aberto", 7, 1, 10, 8},
};

INSTANTIATE_TEST_SUITE_P(Furos, ReportPage2Fit, ::testing::ValuesIn(kPendurados),
                         [](const auto& info) { return std::string(info.param.nome); });

// The drawing itself, without the physics: a rig that fits stands where it
// always did; one curled by its splays is reduced to fit, its parts keeping
// their shapes.
class ReportPage2Area : public ::testing::Test {
protected:
    const report::Page& Draw() {
        doc = report::Document{};
        report::ReportCanvas canvas(doc);
        canvas.NewPage(report::Orientation::Portrait);
        report::DesenhaPagina2(canvas, rig,
                               report::MontaLinhasDados(tavro::test::RegistroPadrao()));
        return doc.pages.front();
    }
    report::EsquemaRig rig;
    report::Document doc;
};

TEST_F(ReportPage2Area, AStraightRigThatFitsIsNotMoved) {
    const struct {
        int fixacao, subs, caixas;
    } casos[] = {{0, 2, 8}, {0, 0, 12}, {1, 0, 12}, {1, 1, 10}};
    for (const auto& caso : casos) {
        rig.fixacao = caso.fixacao;
        rig.subs = caso.subs;
        rig.caixas = caso.caixas;
        const report::Page& p = Draw();
        // The first vertex of each outline is its reference point, untouched.
        const auto polys = report::test::All<cmd::Polygon>(p);
        ASSERT_EQ(polys.size(), static_cast<std::size_t>(1 + caso.subs + caso.caixas));
        const double y0 = caso.fixacao == 0 ? 170 : 870;
        const double sinal = caso.fixacao == 0 ? 1 : -1;
        EXPECT_EQ(polys[0].points.front(), (PagePoint{540, y0}));
        for (int k = 1; k <= caso.subs; ++k)
            EXPECT_EQ(polys[k].points.front(), (PagePoint{540, y0 + sinal * (20 + 135 * (k - 1))}));
        // Box 1's hinge lies 2 left of its first vertex and 3 towards the bumper.
        EXPECT_EQ(polys[1 + caso.subs].points.front(),
                  (PagePoint{607, y0 + sinal * (20 + 135 * caso.subs)}));
        EstaNaArea(p);
    }
}

// Standing, two subwoofers and eight boxes reach 13 pixels above the
// title's lower edge: the drawing comes down by as much, and no more.
TEST_F(ReportPage2Area, ATallStackedRigComesDownUnderTheTitle) {
    rig.fixacao = 1;
    rig.subs = 2;
    rig.caixas = 8;
    const report::Page& p = Draw();
    EstaNaArea(p);
    const auto polys = report::test::All<cmd::Polygon>(p);
    double topo = 1e9;
    for (const auto& poly : polys)
        for (PagePoint q : poly.points)
            topo = std::min(topo, q.y);
    EXPECT_DOUBLE_EQ(topo, report::kAreaDoEsquema.top);
    // The last box's top vertex stood at 870 - (20 + 270 + 7 x 53 + 3) - 49.
    EXPECT_EQ(polys[0].points.front(), (PagePoint{540, 870 + (170 - 157)}));
}

TEST_F(ReportPage2Area, ACurledRigIsReducedIntoTheAreaKeepingItsShape) {
    rig.caixas = 12;
    rig.angulos.fill(14);
    rig.angulos[1] = 6;
    const report::Page& p = Draw();
    EstaNaArea(p);
    // Box 1's outline, first edge: 87 by 11 pixels at full size.
    const auto polys = report::test::All<cmd::Polygon>(p);
    ASSERT_EQ(polys.size(), 13u);
    const auto& caixa1 = polys[1].points;
    const double lado = std::hypot(caixa1[1].x - caixa1[0].x, caixa1[1].y - caixa1[0].y);
    const double alto = std::hypot(caixa1[2].x - caixa1[1].x, caixa1[2].y - caixa1[1].y);
    EXPECT_LT(lado, std::hypot(87.0, 11.0) - 1.0) << "not reduced";
    EXPECT_NEAR(lado / alto, std::hypot(87.0, 11.0) / 31.0, 1e-9);
    // The box numbers still stand on their boxes.
    const cmd::Text um = report::test::OneText(p, "1");
    const PagePoint c = report::CentroPoligono(caixa1);
    EXPECT_EQ(um.x, static_cast<int>(c.x) - 8);
    EXPECT_EQ(um.y, static_cast<int>(c.y) - 8);
}

} // namespace
} // namespace tavro::test

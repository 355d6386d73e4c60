// The array and audience models against the drawing. Random designs are put
// on a windowless form through the path undo and redo use, and the rig is
// hung until the physics settles; then what the models compute from the
// record and the settled bumper angle alone must be what is drawn: every
// vertex of the bumper, the subwoofers and the boxes, the apexes and axes the
// coverage lines and the level estimate take from the box outlines, and
// every zone's floor and listener line.
//
// TAVRO_DESENHOS_MODELO sets the number of designs: a few hundred by default,
// 10000 for the full check (a few minutes in the sanitizer build).

#include "drawing/OutlineReference.h"
#include "geometry/UTrig.h"
#include "shell/ModeloPlateia.h"
#include "shell/ModeloRig.h"
#include "base/Rounding.h"
#include "support/HeadlessForm.h"
#include "support/Printers.h"
#include "support/RandomDesign.h"
#include "venue/CoverageLines.h"
#include "venue/NivelEstimado.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <numbers>
#include <string>

namespace tavro {
namespace {

using test::HeadlessForm;
using test::RandomDesign;

constexpr int kDesenhosPadrao = 300;

int QuantosDesenhos() {
    const char* v = std::getenv("TAVRO_DESENHOS_MODELO");
    if (!v || !*v) return kDesenhosPadrao;
    return std::max(1, std::atoi(v));
}

double Distancia(RPoint a, RPoint b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}


IPoint Arredonda(const RPoint& p) {
    return {RoundHalfEven(p.x), RoundHalfEven(p.y)};
}

// A design with what a file may carry beyond the controls: heights and
// lengths past their ranges, raised zones longer than zone 1 or past its far
// wall, splays that are not whole or even. (The rig's x reference is always
// the one the program writes: a file with another is refused.)
TProjeto Esticado(RandomDesign& r) {
    TProjeto p = r.Projeto();
    p.AlturaRigMm = r.Int(-3000, 20000);
    for (int k = 1; k <= p.QtdCaixas; ++k)
        p.AngulosCaixas[k - 1] = r.Real(-2, 16, 1);
    p.DistAmb1 = r.Real(-1, 15);
    p.AltIniAmb1 = r.Real(-1, 7);
    p.AltFinAmb1 = r.Real(-1, 17);
    p.CompAmb1 = r.Real(3, 70);
    p.CompAmb2 = r.Real(3, 25);
    p.DistAmb2 = r.Real(-2, 70);
    p.AltFinAmb2 = r.Real(-1, 17);
    p.CompAmb3 = r.Real(3, 25);
    p.DistAmb3 = r.Real(-2, 70);
    p.Amb3Ativo = r.Bool();
    p.AlturaOuvinte = r.Real(-0.5, 4);
    return p;
}

// The largest deviations seen, mm (angles in degrees), for the closing note.
struct Maximos {
    double bumper = 0, subs = 0, caixas = 0;
    double exato = 0;
    double apiceLinhas = 0, apiceCruzamento = 0, apiceFonte = 0;
    double eixoFonteGraus = 0, eixoExato = 0;
};

void Maior(double& m, double v) {
    m = std::max(m, v);
}

// A drawn line of a metre or more that starts on or above the floor.
bool Longa(const LineObject& l) {
    const double comprimento = std::hypot(l.EndX() - l.Start().x, l.EndY() - l.Start().y);
    return comprimento >= 1000 && l.Start().y >= 0;
}

// Crossing of the infinite lines through two drawn segments; false when
// either is a point or they are parallel.
bool Cruzamento(const LineObject& a, const LineObject& b, RPoint& x) {
    const RPoint p = ParaReal(a.Start()),
                 r{double(a.EndX() - a.Start().x), double(a.EndY() - a.Start().y)};
    const RPoint q = ParaReal(b.Start()),
                 s{double(b.EndX() - b.Start().x), double(b.EndY() - b.Start().y)};
    const double den = r.x * s.y - r.y * s.x;
    if (std::hypot(r.x, r.y) < 1 || std::hypot(s.x, s.y) < 1 || std::fabs(den) < 1e-9) return false;
    const double t = ((q.x - p.x) * s.y - (q.y - p.y) * s.x) / den;
    x = {p.x + t * r.x, p.y + t * r.y};
    return true;
}

class ModeloDesenho : public ::testing::Test {
protected:
    HeadlessForm janela;
    MainForm& f() { return *janela.form; }
    Maximos maximos;

    /// Every vertex of a drawn part against the model's: the drawn one is the
    /// model's rounded to whole millimetres, the exact one is the model's.
    void ComparaContorno(const PolygonObject* desenhado, const Contorno& modelo, double& maximo,
                         const std::string& parte) {
        ASSERT_NE(desenhado, nullptr) << parte;
        ASSERT_EQ(desenhado->VertexCount(), static_cast<int>(modelo.size())) << parte;
        for (int i = 0; i < desenhado->VertexCount(); ++i) {
            const RPoint v = modelo[static_cast<std::size_t>(i)];
            const double d = Distancia(ParaReal(desenhado->Vertex(i)), v);
            Maior(maximo, d);
            EXPECT_LE(d, 1.0) << parte << " vertex " << i;
            EXPECT_EQ(desenhado->Vertex(i), PontoDesenhado(v)) << parte << " vertex " << i;
            const double e = Distancia(desenhado->ExactVertex(i), v);
            Maior(maximos.exato, e);
            EXPECT_LE(e, 1e-6) << parte << " vertex " << i;
        }
    }

    void ComparaLinhas(const ModeloCaixa& cx, int k, const std::string& qual) {
        const SideViewObjects& o = f().obj;
        const PolygonObject* caixa = o.Caixa[k].Get();
        ASSERT_NE(caixa, nullptr) << qual;

        // The coverage lines turn about the apex of the drawn (rounded) outline.
        RSegment s{RearReferencePoint(*caixa), FrontReferencePoint(*caixa)};
        ScaleSegment(s, CoverageLines::kFatorApice);
        const IPoint apiceLinhas = Arredonda(s.P1);
        // From the model's vertices rounded as drawn, the same construction
        // gives the same millimetre: the lines can switch to the model as they are.
        auto meio = [&](int a, int b) {
            const IPoint u = PontoDesenhado(cx.contorno[a]);
            const IPoint v = PontoDesenhado(cx.contorno[b]);
            return MidPoint(u.x, u.y, v.x, v.y);
        };
        const RPoint tras = meio(kTraseiraCaixa[0], kTraseiraCaixa[1]);
        const RPoint frente = meio(kFrenteCaixa[0], kFrenteCaixa[1]);
        RSegment sm{tras, frente};
        ScaleSegment(sm, kFatorApice);
        EXPECT_EQ(Arredonda(sm.P1), apiceLinhas) << qual;
        if (const LineObject* atual = o.LinhaAtual[k].Get()) {
            EXPECT_EQ(atual->Start(), Arredonda(frente)) << qual;
        }
        if (const LineObject* sugerida = o.LinhaSugerida[k].Get()) {
            EXPECT_EQ(sugerida->Start(), Arredonda(tras)) << qual;
        }
        // The exact apex differs from that by the outline's rounding, which
        // the construction magnifies about 3.4 times, plus the apex's own.
        const double dLinhas = Distancia(ParaReal(apiceLinhas), cx.apice);
        Maior(maximos.apiceLinhas, dLinhas);
        EXPECT_LE(dLinhas, 3.2) << qual;

        // Where the two drawn coverage lines cross, for lines long enough to
        // say (each end is rounded) and starting inside the room (a box below
        // the floor has its lines clipped back onto it).
        const LineObject* sup = o.LinhaCobertura[2 * k - 1].Get();
        const LineObject* inf = o.LinhaCobertura[2 * k].Get();
        RPoint cruzamento;
        if (sup && inf && Longa(*sup) && Longa(*inf) && Cruzamento(*sup, *inf, cruzamento)) {
            const double d = Distancia(cruzamento, cx.apice);
            Maior(maximos.apiceCruzamento, d);
            EXPECT_LE(d, 15.0) << qual;
        }

        // The level estimate's source is the box as drawn: the same apex and
        // axis as the construction on the drawn outline gives.
        const FonteCaixa fonte = FonteDaCaixa(cx);
        {
            const RPoint t = RearReferencePoint(*caixa), fr = FrontReferencePoint(*caixa);
            RSegment e{t, fr};
            ScaleSegment(e, CoverageLines::kFatorApice);
            const double n = std::hypot(fr.x - t.x, fr.y - t.y);
            EXPECT_EQ(fonte.x, e.P1.x) << qual;
            EXPECT_EQ(fonte.y, e.P1.y) << qual;
            EXPECT_EQ(fonte.eixoX, (fr.x - t.x) / n) << qual;
            EXPECT_EQ(fonte.eixoY, (fr.y - t.y) / n) << qual;
        }
        const double dFonte = Distancia({fonte.x, fonte.y}, cx.apice);
        Maior(maximos.apiceFonte, dFonte);
        EXPECT_LE(dFonte, 2.5) << qual;
        const double cosseno =
            std::clamp(fonte.eixoX * cx.eixo.x + fonte.eixoY * cx.eixo.y, -1.0, 1.0);
        const double graus = std::acos(cosseno) * 180 / std::numbers::pi;
        Maior(maximos.eixoFonteGraus, graus);
        EXPECT_LE(graus, 0.25) << qual;
        // And from the drawing's exact outline, the model's axis itself.
        const RPoint ft = Meio(caixa, kFrenteCaixa), tr = Meio(caixa, kTraseiraCaixa);
        const double n = Distancia(ft, tr);
        const double dEixo = Distancia({(ft.x - tr.x) / n, (ft.y - tr.y) / n}, cx.eixo);
        Maior(maximos.eixoExato, dEixo);
        EXPECT_LE(dEixo, 1e-9) << qual;
    }

    static RPoint Meio(const PolygonObject* p, const std::array<int, 2>& face) {
        const RPoint a = p->ExactVertex(face[0]), b = p->ExactVertex(face[1]);
        return {a.x + (b.x - a.x) / 2, a.y + (b.y - a.y) / 2};
    }

    void ComparaPlateia(const ModeloPlateia& m, const std::string& qual) {
        const SideViewObjects& o = f().obj;
        for (int k = 1; k <= 3; ++k) {
            const ZonaPlateia& z = m.Zona(k);
            const std::string zona = qual + " zona " + std::to_string(k);
            EXPECT_EQ(f().ctl.gbAmbAtivo(k).Checked(), z.ativa) << zona;
            const LineObject* piso = o.LinhaPiso[k].Get();
            const LineObject* ouvinte = o.LinhaOuvinte[k].Get();
            ASSERT_TRUE(piso && ouvinte) << zona;
            EXPECT_EQ((RSegment{ParaReal(piso->Start()), ParaReal(piso->End())}), z.piso) << zona;
            EXPECT_EQ((RSegment{ParaReal(ouvinte->Start()), ParaReal(ouvinte->End())}), z.ouvinte) << zona;
            if (k > 1) {
                EXPECT_EQ(piso->Visible(), z.ativa) << zona;
                EXPECT_EQ(ouvinte->Visible(), z.ativa) << zona;
            }
        }
        // The chord the suggested lines and the fit cut: from zone 1's drawn
        // listener line to the last active zone's.
        const RSegment desenhada{ParaReal(o.LinhaOuvinte[1]->Start()),
                                 ParaReal(o.LinhaOuvinte[m.UltimaZonaAtiva()]->End())};
        EXPECT_EQ(desenhada, m.Corda()) << qual;
        const CordaPlateia corda = CordaDaPlateia(m);
        EXPECT_EQ((RSegment{ParaReal(corda.inicio), ParaReal(corda.fim)}), m.Corda()) << qual;
    }
};

TEST_F(ModeloDesenho, RandomDesignsAreDrawnWhereTheModelsPutThem) {
    const int n = QuantosDesenhos();
    RandomDesign aleatorio(20251);
    for (int i = 0; i < n; ++i) {
        // Every other design carries values beyond what the controls hold.
        const TProjeto p = i % 2 == 0 ? aleatorio.Projeto() : Esticado(aleatorio);
        const std::string qual = "desenho " + std::to_string(i);
        f().AplicaDesenho(p);
        ASSERT_GE(janela.Assenta(), 0) << qual << ": the rig did not settle";
        const DesignState& s = f().estado;
        const double angulo = s.AnguloBumperAplicado;
        if (p.Fixacao == kFixacaoFlown) {
            ASSERT_EQ(angulo, -s.AnguloBumper) << qual;
        }

        // A settle that leaves the bottom box too near the floor raises the
        // trim, so the rig is modelled from the design now on screen.
        const ModeloRig m = CalculaModeloRig(f().CapturaProjeto(), angulo);
        ASSERT_EQ(m.qtdSubs, s.QtdSubs) << qual;
        ASSERT_EQ(m.qtdCaixas, s.QtdCaixas) << qual;
        const SideViewObjects& o = f().obj;
        ComparaContorno(o.Bumper.Get(), m.bumper, maximos.bumper, qual + " bumper");
        for (int sub = 1; sub <= m.qtdSubs; ++sub)
            ComparaContorno(o.Sub[sub].Get(), m.Sub(sub), maximos.subs,
                            qual + " sub " + std::to_string(sub));
        for (int k = 1; k <= m.qtdCaixas; ++k) {
            const std::string caixa = qual + " caixa " + std::to_string(k);
            ComparaContorno(o.Caixa[k].Get(), m.Caixa(k).contorno, maximos.caixas, caixa);
            ComparaLinhas(m.Caixa(k), k, caixa);
        }
        ComparaPlateia(CalculaModeloPlateia(p), qual);
        if (HasFailure()) return; // one design's failures say enough
    }
    std::printf("%d desenhos; maior desvio (mm): bumper %.3f, subs %.3f, caixas %.3f, "
                "geometria exata %.2g; apice das linhas %.3f, cruzamento das linhas de cobertura "
                "%.3f, fonte do nivel %.3f; eixo da fonte %.4f graus, eixo exato %.2g\n",
                n, maximos.bumper, maximos.subs, maximos.caixas, maximos.exato, maximos.apiceLinhas,
                maximos.apiceCruzamento, maximos.apiceFonte, maximos.eixoFonteGraus,
                maximos.eixoExato);
}

} // namespace
} // namespace tavro

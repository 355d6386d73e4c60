// The plan-view set model against the drawn set symbols. Random designs are
// put on the window and the sets are then edited as the user edits them
// (sliders, typed edits, the reset and centre buttons, the number of sets);
// after every step the window's set model is where each drawn symbol is: its
// centre on vertex 0 and its front point on vertex 1, exactly and in whole
// millimetres, so the coverage lines computed from the model start and aim
// where they did from the symbol. On the plan view the model computed from
// the record alone says the same; behind the side view, where a design that
// comes in does not move the symbols, the window's model still follows them.

#include "planview/PlanViewFixture.h"
#include "shell/ModelosDaJanela.h"
#include "support/RandomDesign.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace tavro {
namespace {

using test::PlanViewFixture;
using test::RandomDesign;

class ModeloConjuntoNaPlanta : public PlanViewFixture {
protected:
    RandomDesign sorteio{7027};

    /// Every drawn symbol against the window's model; with `doRegistro` also
    /// against the model of the design captured from the controls.
    void Compara(bool doRegistro, const std::string& qual) {
        int desenhados = 0;
        for (int k = 1; k <= 2; ++k) {
            const std::string conjunto = qual + " conjunto " + std::to_string(k);
            const PolygonObject* simbolo = Simbolo(k);
            // The lines are made with the symbol: the model is asked only for
            // a set that has them.
            EXPECT_EQ(simbolo != nullptr, Linha(2 * k - 1) != nullptr) << conjunto;
            if (!simbolo) continue;
            ++desenhados;
            const ModeloConjunto m = ModeloConjuntoDaJanela(s(), k);
            EXPECT_EQ(simbolo->ExactVertex(0), m.centro) << conjunto;
            EXPECT_LE(std::hypot(simbolo->ExactVertex(1).x - m.frente.x,
                                 simbolo->ExactVertex(1).y - m.frente.y),
                      1e-9)
                << conjunto;
            EXPECT_EQ(simbolo->Vertex(0), PontoDesenhado(m.centro)) << conjunto;
            EXPECT_EQ(simbolo->Vertex(1), PontoDesenhado(m.frente)) << conjunto;
            if (const LineObject* l = Linha(2 * k - 1)) {
                EXPECT_EQ(l->Start(), PontoDesenhado(m.centro)) << conjunto;
            }
            if (!doRegistro) continue;
            const TProjeto p = f().CapturaProjeto();
            const double posicao = k == 1 ? p.PosicaoTAVRO1 : p.PosicaoTAVRO2;
            const double angulo = k == 1 ? p.AnguloTAVRO1 : p.AnguloTAVRO2;
            const ModeloConjunto r = CalculaModeloConjunto(
                {kXCentroConjunto,
                 double(CentroDoConjuntoMm(k, p.LargIniAmb1, p.LargFinAmb1, posicao))},
                angulo);
            EXPECT_EQ(r.centro, m.centro) << conjunto;
            EXPECT_EQ(r.anguloGraus, m.anguloGraus) << conjunto;
            EXPECT_EQ(PontoDesenhado(r.frente), simbolo->Vertex(1)) << conjunto;
        }
        if (doRegistro) {
            EXPECT_EQ(desenhados, c().sldQtdTAVRO.Value()) << qual;
        }
    }

    /// One edit of a set, as the user makes it on the plan view's panel.
    std::string Edita() {
        const int k = sorteio.Int(1, c().sldQtdTAVRO.Value());
        SetControls& set = Set(k);
        char texto[32];
        switch (sorteio.Int(0, 6)) {
        case 0:
            set.sldAngulo->SetValue(sorteio.Int(-45, 45));
            return "angulo " + std::to_string(k);
        case 1:
            set.sldPosicao->SetValue(sorteio.Int(set.sldPosicao->Min(), set.sldPosicao->Max()));
            return "posicao " + std::to_string(k);
        case 2:
            std::snprintf(texto, sizeof texto, "%.1f", sorteio.Real(-50, 50, 1));
            Digita(*set.edtAngulo, ComVirgula(texto));
            return std::string("angulo digitado ") + texto;
        case 3:
            std::snprintf(texto, sizeof texto, "%.2f", sorteio.Real(0, 30, 2));
            Digita(*set.edtPosicao, ComVirgula(texto));
            return std::string("posicao digitada ") + texto;
        case 4:
            set.btnResetAngulo->Click();
            return "reset " + std::to_string(k);
        case 5:
            set.btnCentralizar->Click();
            return "centraliza " + std::to_string(k);
        default:
            c().sldQtdTAVRO.SetValue(3 - c().sldQtdTAVRO.Value());
            return "conjuntos";
        }
    }

    static std::string ComVirgula(std::string s) {
        for (char& ch : s)
            if (ch == '.') ch = ',';
        return s;
    }
};

TEST_F(ModeloConjuntoNaPlanta, TheSetModelsAreWhereTheSymbolsAreDrawn) {
    for (int d = 0; d < 60; ++d) {
        const TProjeto p = sorteio.Projeto();
        const std::string desenho = "desenho " + std::to_string(d);
        // Put behind the side view, the design leaves the symbols of the one
        // before where they were, and the model with them.
        f().bsRibbon1.SetActivePage(0);
        f().AplicaDesenho(p);
        Compara(false, desenho + " atras da vista lateral");
        VaiParaPlanta();
        Compara(true, desenho);
        for (int e = 0; e < 12; ++e) {
            const std::string edicao = desenho + ", " + Edita();
            Compara(true, edicao);
        }
        if (HasFailure()) return; // one design's failures say enough
    }
}

} // namespace
} // namespace tavro

// No two texts of a report page collide. Each word is measured as the page
// paints it (its advance in its font, by the font's ascent and descent), so
// a label placed under a heading, a value run into the words before it, or a
// plot's tick labels written over each other show up whatever the design.

#include "form/FormularioSemJanela.h"
#include "shell/Projeto.h"
#include "support/RegistroPadrao.h"
#include "ui/ReportPainter.h"
#include "ui/ScaleView.h"
#include "ui/SemJanela.h"
#include "venue/MapaSpl.h"

#include <QRectF>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace tavro::ui {
namespace {

enum class Mapa { Distancia, Nivel, Previsao };

struct Desenho {
    const char* nome;
    std::function<void(TProjeto&)> prepara;
    Mapa mapa;
};

void PrintTo(const Desenho& d, std::ostream* os) {
    *os << d.nome;
}

// Texts overlap when their boxes share more than a hair: a line's box runs
// from the font's ascent to its descent, and neighbouring lines set a
// little tighter than that touch without a glyph meeting another.
constexpr double kFolga = 0.5;

bool Colidem(const QRectF& a, const QRectF& b) {
    const QRectF i = a.intersected(b);
    return i.width() > kFolga && i.height() > kFolga;
}

std::string Caixa(const TextoNaPagina& t) {
    const QRectF& r = t.caixa;
    return "\"" + t.texto.toStdString() + "\" (" + std::to_string(r.left()) + ", " +
           std::to_string(r.top()) + ")-(" + std::to_string(r.right()) + ", " +
           std::to_string(r.bottom()) + ")";
}

void Abertura(TProjeto& p, int caixas, double graus) {
    p.QtdCaixas = caixas;
    for (int k = 1; k <= caixas; ++k)
        p.AngulosCaixas[k - 1] = k == 1 ? 0 : graus;
}

void DoisConjuntos(TProjeto& p) {
    p.QtdTAVRO = 2;
    p.PosicaoTAVRO1 = 2.5;
    p.PosicaoTAVRO2 = 2.5;
}

void TresZonas(TProjeto& p) {
    p.CompAmb1 = 40;
    p.Amb2Ativo = true;
    p.CompAmb2 = 15;
    p.DistAmb2 = 20;
    p.AltIniAmb2 = 4;
    p.AltFinAmb2 = 7;
    p.Amb3Ativo = true;
    p.CompAmb3 = 10;
    p.DistAmb3 = 30;
    p.AltIniAmb3 = 9;
    p.AltFinAmb3 = 12;
}

const Desenho kDesenhos[] = {
    {"suspenso_uma_caixa",
     [](TProjeto& p) {
         p.QtdSubs = 0;
         Abertura(p, 1, 0);
     },
     Mapa::Distancia},
    {"suspenso_doze_caixas_dois_conjuntos_tres_zonas",
     [](TProjeto& p) {
         p.QtdSubs = 0;
         Abertura(p, 12, 4);
         DoisConjuntos(p);
         TresZonas(p);
     },
     Mapa::Nivel},
    {"suspenso_furo1_um_sub",
     [](TProjeto& p) {
         p.Furo = 1;
         Abertura(p, 10, 2);
     },
     Mapa::Previsao},
    {"suspenso_furo7_dois_subs_dois_conjuntos",
     [](TProjeto& p) {
         p.Furo = 7;
         p.QtdSubs = 2;
         Abertura(p, 8, 6);
         DoisConjuntos(p);
     },
     Mapa::Previsao},
    {"suspenso_doze_caixas_enroladas",
     [](TProjeto& p) {
         p.QtdSubs = 0;
         Abertura(p, 12, 14);
     },
     Mapa::Distancia},
    {"empilhado_doze_caixas",
     [](TProjeto& p) {
         p = test::RegistroPadrao(kFixacaoStacked);
         p.QtdSubs = 0;
         Abertura(p, 12, 2);
     },
     Mapa::Nivel},
    {"empilhado_uma_caixa_dois_subs_dois_conjuntos",
     [](TProjeto& p) {
         p = test::RegistroPadrao(kFixacaoStacked);
         p.QtdSubs = 2;
         Abertura(p, 1, 0);
         DoisConjuntos(p);
     },
     Mapa::Distancia},
    {"empilhado_oito_caixas_dois_subs_tres_zonas",
     [](TProjeto& p) {
         p = test::RegistroPadrao(kFixacaoStacked);
         p.QtdSubs = 2;
         Abertura(p, 8, 4);
         TresZonas(p);
     },
     Mapa::Previsao},
};

class ReportTextBoxes : public ::testing::TestWithParam<Desenho> {};

TEST_P(ReportTextBoxes, NoTwoTextsOfAPageOverlap) {
    const Desenho& d = GetParam();
    TProjeto projeto = test::RegistroPadrao();
    d.prepara(projeto);
    projeto.NomeProjeto = "Teatro Municipal de São Pedro";

    const ScreenTextMeasure medida;
    FormularioSemJanela janela(kDisposicaoDaJanela);
    MainForm& f = *janela.form;
    f.mapa.SetTextMeasure(&medida);
    ASSERT_GE(janela.Carrega(projeto), 0);
    ASSERT_TRUE(janela.Erros().empty()) << janela.Erros().front();
    switch (d.mapa) {
    case Mapa::Distancia:
        f.mapa.miMapaDistancia().Click();
        break;
    case Mapa::Nivel:
        f.mapa.miMapaNivelEstimado().Click();
        break;
    case Mapa::Previsao:
        f.mapa.miMapaPrevisao().Click();
        break;
    }

    const report::Document doc = f.relatorio.Compoe();
    ASSERT_TRUE(janela.Erros().empty()) << janela.Erros().front();
    ASSERT_EQ(doc.pages.size(), d.mapa == Mapa::Previsao ? 5u : 4u);
    for (int pagina = 0; pagina < static_cast<int>(doc.pages.size()); ++pagina) {
        const std::vector<TextoNaPagina> textos = TextosDaPagina(doc, pagina);
        EXPECT_FALSE(textos.empty()) << "página " << pagina + 1;
        for (std::size_t i = 0; i < textos.size(); ++i)
            for (std::size_t j = i + 1; j < textos.size(); ++j)
                if (textos[i].comando != textos[j].comando)
                    EXPECT_FALSE(Colidem(textos[i].caixa, textos[j].caixa))
                        << "página " << pagina + 1 << ": " << Caixa(textos[i]) << " e "
                        << Caixa(textos[j]);
    }
}

INSTANTIATE_TEST_SUITE_P(Desenhos, ReportTextBoxes, ::testing::ValuesIn(kDesenhos),
                         [](const auto& info) { return std::string(info.param.nome); });

// The measure itself: a label written under a heading is caught, words of
// one text are not held against each other, and a text inside a picture is
// measured where the picture puts it.
TEST(ReportTextBoxesMeasure, WordsArePlacedAsPaintedInsidePicturesToo) {
    report::Document doc;
    report::ReportCanvas canvas(doc);
    canvas.NewPage(report::Orientation::Portrait);
    canvas.TextOut(100, 100, "Quant. de bumper:");
    canvas.SetFontBold(true);
    canvas.TextOut(100, 105, "Bumper");
    auto figura = std::make_shared<report::VectorPicture>();
    figura->width = 100;
    figura->height = 100;
    figura->commands.push_back(report::cmd::Text{10, 10, "dB"});
    canvas.DrawVector({400, 400, 600, 600}, figura);

    const std::vector<TextoNaPagina> textos = TextosDaPagina(doc, 0);
    ASSERT_EQ(textos.size(), 5u);
    EXPECT_EQ(textos[0].texto, "Quant.");
    EXPECT_EQ(textos[2].texto, "bumper:");
    EXPECT_EQ(textos[0].comando, textos[2].comando);
    EXPECT_DOUBLE_EQ(textos[0].caixa.left(), 100);
    EXPECT_DOUBLE_EQ(textos[0].caixa.top(), 100);
    EXPECT_GT(textos[2].caixa.left(), textos[1].caixa.right());
    EXPECT_TRUE(Colidem(textos[0].caixa, textos[3].caixa));
    EXPECT_NE(textos[0].comando, textos[3].comando);
    // Drawn twice its size at (400, 400): the word is twice as tall as on the page.
    EXPECT_DOUBLE_EQ(textos[4].caixa.left(), 420);
    EXPECT_DOUBLE_EQ(textos[4].caixa.top(), 420);
    EXPECT_NEAR(textos[4].caixa.height(), 2 * textos[0].caixa.height(), 0.01);
}

} // namespace
} // namespace tavro::ui

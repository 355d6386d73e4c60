#include "documents/ReportPage5.h"

#include "documents/GraficoResposta.h"
#include "documents/ReportPages.h"

#include <memory>

namespace tavro::report {

namespace {

// The plot fills the body frame of a landscape page below its heading; the
// note of what the prediction assumes stands in the data frame.
constexpr PageRect kGrafico{70.0, 185.0, 1050.0, 615.0};
constexpr PageRect kNota{60.0, 670.0, 1060.0, 740.0};

} // namespace

void DesenhaPagina5(ReportCanvas& canvas, const PaginaDaPrevisao& pagina) {
    canvas.NewPage(Orientation::Landscape);
    canvas.SetPenWidth(2);
    DesenhaCabecalho(canvas, Orientation::Landscape);
    canvas.SetFont(FontState{"Verdana", 10, false, kBlack});
    DesenhaTituloNaMoldura(canvas, {50, 150, 560, 170}, {60, 152},
                           "PREVISÃO: RESPOSTA EM TERÇOS DE OITAVA NA PLATEIA");
    DesenhaTituloNaMoldura(canvas, {50, 640, 280, 660}, {60, 642}, "O QUE A PREVISÃO SUPÕE");
    // Drawn at half its page size and stretched, so that its 7-point texts
    // print at a readable size.
    auto grafico = std::make_shared<VectorPicture>(
        GraficoDaResposta(pagina.curvas, static_cast<int>(kGrafico.Width() / 2.0),
                          static_cast<int>(kGrafico.Height() / 2.0)));
    canvas.DrawVector(kGrafico, grafico);
    canvas.SetFont(FontState{"Verdana", 10, false, kBlack});
    canvas.TextBox(kNota, pagina.nota);
}

} // namespace tavro::report

#include "documents/ReportPage5.h"

#include "documents/GraficoResposta.h"
#include "documents/ReportPages.h"

#include <memory>

namespace tavro::report {

namespace {

// The plot fills the body frame of a landscape page above the note.
constexpr PageRect kGrafico{80.0, 150.0, 1040.0, 600.0};
constexpr PageRect kNota{80.0, 620.0, 1040.0, 720.0};

} // namespace

void DesenhaPagina5(ReportCanvas& canvas, const PaginaDaPrevisao& pagina) {
    canvas.NewPage(Orientation::Landscape);
    canvas.SetPenWidth(2);
    DesenhaCabecalho(canvas, Orientation::Landscape);
    canvas.SetFont(FontState{"Verdana", 12, true, kBlack});
    canvas.TextOut(kGrafico.left, kGrafico.top - 30.0,
                   "Previsão: resposta em terços de oitava na plateia");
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

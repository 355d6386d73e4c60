#pragma once
// The scene both map benchmarks time: a headless window hanging twelve boxes
// over a 65 m venue, the window's side canvas as an image, and a font-metric
// measure like the window's for the scale's labels.

#include "support/HeadlessForm.h"
#include "ui/DrawboxPainter.h"
#include "ui/ScaleView.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace tavro::bench {

struct CenaDoMapa {
    test::HeadlessForm janela;
    ui::ScreenTextMeasure medida;
    QImage imagem{1016, 380, QImage::Format_ARGB32_Premultiplied};

    /// `tipo`: the kind of map the scene draws.
    explicit CenaDoMapa(TipoMapa tipo) {
        MainForm& f = *janela.form;
        f.mapa.SetTextMeasure(&medida);
        f.mapa.EscolheTipo(tipo);
        f.ctl.edtSubs.SetValue(0);
        f.ctl.edtCaixas.SetValue(12);
        f.ctl.edtCompAmb(1).UserSetText("65");
        f.ctl.edtCompAmb(1).UserExit();
        janela.Assenta();
    }
    bool Pronta() const {
        const MainForm& f = *janela.form;
        return f.estado.QtdCaixas == 12 && f.ctl.sldCompAmb(1).Value() == 65000;
    }
    /// The side canvas painted into the image.
    void Pinta() {
        QPainter painter(&imagem);
        ui::PaintDrawbox(janela.form->cd.cdDrawbox1, painter, imagem.size());
        painter.end();
        benchmark::DoNotOptimize(imagem.constBits());
    }
};

} // namespace tavro::bench

#include "ui/RespostaView.h"

#include "documents/GraficoResposta.h"
#include "ui/ReportPainter.h"

#include <QLayout>
#include <QPainter>

#include <memory>

namespace tavro::ui {

RespostaView::RespostaView(MainForm& form, QWidget* parent) : QWidget(parent), form_(form) {
    setObjectName("painelResposta");
    setFixedWidth(kLargura);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet("background: white;");
    setVisible(false);
    // Every edit, settle and map pass repaints the side view; the response
    // follows them, one reading per event.
    repaintListener_ = form_.cd.cdDrawbox1.AddRepaintListener([this] { RequestRefresh(); });
}

RespostaView::~RespostaView() {
    form_.cd.cdDrawbox1.RemoveRepaintListener(repaintListener_);
}

void RespostaView::Refresh() {
    const bool mostra = form_.mapa.MostraResposta();
    curvas_ = mostra ? form_.mapa.Respostas() : std::vector<CurvaResposta>{};
    if (mostra != isVisible()) {
        setVisible(mostra);
        // The canvas beside it changed width: the view is fitted to the
        // width the user now sees, as the scale panel's change does.
        if (parentWidget() && parentWidget()->layout()) parentWidget()->layout()->activate();
        form_.coordenador.ZoomAuto();
    }
    update();
}

void RespostaView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    auto grafico = std::make_shared<report::VectorPicture>(
        GraficoDaResposta(curvas_, width(), height()));
    ReportPlayer player(p);
    player.Play({report::cmd::Vector{{0.0, 0.0, double(width()), double(height())}, grafico}});
}

} // namespace tavro::ui

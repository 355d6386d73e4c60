/*
 * Shows a coverage strategy's result in a non-modal dialog: a text with the spread before and
 * after, and a chart of the level along the audience. Mostra sets the title and text, hands the
 * result to the chart view and brings the dialog forward. The view keeps its own copy and rebuilds
 * the chart at its current size on every paint.
 */
#include "ui/PainelDaEstrategia.h"

#include "documents/GraficoDaPlateia.h"
#include "ui/ReportPainter.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavro::ui {

GraficoDaPlateiaView::GraficoDaPlateiaView(QWidget* parent) : QWidget(parent) {
    setObjectName("graficoDaPlateia");
    setMinimumSize(420, 240);
}

void GraficoDaPlateiaView::SetResultado(const ResultadoDaEstrategia& r) {
    resultado_ = r;
    // update() schedules a repaint so the new result is drawn.
    update();
}

void GraficoDaPlateiaView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The chart is built as vector commands sized to the widget, then replayed on this painter by
    // ReportPlayer.
    const report::VectorPicture grafico =
        report::GraficoDoNivelNaPlateia(resultado_.antes, resultado_.depois, width(), height());
    ReportPlayer(painter).Play(grafico.commands);
}

PainelDaEstrategia::PainelDaEstrategia(QWidget* parent)
    : QDialog(parent), texto_(new QLabel(this)), grafico_(new GraficoDaPlateiaView(this)) {
    setObjectName("PainelDaEstrategia");
    setModal(false);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(8);
    texto_->setObjectName("textoDoResultado");
    column->addWidget(texto_);
    // Stretch 1 gives the chart all the room the text and buttons leave.
    column->addWidget(grafico_, 1);
    auto* botoes = new QDialogButtonBox(this);
    QPushButton* fechar = botoes->addButton(QString::fromUtf8("Fechar"), QDialogButtonBox::AcceptRole);
    fechar->setObjectName("btnFecharResultado");
    // close() hides the dialog without destroying it, so the next Mostra shows the same one again.
    connect(fechar, &QPushButton::clicked, this, &QDialog::close);
    column->addWidget(botoes);
    resize(560, 380);
}

void PainelDaEstrategia::Mostra(const ResultadoDaEstrategia& r) {
    setWindowTitle(QString::fromUtf8(NomeDaEstrategia(r.quedaDb)));
    QString texto = QString::fromStdString(TextoDoResultado(r.quedaDb, r.antes.desvioDb,
                                                            r.depois.desvioDb));
    // When the strategy changed nothing, a second line says the line stayed as it was.
    if (!r.alterado)
        texto += QString::fromUtf8("\nNenhum desenho melhor foi encontrado: o line ficou como estava.");
    texto_->setText(texto);
    grafico_->SetResultado(r);
    // raise and activateWindow bring a dialog that is already open to the front as well.
    show();
    raise();
    activateWindow();
}

} // namespace tavro::ui

#pragma once
// The small panel a coverage strategy leaves when it ends: which strategy
// ran, the spread along the audience before and after, and the plot of the
// level along the audience before and after (composed in the core as drawing
// commands, painted here). Not modal: the user looks at the design beside it.

#include "aiming/EstrategiasDeCobertura.h"

#include <QDialog>
#include <QWidget>

class QLabel;

namespace tavro::ui {

/// Paints the plot of a strategy's result at the widget's size.
class GraficoDaPlateiaView : public QWidget {
    Q_OBJECT
public:
    explicit GraficoDaPlateiaView(QWidget* parent = nullptr);
    void SetResultado(const ResultadoDaEstrategia& r);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    ResultadoDaEstrategia resultado_;
};

class PainelDaEstrategia : public QDialog {
    Q_OBJECT
public:
    explicit PainelDaEstrategia(QWidget* parent = nullptr);
    /// Shows `r` (the panel comes to the front when it is already up).
    void Mostra(const ResultadoDaEstrategia& r);

    QLabel* Texto() const { return texto_; }
    GraficoDaPlateiaView* Grafico() const { return grafico_; }

private:
    QLabel* texto_;
    GraficoDaPlateiaView* grafico_;
};

} // namespace tavro::ui

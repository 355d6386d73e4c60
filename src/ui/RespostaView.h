#pragma once
// The panel beside the side view that shows the third-octave response at
// the seats while the prediction map is shown: the plot the core composes,
// played as the report plays it.

#include "form/MainForm.h"
#include "ui/RefrescoAdiado.h"
#include "venue/RespostaNosLugares.h"

#include <QWidget>

#include <vector>

namespace tavro::ui {

class RespostaView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLargura = 300;

    explicit RespostaView(MainForm& form, QWidget* parent = nullptr);
    ~RespostaView() override;

    /// Shows or hides the panel as the map says, and reads the responses
    /// again once the current event is done.
    void RequestRefresh() { refresco_.Pede(); }
    /// The curves the panel shows now.
    const std::vector<CurvaResposta>& Curvas() const { return curvas_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void Refresh();

    MainForm& form_;
    std::vector<CurvaResposta> curvas_;
    int repaintListener_ = 0;
    RefrescoAdiado refresco_{*this, [this] { Refresh(); }};
};

} // namespace tavro::ui

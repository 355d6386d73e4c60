#pragma once
// A settings panel under a canvas: a caption bar with a roll button, and a
// body that rolls up to the caption bar. A double click on the caption or the
// body runs the panel's double-click event. A body that does not fit the
// panel scrolls; its controls are never squeezed below their size.

#include "shell/Controls.h"
#include "ui/Bindings.h"

#include <QWidget>

class QScrollArea;
class QToolButton;

namespace tavro::ui {

class RollPanelView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCaptionHeight = 20;

    RollPanelView(RollPanel& model, QWidget* body, QWidget* parent = nullptr);

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    void Refresh();
    RollPanel& model_;
    QWidget* body_;
    QScrollArea* scroll_;
    QToolButton* rollButton_;
    ModelLink link_;
};

} // namespace tavro::ui

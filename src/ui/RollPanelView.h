#pragma once
// A settings panel under a canvas: a caption bar with a roll button, and a
// body that rolls up to the caption bar. A double click on the caption or the
// body runs the panel's double-click event. A body that does not fit the
// panel scrolls; its controls are never squeezed below their size. The panel
// takes its model's height when the page has room, and gives way down to a
// few lines, which then scroll, when the window is smaller than that.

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
    /// The least of an unrolled body the page may leave: a scroll bar and
    /// a line of controls.
    static constexpr int kMinimumBodyHeight = 40;

    RollPanelView(RollPanel& model, QWidget* body, QWidget* parent = nullptr);

    /// The height the panel takes when the page has room for it: the caption
    /// bar rolled up, the model's height unrolled.
    int FullHeight() const;
    QSize sizeHint() const override;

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

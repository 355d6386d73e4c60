#include "ui/RollPanelView.h"

#include <QHBoxLayout>
#include <QLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace tavro::ui {

RollPanelView::RollPanelView(RollPanel& model, QWidget* body, QWidget* parent)
    : QWidget(parent), model_(model), body_(body), scroll_(new QScrollArea(this)),
      rollButton_(new QToolButton(this)),
      link_(model, [this] { Refresh(); }) {
    setObjectName(QString::fromStdString(model.Name()));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* caption = new QWidget(this);
    caption->setObjectName("rollCaption");
    caption->setAttribute(Qt::WA_StyledBackground);
    caption->setFixedHeight(kCaptionHeight);
    auto* row = new QHBoxLayout(caption);
    row->setContentsMargins(8, 0, 4, 0);
    auto* text = new QLabel(QString::fromStdString(model.Caption()), caption);
    text->setObjectName("rollCaptionText");
    row->addWidget(text);
    row->addStretch(1);
    rollButton_->setObjectName("rollButton");
    rollButton_->setToolTip("Recolher / expandir");
    row->addWidget(rollButton_);
    layout->addWidget(caption);

    body_->setObjectName("rollBody");
    body_->setAttribute(Qt::WA_StyledBackground);
    scroll_->setObjectName("rollScroll");
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setWidget(body_);
    layout->addWidget(scroll_);

    connect(rollButton_, &QToolButton::clicked, this,
            [this] { Guard([this] { model_.SetRolledUp(!model_.RolledUp()); }); });
    Refresh();
}

void RollPanelView::mouseDoubleClickEvent(QMouseEvent* e) {
    QWidget::mouseDoubleClickEvent(e);
    if (model_.OnDblClick) Guard([this] { model_.OnDblClick(model_); });
}

int RollPanelView::FullHeight() const {
    return model_.RolledUp() ? kCaptionHeight : model_.Height();
}

QSize RollPanelView::sizeHint() const {
    return {QWidget::sizeHint().width(), FullHeight()};
}

void RollPanelView::Refresh() {
    const bool rolled = model_.RolledUp();
    scroll_->setVisible(!rolled);
    // The canvas above keeps its own minimum; below the window's minimum
    // size (a window manager that does not keep to it, a screen smaller
    // than the window) the panel is what gives way, and its body scrolls.
    setMinimumHeight(rolled ? kCaptionHeight : kCaptionHeight + kMinimumBodyHeight);
    setMaximumHeight(FullHeight());
    updateGeometry();
    rollButton_->setText(rolled ? QStringLiteral("▲") : QStringLiteral("▼"));
    // Lay the page out now, so that the canvas above has its new size before
    // the roll handler refits it.
    if (parentWidget() && parentWidget()->layout()) parentWidget()->layout()->activate();
}

} // namespace tavro::ui

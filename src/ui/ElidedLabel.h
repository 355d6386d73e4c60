#pragma once
// A one-line label that never asks for more width than a few letters: when
// the layout gives it less than its text needs, it ends the text in "…"
// instead of wrapping it or widening the window. The whole text is for its
// tooltip, which the owner sets.

#include <QLabel>

namespace tavro::ui {

class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    /// The text as it is drawn at the label's present width.
    QString ShownText() const;

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;
};

} // namespace tavro::ui

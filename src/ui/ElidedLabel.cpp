/*
 * Draws a plain one-line label whose text is cut to its current width with a trailing "…", and
 * lets layouts shrink it down to that ellipsis.
 */
#include "ui/ElidedLabel.h"

#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace tavro::ui {

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {
    setWordWrap(false);
    setTextFormat(Qt::PlainText);
}

QString ElidedLabel::ShownText() const {
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

// The width is capped at the ellipsis plus the side margins; the height stays QLabel's.
QSize ElidedLabel::minimumSizeHint() const {
    QSize s = QLabel::minimumSizeHint();
    s.setWidth(std::min(s.width(), fontMetrics().horizontalAdvance(QStringLiteral("…")) +
                                       contentsMargins().left() + contentsMargins().right()));
    return s;
}

// Replaces QLabel's painting so the elided text is drawn, not the full one.
void ElidedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), static_cast<int>(alignment()), palette(),
                          isEnabled(), ShownText(), foregroundRole());
}

} // namespace tavro::ui

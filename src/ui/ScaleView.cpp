/*
 * Turns the core's scale picture into what the screen shows. BarImage copies the colour bar pixel
 * by pixel into a QImage; PaintScale fills the background, draws that bar and then the labels in
 * the same coordinate space, so a stretch applied to the bar applies to the labels too. ScaleView
 * keeps the converted bar and rebuilds it only when its model link fires, so a paint event only
 * draws. ScreenTextMeasure reports widths and heights in the very font the labels are painted in.
 */
#include "ui/ScaleView.h"

#include "ui/DrawboxPainter.h"

#include <QFontMetrics>
#include <QPainter>

namespace tavro::ui {

ScreenTextMeasure::ScreenTextMeasure() : font_(CanvasFont(kFonteEscala, kFonteEscala.height)) {}

int ScreenTextMeasure::Width(const std::string& text) const {
    return QFontMetrics(font_).horizontalAdvance(QString::fromStdString(text));
}

int ScreenTextMeasure::Height(const std::string&) const {
    return QFontMetrics(font_).height();
}

void PaintVectorPicture(const VectorPicture& picture, QPainter& painter) {
    // An empty text list returns before save(), so the painter's state is left untouched.
    if (picture.texts.empty()) return;
    painter.save();
    const QFont font = CanvasFont(picture.font, picture.font.height);
    painter.setFont(font);
    // drawText places text by its baseline while the core placed it by its top; adding the ascent
    // converts one to the other, e.g. y 10 with ascent 12 draws at baseline 22.
    const int ascent = QFontMetrics(font).ascent();
    // Texts were placed by their top-left corner, with no background.
    for (const VectorText& t : picture.texts) {
        painter.setPen(ToQColor(t.color));
        painter.drawText(QPoint(t.x, t.y + ascent), QString::fromStdString(t.text));
    }
    painter.restore();
}

QImage BarImage(const ScalePicture& p) {
    // A side of zero or less gives a null image, which PaintScale paints as background only.
    if (p.Width() <= 0 || p.Height() <= 0) return {};
    QImage bar(p.Width(), p.Height(), QImage::Format_RGB32);
    for (int y = 0; y < p.Height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(bar.scanLine(y));
        for (int x = 0; x < p.Width(); ++x) {
            const Rgb c = p.Pixel(x, y);
            line[x] = qRgb(c.r, c.g, c.b);
        }
    }
    return bar;
}

void PaintScale(const ScaleImage& model, const QImage& bar, QPainter& painter, QSize size) {
    painter.save();
    painter.fillRect(QRect(QPoint(0, 0), size), ToQColor(ScalePicture::kFundo));
    if (!bar.isNull()) {
        // The picture was drawn at the panel's size of the moment; a panel
        // that has grown or shrunk since shows it stretched, labels and all.
        if (bar.size() != size)
            painter.scale(static_cast<double>(size.width()) / bar.width(),
                          static_cast<double>(size.height()) / bar.height());
        painter.drawImage(QPoint(0, 0), bar);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        PaintVectorPicture(model.Picture().labels, painter);
    }
    painter.restore();
}

ScaleView::ScaleView(ScaleImage& model, QWidget* parent)
    : QWidget(parent), model_(model), link_(model, [this] { Refresh(); }) {
    setObjectName(QString::fromStdString(model.Name()));
    // PaintScale fills the whole rectangle first, so Qt need not clear the widget before each
    // paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    Refresh();
}

void ScaleView::Refresh() {
    bar_ = BarImage(model_.Picture());
    update();
}

void ScaleView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintScale(model_, bar_, painter, size());
}

} // namespace tavro::ui

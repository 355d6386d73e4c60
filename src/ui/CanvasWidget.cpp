#include "ui/CanvasWidget.h"

#include "ui/DrawboxPainter.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace tavro::ui {

namespace {

// A frame smaller than this on both axes is taken for a click, not an area.
constexpr int kMinFramePx = 3;
// Pixels the drawing moves per wheel notch, and the zoom per Ctrl+wheel notch.
constexpr double kWheelScrollPx = 40.0;
constexpr double kWheelZoomStep = 1.25;
constexpr double kWheelNotch = 120.0;

// The pixels from one corner to the other, both included, whichever way the
// drag went (QRect::normalized drops a row and a column on a backward drag).
QRect FrameOf(QPoint a, QPoint b) {
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

} // namespace

CanvasWidget::CanvasWidget(Drawbox& box, QWidget* parent) : QWidget(parent), box_(box) {
    // The painter fills every pixel, so Qt need not clear the widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
    // The status line follows the pointer without a button held.
    setMouseTracking(true);
    // update() only schedules a paint, so any number of requests before the
    // next event-loop turn become one paint.
    listener_ = box_.AddRepaintListener([this] { update(); });
}

CanvasWidget::~CanvasWidget() {
    box_.RemoveRepaintListener(listener_);
}

void CanvasWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintDrawbox(box_, painter, size());
}

void CanvasWidget::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    box_.SetViewportSize(width(), height());
}

void CanvasWidget::SetTool(Tool t) {
    tool_ = t;
    if (t == Tool::ZoomArea)
        setCursor(Qt::CrossCursor);
    else
        unsetCursor();
}

void CanvasWidget::StartZoomArea() {
    if (tool_ != Tool::ZoomArea) previousTool_ = tool_;
    SetTool(Tool::ZoomArea);
    // Escape must reach the canvas even though a ribbon button was clicked.
    setFocus(Qt::OtherFocusReason);
}

void CanvasWidget::EndZoomArea(bool apply) {
    QRect frame;
    if (framing_) {
        frame = band_->geometry();
        band_->hide();
        framing_ = false;
    }
    SetTool(previousTool_);
    if (!apply || frame.isNull()) return;
    if (frame.width() < kMinFramePx && frame.height() < kMinFramePx) return;
    // Both corners of the frame's pixels, so the whole dragged area is shown.
    const WorldPoint a = box_.PixelToWorld(frame.left(), frame.top());
    const WorldPoint b = box_.PixelToWorld(frame.right() + 1, frame.bottom() + 1);
    const IRect area{static_cast<int>(std::floor(std::min(a.x, b.x))),
                     static_cast<int>(std::floor(std::min(a.y, b.y))),
                     static_cast<int>(std::ceil(std::max(a.x, b.x))),
                     static_cast<int>(std::ceil(std::max(a.y, b.y)))};
    box_.ZoomToRect(area);
}

void CanvasWidget::ScrollByPixels(QPoint delta) {
    const double s = box_.Scale();
    if (!(s > 0.0)) return;
    // Content moving right and down means the scroll origin moves left and up
    // in the world.
    const WorldPoint o = box_.ScrollOrigin();
    box_.SetScrollOrigin({o.x - delta.x() / s, o.y + delta.y() / s});
}

void CanvasWidget::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && tool_ == Tool::ZoomArea) {
        if (!band_) band_ = new QRubberBand(QRubberBand::Rectangle, this);
        bandOrigin_ = e->position().toPoint();
        band_->setGeometry(QRect(bandOrigin_, QSize(1, 1)));
        band_->show();
        framing_ = true;
        e->accept();
        return;
    }
    if (e->button() == Qt::MiddleButton && !framing_) {
        panning_ = true;
        panLast_ = e->position().toPoint();
        setCursor(Qt::ClosedHandCursor);
        e->accept();
        return;
    }
    QWidget::mousePressEvent(e);
}

void CanvasWidget::leaveEvent(QEvent* e) {
    QWidget::leaveEvent(e);
    emit PointerLeft();
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* e) {
    const QPoint at = e->position().toPoint();
    const WorldPoint w = box_.PixelToWorld(e->position().x(), e->position().y());
    emit PointerMoved(w.x, w.y);
    if (framing_) {
        band_->setGeometry(FrameOf(bandOrigin_, at));
        e->accept();
        return;
    }
    if (panning_) {
        ScrollByPixels(at - panLast_);
        panLast_ = at;
        e->accept();
        return;
    }
    QWidget::mouseMoveEvent(e);
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && framing_) {
        band_->setGeometry(FrameOf(bandOrigin_, e->position().toPoint()));
        EndZoomArea(true);
        e->accept();
        return;
    }
    if (e->button() == Qt::MiddleButton && panning_) {
        ScrollByPixels(e->position().toPoint() - panLast_);
        panning_ = false;
        SetTool(tool_); // back to the tool's own cursor
        e->accept();
        return;
    }
    if (e->button() == Qt::LeftButton && tool_ != Tool::ZoomArea) {
        const WorldPoint w = box_.PixelToWorld(e->position().x(), e->position().y());
        emit Clicked(w.x, w.y);
    }
    if (e->button() == Qt::RightButton && rightClick_) {
        rightClick_(e->globalPosition().toPoint());
        e->accept();
        return;
    }
    QWidget::mouseReleaseEvent(e);
}

void CanvasWidget::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && tool_ == Tool::ZoomArea) {
        EndZoomArea(false);
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

void CanvasWidget::wheelEvent(QWheelEvent* e) {
    const QPoint delta = e->angleDelta();
    if (e->modifiers() & Qt::ControlModifier) {
        const double notches = delta.y() / kWheelNotch;
        if (notches == 0.0) return;
        // Zoom about the pointer: the world point under it stays under it.
        const QPointF at = e->position();
        const WorldPoint fixed = box_.PixelToWorld(at.x(), at.y());
        box_.BeginUpdate();
        box_.SetZoomFactor(box_.ZoomFactor() * std::pow(kWheelZoomStep, notches));
        const double s = box_.Scale();
        box_.SetScrollOrigin(
            {fixed.x - at.x() / s, fixed.y - (box_.ViewportHeight() - at.y()) / s});
        box_.EndUpdate();
        e->accept();
        return;
    }
    const double perUnit = kWheelScrollPx / kWheelNotch;
    ScrollByPixels(QPoint(static_cast<int>(std::lround(delta.x() * perUnit)),
                          static_cast<int>(std::lround(delta.y() * perUnit))));
    // The drawing moved under a pointer that stood still.
    const WorldPoint w = box_.PixelToWorld(e->position().x(), e->position().y());
    emit PointerMoved(w.x, w.y);
    e->accept();
}

} // namespace tavro::ui

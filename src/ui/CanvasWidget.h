#pragma once
// The widget that shows one canvas model. It paints what the model says,
// tells the model its size, and turns mouse input into the model's zoom and
// scroll operations; it decides nothing about the drawing itself.

#include "drawing/Drawbox.h"

#include <QPoint>
#include <QWidget>
#include <functional>

class QRubberBand;

namespace tavro::ui {

class CanvasWidget : public QWidget {
    Q_OBJECT
public:
    /// What a left-button drag does.
    enum class Tool {
        Normal,   ///< nothing
        ZoomArea, ///< drags a frame and zooms to it
    };

    /// Shows `box`, which must outlive the widget.
    explicit CanvasWidget(Drawbox& box, QWidget* parent = nullptr);
    ~CanvasWidget() override;

    Drawbox& Box() const { return box_; }

    Tool CurrentTool() const { return tool_; }
    /// Arms the rubber-band zoom: the next left-button drag frames an area,
    /// the canvas zooms to it and the tool in use before comes back. Escape
    /// cancels.
    void StartZoomArea();

    /// Called with the pointer's screen position when the right button is
    /// released over the canvas (the window opens its popup menu there).
    void SetRightClickHandler(std::function<void(QPoint globalPos)> handler) {
        rightClick_ = std::move(handler);
    }

signals:
    /// The pointer moved over the canvas; world millimetres under it.
    void PointerMoved(double x, double y);
    /// The pointer left the canvas.
    void PointerLeft();
    /// The left button was released over the canvas with no tool armed;
    /// world millimetres under it.
    void Clicked(double x, double y);

protected:
    void paintEvent(QPaintEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    void SetTool(Tool t);
    void EndZoomArea(bool apply);
    void ScrollByPixels(QPoint delta);

    Drawbox& box_;
    int listener_ = 0;
    Tool tool_ = Tool::Normal;
    Tool previousTool_ = Tool::Normal;
    QRubberBand* band_ = nullptr;
    QPoint bandOrigin_;
    bool framing_ = false;
    bool panning_ = false;
    QPoint panLast_;
    std::function<void(QPoint)> rightClick_;
};

} // namespace tavro::ui

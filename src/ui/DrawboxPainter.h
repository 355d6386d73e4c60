#pragma once
// Paints one canvas model into any QPainter: background, grid, the shown
// objects of its store and the rulers on top. The canvas widget, offscreen
// images and printed pages all go through here, so none of them depends on
// a widget.

#include "drawing/Drawbox.h"

#include <QColor>
#include <QFont>
#include <QSize>

class QPainter;

namespace tavro::ui {

/// Paints `box` into the area (0, 0)-(size) of the painter's coordinates.
/// The box's zoom factor and scroll origin place the world: the scroll
/// origin lands on the bottom-left corner of the area. The area should
/// normally be the viewport size the box was told about. World point (x, y)
/// falls in pixel column floor((x - origin.x) * scale) and row
/// floor(height - (y - origin.y) * scale); thin lines and grid lines cover
/// exactly that pixel.
void PaintDrawbox(const Drawbox& box, QPainter& painter, QSize size);

/// Paints only the shown objects of `box`'s store into the area, as
/// PaintDrawbox places them, leaving background and grid out: a picture of
/// the objects to lay over a page or an image.
void PaintDrawboxObjects(const Drawbox& box, QPainter& painter, QSize size);

/// A Qt font for a drawing-layer font `pixelHeight` pixels high. Families
/// that are not installed here fall back to a close one: a monospace family
/// for fixed-pitch and console fonts, a plain sans serif otherwise.
QFont CanvasFont(const Font& font, int pixelHeight);

inline QColor ToQColor(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

} // namespace tavro::ui

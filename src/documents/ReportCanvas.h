#pragma once
// The drawing surface the report pages are composed on. It keeps one pen,
// one brush and one font that every call uses until they change, as a PDF
// engine does, and writes what is drawn as commands into a document (or into
// a vector picture). State changes are written only when they change
// something.

#include "documents/DrawCommands.h"

#include <memory>
#include <string>
#include <vector>

namespace tavro::report {

class ReportCanvas {
public:
    /// Draws into the pages of `document`; NewPage begins each page.
    explicit ReportCanvas(Document& document);
    /// Draws into a vector picture, whose space is one page.
    explicit ReportCanvas(VectorPicture& picture);

    /// Ends the page in progress (if any) and begins one in `orientation`.
    /// The drawing state carries over. A document canvas only.
    void NewPage(Orientation orientation);

    const PenState& Pen() const { return pen_; }
    void SetPen(const PenState& pen);
    void SetPenColor(Rgb color);
    void SetPenWidth(int width);
    /// Clear: shapes are drawn without an outline.
    void SetPenClear(bool clear);

    const BrushState& Brush() const { return brush_; }
    void SetBrushColor(Rgb color);

    const FontState& Font() const { return font_; }
    void SetFont(const FontState& font);
    void SetFontSize(double points);
    void SetFontBold(bool bold);
    void SetFontColor(Rgb color);

    void TextOut(double x, double y, std::string text);
    void FormattedTextOut(double x, double y, std::string text);
    void TextBox(const PageRect& rect, std::string text);
    void Line(double x1, double y1, double x2, double y2);
    void Rectangle(const PageRect& rect, bool filled);
    /// A frame with corners rounded by a 32 x 32 ellipse, not filled.
    void RoundRect(const PageRect& rect);
    void Ellipse(const PageRect& rect, bool filled);
    void Polygon(std::vector<PagePoint> points, bool filled);
    void DrawPicture(const PageRect& rect, std::string resource);
    void DrawVector(const PageRect& rect, std::shared_ptr<const VectorPicture> picture);
    void DrawImage(const PageRect& rect, std::shared_ptr<const RasterImage> image);
    void DrawScene(const PageRect& rect, std::shared_ptr<const ScenePicture> picture, bool asImage);

private:
    std::vector<DrawCommand>& Out();
    void Emit(DrawCommand command) { Out().push_back(std::move(command)); }

    Document* document_ = nullptr;
    VectorPicture* picture_ = nullptr;
    PenState pen_;
    BrushState brush_;
    FontState font_;
};

} // namespace tavro::report

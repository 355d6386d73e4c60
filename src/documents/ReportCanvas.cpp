/*
 * Each drawing call becomes one command, appended to the last page of a document or to a vector
 * picture's list, whichever the constructor was given. Pen, brush and font each pass through one
 * setter that compares the new state with the held one and emits a state command only on a change.
 * The one-member setters build a changed copy and hand it to that setter. A document canvas needs
 * NewPage before any drawing.
 */
#include "documents/ReportCanvas.h"

#include "base/Errors.h"

namespace tavro::report {

namespace {

// A copy of a state with one member changed.
template <class S, class M> S With(S state, M S::*member, M value) {
    // The state arrives by value, so this writes into a copy; the canvas's own state changes only
    // in the setter that receives it, after the comparison.
    state.*member = value;
    return state;
}

} // namespace

ReportCanvas::ReportCanvas(Document& document) : document_(&document) {}

ReportCanvas::ReportCanvas(VectorPicture& picture) : picture_(&picture) {}

// A picture canvas always writes to the picture. A document canvas writes to the last page; with
// no page yet it throws instead of losing the command.
std::vector<DrawCommand>& ReportCanvas::Out() {
    if (picture_) return picture_->commands;
    if (document_->pages.empty()) throw LogicError("Desenho no documento antes da primeira página");
    return document_->pages.back().commands;
}

void ReportCanvas::NewPage(Orientation orientation) {
    // State is emitted only on change, so a new page starts with no state commands of its own; a
    // reader of the pages must carry pen, brush and font over from earlier pages.
    if (!document_) throw LogicError("Uma figura não tem páginas");
    document_->pages.push_back(Page{orientation, {}});
}

void ReportCanvas::SetPen(const PenState& pen) {
    // Setting an equal pen emits nothing: SetPenWidth(1) called twice in a row writes one SetPen
    // command.
    if (pen == pen_) return;
    pen_ = pen;
    Emit(cmd::SetPen{pen_});
}

void ReportCanvas::SetPenColor(Rgb color) {
    SetPen(With(pen_, &PenState::color, color));
}

void ReportCanvas::SetPenWidth(int width) {
    SetPen(With(pen_, &PenState::width, width));
}

void ReportCanvas::SetPenClear(bool clear) {
    SetPen(With(pen_, &PenState::clear, clear));
}

void ReportCanvas::SetBrushColor(Rgb color) {
    // Only the colour is compared and changed; the emitted command holds the whole brush.
    if (color == brush_.color) return;
    brush_.color = color;
    Emit(cmd::SetBrush{brush_});
}

void ReportCanvas::SetFont(const FontState& font) {
    if (font == font_) return;
    font_ = font;
    Emit(cmd::SetFont{font_});
}

void ReportCanvas::SetFontSize(double points) {
    SetFont(With(font_, &FontState::size, points));
}

void ReportCanvas::SetFontBold(bool bold) {
    SetFont(With(font_, &FontState::bold, bold));
}

void ReportCanvas::SetFontColor(Rgb color) {
    SetFont(With(font_, &FontState::color, color));
}

void ReportCanvas::TextOut(double x, double y, std::string text) {
    Emit(cmd::Text{x, y, std::move(text)});
}

void ReportCanvas::FormattedTextOut(double x, double y, std::string text) {
    Emit(cmd::FormattedText{x, y, std::move(text)});
}

void ReportCanvas::TextBox(const PageRect& rect, std::string text) {
    Emit(cmd::TextBox{rect, std::move(text)});
}

void ReportCanvas::Line(double x1, double y1, double x2, double y2) {
    Emit(cmd::Line{{x1, y1}, {x2, y2}});
}

void ReportCanvas::Rectangle(const PageRect& rect, bool filled) {
    Emit(cmd::Rectangle{rect, filled});
}

void ReportCanvas::RoundRect(const PageRect& rect) {
    Emit(cmd::RoundRect{rect, 32.0, 32.0});
}

void ReportCanvas::Ellipse(const PageRect& rect, bool filled) {
    Emit(cmd::Ellipse{rect, filled});
}

void ReportCanvas::Polygon(std::vector<PagePoint> points, bool filled) {
    Emit(cmd::Polygon{std::move(points), filled});
}

void ReportCanvas::DrawPicture(const PageRect& rect, std::string resource) {
    Emit(cmd::Picture{rect, std::move(resource)});
}

void ReportCanvas::DrawVector(const PageRect& rect, std::shared_ptr<const VectorPicture> picture) {
    Emit(cmd::Vector{rect, std::move(picture)});
}

void ReportCanvas::DrawImage(const PageRect& rect, std::shared_ptr<const RasterImage> image) {
    Emit(cmd::Image{rect, std::move(image)});
}

void ReportCanvas::DrawScene(const PageRect& rect, std::shared_ptr<const ScenePicture> picture,
                             bool asImage) {
    Emit(cmd::Scene{rect, std::move(picture), asImage});
}

} // namespace tavro::report

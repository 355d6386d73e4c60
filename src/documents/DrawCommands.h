#pragma once
// A printed document as plain values: pages of drawing commands in page
// pixels (1/96 inch, origin at the top left, y down), with the pen, brush and
// font state that a drawing surface keeps between calls. The report is
// composed here, in the core, and the ui plays the commands onto a PDF page
// with the same painter that paints the canvases.

#include "base/DrawStyle.h"
#include "drawing/ScenePicture.h"

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tavro::report {

/// A4 in page pixels.
inline constexpr int kA4Short = 794;
inline constexpr int kA4Long = 1123;

enum class Orientation { Portrait, Landscape };

struct PagePoint {
    double x = 0.0;
    double y = 0.0;
    friend bool operator==(const PagePoint&, const PagePoint&) = default;
};

/// (left, top)-(right, bottom) in page pixels.
struct PageRect {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
    double Width() const { return right - left; }
    double Height() const { return bottom - top; }
    friend bool operator==(const PageRect&, const PageRect&) = default;
};

/// The pen outlines shapes and draws lines; a clear pen draws nothing.
struct PenState {
    Rgb color = kBlack;
    int width = 2;
    bool clear = false;
    friend bool operator==(const PenState&, const PenState&) = default;
};

/// The brush fills shapes whose command asks for a fill.
struct BrushState {
    Rgb color = kWhite;
    friend bool operator==(const BrushState&, const BrushState&) = default;
};

/// Size in points; texts are drawn in the font's colour.
struct FontState {
    std::string name = "Verdana";
    double size = 10.0;
    bool bold = false;
    Rgb color = kBlack;
    friend bool operator==(const FontState&, const FontState&) = default;
};

/// An image as pixels, rows from the top; it is embedded in the document as
/// an image, stretched to its rectangle.
struct RasterImage {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels; ///< width x height, row after row
};

struct VectorPicture;

namespace cmd {
struct SetPen {
    PenState pen;
};
struct SetBrush {
    BrushState brush;
};
struct SetFont {
    FontState font;
};
/// A text in the current font, the top left of its first line at (x, y).
struct Text {
    double x = 0.0;
    double y = 0.0;
    std::string text;
};
/// A text whose parts between "<b>" and "</b>" are bold; the tags are not
/// printed and the font's own style is the same afterwards.
struct FormattedText {
    double x = 0.0;
    double y = 0.0;
    std::string text;
};
/// A text wrapped to the rectangle's width and justified, from its top; each
/// CR LF starts a new line.
struct TextBox {
    PageRect rect;
    std::string text;
};
struct Line {
    PagePoint from;
    PagePoint to;
};
struct Rectangle {
    PageRect rect;
    bool filled = false;
};
/// Outlined, not filled, corners rounded by an ellipse of the given size.
struct RoundRect {
    PageRect rect;
    double cornerWidth = 32.0;
    double cornerHeight = 32.0;
};
struct Ellipse {
    PageRect rect;
    bool filled = false;
};
/// A closed polygon.
struct Polygon {
    std::vector<PagePoint> points;
    bool filled = false;
};
/// One of the program's own vector pictures, by resource name, stretched to
/// the rectangle.
struct Picture {
    PageRect rect;
    std::string resource;
};
/// A vector picture made by the program, stretched to the rectangle.
struct Vector {
    PageRect rect;
    std::shared_ptr<const VectorPicture> picture;
};
/// An image, stretched to the rectangle.
struct Image {
    PageRect rect;
    std::shared_ptr<const RasterImage> image;
};
/// A picture of canvas objects, stretched to the rectangle: as vector
/// drawing, or turned into an image when `asImage` is set.
struct Scene {
    PageRect rect;
    std::shared_ptr<const ScenePicture> picture;
    bool asImage = false;
};
} // namespace cmd

using DrawCommand =
    std::variant<cmd::SetPen, cmd::SetBrush, cmd::SetFont, cmd::Text, cmd::FormattedText,
                 cmd::TextBox, cmd::Line, cmd::Rectangle, cmd::RoundRect, cmd::Ellipse,
                 cmd::Polygon, cmd::Picture, cmd::Vector, cmd::Image, cmd::Scene>;

/// Drawing commands in a space of width x height units of its own, with the
/// drawing state of a fresh document at its start; drawn stretched to a
/// rectangle of a page.
struct VectorPicture {
    int width = 0;
    int height = 0;
    std::vector<DrawCommand> commands;
};

struct Page {
    Orientation orientation = Orientation::Portrait;
    std::vector<DrawCommand> commands;
    /// Width and height in page pixels.
    int Width() const { return orientation == Orientation::Portrait ? kA4Short : kA4Long; }
    int Height() const { return orientation == Orientation::Portrait ? kA4Long : kA4Short; }
};

/// The whole document. The drawing state runs on from page to page; it
/// starts as the default PenState, BrushState and FontState.
struct Document {
    std::vector<Page> pages;
};

/// One piece of a formatted text.
struct TextRun {
    std::string text;
    bool bold = false;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

/// Splits a formatted text at its "<b>" and "</b>" tags. Text outside the
/// tags takes the font's own weight (`bold` false), text inside is bold.
/// Empty pieces are dropped; an unclosed "<b>" runs to the end.
std::vector<TextRun> SplitBold(std::string_view text);

} // namespace tavro::report

#pragma once
// Plain value types every picture is made of: colours, pens, brushes, fonts,
// the settings a creator hands to every object it makes, and integer
// rectangles. The maps' colour scales, the drawing, the report and the ui all
// speak them, so they sit below every layer that draws.
// Widths and heights are world units (millimetres) unless stated.

#include <algorithm>
#include <cstdint>
#include <string>

namespace tavro {

/// An opaque colour.
struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kGrey{128, 128, 128};

enum class PenStyle { Solid, Dot, Clear };

/// Outline pen; a width of 0 means the thinnest line the device can draw.
struct Pen {
    Rgb color = kBlack;
    int width = 1;
    PenStyle style = PenStyle::Solid;
    friend bool operator==(const Pen&, const Pen&) = default;
};

enum class BrushStyle { Clear, Solid };

struct Brush {
    BrushStyle style = BrushStyle::Clear;
    Rgb color = kWhite;
    friend bool operator==(const Brush&, const Brush&) = default;
};

/// Font of texts; `height` is the character height in world units.
struct Font {
    std::string family = "Arial";
    int height = 100;
    Rgb color = kBlack;
    bool fixedPitch = false;
    friend bool operator==(const Font&, const Font&) = default;
};

/// Which corner of a text its anchor point is.
enum class TextAnchor { TopLeft, BottomLeft };

/// How the mouse tools of the canvas may treat an object; programmatic moves
/// and turns ignore these.
struct GeneratorOptions {
    bool pickable = true;
    bool rotatable = false;
    friend bool operator==(const GeneratorOptions&, const GeneratorOptions&) = default;
};

/// The settings of a creator that apply to every object it makes afterwards.
/// `width` and `height` are the nominal size of a polygon or the size of a
/// point symbol.
struct GeneratorSettings {
    Pen pen;
    Brush brush;
    Font font;
    TextAnchor anchor = TextAnchor::TopLeft;
    GeneratorOptions options;
    int layer = 0;
    bool hidden = false;
    int width = 1;
    int height = 1;
};

/// The look an object copies from its creator when it is made (and again
/// when its creator restyles its objects).
struct ObjectStyle {
    Pen pen;
    Brush brush;
    Font font;
    TextAnchor anchor = TextAnchor::TopLeft;
    GeneratorOptions options;
    friend bool operator==(const ObjectStyle&, const ObjectStyle&) = default;
};

/// Closed integer rectangle in world units, min <= max on both axes.
struct IRect {
    int minX = 0;
    int minY = 0;
    int maxX = 0;
    int maxY = 0;
    friend bool operator==(const IRect&, const IRect&) = default;

    int Width() const { return maxX - minX; }
    int Height() const { return maxY - minY; }
    IRect United(const IRect& o) const {
        return {std::min(minX, o.minX), std::min(minY, o.minY), std::max(maxX, o.maxX),
                std::max(maxY, o.maxY)};
    }
};

} // namespace tavro

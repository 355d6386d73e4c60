#pragma once
// The colour bar beside a canvas that shows the sound-pressure map, and its
// level labels: the direct-field level of the array at the distances where
// the bar's colour matches the map's colour stops, and at the whole metres
// between them. The same label texts go into a vector picture that the
// report places over the bar.

#include "base/DrawStyle.h"
#include "levels/Gradient.h"
#include "shell/Controls.h"

#include <array>
#include <string>
#include <vector>

namespace tavro {

/// Level in dB at 1 m of an array of `caixas` boxes (1..12); other counts
/// are a RangeError.
double NivelReferenciaDb(int caixas);

/// Direct-field level at `metros` whole metres: the 1 m level less 10 dB per
/// decade, plus 6 dB when two sets play.
double NivelDb(int caixas, int metros, bool doisConjuntos);

/// The label of that level: "128,0dB / 4m".
std::string TextoNivel(int caixas, int metros, bool doisConjuntos);

/// The bar picture: 200 x 750 pixels, one colour per row, red at the top
/// through orange and yellow to green, the key colours exactly the map's.
inline constexpr int kLarguraBarra = 200;
inline constexpr int kAlturaBarra = 750;
const std::array<Rgb, kAlturaBarra>& LinhasBarra();

/// A text of a vector picture; (x, y) is the top-left corner of the text in
/// the picture's pixels, y down.
struct VectorText {
    int x = 0;
    int y = 0;
    std::string text;
    Rgb color = kBlack;
    friend bool operator==(const VectorText&, const VectorText&) = default;
};

/// A recorded vector picture of texts in one font (height in pixels), as
/// large as the panel it was drawn for. A player draws the texts in order.
struct VectorPicture {
    int width = 0;
    int height = 0;
    Font font;
    std::vector<VectorText> texts;

    void Clear() { *this = VectorPicture{}; }
};

/// Measures texts in the label font, in pixels.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual int Width(const std::string& text) const = 0;
    virtual int Height(const std::string& text) const = 0;
};

/// A fixed-pitch estimate (0.6 of the height per character) for when no
/// screen font is at hand: the headless form and the tests.
class EstimatedTextMeasure : public TextMeasure {
public:
    explicit EstimatedTextMeasure(int pixelHeight) : h_(pixelHeight) {}
    int Width(const std::string& text) const override;
    int Height(const std::string&) const override { return h_; }

private:
    int h_;
};

/// What the scale image beside a canvas shows: the bar stretched over it,
/// one colour per row across columns 0 .. barColumns - 1 (the rest of the
/// image keeps the fresh background), and the labels over it.
struct ScalePicture {
    /// The colour of a fresh picture where the bar does not reach.
    static constexpr Rgb kFundo = kBlack;

    std::vector<Rgb> rows;
    int barColumns = 0;
    /// The labels; its size is the image's size.
    VectorPicture labels;

    int Width() const { return labels.width; }
    int Height() const { return labels.height; }
    /// The colour of pixel (x, y); outside the image, the background.
    Rgb Pixel(int x, int y) const;
};

/// Empties `img` to a fresh picture of the given size and stretches the bar
/// over its rectangle (0, 0) to (width - 1, height - 1), nearest row.
void PintaBarra(ScalePicture& img, int width, int height);

/// The row of column 50 whose colour is nearest to `c` (squared RGB
/// distance, the earliest row on ties); 0 for an image without rows.
int LinhaMaisProxima(const ScalePicture& img, Rgb c);

/// An intermediate label: whole metres, and how far above its stop's row
/// its top lies, in pixels.
struct RotuloIntermediario {
    int metros = 0;
    int acima = 0;
    friend bool operator==(const RotuloIntermediario&, const RotuloIntermediario&) = default;
};

/// The labels between two stops: `quantos` whole metres below `d` are due,
/// in a free gap of `folga` pixels above the stop label, lines `h` pixels
/// high. When they do not all fit, the metres are spread evenly over the
/// lines there are; a single line in a gap taller than two lines goes
/// half-way; distances that round to 0 or less are left out.
std::vector<RotuloIntermediario> RotulosIntermediarios(int d, int quantos, int folga, int h);

/// The label font of the scale: the scale canvas's default font.
inline const Font kFonteEscala{"MS Sans Serif", 11, kBlack, false};
inline constexpr Rgb kCorRotuloParada{0, 0, 128};
inline constexpr Rgb kCorRotuloIntermediario = kBlack;

/// Draws the scale for the map whose colour stops are `gradiente`'s: the bar
/// over a fresh `img` of width x height, then for each of stops 1 to 4 at
/// N, 2N, 4N and 8N metres the stop label at the bar row of the stop's
/// colour and the whole-metre labels that fit above it. Every label also
/// goes into `metafile`, cleared first and sized width x height.
///
/// A missing gradient or stop throws (GradientError); what was drawn until
/// then stays in `img` and `metafile`.
void DesenhaNiveis(const TSolvarGradient* gradiente, int caixas, bool doisConjuntos,
                   const TextMeasure& medida, int width, int height, ScalePicture& img,
                   VectorPicture& metafile);

/// The scale image model of a page (imgEscala1Top, imgEscala2Top); its views
/// redraw when a new picture is set.
class ScaleImage : public Control {
public:
    explicit ScaleImage(std::string name) : Control(std::move(name)) {}
    const ScalePicture& Picture() const { return picture_; }
    void SetPicture(ScalePicture p);

private:
    ScalePicture picture_;
};

} // namespace tavro

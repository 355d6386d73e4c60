#pragma once
// Plays a report document, composed in the core as drawing commands in page
// pixels, onto a QPainter: a PDF page, or an image for a preview. Pictures of
// canvas objects go through the canvas painter itself.

#include "documents/DrawCommands.h"

#include <QImage>
#include <QRectF>
#include <QString>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QPainter;
class QSvgRenderer;

namespace tavro::ui {

/// A piece of text as the player lays it on a page: a word of a plain or
/// formatted text, or a whole text box, with the box its line takes (the
/// advance of its characters by the font's ascent and descent) in page
/// pixels. Pieces of one drawing command share `comando`.
struct TextoNaPagina {
    QString texto;
    QRectF caixa;
    int comando = 0;
};

/// Plays commands onto a painter whose coordinates are page pixels. The pen,
/// brush and font state runs on from one Play to the next, as it does from
/// page to page of a document.
class ReportPlayer {
public:
    explicit ReportPlayer(QPainter& painter);
    ~ReportPlayer();
    ReportPlayer(const ReportPlayer&) = delete;
    ReportPlayer& operator=(const ReportPlayer&) = delete;

    /// Draws the commands. A header picture that cannot be loaded is a
    /// FileError.
    void Play(const std::vector<report::DrawCommand>& commands);
    /// Takes the state changes of the commands and draws nothing (the pages
    /// before the one a preview shows).
    void Skip(const std::vector<report::DrawCommand>& commands);
    /// Keeps each piece of text drawn from now on in `textos` (none: stops).
    void GuardaTextos(std::vector<TextoNaPagina>* textos);

    /// Resolution at which pictures are turned into images.
    static constexpr double kImageDpi = 200.0;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

/// Writes the document as an A4 PDF, 96 units per inch, each page in its own
/// orientation. The file is written beside its final name and put in place
/// only when complete; on any failure a FileError says what went wrong and
/// an existing file of that name is left untouched.
void WriteReportPdf(const report::Document& document, const QString& path);

/// Page `index` of the document as an image at `dpi` (previews, checks).
QImage RenderReportPage(const report::Document& document, int index, double dpi);

/// The pieces of text of page `index`, those inside the program's vector
/// pictures included, placed as the page is painted (checks that no two of
/// them collide).
std::vector<TextoNaPagina> TextosDaPagina(const report::Document& document, int index);

/// Qt's name filter for a filter written "description|pattern|..." (a
/// pattern matches its extension in upper and lower case).
QString QtNameFilter(const std::string& filter);

} // namespace tavro::ui

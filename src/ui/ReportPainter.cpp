/*
 * Replays report::DrawCommand lists onto a QPainter whose coordinates are page pixels at 96 per
 * inch. Three outputs are built on that player: a multi-page A4 PDF written through QSaveFile, a
 * page image at any resolution, and the list of word boxes a page draws. ReportPlayer::Impl holds
 * the pen, brush and font set by state commands, and these carry across Play calls. An image of
 * page n therefore first Skips pages 0 to n-1 to rebuild that state. Embedded vector pictures are
 * replayed by a nested player that shares the text list and command counter.
 */
#include "ui/ReportPainter.h"

#include "base/Errors.h"
#include "ui/DrawboxPainter.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPolygonF>
#include <QSaveFile>
#include <QStringList>
#include <QSvgRenderer>
#include <QTextLayout>
#include <QTextOption>
#include <cmath>
#include <type_traits>

namespace tavro::ui {

namespace {

// Every scale between page pixels and another resolution divides by this value.
constexpr double kPageDpi = 96.0;
// Dots per metre of a 96 dpi image, so that point sizes come out as on a page.
constexpr int kPageDotsPerMeter = 3780;

// The value depends on the type, so the static_assert in Run fires only when it is instantiated
// for a command type that no branch handles.
template <class> [[maybe_unused]] inline constexpr bool kSempreFalso = false;

// PageRect holds edges, not a size; it is built from its two corners.
QRectF ToQRect(const report::PageRect& r) {
    return QRectF(QPointF(r.left, r.top), QPointF(r.right, r.bottom));
}

// A family that stands in for a missing one, widened to its width: the
// pages are laid out for the named font (page 2's counts line places its
// values after runs of blanks), and a narrower stand-in would run its texts
// into those values.
struct Substituta {
    const char* nome;
    const char* familia;
    int largura; ///< QFont stretch, percent
};
// The table has a single entry. A name matching it, case ignored, replaces the generic fallback
// families set just before.
constexpr Substituta kSubstitutas[] = {
    {"Verdana", "DejaVu Sans", 106},
};

QFont ReportFont(const report::FontState& f) {
    QFont font;
    const QString nome = QString::fromStdString(f.name);
    font.setFamilies({nome});
    if (!QFontDatabase::hasFamily(nome)) {
        font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
        for (const Substituta& s : kSubstitutas) {
            if (nome.compare(QLatin1String(s.nome), Qt::CaseInsensitive) != 0) continue;
            font.setFamilies({QLatin1String(s.familia), QStringLiteral("Liberation Sans")});
            font.setStretch(s.largura);
        }
    }
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(f.size);
    font.setBold(f.bold);
    // Any letter spacing keeps Qt from joining "fi" and "fl" into one glyph,
    // which would make "final" unsearchable in the PDF; one 64th of a pixel
    // shows nowhere.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.0 / 64.0);
    return font;
}

// A picture's pixels at the resolution images are kept at, for a target
// rectangle of the page.
QSize ImageSizeFor(const QRectF& target) {
    // Worked: f = 200 / 96 ≈ 2.083, so a 96×48 page-pixel target gives a 200×100 image. The max(1,
    // …) keeps a sliver of a target from producing an empty image.
    const double f = ReportPlayer::kImageDpi / kPageDpi;
    return QSize(std::max(1, static_cast<int>(std::lround(target.width() * f))),
                 std::max(1, static_cast<int>(std::lround(target.height() * f))));
}

} // namespace

struct ReportPlayer::Impl {
    explicit Impl(QPainter& p) : painter(p) {}

    QPainter& painter;
    /// Where the pieces of text drawn go, when someone asks for them, and
    /// the count of text commands so far (shared with the pictures' players).
    std::vector<TextoNaPagina>* textos = nullptr;
    // contador is this player's own count. comandos points at it unless a nested picture player
    // redirects it to the outer player's count.
    int contador = 0;
    int* comandos = &contador;
    report::PenState pen;
    report::BrushState brush;
    report::FontState font;
    // The cache is keyed by resource name, so each SVG is parsed once per player.
    std::map<std::string, std::unique_ptr<QSvgRenderer>> pictures;

    void UsePen() {
        // A clear pen draws no outline at all, not a zero-width one.
        if (pen.clear) {
            painter.setPen(Qt::NoPen);
            return;
        }
        QPen p(ToQColor(pen.color), pen.width);
        // Miter joins keep the corners of rectangles and polygons sharp.
        p.setJoinStyle(Qt::MiterJoin);
        painter.setPen(p);
    }

    void UseBrush(bool filled) {
        if (filled)
            painter.setBrush(ToQColor(brush.color));
        else
            painter.setBrush(Qt::NoBrush);
    }

    // The bold argument can only add weight to the font state, never remove it. The text colour
    // goes into the pen because QPainter draws text with the pen, so shapes set their pen again
    // through UsePen before drawing.
    void UseFont(bool bold) {
        report::FontState f = font;
        f.bold = f.bold || bold;
        painter.setFont(ReportFont(f));
        painter.setPen(ToQColor(font.color));
    }

    // Commands give the top of a text while drawText takes the baseline, so the ascent of the
    // current font state is added. This uses the state's own weight, ignoring the bold of a run.
    double Ascent() const { return QFontMetricsF(ReportFont(font), painter.device()).ascent(); }

    // A new text command begins: its pieces are told apart from the others'.
    void NovoComando() { ++*comandos; }

    // Each word of `piece`, drawn in the painter's font with its top left
    // at (x, y), as a piece of text on the page.
    void RegistraPalavras(double x, double y, const QString& piece) {
        // With no list attached, no words are measured.
        if (!textos) return;
        const QFontMetricsF m(painter.font(), painter.device());
        // The loop skips blanks and then takes a run of non-blanks. Each word's x offset is the
        // advance of everything before it; in "ab cd", "cd" starts after the advance of "ab ".
        qsizetype i = 0;
        while (i < piece.size()) {
            while (i < piece.size() && piece[i].isSpace())
                ++i;
            qsizetype fim = i;
            while (fim < piece.size() && !piece[fim].isSpace())
                ++fim;
            if (fim > i) {
                const QString palavra = piece.mid(i, fim - i);
                const QRectF caixa(x + m.horizontalAdvance(piece.left(i)), y,
                                   m.horizontalAdvance(palavra), m.height());
                // The box is mapped through the world transform, so words inside a scaled vector
                // picture land in the outer device's pixels.
                textos->push_back({palavra, painter.worldTransform().mapRect(caixa), *comandos});
            }
            i = fim;
        }
    }

    void Text(double x, double y, const std::string& text) {
        UseFont(false);
        // The count is raised before the words are recorded, so they carry this command's number.
        NovoComando();
        const QString s = QString::fromStdString(text);
        painter.drawText(QPointF(x, y + Ascent()), s);
        RegistraPalavras(x, y, s);
    }

    void FormattedText(double x, double y, const std::string& text) {
        // The baseline comes once from the state's font, so bold and plain runs sit on one
        // baseline. x then advances by each run's width in its own weight.
        const double baseline = y + Ascent();
        NovoComando();
        for (const report::TextRun& run : report::SplitBold(text)) {
            UseFont(run.bold);
            const QString piece = QString::fromStdString(run.text);
            painter.drawText(QPointF(x, baseline), piece);
            // Words are recorded from the top y, not the baseline, as in Text.
            RegistraPalavras(x, y, piece);
            x += QFontMetricsF(painter.font(), painter.device()).horizontalAdvance(piece);
        }
    }

    // Each CR LF starts a line; a line longer than the box wraps at word
    // boundaries, and every wrapped line but the last of its paragraph is
    // stretched to the box's width.
    void TextBox(const report::PageRect& r, const std::string& text) {
        UseFont(false);
        const QFont f = painter.font();
        const double spacing = QFontMetricsF(f, painter.device()).lineSpacing();
        QTextOption option(Qt::AlignJustify);
        option.setWrapMode(QTextOption::WordWrap);
        double y = r.top;
        double largura = 0.0;
        const QString todo = QString::fromStdString(text);
        // Empty parts are kept so that a blank paragraph still takes space. "a\r\n\r\nb" splits
        // into "a", "", "b" and leaves one empty line.
        const QStringList lines = todo.split(QStringLiteral("\r\n"), Qt::KeepEmptyParts);
        for (const QString& line : lines) {
            if (line.isEmpty()) {
                // An empty paragraph advances by one line spacing of the font.
                y += spacing;
                continue;
            }
            QTextLayout layout(line, f, painter.device());
            layout.setTextOption(option);
            layout.beginLayout();
            double h = 0.0;
            for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
                l.setLineWidth(r.Width());
                l.setPosition(QPointF(0.0, h));
                h += l.height();
                // The recorded box is only as wide as the widest natural line, not the full box
                // width.
                largura = std::max(largura, l.naturalTextWidth());
            }
            layout.endLayout();
            layout.draw(&painter, QPointF(r.left, y));
            y += h;
        }
        // The whole box is one command and one piece, recorded after drawing. Its height is the
        // laid-out height, which may exceed the command's rectangle.
        NovoComando();
        if (textos)
            textos->push_back(
                {todo, painter.worldTransform().mapRect(QRectF(r.left, r.top, largura, y - r.top)),
                 *comandos});
    }

    // Artwork comes from the Qt resource ":/report/<name>.svg". A failed load throws before
    // anything is cached, so a later request tries again.
    QSvgRenderer& Picture(const std::string& name) {
        auto it = pictures.find(name);
        if (it == pictures.end()) {
            auto r = std::make_unique<QSvgRenderer>(
                QStringLiteral(":/report/%1.svg").arg(QString::fromStdString(name)));
            if (!r->isValid())
                throw FileError("Não foi possível carregar a figura \"" + name + "\"");
            it = pictures.emplace(name, std::move(r)).first;
        }
        return *it->second;
    }

    void Image(const QRectF& target, const report::RasterImage& image) {
        // An image whose pixel count does not match width × height is drawn as nothing.
        if (image.width <= 0 || image.height <= 0 ||
            image.pixels.size() != static_cast<std::size_t>(image.width) * image.height)
            return;
        // Pixels are copied row by row through scanLine because QImage pads each row to 32 bits; a
        // 3-pixel row takes 9 bytes padded to 12.
        QImage source(image.width, image.height, QImage::Format_RGB888);
        for (int y = 0; y < image.height; ++y) {
            uchar* row = source.scanLine(y);
            for (int x = 0; x < image.width; ++x) {
                const Rgb& c = image.pixels[static_cast<std::size_t>(y) * image.width + x];
                row[3 * x] = c.r;
                row[3 * x + 1] = c.g;
                row[3 * x + 2] = c.b;
            }
        }
        // Scaling to the kImageDpi size fixes the embedded resolution whatever the source size.
        // IgnoreAspectRatio fills the target exactly.
        painter.drawImage(target, source.scaled(ImageSizeFor(target), Qt::IgnoreAspectRatio,
                                                Qt::SmoothTransformation));
    }

    void Scene(const QRectF& target, const ScenePicture& picture, bool asImage) {
        const QSize natural(picture.Width(), picture.Height());
        if (natural.isEmpty() || target.isEmpty()) return;
        if (asImage) {
            // In image mode the scene is rasterised on white at the image resolution and then
            // placed as one picture.
            QImage image(ImageSizeFor(target), QImage::Format_RGB32);
            image.fill(Qt::white);
            image.setDotsPerMeterX(kPageDotsPerMeter);
            image.setDotsPerMeterY(kPageDotsPerMeter);
            QPainter p(&image);
            // Worked: a 400×300 natural scene in a 192×144 page-pixel target gives a 400×300 image
            // (192 × 200/96), so the scale is 1.0 on both axes.
            p.scale(image.width() / static_cast<double>(natural.width()),
                    image.height() / static_cast<double>(natural.height()));
            PaintDrawboxObjects(picture.Box(), p, natural);
            p.end();
            painter.drawImage(target, image);
            return;
        }
        // save and restore keep the translation and scale from reaching the commands that follow.
        painter.save();
        painter.translate(target.topLeft());
        painter.scale(target.width() / natural.width(), target.height() / natural.height());
        PaintDrawboxObjects(picture.Box(), painter, natural);
        painter.restore();
    }

    // The nested player starts with a fresh pen, brush and font. It shares the text list and
    // counter, so words inside the picture are numbered in sequence with the page's.
    void Vector(const QRectF& target, const report::VectorPicture& picture) {
        if (picture.width <= 0 || picture.height <= 0) return;
        painter.save();
        painter.translate(target.topLeft());
        painter.scale(target.width() / picture.width, target.height() / picture.height);
        // A picture starts from a fresh state and leaves the page's alone.
        ReportPlayer inner(painter);
        inner.d_->textos = textos;
        inner.d_->comandos = comandos;
        inner.Play(picture.commands);
        painter.restore();
    }

    // State commands are always applied, while drawing commands run only when draw is true; this
    // is what lets Skip rebuild the state of earlier pages.
    void Run(const report::DrawCommand& command, bool draw) {
        std::visit(
            [&](const auto& c) {
                using T = std::decay_t<decltype(c)>;
                namespace cmd = report::cmd;
                if constexpr (std::is_same_v<T, cmd::SetPen>) {
                    pen = c.pen;
                } else if constexpr (std::is_same_v<T, cmd::SetBrush>) {
                    brush = c.brush;
                } else if constexpr (std::is_same_v<T, cmd::SetFont>) {
                    font = c.font;
                } else if (!draw) {
                    return;
                } else if constexpr (std::is_same_v<T, cmd::Text>) {
                    Text(c.x, c.y, c.text);
                } else if constexpr (std::is_same_v<T, cmd::FormattedText>) {
                    FormattedText(c.x, c.y, c.text);
                } else if constexpr (std::is_same_v<T, cmd::TextBox>) {
                    TextBox(c.rect, c.text);
                } else if constexpr (std::is_same_v<T, cmd::Line>) {
                    UsePen();
                    painter.drawLine(QPointF(c.from.x, c.from.y), QPointF(c.to.x, c.to.y));
                } else if constexpr (std::is_same_v<T, cmd::Rectangle>) {
                    UsePen();
                    UseBrush(c.filled);
                    painter.drawRect(ToQRect(c.rect));
                } else if constexpr (std::is_same_v<T, cmd::RoundRect>) {
                    UsePen();
                    // A rounded rectangle is never filled, whatever the brush.
                    UseBrush(false);
                    // drawRoundedRect takes radii, so the command's corner sizes are halved; 20×10
                    // gives radii of 10×5.
                    painter.drawRoundedRect(ToQRect(c.rect), c.cornerWidth / 2.0,
                                            c.cornerHeight / 2.0);
                } else if constexpr (std::is_same_v<T, cmd::Ellipse>) {
                    UsePen();
                    UseBrush(c.filled);
                    painter.drawEllipse(ToQRect(c.rect));
                } else if constexpr (std::is_same_v<T, cmd::Polygon>) {
                    QPolygonF poly;
                    for (const report::PagePoint& p : c.points)
                        poly << QPointF(p.x, p.y);
                    UsePen();
                    UseBrush(c.filled);
                    // drawPolygon closes the shape back to its first point.
                    painter.drawPolygon(poly);
                } else if constexpr (std::is_same_v<T, cmd::Picture>) {
                    QSvgRenderer& svg = Picture(c.resource);
                    // The artwork sets its own fonts and colours; nothing
                    // of the page's state may leak into it.
                    painter.save();
                    painter.setFont(QFont());
                    painter.setPen(Qt::NoPen);
                    painter.setBrush(Qt::NoBrush);
                    svg.render(&painter, ToQRect(c.rect));
                    painter.restore();
                } else if constexpr (std::is_same_v<T, cmd::Vector>) {
                    // A command without a picture draws nothing; the same holds for images and
                    // scenes below.
                    if (c.picture) Vector(ToQRect(c.rect), *c.picture);
                } else if constexpr (std::is_same_v<T, cmd::Image>) {
                    if (c.image) Image(ToQRect(c.rect), *c.image);
                } else if constexpr (std::is_same_v<T, cmd::Scene>) {
                    if (c.picture) Scene(ToQRect(c.rect), *c.picture, c.asImage);
                } else {
                    // Adding a command type without a branch here fails to compile.
                    static_assert(kSempreFalso<T>, "a drawing command without a player");
                }
            },
            command);
    }
};

ReportPlayer::ReportPlayer(QPainter& painter) : d_(std::make_unique<Impl>(painter)) {}

ReportPlayer::~ReportPlayer() = default;

void ReportPlayer::Play(const std::vector<report::DrawCommand>& commands) {
    // The hints are set on every Play, because the painter belongs to the caller.
    d_->painter.setRenderHint(QPainter::Antialiasing, true);
    d_->painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (const report::DrawCommand& c : commands)
        d_->Run(c, true);
}

// The list is not owned and must outlive every Play that records into it.
void ReportPlayer::GuardaTextos(std::vector<TextoNaPagina>* textos) {
    d_->textos = textos;
}

// Skip draws nothing, but pen, brush and font changes are still taken.
void ReportPlayer::Skip(const std::vector<report::DrawCommand>& commands) {
    for (const report::DrawCommand& c : commands)
        d_->Run(c, false);
}

namespace {

QPageLayout::Orientation ToQt(report::Orientation o) {
    // Any orientation other than Portrait maps to landscape.
    return o == report::Orientation::Portrait ? QPageLayout::Portrait : QPageLayout::Landscape;
}

[[noreturn]] void FalhaGravacao(const QString& path, const QString& why) {
    throw FileError(QStringLiteral("Não foi possível gravar o arquivo PDF \"%1\": %2")
                        .arg(path, why)
                        .toStdString());
}

} // namespace

void WriteReportPdf(const report::Document& document, const QString& path) {
    // An empty document is refused before the file is touched.
    if (document.pages.empty()) FalhaGravacao(path, QStringLiteral("o documento está vazio"));
    // Beside the final name until complete: a failure leaves no half file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) FalhaGravacao(path, file.errorString());
    {
        QPdfWriter writer(&file);
        // At 96 units per inch page pixels map one to one; an A4 portrait page is about 794×1123
        // of them.
        writer.setResolution(static_cast<int>(kPageDpi));
        writer.setCreator(QStringLiteral("TAVRO 12"));
        writer.setTitle(QStringLiteral("TAVRO 12 SERIES"));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                         ToQt(document.pages.front().orientation),
                                         QMarginsF(0, 0, 0, 0)));
        QPainter painter;
        if (!painter.begin(&writer)) FalhaGravacao(path, file.errorString());
        ReportPlayer player(painter);
        for (std::size_t i = 0; i < document.pages.size(); ++i) {
            const report::Page& page = document.pages[i];
            if (i > 0) {
                // A new layout applies from the next page on.
                writer.setPageOrientation(ToQt(page.orientation));
                if (!writer.newPage()) FalhaGravacao(path, file.errorString());
            }
            player.Play(page.commands);
        }
        // The painter is ended and the writer destroyed in this scope, so everything reaches the
        // file before its error state is checked.
        painter.end();
    }
    // Write errors during painting do not throw, so they are caught here from the file's state.
    if (file.error() != QFileDevice::NoError) FalhaGravacao(path, file.errorString());
    // Only commit puts the file under its final name.
    if (!file.commit()) FalhaGravacao(path, file.errorString());
}

namespace {

// Page `index` painted into an image at `dpi`, its texts kept in `textos`
// when asked for.
QImage PintaPagina(const report::Document& document, int index, double dpi,
                   std::vector<TextoNaPagina>* textos) {
    // at() throws on an index outside the document.
    const report::Page& page = document.pages.at(static_cast<std::size_t>(index));
    const double f = dpi / kPageDpi;
    // Worked: a page 794 pixels wide at 192 dpi gives an image 1588 pixels wide.
    QImage image(static_cast<int>(std::lround(page.Width() * f)),
                 static_cast<int>(std::lround(page.Height() * f)), QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDotsPerMeterX(kPageDotsPerMeter);
    image.setDotsPerMeterY(kPageDotsPerMeter);
    QPainter painter(&image);
    // After this scale, commands in page pixels fill the image at the requested resolution.
    painter.scale(f, f);
    ReportPlayer player(painter);
    player.GuardaTextos(textos);
    // Earlier pages are skipped so the page starts with the pen, brush and font state it has in
    // the document.
    for (int i = 0; i < index; ++i)
        player.Skip(document.pages[static_cast<std::size_t>(i)].commands);
    player.Play(page.commands);
    return image;
}

} // namespace

QImage RenderReportPage(const report::Document& document, int index, double dpi) {
    return PintaPagina(document, index, dpi, nullptr);
}

std::vector<TextoNaPagina> TextosDaPagina(const report::Document& document, int index) {
    std::vector<TextoNaPagina> textos;
    // At the page's own resolution device pixels are page pixels.
    PintaPagina(document, index, kPageDpi, &textos);
    // The image is discarded; only the recorded texts are kept.
    return textos;
}

QString QtNameFilter(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    QStringList filters;
    // Descriptions and patterns come in pairs, and a trailing description without patterns is
    // dropped. Worked: "Imagens|*.Bmp;*.png" becomes "Imagens (*.Bmp *.bmp *.BMP *.png *.PNG)";
    // the lower-case copy of "*.png" is a duplicate and is left out. Filters are joined with ";;".
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            for (const QString& v : {p, p.toLower(), p.toUpper()})
                if (!patterns.contains(v)) patterns << v;
        }
        filters << QStringLiteral("%1 (%2)").arg(parts[i], patterns.join(QLatin1Char(' ')));
    }
    return filters.join(QStringLiteral(";;"));
}

} // namespace tavro::ui

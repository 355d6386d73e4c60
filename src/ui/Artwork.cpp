#include "ui/Artwork.h"

#include "drawing/RigTemplates.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTransform>
#include <cmath>

namespace tavro::ui {

namespace {

constexpr double kDeg = 3.14159265358979323846 / 180.0;

// Side outline of one line-array box in millimetres with y down and the
// hinge (vertex 0 of the drawing's own template) at the origin, so the
// pictures show the box the canvas draws.
QPolygonF BoxOutline() {
    const RPoint dobradica = ContornoCaixa[0];
    QPolygonF p;
    for (std::size_t i = 1; i < ContornoCaixa.size(); ++i)
        p << QPointF(ContornoCaixa[i].x - dobradica.x, dobradica.y - ContornoCaixa[i].y);
    return p;
}

QPixmap Blank(QSize size, QColor fill = Qt::transparent) {
    QPixmap pm(size);
    pm.fill(fill);
    return pm;
}

// A chain of boxes hanging from (x, y), each turned by the splays given, in
// picture pixels with `scale` pixels per millimetre.
void DrawArray(QPainter& p, QPointF hinge, double scale, const std::vector<double>& splays,
               const QColor& pen, const QColor& fill, double startAngle = 0.0) {
    double angle = startAngle;
    QPointF h = hinge;
    for (double s : splays) {
        angle += s;
        QTransform t;
        t.translate(h.x(), h.y());
        t.rotate(angle);
        t.scale(scale, scale);
        const QPolygonF poly = t.map(BoxOutline());
        p.setPen(QPen(pen, std::max(1.0, scale * 6)));
        p.setBrush(fill);
        p.drawPolygon(poly);
        // The next hinge is a box's height further down the turned front face.
        h = t.map(QPointF(0, kAlturaCaixaMm));
    }
}

void DrawCentredText(QPainter& p, const QRectF& r, const QString& text, int px, bool bold,
                     const QColor& c) {
    QFont f("DejaVu Sans");
    f.setPixelSize(px);
    f.setBold(bold);
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, Qt::AlignCenter, text);
}

} // namespace

QPixmap SplashPicture() {
    const QSize size(392, 216);
    QPixmap pm = Blank(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(0, 0, 0, size.height());
    bg.setColorAt(0, QColor(62, 67, 68));
    bg.setColorAt(1, QColor(24, 26, 27));
    p.fillRect(pm.rect(), bg);

    // A hung array in a gentle J on the left.
    p.setPen(QPen(palette::kAccent, 3));
    p.drawLine(QPointF(28, 22), QPointF(92, 22));
    DrawArray(p, QPointF(86, 30), 0.085, {0, 1, 1, 2, 3, 4, 6, 8}, palette::kAccent,
              QColor(252, 118, 41, 40));

    // Coverage fan.
    QRadialGradient fan(QPointF(96, 110), 200);
    fan.setColorAt(0, QColor(252, 118, 41, 70));
    fan.setColorAt(1, QColor(252, 118, 41, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(fan);
    p.drawPolygon(QPolygonF({{98, 40}, {392, 80}, {392, 216}, {98, 190}}));

    DrawCentredText(p, QRectF(120, 52, 262, 44), "TAVRO 12", 38, true, palette::kText);
    DrawCentredText(p, QRectF(120, 96, 262, 20), "SERIES", 14, true, palette::kAccent);
    DrawCentredText(p, QRectF(120, 126, 262, 18), "Projeto de sistemas line array", 11, false,
                    palette::kMuted);
    p.setPen(QPen(palette::kAccent, 1));
    p.drawLine(QPointF(150, 152), QPointF(352, 152));
    DrawCentredText(p, QRectF(120, 160, 262, 18), "Quorvel Virella  ·  Sondavel", 11, false,
                    palette::kText);
    DrawCentredText(p, QRectF(120, 188, 262, 16), "carregando…", 10, false, palette::kMuted);
    return pm;
}

QPixmap ProductPicture(QSize size) {
    QPixmap pm = Blank(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double scale = size.height() / 4400.0;
    const QPointF top(size.width() * 0.58, size.height() * 0.06);
    // Bumper and a subwoofer block above the boxes.
    p.setPen(QPen(palette::kAccent, 2));
    p.setBrush(QColor(40, 42, 43));
    p.drawRect(QRectF(top.x() - 560 * scale, top.y(), 560 * scale, 80 * scale));
    p.drawRoundedRect(QRectF(top.x() - 555 * scale, top.y() + 80 * scale, 555 * scale, kAlturaSubMm * scale),
                      6 * scale, 6 * scale);
    DrawArray(p, QPointF(top.x(), top.y() + 620 * scale), scale, {0, 0, 1, 1, 2, 2, 3, 4, 5, 6},
              palette::kAccent, QColor(58, 62, 63));
    // Grille lines across the fronts suggest the waveguides.
    QFont f("DejaVu Sans");
    f.setPixelSize(std::max(12, size.height() / 18));
    f.setBold(true);
    p.setFont(f);
    p.setPen(palette::kText);
    p.drawText(QRectF(0, size.height() * 0.82, size.width(), size.height() * 0.1), Qt::AlignCenter,
               "TAVRO 12 SERIES");
    f.setBold(false);
    f.setPixelSize(std::max(10, size.height() / 34));
    p.setFont(f);
    p.setPen(palette::kMuted);
    p.drawText(QRectF(0, size.height() * 0.91, size.width(), size.height() * 0.07), Qt::AlignCenter,
               "KDX12 · SBQ50 · Bumper com 7 furos");
    return pm;
}

QPixmap BoxSplayPicture(int index, QSize size) {
    QPixmap pm = Blank(size, palette::kDeep);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const bool stacked = index >= 8;
    const double splay = (index % 8) * 2.0;
    const double scale = size.height() / 620.0;
    if (stacked) {
        // Standing: mirror the picture so the upper box opens upwards.
        p.translate(0, size.height());
        p.scale(1, -1);
    }
    const QPointF hinge(size.width() * 0.78, size.height() * 0.12);
    DrawArray(p, hinge, scale, {0}, palette::kMuted, QColor(70, 74, 75));
    DrawArray(p, hinge + QPointF(0, kAlturaCaixaMm * scale), scale, {splay}, palette::kAccent,
              QColor(252, 118, 41, 60));
    // Axis of the turned box.
    const QPointF h2 = hinge + QPointF(0, kAlturaCaixaMm * scale);
    const double a = splay * kDeg;
    const QPointF mid = h2 + QPointF(-std::sin(a) * 106 * scale, std::cos(a) * 106 * scale);
    p.setPen(QPen(palette::kGreen, 1, Qt::DotLine));
    p.drawLine(mid, mid + QPointF(std::cos(a) * 18, std::sin(a) * 18));
    if (stacked) p.resetTransform();
    QFont f("DejaVu Sans");
    f.setPixelSize(std::max(9, size.height() / 7));
    f.setBold(true);
    p.setFont(f);
    p.setPen(palette::kText);
    p.drawText(QRectF(4, 2, size.width() - 8, size.height() - 4),
               (stacked ? Qt::AlignTop : Qt::AlignBottom) | Qt::AlignLeft,
               QString::number(splay, 'f', 0) + QStringLiteral("º"));
    return pm;
}

QPixmap ZonePicture(int zone, QSize size) {
    QPixmap pm = Blank(size, palette::kDeep);
    if (size.width() < 20 || size.height() < 20) return pm;
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    QFont f("DejaVu Sans");
    f.setPixelSize(std::max(8, static_cast<int>(h / 11)));
    p.setFont(f);
    // Floor of the zone, sloping up, with the listener line above it.
    const double x0 = w * 0.18, x1 = w * 0.92;
    const double lift = zone == 1 ? 0.0 : h * 0.18 * (zone - 1);
    const QPointF a(x0, h * 0.80 - lift), b(x1, h * 0.62 - lift);
    p.setPen(QPen(palette::kMuted, 1, Qt::DashLine));
    p.drawLine(QPointF(4, h * 0.88), QPointF(w - 4, h * 0.88));
    p.setPen(QPen(palette::kAccent, 3));
    p.drawLine(a, b);
    p.setPen(QPen(palette::kGreen, 2));
    p.drawLine(a - QPointF(0, h * 0.12), b - QPointF(0, h * 0.12));
    // Small array at the left.
    p.setPen(QPen(palette::kAccent, 1));
    p.setBrush(QColor(252, 118, 41, 60));
    p.drawRect(QRectF(4, h * 0.08, w * 0.05, h * 0.32));
    // Dimension arrows; the words only where there is room for them.
    const bool palavras = w >= 110;
    p.setPen(QPen(palette::kBlue, 1));
    const double yTop = h * 0.16;
    p.drawLine(QPointF(x0, yTop), QPointF(x1, yTop));
    p.drawLine(QPointF(w * 0.08, h * 0.95), QPointF(x0, h * 0.95));
    p.drawLine(QPointF(x0, h * 0.88), a);
    p.drawLine(QPointF(x1, h * 0.88), b);
    if (palavras) {
        p.drawText(QRectF(x0, yTop - h * 0.13, x1 - x0, h * 0.12), Qt::AlignCenter, "comprimento");
        p.drawText(QRectF(w * 0.02, h * 0.86, x0, h * 0.1), Qt::AlignLeft, "dist.");
        p.drawText(QRectF(x0 + 3, a.y() + 2, w * 0.3, h * 0.1), Qt::AlignLeft, "alt. ini.");
        p.drawText(QRectF(x1 - w * 0.3 - 3, b.y() + 2, w * 0.3, h * 0.1), Qt::AlignRight,
                   "alt. fin.");
        p.setPen(palette::kText);
        p.drawText(QRectF(0, h * 0.30, w - 4, h * 0.12), Qt::AlignRight,
                   QString("ambiente %1").arg(zone));
    }
    return pm;
}

QPixmap SetsPicture(int sets, QSize size) {
    QPixmap pm = Blank(size, palette::kDeep);
    if (size.width() < 20 || size.height() < 20) return pm;
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    // Zone 1 from above as the plan view draws it: the stage edge on the
    // left is open, the far end a little wider.
    const double edge = w * 0.2;
    const QPolygonF zone({{edge, h * 0.12}, {w * 0.94, h * 0.05}, {w * 0.94, h * 0.95},
                          {edge, h * 0.88}});
    p.setPen(QPen(palette::kAccent, 2));
    p.drawPolyline(zone);

    QFont f("DejaVu Sans");
    f.setPixelSize(std::max(8, static_cast<int>(h / 9)));
    f.setBold(true);
    p.setFont(f);
    const double depth = w * 0.09;
    const double width = std::min(h * 0.16, depth * 1.2);
    // A set symbol at height y: its front on the stage edge, a spoke to the
    // front, the coverage 50 degrees either side of the aim, and its number.
    auto set = [&](double y, const QString& nome) {
        p.save();
        // The lines end at the zone's walls, as the plan view's do.
        QPainterPath inside;
        inside.addPolygon(zone);
        inside.closeSubpath();
        p.setClipPath(inside);
        p.setPen(QPen(QColor(150, 150, 150), 1));
        const QPointF c(edge - depth / 2, y);
        const double reach = w * 0.75;
        p.drawLine(c, c + QPointF(reach, -reach * std::tan(50 * kDeg)));
        p.drawLine(c, c + QPointF(reach, reach * std::tan(50 * kDeg)));
        p.restore();
        p.setPen(QPen(QColor(170, 60, 170), 2));
        p.setBrush(QColor(128, 0, 128, 90));
        p.drawRect(QRectF(edge - depth, y - width / 2, depth, width));
        p.drawLine(QPointF(edge - depth / 2, y), QPointF(edge, y));
        p.setPen(palette::kText);
        p.drawText(QRectF(0, y - width / 2 - h * 0.14, edge - depth - 1, h * 0.12),
                   Qt::AlignRight | Qt::AlignVCenter, nome);
    };
    if (sets < 2) {
        set(h * 0.5, "1");
    } else {
        // Set 1 is the right-hand system: the lower one seen from above.
        set(h * 0.27, "2");
        set(h * 0.73, "1");
    }
    return pm;
}

QIcon RibbonIcon(int index) {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const bool on = index >= 8 && index <= 15;
    const QColor ink =
        on || index == 0 || index == 7 || index >= 16 ? palette::kText : palette::kMuted;
    const QColor hi = on ? palette::kAccent : palette::kMuted;
    const int base = (index >= 8 && index <= 15) ? index - 8 : index;
    QPen pen(ink, 2);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    switch (base) {
    case 0: { // Reset: a circular arrow
        QPainterPath path;
        path.arcMoveTo(QRectF(7, 7, 18, 18), 60);
        path.arcTo(QRectF(7, 7, 18, 18), 60, 290);
        p.drawPath(path);
        p.setBrush(ink);
        p.drawPolygon(QPolygonF({{20, 3}, {26, 9}, {18, 11}}));
        break;
    }
    case 1: { // Labels: a tag with text lines
        p.setPen(QPen(hi, 2));
        p.drawRoundedRect(QRectF(5, 8, 22, 16), 3, 3);
        p.setPen(QPen(ink, 2));
        p.drawLine(9, 14, 23, 14);
        p.drawLine(9, 19, 18, 19);
        break;
    }
    case 2: { // Sound pressure map: a colour fan
        const QColor c[4] = {QColor(255, 0, 0), QColor(255, 129, 6), QColor(255, 234, 3),
                             QColor(0, 255, 0)};
        for (int i = 3; i >= 0; --i) {
            QColor k = c[i];
            if (!on) k = QColor::fromHsv(k.hue(), 40, 150);
            p.setPen(Qt::NoPen);
            p.setBrush(k);
            const double r = 8 + i * 6;
            p.drawPie(QRectF(4 - r, 16 - r, 2 * r, 2 * r), -40 * 16, 80 * 16);
        }
        break;
    }
    case 3: { // Grid
        p.setPen(QPen(hi, 1.5, on ? Qt::SolidLine : Qt::DotLine));
        for (int i = 6; i <= 26; i += 5) {
            p.drawLine(i, 5, i, 27);
            p.drawLine(5, i, 27, i);
        }
        break;
    }
    case 4: { // Coverage angle: two rays from a box
        p.setPen(QPen(ink, 2));
        p.drawRect(QRectF(4, 12, 6, 8));
        p.setPen(QPen(hi, 2));
        p.drawLine(10, 16, 28, 7);
        p.drawLine(10, 16, 28, 25);
        break;
    }
    case 5:   // Current directivity: a dotted orange axis
    case 6: { // Suggested directivity: a dotted green aim at the audience
        p.setPen(QPen(ink, 2));
        p.drawRect(QRectF(4, 10, 7, 10));
        QPen dots(base == 5 ? (on ? palette::kAccent : palette::kMuted)
                            : (on ? palette::kGreen : palette::kMuted),
                  2.5, Qt::DotLine);
        p.setPen(dots);
        if (base == 5)
            p.drawLine(11, 15, 29, 15);
        else
            p.drawLine(11, 15, 28, 24);
        if (base == 6) {
            p.setPen(QPen(ink, 1.5));
            p.drawLine(16, 28, 30, 28);
        }
        break;
    }
    case 7: { // Per-box visibility: an eye
        QPainterPath eye;
        eye.moveTo(4, 16);
        eye.quadTo(16, 5, 28, 16);
        eye.quadTo(16, 27, 4, 16);
        p.drawPath(eye);
        p.setBrush(palette::kAccent);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(16, 16), 4, 4);
        break;
    }
    case 16:   // zoom to area
    case 17:   // zoom out
    case 18:   // zoom in
    case 19: { // fit
        if (base == 19) {
            p.drawRect(QRectF(5, 5, 22, 22));
            p.setPen(QPen(palette::kAccent, 2));
            p.drawLine(9, 9, 14, 14);
            p.drawLine(23, 23, 18, 18);
            p.drawLine(9, 9, 9, 13);
            p.drawLine(9, 9, 13, 9);
            p.drawLine(23, 23, 23, 19);
            p.drawLine(23, 23, 19, 23);
            break;
        }
        p.drawEllipse(QPointF(13, 13), 8, 8);
        p.setPen(QPen(ink, 3));
        p.drawLine(19, 19, 27, 27);
        p.setPen(QPen(palette::kAccent, 2));
        if (base == 16) {
            p.setPen(QPen(palette::kAccent, 1.5, Qt::DashLine));
            p.drawRect(QRectF(9, 9, 8, 8));
        } else {
            p.drawLine(9, 13, 17, 13);
            if (base == 18) p.drawLine(13, 9, 13, 17);
        }
        break;
    }
    default:
        break;
    }
    return QIcon(pm);
}

QIcon AppMenuIcon() {
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
    for (int y : {7, 12, 17})
        p.drawLine(5, y, 19, y);
    return QIcon(pm);
}

QIcon HistoryIcon(bool refazer) {
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    if (refazer) {
        // The redo arrow is the undo arrow seen in a mirror.
        p.translate(24, 0);
        p.scale(-1, 1);
    }
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath arco;
    arco.moveTo(6, 10);
    arco.lineTo(15, 10);
    arco.cubicTo(21, 10, 21, 19, 15, 19);
    arco.lineTo(10, 19);
    p.drawPath(arco);
    QPainterPath ponta;
    ponta.moveTo(10, 5);
    ponta.lineTo(5, 10);
    ponta.lineTo(10, 15);
    p.drawPath(ponta);
    return QIcon(pm);
}

} // namespace tavro::ui

#pragma once
// The program's own pictures, drawn with QPainter so that they stay crisp at
// any size: splash, product page, box splay pictures, venue zone diagrams,
// plan-view set diagrams and the ribbon icons.

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace tavro::ui {

/// Colours of the skin, shared by the style sheet and the pictures.
namespace palette {
inline const QColor kWindow(55, 59, 60);    ///< window background
inline const QColor kPanel(43, 46, 47);     ///< panels and group boxes
inline const QColor kDeep(30, 32, 33);      ///< edits, canvases' frame
inline const QColor kAccent(252, 118, 41);  ///< the rig's orange
inline const QColor kGreen(51, 220, 0);     ///< listener and suggested lines
inline const QColor kBlue(0, 128, 255);     ///< labels and dimensions
inline const QColor kText(222, 224, 224);
inline const QColor kMuted(150, 156, 158);
} // namespace palette

/// The 392 x 216 splash picture.
QPixmap SplashPicture();

/// The product picture of the "TAVRO 12 Series" menu page.
QPixmap ProductPicture(QSize size);

/// Picture `index` of the box list: 0..7 hung (FLOWN) at 0, 2, ..., 14
/// degrees of splay, 8..15 the same standing (STACKED).
QPixmap BoxSplayPicture(int index, QSize size);

/// Diagram of the parameters of audience zone `zone` (1 to 3).
QPixmap ZonePicture(int zone, QSize size);

/// Plan-view diagram with one or two sets.
QPixmap SetsPicture(int sets, QSize size);

/// Ribbon image `index`. Switch images come in pairs: base while off,
/// base + 8 while on.
QIcon RibbonIcon(int index);

/// The small icon of the application-menu button.
QIcon AppMenuIcon();
/// A curved arrow turning back (undo) or forward (redo), for the dark top bar.
QIcon HistoryIcon(bool refazer);

} // namespace tavro::ui

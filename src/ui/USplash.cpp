/*
 * Frameless, always-on-top splash window of fixed size whose paint handler draws the stored
 * picture from its top-left corner.
 */
#include "ui/USplash.h"

#include "ui/Artwork.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace tavro::ui {

TSplashScreen::TSplashScreen()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      picture_(SplashPicture()) {
    setFixedSize(392, 216);
    // With no primary screen, the window keeps its default position.
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->geometry().center() - rect().center());
}

void TSplashScreen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, picture_);
}

} // namespace tavro::ui

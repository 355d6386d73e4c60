#pragma once
// The splash window shown while the main window is built.

#include <QWidget>

namespace tavro::ui {

/// Borderless 392 x 216 window, centred on the screen, filled by one picture.
class TSplashScreen : public QWidget {
    Q_OBJECT
public:
    TSplashScreen();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QPixmap picture_;
};

} // namespace tavro::ui

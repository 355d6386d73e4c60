// Program entry: splash, number format, main window, message loop.

#include "ui/UMain.h"
#include "ui/USplash.h"
#include "ui/UiResources.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QThread>

#include <clocale>
#include <exception>
#include <memory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Qt takes the C library's number format from the environment; the core
    // writes and reads its own texts, so keep the C conventions underneath.
    std::setlocale(LC_NUMERIC, "C");

    auto splash = std::make_unique<tavro::ui::TSplashScreen>();
    splash->show();
    splash->raise();

    std::unique_ptr<tavro::ui::TfrmMain> window;
    try {
        // Decimal comma and thousands point for every Qt number widget,
        // whatever LANG or LC_ALL say.
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        tavroInitResources();
        splash->repaint();
        QCoreApplication::processEvents();
        QThread::msleep(200);
        QCoreApplication::setApplicationName(tavro::ui::TfrmMain::kCaption);
        QGuiApplication::setApplicationDisplayName(tavro::ui::TfrmMain::kCaption);
        window = std::make_unique<tavro::ui::TfrmMain>();
        window->show();
        splash->hide();
    } catch (const std::exception& e) {
        splash.reset();
        QMessageBox::critical(nullptr, tavro::ui::TfrmMain::kCaption, e.what());
        return 1;
    }
    splash.reset();
    return QApplication::exec();
}

// Program entry: splash, number format, main window, message loop.

#include "ui/UMain.h"
#include "ui/USplash.h"
#include "ui/UiResources.h"

#include <QApplication>
#include <QMessageBox>
#include <QThread>

#include <exception>
#include <memory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);

    auto splash = std::make_unique<tavro::ui::TSplashScreen>();
    splash->show();
    splash->raise();

    std::unique_ptr<tavro::ui::TfrmMain> window;
    try {
        tavroPrepareApplication();
        splash->repaint();
        QCoreApplication::processEvents();
        QThread::msleep(200);
        QGuiApplication::setApplicationDisplayName(tavro::ui::TfrmMain::kCaption);
        window = std::make_unique<tavro::ui::TfrmMain>();
        window->show();
        splash->hide();
    } catch (const std::exception& e) {
        splash.reset();
        QMessageBox::critical(nullptr, tavro::ui::TfrmMain::kCaption, e.what());
        return 1;
    } catch (...) {
        splash.reset();
        QMessageBox::critical(nullptr, tavro::ui::TfrmMain::kCaption, "Erro desconhecido");
        return 1;
    }
    splash.reset();
    return QApplication::exec();
}
